// Forecast guide entry of the main screen.
#include "view/HVRGameUI.h"
#include "view/HVRGameUIHelpers.h"


using namespace engine;
using namespace gameui;

namespace {
constexpr int kBatchCapacity = 29;
}  // namespace

void HVRGameUI::placeForeGuideEffect() {
    Sprite* effect = m_foreGuideEffectSpr.get();
    if (!effect || !effect->getParent() || !effect->getTexture()) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(effect->getTexture(), kBatchCapacity);
    if (!batch) return;
    Node* parent = effect->getParent();
    const int z = effect->getLocalZOrder();
    effect->removeFromParent();  // the holder keeps it
    batch->addChild(effect);
    parent->addChild(batch, z);
}
