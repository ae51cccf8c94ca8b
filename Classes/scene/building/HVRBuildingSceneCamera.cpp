// The city scene's camera: its set-up, the start view, the saved view and the scene's moves.
#include <algorithm>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGuideController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr const char* kUnlockKey = "HVRBuildingScene::onEnableMoveScence";
constexpr const char* kFlashRemoveKey = "HVRBuildingScene::removeFlash";
const Vec2 kDefaultView(-2412, -1468);

// The screen fractions at which a move's target lands.
Vec2 anchorOfKind(int kind) {
    switch (kind) {
        case 1: return Vec2(0.31f, 0.63f);
        case 2:
        case 4: return Vec2(0.5f, 0.5f);
        case 5:
        case 6: return Vec2(0.5f, 0.6f);
        default: return Vec2(0.31f, 0.55f);
    }
}

Size windowSize() { return Director::getInstance()->getWinSize(); }

bool isNewPlayer() {
    const auto& player = HVRGlobalData::shared()->playerInfo;
    return player.level == 1 && player.exp == 0;
}

}  // namespace

void HVRBuildingScene::setUpCamera() {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    m_camera = HVRViewport::create();
    m_camera->setViewPortTarget(m_mapLayer.get());
    m_camera->setSceneSize(static_cast<int>(kMapWidth), static_cast<int>(kMapHeight));
    m_camera->setTouchDelegate(this);
    m_camera->setWorldBound(Rect(0, 0, kMapWidth, kMapHeight));
    m_mapLayer->setScale(city->savedZoom);
    m_camera->setZoomLimitationMax(HVRCommonUtils::isPad() ? 1.3f : 1.5f);
    // The limit lies 0.075 under the larger of the camera's own minimum and 0.5: a minimum of 0.3
    // gives 0.425, one of 0.6 gives 0.525.
    m_camera->setZoomLimitationMin(std::max(m_camera->getMinZoom(), 0.5f) - 0.075f);
    addChild(m_camera.get());
    m_mapLayer->setScale(kStartScale);

    HVRGuideController* guide = HVRGuideController::getInstance();
    UserDefault* store = UserDefault::getInstance();
    const bool newPlayer = isNewPlayer();
    // With a savedX of 99999, or for a new player, the saved view is not used. A player who needs
    // the guide gets no view in this branch; one who does not starts at kDefaultView.
    if (city->savedX == 99999 || newPlayer) {
        if (m_sceneId == 1) m_firstEntry = true;
        if (guide->needGuide()) {
            if (HVRGlobalData::shared()->publishRegion != "common") {
                store->setStringForKey("hideQuestGuide", "hideQuest");
                store->setStringForKey("firstGoWorld", "firstGoWorld");
                store->setStringForKey("firstEnterBook", "firstEnterBook");
                guide->setNewGuide(true);
                logMessage("building scene init need guide: setNewGuide true");
                store->setStringForKey("onFixWatchTower", "");
                HVRGameUI::getInstance()->hideQuest();
                guide->setInNewGuideFakeTask(true);
                HVRLoadSprite::loadGuideResource();
            }
        } else {
            store->setStringForKey("onFixWatchTower", "");
            store->setStringForKey("hideQuestGuide", "");
            m_camera->updatePosition(kDefaultView, false, 1.0f, true);
        }
    } else if (PortActController::getInstance()->isCanRwd() && !guide->needGuide() && !newPlayer) {
        m_camera->updatePosition(kDefaultView, false, 1.0f, true);
    } else {
        m_camera->updatePosition(Vec2(static_cast<float>(city->savedX), static_cast<float>(city->savedY)), false,
                                 1.0f, true);
    }
}

bool HVRBuildingScene::isCameraLocked() const { return m_camera && m_camera->touchMoveLocked; }

void HVRBuildingScene::setUnMoveScence(bool lock) {
    // When the lock already has the wanted state nothing happens and the camera's timers survive.
    // A real change stops them all, so the moves here lock first and start the camera afterwards.
    if (!m_camera || m_camera->touchMoveLocked == lock) return;
    m_camera->touchMoveLocked = lock;
    m_camera->unscheduleAll();
}

void HVRBuildingScene::removeFlash() {
    if (Node* flash = getChildByTag(kFlashTag)) flash->removeFromParent();
}

void HVRBuildingScene::onEnableMoveScence(float) {
    setUnMoveScence(false);
    removeFlash();
}

