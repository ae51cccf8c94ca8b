#pragma once

#include "Engine.h"
#include "controller/HVRViewport.h"

// The new-player tutorial's scripted battle in front of the city. Its timeline and units come
// with the tutorial battle; until then it keeps the can-click flag the city asks before taps.
class HVRGuideBattleLayer : public engine::Layer, public ITouchDelegate {
public:
    static constexpr int kTag = 101988;  ///< its tag on the city's battle layer
    static HVRGuideBattleLayer* create();
    // False while the battle plays on: the city ignores taps.
    virtual bool getCanClick() const { return m_canClick; }
    void setCanClick(bool canClick) { m_canClick = canClick; }
    std::string getDescription() const override { return "HVRGuideBattleLayer"; }

protected:
    HVRGuideBattleLayer() = default;

private:
    bool m_canClick = true;
};
