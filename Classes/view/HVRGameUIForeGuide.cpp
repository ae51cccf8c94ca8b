// Forecast guide entry of the main screen.
#include "view/HVRGameUI.h"

#include <cstdint>

#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "model/ForeGuideInfo.h"
#include "view/HVRGameUIHelpers.h"
#include "view/dialog/guide/HVRForeGuideDlg.h"

using namespace engine;
using namespace gameui;

namespace {
constexpr int kBatchCapacity = 29;
constexpr float kPulseSeconds = 1.5f;
constexpr float kPulseScale = 1.2f;
constexpr int64_t kMostExperience = 999999;
constexpr int kLastMainLevel = 9;
constexpr const char* kParticle = "UIrukou2";
}  // namespace

// Moves the effect sprite into a batch node made from its own texture and hangs the batch under
// the sprite's former parent at the same z. The new batch sits at the parent's origin, so the
// sprite keeps its place on screen.
void HVRGameUI::placeForeGuideEffect() {
    Sprite* effect = m_foreGuideEffectSpr.get();
    if (!effect || !effect->getParent() || !effect->getTexture()) return;
    SpriteBatchNode* batch = SpriteBatchNode::createWithTexture(effect->getTexture(), kBatchCapacity);
    if (!batch) return;
    Node* parent = effect->getParent();
    const int z = effect->getLocalZOrder();
    // Parent and z are read before this, because removal clears the parent link.
    effect->removeFromParent();  // the holder keeps it
    batch->addChild(effect);
    parent->addChild(batch, z);
}

void HVRGameUI::updateForeGuide() {
    // With the switch off, the entry keeps the visibility it had.
    if (!HVRGlobalData::shared()->foreguideSwitch) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    // Both limits are inclusive: exp 999999 at city level 9 still passes, while exp 1000000 or
    // level 10 stores "-1" and hides the entry.
    if (HVRGlobalData::shared()->playerInfo.exp > kMostExperience || mainCityLevel() > kLastMainLevel) {
        UserDefault::getInstance()->setStringForKey("ForecastGuide", "-1");
        showNode(false, m_foreGuideNode.get());
        return;
    }
    const std::string id = guide->skipFinishedForeGuides();
    // The new guide hides the entry without storing "-1" here, so a later update can show it
    // again.
    if (id == "-1" || guide->isInNewGuide()) {
        showNode(false, m_foreGuideNode.get());
        return;
    }
    // The empty-holder check keeps repeated updates from stacking particles.
    if (Node* holder = m_foreGuideParNode.get(); holder && holder->getChildrenCount() == 0) {
        if (SelfParticle* particle = HVRParticleController::createParticle(kParticle, Vec2::ZERO)) {
            if (ParticleBatchNode* batch = HVRParticleController::createParticleBatch(particle)) {
                batch->addChild(particle);
                holder->addChild(batch);
            }
        }
    }
    showNode(true, m_foreGuideNode.get());
    const ForeGuideInfo* info = guide->getForeGuideInfoById(id);
    if (!info) return;
    // Glow and pulse are reset first, so a guide whose requirement is unmet shows its picture
    // alone.
    setShown(m_foreGuideEffectSpr.get(), false);
    setShown(m_foreGuideParNode.get(), false);
    stopForeGuideAction();
    if (m_foreGuideSpr) m_foreGuideSpr->setSpriteFrame(info->getIcon() + ".png");
    if (!guide->isMeetRequire(*info)) return;
    setShown(m_foreGuideEffectSpr.get(), true);
    setShown(m_foreGuideParNode.get(), true);
    startForeGuideAction();
}

void HVRGameUI::onForeGuideClick() {
    openAsPopup(HVRForeGuideDlg::create(HVRGuideController::getInstance()->getCurrentForeGuideId()));
}

void HVRGameUI::startForeGuideAction() {
    Node* entry = m_foreGuideNode.get();
    if (!entry) return;
    stopForeGuideAction();
    entry->runAction(RepeatForever::create(
        Sequence::create({ScaleTo::create(kPulseSeconds, kPulseScale), ScaleTo::create(kPulseSeconds, 1.0f)})));
}

void HVRGameUI::stopForeGuideAction() {
    Node* entry = m_foreGuideNode.get();
    if (!entry) return;
    // Stops every action on the entry, then restores the scale, since a pulse can be cut off
    // between 1.0 and 1.2.
    entry->stopAllActions();
    entry->setScale(1.0f);
}
