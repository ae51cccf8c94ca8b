#pragma once

#include <string>

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

class ParticleSystem;
class Texture2D;

// Draws the particle systems of one texture together: its children are particle systems of its
// texture (others are refused with a log line); the draw pass records one quad per run of children
// in drawing order that share a blend function, instead of one per system. The systems still run on
// their own. The capacity grows when the children need more room. Main thread only.
class ParticleBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 500;

    // Null for a null texture.
    static ParticleBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    // By texture name, for a picture that need not be known to the texture cache.
    static ParticleBatchNode* create(const std::string& textureName, int capacity = kDefaultCapacity);

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    void draw(Renderer* renderer) override;

    const std::string& getTextureName() const { return _textureName; }
    // The texture object, when the texture cache knows the name.
    Texture2D* getTexture() const;
    // The blend function of its first child (the default one while empty).
    BlendFunc getBlendFunc() const;
    // Particles it has room for: at least the capacity it was made with, and the children's total.
    int getCapacity() const { return _capacity; }
    std::string getDescription() const override { return "ParticleBatchNode"; }

protected:
    ParticleBatchNode() = default;

private:
    // Whether the node may join (a particle system of the batch's texture); grows the capacity.
    bool accepts(Node* child);

    std::string _textureName;
    int _capacity = kDefaultCapacity;
};

}  // namespace engine
