#pragma once

#include "Engine.h"

// A hero figure walking in the city (0 the panda, 1 the altar hero). Its walk and talk come with
// the city walkers; the city's touch handling gives it the taps on its box.
class HVRBuildHero : public engine::Node {
public:
    static HVRBuildHero* create(int kind);
    int getKind() const { return m_kind; }
    // Shown and the touch lies in its box.
    bool isTouched(engine::Touch* touch);
    // The hero's reaction to a tap; counted until the walkers come.
    void onClick() { ++m_clicks; }
    int getClicks() const { return m_clicks; }
    std::string getDescription() const override { return "HVRBuildHero"; }

protected:
    HVRBuildHero() = default;

private:
    int m_kind = 0;  ///< as created
    int m_clicks = 0;
};
