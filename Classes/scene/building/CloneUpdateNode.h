#pragma once

#include "scene/building/HVRTimedStateNode.h"

// The clone building's timer node (layout "CloneState"): the countdown of the lord's revival
// cooldown and the bar "m_bar" that fills as it runs out.
class CloneUpdateNode : public HVRTimedStateNode {
public:
    static constexpr const char* kLayout = "CloneState";

    static CloneUpdateNode* create();
    ~CloneUpdateNode() override;
    bool init() override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // The countdown, and the bar at 1 - seconds left / the own lord's cooldown (at most 1).
    void updateLabel() override;

    engine::Scale9Sprite* getBar() const { return m_bar.get(); }

protected:
    CloneUpdateNode() = default;
    int secondsLeft() const override;

private:
    HVRSafeObject<engine::Scale9Sprite> m_bar;
};
