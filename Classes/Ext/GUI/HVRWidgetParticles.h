#pragma once

#include <string>

#include "Engine.h"

// The particle effects that widgets show (the glows of a star bar). The controller layer's particle
// factory sets the maker when it loads its sheet (HVRParticleController::initParticle); without a
// maker a widget shows no effect. Main thread only.
class HVRWidgetParticles {
public:
    // Adds the effect of that name to the holder at the position; null (nothing added) when no
    // effect was made.
    using Maker = engine::Node* (*)(engine::Node* holder, const std::string& name, const engine::Vec2& position);

    static void setMaker(Maker maker) { s_maker = maker; }
    static engine::Node* add(engine::Node* holder, const std::string& name, const engine::Vec2& position) {
        return s_maker ? s_maker(holder, name, position) : nullptr;
    }

private:
    static inline Maker s_maker = nullptr;
};
