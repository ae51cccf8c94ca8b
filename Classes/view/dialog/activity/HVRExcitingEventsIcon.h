#pragma once

#include "Engine.h"

// The events-hub icon of the main screen; its picture and particles come with the events hub.
// It keeps whether its particles run.
class HVRExcitingEventsIcon : public engine::Node {
public:
    static HVRExcitingEventsIcon* create();
    void showPartical(bool show) { m_particles = show; }
    bool particlesShown() const { return m_particles; }
    std::string getDescription() const override { return "HVRExcitingEventsIcon"; }

private:
    HVRExcitingEventsIcon() = default;
    bool m_particles = false;
};
