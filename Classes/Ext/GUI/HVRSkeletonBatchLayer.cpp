/*
 * Draws skeletons through one shared polygon batch instead of the usual walk over the children.
 * The visit goes straight to draw, which skips what is hidden or far outside the window, collects
 * the rest and flushes once.
 */
#include "Ext/GUI/HVRSkeletonBatchLayer.h"

#include "Ext/GUI/HVRSkeletonAnimation.h"
#include "Ext/GUI/HVRSkeletonNode.h"

using namespace engine;

HVRSkeletonBatchLayer* HVRSkeletonBatchLayer::create() {
    auto* layer = new (std::nothrow) HVRSkeletonBatchLayer();
    if (!layer) return nullptr;
    return autoreleasedOrNull(layer, layer->init());
}

HVRSkeletonBatchLayer::~HVRSkeletonBatchLayer() = default;

bool HVRSkeletonBatchLayer::init() {
    if (!Layer::init()) return false;
    setGLProgram(GLProgramCache::getInstance()->getGLProgram(GLProgram::SHADER_ETC1_ALPHA_NO_MVP));
    return true;
}

void HVRSkeletonBatchLayer::visit(Renderer* renderer) {
    // Layer::visit is not called, so children that are not HVRSkeletonNode are not drawn here.
    if (isVisible()) draw(renderer);
}

void HVRSkeletonBatchLayer::draw(Renderer* renderer) {
    const Size window = Director::getInstance()->getWinSize();
    for (Node* child : getChildren()) {
        auto* holder = dynamic_cast<HVRSkeletonNode*>(child);
        if (!holder || !holder->isVisible() || !holder->getSkeleton()) continue;
        const Vec2 world = convertToWorldSpace(holder->getPosition());
        // The test uses the holder's position, not its bounds, so the margins leave room for the
        // figure around it. In a window 1000 wide, x = 1300 is still drawn and 1301 is not.
        if (world.x < -kMarginX || world.x > window.width + kMarginX || world.y < -kMarginY ||
            world.y > window.height + kMarginY)
            continue;
        HVRSkeletonAnimation* skeleton = holder->getSkeleton();
        // The batch call passes only a position, so the holder's scale has to be on the skeleton
        // before it.
        skeleton->setScaleX(holder->getScaleX());
        skeleton->setScaleY(holder->getScaleY());
        skeleton->addToBatch(m_batch, holder->getPosition());
        if (renderer) renderer->drawNode(holder);
    }
    m_batch.flush();
}

void HVRSkeletonBatchLayer::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void HVRSkeletonBatchLayer::onExit() {
    // Stops every timer of the layer, not just the update; others must be scheduled again on
    // entry.
    unscheduleAllCallbacks();
    Layer::onExit();
}
