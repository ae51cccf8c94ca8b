/*
 * Saves work on particle systems that are out of sight and keeps poolable ones for reuse. The draw
 * pass sets the visibility flag that update reads, so a system found off screen stands still until
 * a later draw finds it visible again.
 */
#include "controller/SelfParticle.h"

#include <algorithm>

#include "Ext/HVRLoadSprite.h"
#include "Ext/ParticleDataManager.h"
#include "controller/HVRParticleController.h"

using namespace engine;

SelfParticle* SelfParticle::create() {
    auto* particle = new SelfParticle();
    // Runs just the plain node set-up; the particle set-up is left to loadData.
    return autoreleasedOrNull(particle, particle->Node::init());
}

bool SelfParticle::loadData(const std::string& fileName) {
    ParticleCacheData data;
    if (!ParticleDataManager::shared()->getCacheParticle(fileName, data.values) &&
        !ParticleDataManager::fileToPrticleData(fileName, data))
        return false;
    if (!initWithDictionary(data.values)) return false;
    initTextureBySpriteFrame(HVRLoadSprite::loadResource(valueOf(data.values, "textureFileName").asString()));
    return true;
}

void SelfParticle::initTextureBySpriteFrame(SpriteFrame* frame) { setDisplayFrame(frame); }

void SelfParticle::removeFromParent() {
    if (isPoolable) {
        std::vector<SelfParticle*>& pool = HVRParticleController::poolOf(poolName);
        if (std::find(pool.begin(), pool.end(), this) != pool.end()) return;
        if (pool.size() < kPoolLimit) {
            isInPool = true;
            pool.push_back(this);
            // The pool's own reference, taken before the parent lets go, which could otherwise
            // destroy the system.
            retain();
        }
    }
    ParticleSystemQuad::removeFromParent();
}

void SelfParticle::draw(Renderer* renderer) {
    const AffineTransform transform = getNodeToWorldTransform();
    const Size& size = getContentSize();
    // The first draw is tested whatever the transform; an empty content size keeps the previous
    // result.
    if ((!m_drawn || transform != m_lastTransform) && size.width != 0 && size.height != 0)
        isVisibleOnScreen = renderer->checkVisibility(transform, size);
    m_lastTransform = transform;
    m_drawn = true;
    if (isVisibleOnScreen) ParticleSystemQuad::draw(renderer);
}

void SelfParticle::visit(Renderer* renderer) {
    if (!isVisible()) return;
    if (Node* parent = getParent()) {
        const Vec2 world = parent->convertToWorldSpace(getPosition());
        const Size win = Director::getInstance()->getWinSize();
        const Size& size = getContentSize();
        // The margin is one content size: a system 100 wide in a window 640 wide is visited from x
        // -100 to 740.
        if (world.x < -size.width || world.x > win.width + size.width || world.y < -size.height ||
            world.y > win.height + size.height)
            return;
    }
    ParticleSystemQuad::visit(renderer);
}

void SelfParticle::update(float dt) {
    if (isVisibleOnScreen) ParticleSystemQuad::update(dt);
}
