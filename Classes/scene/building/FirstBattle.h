#pragma once

#include "Engine.h"
#include "Ext/HVRSingleton.h"

// The tutorial's scripted battle in front of the city: one node the city's cartoons hide, show
// and put on the running scene. Its battle comes with the tutorial battle; so far it counts the
// helicopter shows asked for.
class FirstBattle : public engine::Layer {
public:
    HVR_SINGLETON(FirstBattle, getInstance, purgeInstance)
    // The helicopter that flies the soldiers to the base; counted until the battle comes.
    void showHelicopter() { ++m_helicopterShows; }
    int helicopterShows() const { return m_helicopterShows; }
    std::string getDescription() const override { return "FirstBattle"; }

private:
    FirstBattle() = default;
    void initSingleton() { init(); }
    static void destroySingleton(FirstBattle* battle);
    int m_helicopterShows = 0;
};
