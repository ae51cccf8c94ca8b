#pragma once

#include "scene/building/HVRTimedStateNode.h"

// The cafeteria's timer node (layout "FoodShopState"): the countdown of a running food-saving
// period, or, while none runs, the wiggling button "m_recNode" that starts one.
class FoodShopUpdateNode : public HVRTimedStateNode {
public:
    static constexpr const char* kLayout = "FoodShopState";

    static FoodShopUpdateNode* create();
    ~FoodShopUpdateNode() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;

    // The countdown while running, the button while not.
    void showInState(bool running) override;
    // Starts a period for the attached cafeteria; only in the own city with no dialog open.
    void onRecBtnClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    engine::Node* getRecNode() const override { return m_recNode.get(); }

protected:
    FoodShopUpdateNode() = default;
    int secondsLeft() const override;

private:
    HVRSafeObject<engine::Node> m_recNode;
};
