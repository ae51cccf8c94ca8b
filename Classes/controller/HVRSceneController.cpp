/*
 * Moves the game from one full-screen scene to another by taking the old layer off level 0 and
 * putting a new one there, together with the sprite resources of both. A request enters through
 * gotoScene, which drops it, queues it, carries it out at once or hands it to a cloud transition.
 * The work itself is split in two: doLastSceneClear takes the old scene down, then doSceneInit
 * builds the next one and records its id. Between those two steps m_currentSceneId still names the
 * scene being left. The id and the keep and clean-up choices travel in the layer's tag, so the
 * clearing step can read them back later.
 */
#include "controller/HVRSceneController.h"

#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "command/AccountCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "scene/HVRLoadingScene.h"
#include "scene/HVRSceneContainer.h"
#include "scene/Titan/HVRTitanScene.h"
#include "scene/battle/BattleScene.h"
#include "scene/battle/HVRBattleObjectManager.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/world/HVRCloudView.h"
#include "scene/world/HVRFakeWorld.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldScene.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

// Scene ids.
constexpr int kLoading = HVRSceneController::kLoadingSceneId;
constexpr int kCity = HVRSceneController::kCitySceneId;
constexpr int kBattle = HVRSceneController::kBattleSceneId;
constexpr int kGameUI = HVRSceneController::kGameUISceneId;
constexpr int kVisit = HVRSceneController::kVisitSceneId;
constexpr int kWorld = HVRSceneController::kWorldSceneId;
constexpr int kTutorialWorld = HVRSceneController::kTutorialWorldSceneId;
constexpr int kTitan = HVRSceneController::kTitanSceneId;

// Levels.
constexpr int kSceneLevel = 0;
constexpr int kGameUILevel = 3;
constexpr int kHintLevel = 5;

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

HVRSceneController::~HVRSceneController() {
    if (m_screenSnapshot) m_screenSnapshot->release();
}

Node* HVRSceneController::getLevelNode(int level) const {
    return m_container ? m_container->getChildByTag(level) : nullptr;
}

// Never creates a layer, unlike getCurrentLayerByLevel; a missing container, a missing level and
// an empty level all give null.
Node* HVRSceneController::firstChildOfLevel(int level) const {
    Node* levelNode = getLevelNode(level);
    return levelNode && levelNode->getChildrenCount() > 0 ? levelNode->getChildren().front() : nullptr;
}

Layer* HVRSceneController::getCurrentLayerByLevel(int level) {
    Node* levelNode = getLevelNode(level);
    if (!levelNode) return nullptr;
    if (levelNode->getChildrenCount() == 0) {
        Layer* layer = Layer::create();
        levelNode->addChild(layer);
        return layer;
    }
    return dynamic_cast<Layer*>(levelNode->getChildren().front());
}

// doSceneInit builds the same class for the own city and for a visited one, so a non-null answer
// does not prove the player is at home. Callers that mean the own city check m_currentSceneId as
// well.
HVRBuildingScene* HVRSceneController::getBuildingScene() const {
    return dynamic_cast<HVRBuildingScene*>(firstChildOfLevel(kSceneLevel));
}

int HVRSceneController::getSceneIdByTag(int tag) {
    // Tested from the highest range down, since 3010 would also pass the lower tests: 3010 gives
    // 10, 2006 gives 6, 1011 gives 11. This works as long as scene ids stay below 1000.
    if (tag >= 3000) return tag - 3000;
    if (tag >= 2000) return tag - 2000;
    if (tag >= 1000) return tag - 1000;
    return tag;
}

void HVRSceneController::setLayerTag(Node* layer, int id, bool keep, bool cleanup) {
    // Both flags add up: world (11) with keep and cleanup becomes 3011, with cleanup alone 2011,
    // with neither 11.
    if (layer) layer->setTag(id + (keep ? 1000 : 0) + (cleanup ? 2000 : 0));
}

void HVRSceneController::setScreenSnapshot(RenderTexture* snapshot) {
    // Retain comes before release so that passing the picture already held does not destroy it in
    // between.
    if (snapshot) snapshot->retain();
    if (m_screenSnapshot) m_screenSnapshot->release();
    m_screenSnapshot = snapshot;
}

void HVRSceneController::emptyLevel(int level) {
    if (Node* levelNode = getLevelNode(level)) levelNode->removeAllChildrenWithCleanup(true);
}

// --- the main screen ---

