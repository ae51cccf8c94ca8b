#pragma once

#include <string>

#include "Engine.h"

// A node that draws the particle systems of one texture together.
class HVRParticleBatchNode : public engine::Node {
public:
    static constexpr int kCapacity = 500;  ///< particles one batch has room for

    static HVRParticleBatchNode* create(const std::string& texture);
    const std::string& getTextureName() const { return m_texture; }
    std::string getDescription() const override { return "HVRParticleBatchNode"; }

private:
    HVRParticleBatchNode() = default;
    std::string m_texture;
};

// The particle definitions and batches of the game.
class HVRParticleController {
public:
    // Loads the particle frames once per run.
    static void initParticle();
    static bool isParticleLoaded();
    // The texture a particle system draws with: the picture of a sprite, else empty.
    static std::string textureOf(engine::Node* particle);
    // A new empty batch for the particle's texture.
    static HVRParticleBatchNode* createParticleBatch(engine::Node* particle);
};
