// The city's side of the tutorial's guide battle: the layer on the map, its end, the tutorial
// steps inside it, the red alarm frame and the shake.
#include "controller/HVRGuideController.h"
#include "controller/HVRViewport.h"
#include "scene/building/HVRBuildingScene.h"
#include "model/HVRGlobalData.h"
#include "scene/battle/HVRGuideBattleLayer.h"

using namespace engine;

namespace {

constexpr int kBattleNodeZ = 3000;  // the map layer child that holds the tutorial battles
constexpr int kBlinkRedZ = 100000;
constexpr float kBlinkInterval = 0.5f;
constexpr float kShakeStep = 0.05f;
constexpr float kShakeReach = 12;

}  // namespace

// Looks the holder up by its z order, because that is what marks it among the map layer's
// children. If several children share that order, the last one wins. The result is null without a
// map layer or a matching child.
Node* HVRBuildingScene::mapBattleNode() const {
    Node* holder = nullptr;
    if (m_mapLayer)
        for (Node* child : m_mapLayer->getChildren())
            if (child->getLocalZOrder() == kBattleNodeZ) holder = child;
    return holder;
}

HVRGuideBattleLayer* HVRBuildingScene::getGuideBattle() const {
    Node* holder = mapBattleNode();
    return holder ? dynamic_cast<HVRGuideBattleLayer*>(holder->getChildByTag(HVRGuideBattleLayer::kTag)) : nullptr;
}

HVRGuideBattleLayer* HVRBuildingScene::onPlayBattle() {
    Node* holder = mapBattleNode();
    if (!holder) return nullptr;
    // The earlier layer goes first, so getGuideBattle finds one child under this tag.
    if (Node* old = holder->getChildByTag(HVRGuideBattleLayer::kTag)) old->removeFromParent();
    HVRGuideBattleLayer* battle = HVRGuideBattleLayer::create();
    if (!battle) return nullptr;
    holder->addChild(battle, 0, HVRGuideBattleLayer::kTag);
    setIsInStartFight(true);
    return battle;
}

// Undoes the fight flag set in onPlayBattle and frees city dragging and camera scrolling before
// the tutorial moves on to its next step.
void HVRBuildingScene::onFristBattleOver() {
    setIsInStartFight(false);
    HVRGlobalData::shared()->cityDragLock = false;
    if (HVRViewport* camera = getCamera()) camera->setForceStopScroll(false);
    HVRGuideController::share()->setGuide("14010100");
}

void HVRBuildingScene::onFirstBattleGuide(const std::string& step) {
    HVRGuideController::share()->setGuide(step);
    setIsInStartFightGuide(true);
}

void HVRBuildingScene::showBlinkRed(float seconds) {
    Scene* running = Director::getInstance()->getRunningScene();
    // The frame hangs on the running scene, so shaking this layer does not move it. This layer is
    // the fallback parent.
    Node* parent = running ? static_cast<Node*>(running) : this;
    if (Node* old = parent->getChildByTag(kBlinkRedTag)) old->removeFromParent();
    const Size window = Director::getInstance()->getWinSize();
    LayerColor* red = LayerColor::create(Color4B(255, 0, 0, 110), window.width, window.height);
    if (!red) return;
    parent->addChild(red, kBlinkRedZ, kBlinkRedTag);
    // One blink for each half second, at least one: 2 seconds give 4 blinks, 0.3 seconds give 0,
    // which is raised to 1. Negative lengths count as 0.
    const unsigned int times = std::max(1u, static_cast<unsigned int>(std::max(0.0f, seconds) / kBlinkInterval));
    std::vector<FiniteTimeAction*> steps;
    if (Blink* blink = Blink::create(std::max(0.0f, seconds), times)) steps.push_back(blink);
    steps.push_back(RemoveSelf::create());
    red->runAction(Sequence::create(steps));
}

void HVRBuildingScene::shake() {
    stopActionByTag(kShakeActionTag);
    // A shake cut short may leave the layer off its place, so it returns to zero before the new
    // one starts.
    setPosition(Vec2::ZERO);
    std::vector<FiniteTimeAction*> steps;
    // The reach halves from 12 to 6 to 3 and stops at 1.5. That makes six swings and the move
    // home, 0.35 seconds in all.
    for (float reach = kShakeReach; reach >= 3; reach /= 2) {
        steps.push_back(MoveTo::create(kShakeStep, Vec2(reach, -reach / 2)));
        steps.push_back(MoveTo::create(kShakeStep, Vec2(-reach, reach / 2)));
    }
    steps.push_back(MoveTo::create(kShakeStep, Vec2::ZERO));
    Action* shaking = Sequence::create(steps);
    shaking->setTag(kShakeActionTag);
    runAction(shaking);
}
