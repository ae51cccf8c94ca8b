#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRActivityEventObj.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The detail page of an event designed in the Lua pack (type 6; layout "ActivityView", 640 x
// 852 stretched to the window): the picture area the pack's "createActivityAdCell" draws (or, with
// the pack missing, the native picture with the name and description), the event's name as title
// and its story in a scrolling area.
class ActivityView : public HVRBaseDialog, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "ActivityView";
    static constexpr int kLuaType = 6;
    static constexpr float kDesignWidth = 640;

    // Null for an event of any other type.
    static ActivityView* create(HVRActivityEventObj* event);
    ~ActivityView() override;

    void onClickRwdBtn(engine::Ref*, engine::Control::EventType) {}
    void onEnter() override;

    HVRActivityEventObj* getEvent() const { return m_event.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    engine::Node* getListNode() const { return m_listNode.get(); }
    engine::Node* getBottomNode() const { return m_bottomNode.get(); }
    engine::ScrollView* getStoryView() const { return m_scroll.get(); }
    engine::ControlButton* getRewardButton() const { return m_rwdBtn.get(); }
    HVRLabel* getTitleText() const { return m_titleLabel.get(); }
    HVRLabel* getStoryText() const { return m_infoLabel.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityView"; }

private:
    ActivityView() = default;
    using HVRBaseDialog::init;
    bool init(HVRActivityEventObj* event);
    void drawPicture();

    HVRSafeObject<HVRActivityEventObj> m_event;
    HVRSafeObject<engine::Node> m_picNode;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<engine::Node> m_labelNode;
    HVRSafeObject<HVRLabel> m_infoLabel;
    HVRSafeObject<engine::LayerColor> m_listNode;
    HVRSafeObject<engine::LayerColor> m_bottomNode;
    HVRSafeObject<engine::ControlButton> m_rwdBtn;
    HVRSafeObject<engine::ScrollView> m_scroll;
    bool m_sheetsLoaded = false;
};
