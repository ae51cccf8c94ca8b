/*
 * Groups particle systems of one texture name under a single node, so that neighbours with equal
 * blend functions cost one recorded draw. Both addChild overrides pass a child through accepts
 * before Node stores it, and the rest of the code relies on that check when it casts children
 * without testing them. The texture is held by name and looked up on demand.
 */
#include "scene/ParticleBatchNode.h"

#include "platform/Log.h"
#include "renderer/Renderer.h"
#include "scene/ParticleSystem.h"

namespace engine {

ParticleBatchNode* ParticleBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return texture ? create(texture->getName(), capacity) : nullptr;
}

ParticleBatchNode* ParticleBatchNode::create(const std::string& textureName, int capacity) {
    auto* batch = new ParticleBatchNode();
    batch->_textureName = textureName;
    batch->_capacity = capacity > 0 ? capacity : kDefaultCapacity;
    return autoreleasedOrNull(batch, batch->init());
}

Texture2D* ParticleBatchNode::getTexture() const { return TextureCache::getInstance()->getTextureForKey(_textureName); }

bool ParticleBatchNode::accepts(Node* child) {
    auto* system = dynamic_cast<ParticleSystem*>(child);
    if (!system) {
        logMessage("ParticleBatchNode: only particle systems can join a batch");
        return false;
    }
    if (system->getTextureName() != _textureName) {
        logMessage("ParticleBatchNode: a system of %s cannot join a batch of %s", system->getTextureName().c_str(),
                   _textureName.c_str());
        return false;
    }
    int total = system->getTotalParticles();
    // A system that is already a child is left out here, since its particles were counted above.
    // With capacity 500, a child of 300 and a newcomer of 250, the capacity becomes 550.
    for (Node* other : getChildren())
        if (other != system) total += static_cast<ParticleSystem*>(other)->getTotalParticles();
    if (total > _capacity) _capacity = total;
    return true;
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (child && accepts(child)) Node::addChild(child, localZOrder, tag);
}

void ParticleBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && accepts(child)) Node::addChild(child, localZOrder, name);
}

BlendFunc ParticleBatchNode::getBlendFunc() const {
    return getChildren().empty() ? BlendFunc() : static_cast<ParticleSystem*>(getChildren().front())->getBlendFunc();
}

void ParticleBatchNode::draw(Renderer* renderer) {
    bool open = false;
    BlendFunc current;
    for (Node* child : getChildren()) {
        auto* system = static_cast<ParticleSystem*>(child);
        // Hidden or empty systems do not end a run: blend functions A, hidden B, A still give one
        // draw.
        if (!system->isVisible() || system->getParticleCount() == 0) continue;
        if (open && system->getBlendFunc() == current) continue;
        current = system->getBlendFunc();
        open = true;
        renderer->drawNode(this, _textureName);
    }
}

}  // namespace engine
