#pragma once

#include "Engine.h"

// The sea under the world map's window. Kept as handed until the sea comes: it remembers how
// often it was reset and how far the view scrolled it.
class HVRWorldMapWater : public engine::Node {
public:
    static HVRWorldMapWater* create();
    void reset() { ++m_resetCount; m_scrolled = engine::Vec2::ZERO; }
    void scrollBy(const engine::Vec2& delta) { m_scrolled += delta; }
    int resetCount() const { return m_resetCount; }
    const engine::Vec2& scrolled() const { return m_scrolled; }
    std::string getDescription() const override { return "HVRWorldMapWater"; }

private:
    HVRWorldMapWater() = default;
    int m_resetCount = 0;
    engine::Vec2 m_scrolled;
};