void HVRSceneController::addGUI() {
    Node* level = getLevelNode(kGameUILevel);
    if (!level || level->getChildByTag(kGameUITag)) return;
    HVRGameUI* gui = HVRGameUI::getInstance();
    // Id 6 with clean-up gives 2006, the same value as kGameUITag, which is what the check above
    // finds on a second call.
    setLayerTag(gui, kGameUI, false, true);
    // A node can have one parent at a time, so the shared main screen is detached from an earlier
    // one before it is added here.
    if (gui->getParent()) gui->removeFromParentAndCleanup(false);
    level->addChild(gui);
}

void HVRSceneController::removeGUI() {
    // The screen leaves the level before its singleton is purged.
    clearLayerByLevelAndSceneId(kGameUILevel, kGameUI);
    HVRGameUI::purgeData();
}

void HVRSceneController::purgeGUI() { HVRGameUI::purgeData(); }

void HVRSceneController::clearLayerByLevelAndSceneId(int level, int id) {
    // The level's current layer is only looked at: an empty level gets no layer here.
    Node* current = firstChildOfLevel(level);
    // The cast also turns an empty level's null into an early return. On a match the whole level
    // is emptied, not just this first child.
    if (!dynamic_cast<Layer*>(current) || getSceneIdByTag(current->getTag()) != id) return;
    emptyLevel(level);
}

// --- switching ---

void HVRSceneController::doSceneInit(int id, bool keep, bool cleanup, bool, int index) {
    HVRLoadSprite::loadResourceBySceneId(id, nullptr);
    Layer* layer = nullptr;
    switch (id) {
        case kLoading:
            layer = HVRLoadingScene::create();
            break;
        case kCity:
        case kVisit:
            layer = HVRBuildingScene::create(id);
            break;
        case kBattle:
            layer = BattleScene::create();
            break;
        case kWorld:
            layer = HVRWorldScene::create(index == -1 ? Vec2(-1, -1)
                                                      : HVRWorldController::getInstance()->getPointByIndex(index));
            break;
        case kTutorialWorld:
            layer = HVRFakeWorld::getInstance();
            break;
        case kTitan:
            layer = HVRTitanScene::create();
            break;
        default:
            return;
    }
    Node* level = getLevelNode(kSceneLevel);
    if (!layer || !level) return;
    setLayerTag(layer, id, keep, cleanup);
    level->addChild(layer);
    // Set after the layer is in place and before the notices, so observers already see the new id.
    // An unknown id or a layer that could not be created returns earlier and leaves the old id
    // standing.
    m_currentSceneId = id;
    post(notice::kSceneChangeFinish);
    post(notice::kSceneChanged);
}

void HVRSceneController::doLastSceneClear(int nextId) {
    HVRDialogController::getInstance()->removeAllDialog();
    post(notice::kCityGcmRewardUpdate);
    Node* level = getLevelNode(kSceneLevel);
    auto* layer = dynamic_cast<Layer*>(firstChildOfLevel(kSceneLevel));
    if (!layer) return;
    // Read before the removal, which may destroy the layer; the clean-up choice and the id of the
    // scene left both come from it.
    int tag = layer->getTag();
    if (auto* battle = dynamic_cast<BattleScene*>(layer)) battle->destory();
    level->removeChild(layer, shouldCleanUpSceneByTag(tag));
    int leftId = getSceneIdByTag(tag);
    HVRLoadSprite::releaseResourceBySceneId(leftId, nullptr);

    if (leftId == kBattle) {
        Dictionary* replaySheets = HVRBattleObjectManager::shared()->getResourceDict();
        // The battle's resources were released above without a dictionary; this second call covers
        // the sheets the replay collected, and the dictionary is emptied only afterwards.
        HVRLoadSprite::releaseResourceBySceneId(kBattle, replaySheets);
        replaySheets->removeAllObjects();
        // Undoes what entering a battle did: the common resources released at the end of this
        // method come back first, then the main screen that gotoScene removed.
        HVRLoadSprite::loadCommonResource();
        addGUI();
        if (nextId == kLoading) emptyLevel(kHintLevel);
        return;
    }
    if (nextId == kLoading) emptyLevel(kHintLevel);
    if (nextId == kBattle) HVRLoadSprite::releaseCommonResourceForBattle();
}

void HVRSceneController::gotoLoading(bool force) {
    // A reload ends a running transition: its switch must not follow the loading scene.
    if (HVRCloudView* cloud = HVRCloudView::getRunningTransition()) cloud->cancel();
    m_pendingSwitches.clear();
    m_visitReplyPending = false;

    // An id of -1 means no scene has been built yet, so there is nothing to clear. Without force,
    // a call while loading is already shown still sends the event but builds nothing.
    if (m_currentSceneId != -1 && (m_currentSceneId != kLoading || force)) doLastSceneClear(kLoading);
    HVRGATrackingController::sendEvent("Launch");
    if (m_currentSceneId == kLoading && !force) return;
    doSceneInit(kLoading, false, true, true, -1);
}