void HVRBuildingScene::stopMoveToPos() {
    if (m_camera) m_camera->stopUpdatePosition();
}

// Solves onGetSceenPt for the layer position that puts map point (x, y) at the given window
// fractions. The (1 - scale) term is there because a node scales about its anchor. With window
// width 1000, anchorX 0.5, x 600, scale 0.5, content width 4000 and layer anchor 0.5 the result is
// 500 - 300 - 1000 = -800. Fractions of a unit are cut off.
Vec2 HVRBuildingScene::targetFor(float x, float y, float anchorX, float anchorY, float scale) const {
    const Size window = windowSize();
    const Size content = m_mapLayer->getContentSize();
    const Vec2 anchor = m_mapLayer->getAnchorPoint();
    return Vec2(static_cast<float>(static_cast<int>(anchorX * window.width - x * scale -
                                                    content.width * anchor.x * (1 - scale))),
                static_cast<float>(static_cast<int>(anchorY * window.height - y * scale -
                                                    content.height * anchor.y * (1 - scale))));
}

Vec2 HVRBuildingScene::onGetSceenPt(float x, float y) const {
    const float scale = m_mapLayer->getScale();
    const Size content = m_mapLayer->getContentSize();
    const Vec2 anchor = m_mapLayer->getAnchorPoint();
    return Vec2(x * scale + content.width * anchor.x * (1 - scale),
                y * scale + content.height * anchor.y * (1 - scale)) +
           m_mapLayer->getPosition();
}

void HVRBuildingScene::animateTo(const Vec2& target, float oldScale, float scale, float duration, bool clamp) {
    m_camera->updatePosition(target, true, duration, clamp);
    // The camera gets its target while the map has the final scale set by beginMove; the old scale
    // is then put back, so that ScaleTo has a start to grow or shrink from.
    m_mapLayer->setScale(oldScale);
    m_mapLayer->runAction(ScaleTo::create(duration, scale));
}

// Shared start of onMoveToPos and moveToPosQ. It may change scale and clamp, and it leaves the map
// at the final scale, so a caller that animates or gives up must put the old scale back. The
// target is noted even when the move is then refused.
Vec2 HVRBuildingScene::beginMove(float x, float y, int kind, float& scale, bool& clamp) {
    const Vec2 anchor = anchorOfKind(kind);
    if (kind == 4) {
        // Kind 4 keeps the present zoom, and a point at y 1000 or above turns clamping on.
        // m_forcedZoom is looked at later and so wins over both the caller's scale and kind 4.
        scale = m_mapLayer->getScale();
        if (y >= 1000) clamp = true;
    }
    if (m_forcedZoom) scale = kStartScale;
    m_mapLayer->setScale(scale);
    m_lastTargetPoint = Vec2(x, y);
    m_lastTargetPosition = targetFor(x, y, anchor.x, anchor.y, scale);
    return m_lastTargetPosition;
}

void HVRBuildingScene::onMoveToPos(float x, float y, int kind, float duration, float scale, bool clamp, bool force) {
    if (!m_camera) return;
    const float oldScale = m_mapLayer->getScale();
    const Vec2 target = beginMove(x, y, kind, scale, clamp);
    // A jump ignores the lock and leaves the new scale in place.
    if (duration <= 0) {
        m_camera->updatePosition(target, false, duration, clamp);
        return;
    }
    HVRGuideController* guide = HVRGuideController::getInstance();
    // In the tutorial, or with force, the move runs although the camera is locked, and the lock
    // stays on afterwards; some other call has to release it through setUnMoveScence.
    const bool keepLocked = guide->isInTutorial() || force;
    if (isCameraLocked() && !keepLocked) {
        m_mapLayer->setScale(oldScale);
        return;
    }
    // Outside the tutorial the time is a ceiling: asked for 2 seconds, with 0.8 worked out by the
    // camera, the move takes 0.8.
    if (!guide->isInTutorial()) duration = std::min(duration, m_camera->caculateTimeToPos(target));
    setUnMoveScence(true);
    animateTo(target, oldScale, scale, duration, clamp);
    if (keepLocked)
        scheduleOnce([this](float) { removeFlash(); }, duration + 0.1f, kFlashRemoveKey);
    else
        scheduleOnce([this](float dt) { onEnableMoveScence(dt); }, duration + 0.1f, kUnlockKey);
}

