/*
 * Groups sprites of one texture so that a draw pass records a single quad for them. Both addChild
 * overrides go through admit, which checks the texture name and grows the capacity before Node
 * takes the child. The batch works by name, so its texture need not be in the cache.
 */
#include "scene/SpriteBatchNode.h"

#include "platform/Log.h"
#include "renderer/Renderer.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    return texture ? create(texture->getName(), capacity) : nullptr;
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& textureName, int capacity) {
    auto* batch = new SpriteBatchNode();
    batch->_textureName = textureName;
    batch->_capacity = capacity > 0 ? capacity : kDefaultCapacity;
    return autoreleasedOrNull(batch, batch->init());
}

Texture2D* SpriteBatchNode::getTexture() const { return TextureCache::getInstance()->getTextureForKey(_textureName); }

bool SpriteBatchNode::accepts(const Node* child) const {
    auto* sprite = dynamic_cast<const Sprite*>(child);
    return sprite && sprite->getTextureName() == _textureName;
}

bool SpriteBatchNode::admit(Node* child) {
    if (!accepts(child)) {
        auto* sprite = dynamic_cast<Sprite*>(child);
        logMessage("SpriteBatchNode: %s cannot join a batch of %s",
                   sprite ? sprite->getTextureName().c_str() : "a node that is not a sprite", _textureName.c_str());
        return false;
    }
    const int needed = static_cast<int>(getChildrenCount()) + 1;
    // Counts the child about to join, before Node::addChild takes it: with 29 children and a
    // capacity of 29, needed is 30 and the capacity becomes 30.
    if (needed > _capacity) _capacity = needed;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, int tag) {
    if (child && admit(child)) Node::addChild(child, localZOrder, tag);
}

void SpriteBatchNode::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child && admit(child)) Node::addChild(child, localZOrder, name);
}

void SpriteBatchNode::visit(Renderer* renderer) {
    if (!isVisible() || !renderer) return;
    // The children's own visit is not called; the first visible one is enough to record the
    // batch's quad.
    for (Node* child : getChildren()) {
        if (child->isVisible()) {
            renderer->drawNode(this, _textureName);
            return;
        }
    }
}

}  // namespace engine
