#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

// The panel that announces the unlocked quests (layout "QuestUnlockAni"): it plays "show_ani",
// then leaves after 5 s or at the next touch with "remove_ani", and hands over to the main
// screen's icon flight.
class HVRQuestUnlockAniView : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "QuestUnlockAni";
    static constexpr const char* kShowTimeline = "show_ani";
    static constexpr const char* kRemoveTimeline = "remove_ani";
    static constexpr float kStaySeconds = 5;

    static HVRQuestUnlockAniView* create();
    ~HVRQuestUnlockAniView() override;
    void onEnter() override;
    void onExit() override;
    bool init() override;
    // The panel swallows every touch; a release after "show_ani" starts the removal.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;

    engine::Node* getQuestIconNode() const { return m_questIcon_Node.get(); }
    bool canContinue() const { return m_canContinue; }
    std::string getDescription() const override { return "HVRQuestUnlockAniView"; }

protected:
    HVRQuestUnlockAniView() = default;

private:
    void onTimelineEnd();
    void removeView();
    // The icon flight of the main screen, then the panel goes.
    void handOver();

    HVRSafeObject<engine::Label> m_text_label;
    HVRSafeObject<engine::Label> m_click_continue_label;
    HVRSafeObject<engine::Node> m_questIcon_Node;
    HVRSafeObject<engine::Sprite> m_bl_woman;
    HVRSafeObject<engine::Sprite> m_lm_woman;
    bool m_canContinue = false;
    bool m_removing = false;
    bool m_shown = false;
};