void HVRBuildingScene::moveToPosQ(float x, float y, int kind, float duration, float scale, bool clamp, bool force) {
    if (!m_camera) return;
    const float oldScale = m_mapLayer->getScale();
    Vec2 target = beginMove(x, y, kind, scale, clamp);
    if (duration <= 0) {
        m_camera->updatePosition(target, false, duration, clamp);
        return;
    }
    // Unlike in onMoveToPos, the tutorial gives no right of way here; only force does.
    if (isCameraLocked() && !force) {
        m_mapLayer->setScale(oldScale);
        return;
    }
    // The layer is moved by its own action and not by updatePosition, so the bounds are applied by
    // hand, while the final scale is still set.
    if (clamp) m_camera->boundPos(target);
    setUnMoveScence(true);
    m_mapLayer->setScale(oldScale);
    // The move hides behind the black layer: with a duration of 1 second the layer is opaque at
    // 0.3 and held until 0.35, and the map shifts in just that gap.
    m_mapLayer->runAction(Sequence::create({DelayTime::create(0.3f * duration), MoveTo::create(0.05f * duration, target)}));
    m_mapLayer->runAction(ScaleTo::create(duration, scale));

    removeFlash();
    const Size window = windowSize();
    LayerColor* flash = LayerColor::create(Color4B(0, 0, 0, 0), window.width, window.height);
    addChild(flash, 10000, kFlashTag);
    HVRSafeObject<LayerColor> held = flash;
    flash->runAction(Sequence::create({FadeTo::create(0.3f * duration, 255), DelayTime::create(0.05f * duration),
                                       CallFunc::create([held] {
                                           held->setColor(Color3B(255, 0, 0));
                                           held->setVisible(false);
                                       }),
                                       FadeTo::create(0.4f * duration, 160), FadeTo::create(0.25f * duration, 0)}));
    if (force)
        scheduleOnce([this](float) { removeFlash(); }, duration + 0.1f, kFlashRemoveKey);
    else
        scheduleOnce([this](float dt) { onEnableMoveScence(dt); }, duration + 0.1f, kUnlockKey);
}

void HVRBuildingScene::onMoveToPosDir(float x, float y, float screenX, float screenY, float duration, bool clamp) {
    // A locked camera refuses even a jump here, while onMoveToPos lets one through. The zoom stays
    // as it is, and the landing point is given in window units, not as fractions.
    if (!m_camera || isCameraLocked()) return;
    const float scale = m_mapLayer->getScale();
    const Size content = m_mapLayer->getContentSize();
    const Vec2 anchor = m_mapLayer->getAnchorPoint();
    const float ix = static_cast<float>(static_cast<int>(x));
    const float iy = static_cast<float>(static_cast<int>(y));
    const Vec2 target(screenX - ix * scale - content.width * anchor.x * (1 - scale),
                      screenY - iy * scale - content.height * anchor.y * (1 - scale));
    m_lastTargetPoint = Vec2(x, y);
    if (duration <= 0) {
        m_camera->updatePosition(target, false, duration, clamp);
        return;
    }
    setUnMoveScence(true);
    m_camera->updatePosition(target, true, duration, clamp);
    scheduleOnce([this](float dt) { onEnableMoveScence(dt); }, duration + 0.1f, kUnlockKey);
}

// A building is a child of its position node, whose place on the map counts as the lower left
// corner; the node's own offset is left out. A parent at (1000, 600) and a size of 200 by 150 give
// (1100, 675).
Vec2 HVRBuildingScene::middleOf(Node* node) {
    Node* positionNode = node->getParent();
    const Vec2 origin = positionNode ? positionNode->getPosition() : node->getPosition();
    const Size size = node->getContentSize();
    return Vec2(static_cast<float>(static_cast<int>(origin.x + size.width / 2)),
                static_cast<float>(static_cast<int>(origin.y + size.height / 2)));
}

