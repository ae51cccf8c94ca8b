#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRFBFriendInfo;
class HVRLabel;

// One tile of the treasure mine's friend strip (layout "FBFriendCell"): the friend's picture and
// name with a "!" while the friend asks for help, or an invite tile for a placeholder. A still tap
// (less than 30 points across) inside the tile and the strip helps an asking friend ("mine.help"),
// opens the call for help from an invite tile, or names a friend who does not ask. Taps do nothing
// while the treasure mine's help overlay is shown.
class FBFriendCell : public CCTableViewTouchIFCell,
                     public engine::MemberVariableAssigner,
                     public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "FBFriendCell";
    static constexpr float kDrag = 30;
    static constexpr size_t kNameBytes = 9;  ///< longer names are cut to 8 characters and "..."
    static FBFriendCell* create();
    ~FBFriendCell() override;

    // Shows the record (kept); touchArea is the strip the taps must end in.
    void setData(HVRFBFriendInfo* record, engine::Node* touchArea);
    // "FB_refresh_friend_data": the help mark again from the record.
    void refreshHelpData(engine::Ref* object);
    void onGoBtnClick(engine::Ref*, engine::Control::EventType) {}

    HVRFBFriendInfo* getRecord() const { return m_record.get(); }
    engine::Node* getHelpNode() const { return m_helpNode.get(); }
    engine::Node* getIconNode() const { return m_icon.get(); }
    engine::Node* getDefIcon() const { return m_defIcon.get(); }
    engine::Node* getClickNode() const { return m_clickNode.get(); }
    HVRLabel* getNameLabel() const { return m_nameTxt.get(); }
    HVRLabel* getLine(int line) const { return line == 1 ? m_txt1.get() : m_txt2.get(); }

    bool init() override;
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    std::string getDescription() const override { return "FBFriendCell"; }

private:
    FBFriendCell();
    // Sends "mine.help" for the asking friend; the mark comes back when the help fails.
    void helpFriend();

    HVRSafeObject<HVRFBFriendInfo> m_record;
    engine::Node* m_touchArea = nullptr;  ///< the strip holding the table that holds the tile
    float m_touchStartX = 0;
    HVRSafeObject<engine::Node> m_root, m_icon, m_eventNode, m_defIcon, m_helpNode, m_clickNode;
    HVRSafeObject<HVRLabel> m_nameTxt, m_eventTxt, m_txt1, m_txt2, m_helpTxt;
};
