#pragma once

#include "view/dialog/activity/DailyRwdView.h"

// The winter dress of the port's seven-day sign-in calendar (layout "ChristmasQiandaoView"): the
// same days, claim and replies as DailyRwdView, with ChristmasQiandaoCell days, the grand prize's
// caption and a close button. Its claim drops the port building's particles ("harbor_particle").
class ChristmasDailyRwdView : public DailyRwdView {
public:
    static constexpr const char* kLayout = "ChristmasQiandaoView";

    static ChristmasDailyRwdView* create();

    void onTrainBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onQuitBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    HVRLabel* getSevenDay() const { return m_sevenDay.get(); }

    void onEnter() override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ChristmasDailyRwdView"; }

private:
    ChristmasDailyRwdView();
    bool init() override;

    HVRSafeObject<HVRLabel> m_sevenDay;  ///< the grand prize's caption
    HVRSafeObject<engine::ControlButton> m_quitBtn;
    HVRSafeObject<engine::Node> m_particleNode;
};
