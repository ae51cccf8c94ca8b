#include "controller/HVRParticleController.h"

using namespace engine;

namespace {
bool s_particlesLoaded = false;
}  // namespace

HVRParticleBatchNode* HVRParticleBatchNode::create(const std::string& texture) {
    auto* batch = new HVRParticleBatchNode();
    batch->m_texture = texture;
    return autoreleasedOrNull(batch, batch->init());
}

void HVRParticleController::initParticle() {
    // The definitions ship with the particle effects; only the once-per-run mark exists so far.
    s_particlesLoaded = true;
}

bool HVRParticleController::isParticleLoaded() { return s_particlesLoaded; }

std::string HVRParticleController::textureOf(Node* particle) {
    auto* sprite = dynamic_cast<Sprite*>(particle);
    return sprite ? sprite->getDisplayName() : std::string();
}

HVRParticleBatchNode* HVRParticleController::createParticleBatch(Node* particle) {
    return HVRParticleBatchNode::create(textureOf(particle));
}
