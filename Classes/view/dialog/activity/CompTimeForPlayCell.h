#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One task row of the play-time page (layout "CompTimeForPlayCell"): title picture, description,
// first reward's name, progress over the target, the countdown or state text and the button that
// opens the task's rewards. A running task past its stop time asks the server for the tasks again,
// once per task and stop time, then after 30 s, the wait doubling up to 5 min while the server
// still reports it running.
class CompTimeForPlayCell : public engine::TableViewCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "CompTimeForPlayCell";
    static constexpr int kFirstAskWait = 30;  ///< seconds before the second ask for a task
    static constexpr int kLongestAskWait = 300;

    static CompTimeForPlayCell* create();
    void setData(const std::string& taskId, const std::string& activityId);
    // The countdown's second.
    void updateTime(float dt = 0);
    void onClickInfor(engine::Ref* sender = nullptr,
                      engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Forgets the asks made (a new session).
    static void clearAsks();

    const std::string& getTaskId() const { return m_taskId; }
    const std::string& getActivityId() const { return m_activityId; }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    HVRLabel* getTimeLabel2() const { return m_timeLabel2.get(); }
    HVRLabel* getRewardLabel() const { return m_rewardLabel.get(); }
    HVRLabel* getProgressText() const { return m_prograssNum.get(); }
    engine::ProgressTimer* getBar() const { return m_bar.get(); }
    engine::ControlButton* getInfoButton() const { return m_infoBtn.get(); }
    engine::Node* getTitleNode() const { return m_TitleNode.get(); }
    engine::Node* getInactiveNode() const { return m_nodeInactive.get(); }
    engine::Node* getActiveNode() const { return m_nodeActivtion.get(); }
    bool isCounting() const { return isScheduled(kTimerKey); }

    void onExit() override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "CompTimeForPlayCell"; }

private:
    static constexpr const char* kTimerKey = "comp.time.for.play.cell.timer";

    CompTimeForPlayCell() = default;
    bool init() override;
    void setButtonBackgrounds(const char* normal, const char* highlighted, const char* disabled);

    HVRSafeObject<HVRLabel> m_desLabel;
    HVRSafeObject<HVRLabel> m_timeLabel;
    HVRSafeObject<engine::ControlButton> m_infoBtn;
    HVRSafeObject<engine::Node> m_prograssNode;
    HVRSafeObject<engine::Node> m_TitleNode;
    HVRSafeObject<HVRLabel> m_rewardLabel;
    HVRSafeObject<engine::Node> m_nodeInactive;
    HVRSafeObject<engine::Node> m_nodeActivtion;
    HVRSafeObject<HVRLabel> m_timeLabel2;
    HVRSafeObject<HVRLabel> m_prograssNum;
    HVRSafeObject<engine::ProgressTimer> m_bar;
    std::string m_activityId;
    std::string m_taskId;
};