void HVRSceneController::gotoScene(int id, bool keep, bool cleanup, int index) {
    if (HVRCloudView::getRunningTransition()) {
        // Stored unchecked; the rules below run when transitionEnded takes it out. A queued switch
        // to the scene that has become current by then is dropped.
        m_pendingSwitches.push_back(SwitchRequest{id, keep, cleanup, index});
        return;
    }

    // A battle skips the same-scene test, so one battle may follow another.
    if (id == kBattle)
        removeGUI();
    else if (isGotoSelf(id))
        return;

    bool inTutorial = HVRGuideController::getInstance()->needGuide();
    if (id == kVisit && !inTutorial && m_visitUid.empty()) return;

    if (m_currentSceneId == kCity)
        if (HVRBuildingScene* city = getBuildingScene()) city->removeArrowOnQuest();

    // For a battle, index 1 means switching at once without clouds.
    if (id == kBattle && index == 1) {
        doLastSceneClear(kBattle);
        doSceneInit(kBattle, keep, cleanup, false, -1);
        post(notice::kSceneChanged);
        return;
    }

    // The keyboard of a text field can leave the container moved up; the caller asks again.
    Scene* running = Director::getInstance()->getRunningScene();
    // This return comes before the visit request is sent, so m_visitUid is still set when the
    // caller asks again.
    if (running && running->getPositionY() != 0) {
        running->setPositionY(0);
        return;
    }

    bool playEnd = false;
    switch (id) {
        case kLoading:
            playEnd = false;
            break;
        case kCity:
        case kVisit:
        case kWorld:
            // Coming from loading to the world gives false, from the city to the world true.
            playEnd = m_currentSceneId != kLoading;
            break;
        case kBattle:
        case kTutorialWorld:
        case kTitan:
            playEnd = true;
            break;
        default:
            return;
    }

    if (id == kVisit && !m_visitUid.empty()) {
        (new VisitOtherCommand(m_visitUid))->sendAndRelease();
        // The uid serves one visit: a later visit outside the tutorial needs setVisitUuid again,
        // or it is turned away above.
        m_visitUid.clear();
        m_visitReplyPending = true;
    }

    // These two cases go without clouds and ignore the caller's flags: the layer is tagged for
    // clean-up and not for keeping, 2001 for the city.
    if ((m_currentSceneId == kLoading && id == kCity) || (id == kVisit && inTutorial)) {
        doLastSceneClear(id);
        doSceneInit(id, false, true, true, -1);
        return;
    }

    if (HVRCloudView* cloud = HVRCloudView::createTransition(id, keep, cleanup, playEnd, index)) cloud->start();
}

void HVRSceneController::transitionEnded() {
    // Each waiting switch in turn; one that starts a transition waits for its end.
    while (!m_pendingSwitches.empty() && !HVRCloudView::getRunningTransition()) {
        // Copied and popped before the call, because gotoScene may itself append to the queue. If
        // it returns without starting a transition, the loop goes on to the next request.
        SwitchRequest next = m_pendingSwitches.front();
        m_pendingSwitches.pop_front();
        gotoScene(next.id, next.keep, next.cleanup, next.index);
    }
}

void HVRSceneController::onVisitOtherRefused() {
    m_visitReplyPending = false;
    HVRCloudView* cloud = HVRCloudView::getRunningTransition();
    // A transition heading anywhere other than a visit is left to run.
    if (cloud && cloud->getSceneId() == kVisit) cloud->abandon();
}

void HVRSceneController::onVisitOtherReply() {
    m_visitReplyPending = false;
    if (HVRCloudView* cloud = HVRCloudView::getRunningTransition()) cloud->onVisitReply();
}

void HVRSceneController::backToSceneView() {
    if (m_currentSceneId == kTitan) post(notice::kCheckTitanSceneButtons);
}

// --- the city ---

void HVRSceneController::stopBuildingShadow(int buildingId, Touch*, Event*) {
    // A visited city is the same class, so the id check keeps this call away from another player's
    // buildings.
    if (m_currentSceneId != kCity) return;
    if (HVRBuildingScene* city = getBuildingScene()) city->stopShadow(buildingId);
}

void HVRSceneController::onFlyOutPut(int buildingId, int amount) {
    if (m_currentSceneId != kCity) return;
    if (HVRBuildingScene* city = getBuildingScene()) city->onFlyOutPut(buildingId, amount, -1);
}
