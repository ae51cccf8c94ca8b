#pragma once

#include "Engine.h"

// The events hub's next-day reward page; its list and button come with the page.
class NextDayReward : public engine::Node {
public:
    static NextDayReward* create();
    std::string getDescription() const override { return "NextDayReward"; }

private:
    NextDayReward() = default;
};
