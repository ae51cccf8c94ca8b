#pragma once

#include <string>

#include "scene/Node.h"
#include "scene/Sprite.h"

namespace engine {

class Texture2D;

// Draws the sprites of one texture together: its children are sprites of its texture (others are
// refused with a log line), kept in drawing order by z-order and then order of arrival; the draw
// pass records one quad for the whole batch while any child is visible, instead of one per sprite.
// The capacity grows when the children need more room. Main thread only.
class SpriteBatchNode : public Node {
public:
    static constexpr int kDefaultCapacity = 29;

    // Null for a null texture.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = kDefaultCapacity);
    // By texture name, for a picture that need not be known to the texture cache.
    static SpriteBatchNode* create(const std::string& textureName, int capacity = kDefaultCapacity);

    using Node::addChild;
    void addChild(Node* child, int localZOrder, int tag) override;
    void addChild(Node* child, int localZOrder, const std::string& name) override;
    // Records one quad when visible with at least one visible child; the children draw nothing
    // of their own.
    void visit(Renderer* renderer) override;

    const std::string& getTextureName() const { return _textureName; }
    // The texture object, when the texture cache knows the name.
    Texture2D* getTexture() const;
    // Whether a sprite may join: a sprite of the batch's texture.
    bool accepts(const Node* child) const;
    const BlendFunc& getBlendFunc() const { return _blendFunc; }
    void setBlendFunc(const BlendFunc& blendFunc) { _blendFunc = blendFunc; }
    // Sprites it has room for: at least the capacity it was made with, and its children's count.
    int getCapacity() const { return _capacity; }
    std::string getDescription() const override { return "SpriteBatchNode"; }

protected:
    SpriteBatchNode() = default;

private:
    bool admit(Node* child);

    std::string _textureName;
    int _capacity = kDefaultCapacity;
    BlendFunc _blendFunc;
};

}  // namespace engine
