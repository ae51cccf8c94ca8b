#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The view of a running healing in the hospital (layout "HealthingView"): the elapsed share as a
// bar, the remaining time counting down once a second and the gold price of finishing now. It
// reads the healing queue when made and again whenever a queue is added or removed, the count going
// on from the second after the one shown; a healing that has ended (on its own count or elsewhere)
// closes the view once it is on screen.
class HealthingView : public HVRBaseDialog,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "HealthingView";
    static constexpr int kNoQueue = 32767;

    static HealthingView* create(int buildingKey);
    using HVRBaseDialog::init;
    virtual bool init(int buildingKey);

    void onEnter() override;
    void onExit() override;
    // One second of the countdown (also once when made).
    void onEnterFrame(float dt);
    void onInstantClick(engine::Ref* sender, engine::Control::EventType event);
    // Re-reads the healing queue; closes the view when its healing no longer runs.
    void onQueueChange(engine::Ref* object);

    int getBuildingKey() const { return m_buildingKey; }
    int getRemaining() const { return m_remaining; }
    int getTotal() const { return m_total; }
    int getGoldPrice() const { return m_gold; }
    int getQueueId() const { return m_qid; }
    bool isFinished() const { return m_finished; }
    const std::string& getTitle() const { return m_title; }
    engine::Node* getMember(const std::string& name) const;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HealthingView"; }

private:
    HealthingView() = default;
    // Reads the healing queue; false when no hospital queue runs a healing.
    bool updateInfo();
    void finish();

    int m_buildingKey = 0;
    int m_remaining = 0;
    int m_total = 0;
    int m_gold = 0;
    int m_qid = 0;
    int m_shownSecond = 0;    ///< the world second the last tick showed
    bool m_finished = false;  ///< the healing ended; the view closes once shown
    bool m_closing = false;
    std::string m_title;
    HVRSafeObject<HVRLabel> m_msgLabel, m_timeLabel, m_btnMsgLabel, m_inBtnGoldNum;
    HVRSafeObject<engine::Scale9Sprite> m_timeBar, m_buildBG;
    HVRSafeObject<engine::ControlButton> m_instantBtn;
    HVRSafeObject<engine::Node> m_mainNode, m_btnNode;
};
