#pragma once

#include "Engine.h"

// The main screen's daily-activity icon with its number; it comes with the daily activities.
class IconDailyActivities : public engine::Layer {
public:
    static IconDailyActivities* create();
    void setValue(int value) { m_value = value; }
    int getValue() const { return m_value; }
    std::string getDescription() const override { return "IconDailyActivities"; }

private:
    IconDailyActivities() = default;
    int m_value = 0;
};
