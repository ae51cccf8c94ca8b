#pragma once

#include "Engine.h"

// The view shown over a destroyed city. The city adds one to the running scene at its start
// while the world controller's city-crash value is negative; its layout and buttons come with
// the world's tile dialogs.
class HVRCityCrashView : public engine::Node {
public:
    static HVRCityCrashView* create();
    std::string getDescription() const override { return "HVRCityCrashView"; }

protected:
    HVRCityCrashView() = default;
};
