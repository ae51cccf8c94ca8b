#pragma once

#include "Engine.h"

// The day's activity view inside the alliance sign-in; its tasks, point bar and boxes come with
// the daily activity.
class DailyActiveView : public engine::Node {
public:
    static DailyActiveView* create();
    std::string getDescription() const override { return "DailyActiveView"; }

private:
    DailyActiveView() = default;
};
