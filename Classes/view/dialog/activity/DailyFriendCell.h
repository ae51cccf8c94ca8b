#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRFBFriendInfo.h"

class HVRLabel;

// One friend of the sign-in dialog's panel (layout "DailyFriendCell"): the name and a tick that
// the friend's `selected` follows.
class DailyFriendCell : public engine::Node, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "DailyFriendCell";
    static constexpr int kSheet = 11;

    // activeArea: the node that must be visible for the tick to react. Null without a friend.
    static DailyFriendCell* create(HVRFBFriendInfo* friendInfo, engine::Node* activeArea);
    ~DailyFriendCell() override;
    bool init() override;
    void onSelectClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRFBFriendInfo* getFriend() const { return m_friend.get(); }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    engine::ControlButton* getSelectBtn() const { return m_selectBtn.get(); }
    engine::Sprite* getSelectSpr() const { return m_selectSpr.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "DailyFriendCell"; }

private:
    DailyFriendCell() = default;

    HVRSafeObject<HVRFBFriendInfo> m_friend;
    engine::Node* m_activeArea = nullptr;  ///< an ancestor (not held): read only while the cell has a parent
    bool m_sheetHeld = false;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<engine::ControlButton> m_selectBtn;
    HVRSafeObject<engine::Sprite> m_selectSpr;
};
