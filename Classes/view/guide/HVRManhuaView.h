#pragma once

#include <string>

#include "Engine.h"

// The tutorial comic shown to a new player before the city; posts "Manhua_end" when it leaves
// the screen. Its pages come with the tutorial.
class HVRManhuaView : public engine::Layer {
public:

    static HVRManhuaView* create();
    void onExit() override;
    std::string getDescription() const override { return "HVRManhuaView"; }

private:
    HVRManhuaView() = default;
};
