#pragma once

#include <string>

#include "Engine.h"

// A particle system that neither updates nor draws while it is off screen: the draw pass tests the
// content rectangle against the window whenever the node's transform changes, and a visit is
// skipped altogether while the position is more than the node's size outside the window. A
// poolable system goes into its pool (of HVRParticleController) when it leaves its parent.
class SelfParticle : public engine::ParticleSystemQuad {
public:
    static constexpr size_t kPoolLimit = 512;  ///< systems one pool keeps

    // An empty system, ready for loadData or an init.
    static SelfParticle* create();

    // Initialises from the cached definition of that file (ParticleDataManager), or reads it when
    // none is cached, and takes its texture frame from "textureFileName". False when neither gives a
    // definition the system accepts.
    bool loadData(const std::string& fileName);
    // The frame's texture with the frame's rectangle; nothing for a null frame.
    void initTextureBySpriteFrame(engine::SpriteFrame* frame);

    void removeFromParent() override;
    void draw(engine::Renderer* renderer) override;
    void visit(engine::Renderer* renderer) override;
    void update(float dt) override;

    bool isVisibleOnScreen = true;  ///< the last draw pass found the content on screen
    std::string poolName;           ///< the key of its pool
    bool isInPool = false;
    bool isPoolable = false;

    std::string getDescription() const override { return "SelfParticle"; }

protected:
    SelfParticle() = default;

private:
    engine::AffineTransform m_lastTransform;
    bool m_drawn = false;  ///< m_lastTransform holds a drawn transform
};