void HVRBuildingScene::onMoveToBuild(int value, bool tabletZoom) {
    if (!m_camera || m_buildings.empty()) return;
    if (value == 1) value = 0;
    HVRGuideController* guide = HVRGuideController::getInstance();
    // The tutorial names the tap it waits for.
    if (guide->isInTutorial() && guide->getCurrentStepId() != "6077000") value = ClickId;
    const bool pad = HVRCommonUtils::isPad();
    float zoom = 1.0f;
    if (value == 400000) zoom = 0.68f;
    else if (value == 419000 && pad) zoom = 0.5f;
    else if ((value == 423000 || value == 424000) && pad && tabletZoom) zoom = 0.75f;
    const float oldScale = m_mapLayer->getScale();
    m_mapLayer->setScale(zoom);
    // Dropping the saved view turns a later onGoBackOldPos into a mere deselect, so it does not
    // pull the camera away from the building.
    m_viewSaved = false;
    HVRBuilding* found = getBuildingNode(HVRBuildingController::getInstance()->getMaxLvBuildByType(value, 999));
    HVRBuilding* centred = found;
    // When no building of that type is found, the value is read as a position index instead. A
    // building found this way is centred but plays no shadow, and with neither found the map still
    // zooms.
    if (!centred && value >= 0 && value < kPositions) centred = getBuildingNodeAt(value);
    if (centred) {
        const Vec2 middle = middleOf(centred);
        m_camera->updatePosition(targetFor(middle.x, middle.y, 0.5f, 0.5f, zoom), true, 1.0f, true);
    }
    m_mapLayer->setScale(oldScale);
    m_mapLayer->runAction(ScaleTo::create(1.0f, zoom));
    if (found) {
        m_lastShadowPlayed = found->getBuildKey();
        found->playShadow();
    }
}

void HVRBuildingScene::stopShadow(int buildingKey) {
    m_lastShadowStopped = buildingKey;
    if (HVRBuilding* node = getBuildingNode(buildingKey)) node->stopShadow();
}

void HVRBuildingScene::onMoveToBuildAndOpen(int value, int kind, float duration, bool clamp) {
    float zoom;
    // Example: 400000007 / 1000 = 400000. Here value is a full key, or a position up to 1000,
    // while onMoveToBuild takes the type itself.
    const int type = value / 1000;  // keys are type * 1000 + position
    if (value > 1000 && (type == 400000 || type == 408000 || type == 417000))
        zoom = kind == 4 ? 0.68f : 0.6f;
    else
        zoom = kind == 4 ? m_mapLayer->getScale() : 1.3f;
    Node* node = nullptr;
    if (value <= 1000) {
        Node* positionNode = getPositionNode(value);
        if (positionNode && !positionNode->getChildren().empty()) node = positionNode->getChildren().front();
    } else {
        node = getBuildingNode(value);
    }
    if (!node) return;
    const Vec2 middle = middleOf(node);
    m_lastTargetPoint = middle;
    onMoveToPos(middle.x, middle.y, kind, duration, zoom, clamp, false);
}

void HVRBuildingScene::moveMapToPosition(Ref* sender) {
    auto* dict = dynamic_cast<Dictionary*>(sender);
    if (!dict) return;
    onMoveToPos(HVRDictReader::getFloat(dict, "x"), HVRDictReader::getFloat(dict, "y"), 2,
                HVRDictReader::getFloat(dict, "time"), HVRDictReader::getFloat(dict, "scale"), true, false);
}

void HVRBuildingScene::onSaveCurPos(Ref*) {
    m_viewSaved = true;
    // Scale and position belong together, since the same layer position shows another part of the
    // map at another scale.
    m_savedScale = m_mapLayer->getScale();
    m_savedX = m_mapLayer->getPositionX();
    m_savedY = m_mapLayer->getPositionY();
}

void HVRBuildingScene::onGoBackOldPos(Ref*) {
    setLastSelectedPosition(-1);
    if (!m_viewSaved || !m_camera) return;
    stopMoveToPos();
    // While the kept arrow is showing, the view stays where it is and the saved one is given up.
    if (m_keepArrow && m_guideArrow && m_guideArrow->isVisible()) {
        m_viewSaved = false;
        return;
    }
    setUnMoveScence(true);
    const float oldScale = m_mapLayer->getScale();
    // The saved scale is set while the camera takes its target and then taken back, as in
    // animateTo, so the zoom is animated too.
    m_mapLayer->setScale(m_savedScale);
    m_camera->updatePosition(Vec2(m_savedX, m_savedY), true, 0.15f, true);
    m_mapLayer->setScale(oldScale);
    m_mapLayer->runAction(ScaleTo::create(0.15f, m_savedScale));
    m_viewSaved = false;
    // This is 0.15 seconds of move plus the usual 0.1. The camera is unlocked then even if it was
    // locked before the call.
    scheduleOnce([this](float dt) { onEnableMoveScence(dt); }, 0.25f, kUnlockKey);
}
