// The cloud curtain of a scene switch: its phases with the game time each began, in one line.

#include <cstdio>
#include <string>

#include "Engine.h"
#include "scene/world/HVRCloudView.h"

using namespace engine;

void printCloudPhases(Director* director, float interval) {
    HVRCloudView* view = HVRCloudView::getRunningTransition();
    if (!view) {
        std::printf("clouds: none (the switch came at once)\n");
        return;
    }
    view->retain();
    std::string line = "clouds: " + view->getPhase() + " at 0.00 s";
    std::string phase = view->getPhase();
    float t = 0;
    for (int i = 0; i < static_cast<int>(3.0f / interval) && phase != "done"; ++i) {
        director->mainLoop(interval);
        t += interval;
        if (view->getPhase() == phase) continue;
        phase = view->getPhase();
        char step[64];
        std::snprintf(step, sizeof step, ", %s at %.2f s", phase.c_str(), t);
        line += step;
    }
    view->release();
    std::printf("%s\n", line.c_str());
}
