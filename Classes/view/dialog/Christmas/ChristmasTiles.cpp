/*
 * Fills the height of the window with copies of one picture, stacked in a single sprite batch.
 */
#include "view/dialog/Christmas/ChristmasTiles.h"

#include "Ext/HVRLoadSprite.h"

using namespace engine;

namespace christmas_tiles {

SpriteBatchNode* addColumn(Node* holder, const std::string& picture, bool downwards) {
    if (!holder) return nullptr;
    Sprite* first = HVRLoadSprite::createSprite(picture);
    if (!first || !first->getTexture()) return nullptr;
    // The batch draws from one texture, which works because its children are copies of the same
    // picture.
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(first->getTexture(), 29);
    if (!batch) return nullptr;
    const float window = Director::getInstance()->getWinSize().height;
    const float height = first->getContentSize().height;
    const Vec2 anchor = downwards ? Vec2(0, 1) : Vec2(0, 0);
    // With a window height of 1136 and a picture 500 high, copies start at 0, 500 and 1000, and
    // the third passes the edge.
    Sprite* tile = first;
    // A picture under one point high would never cover the window: one copy only.
    for (float covered = 0; tile && covered < window; covered += height) {
        tile->setAnchorPoint(anchor);
        tile->setPosition(Vec2(0, downwards ? -covered : covered));
        batch->addChild(tile);
        if (height < 1) break;
        tile = HVRLoadSprite::createSprite(picture);
    }
    holder->addChild(batch);
    return batch;
}

}  // namespace christmas_tiles
