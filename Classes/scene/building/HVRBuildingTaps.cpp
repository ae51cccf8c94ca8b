/*
 * Turns taps on a building node into actions and keeps its construction site, state bubble,
 * upgrade arrow and lock in step with the building record. A tap passes from onTouchBegan to
 * onTouchEnded, then after a short delay to onClickThis, which tries the lock, the bubble, a
 * finished job and last the button menu. canShowState compares the current conditions with flags
 * such as m_stateShown and acts when they differ, so repeated passes do not rebuild the display.
 * Bubbles are created in addFunBuildState and dropped in removeFunBuildState or onExit;
 * m_buildState is null while there is none. Observers added in onEnter are removed in onExit.
 */
#include "Ext/HVRGATrackingController.h"
#include "scene/building/HVRBuilding.h"

#include <cstdlib>

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRFBUtilies.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREnemyInfoController.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "scene/building/HVRBuildCCB.h"
#include "scene/building/HVRBuildingScene.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/building/HVRBuildListDlg.h"

using namespace engine;

namespace {

// Types are compared with m_buildKey / 1000, so a key carries its type in front: 423000001 gives
// 423000. On a free position m_buildKey holds the position instead, so test isFreePosition()
// before trusting the quotient.
constexpr int kMainType = 400000;
constexpr int kAllianceHelpType = 402000;
constexpr int kUndrawnType = 408000;
constexpr int kHospitalType = 411000;
constexpr int kTrapType = 416000;
constexpr int kWatchTowerType = 417000;
constexpr int kTowerType = 418000;
constexpr int kWallType = 419000;
constexpr int kWishingPoolType = 428000;
constexpr int kForgeType = 429000;
constexpr int kWorkshopType = 430000;
constexpr int kMerchantType = 463000;
constexpr int kMissileSiloType = 431000;
constexpr int kPrisonType = 461000;
constexpr int kUpgradeTimeEffect = 68;  ///< shortens build times by its per cent

// Both ends count: 423000, 424000, 425000 and 426000 are the four barracks types.
bool isBarracks(int type) { return type >= 423000 && type <= 426000; }
bool isResourceType(int type) { return type >= 412000 && type <= 415000; }

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

void postText(const char* name, const std::string& text) { notices()->postNotification(name, String::create(text)); }

// The building key a notification names (an integer or a number text); 0 when it names none.
int keyOf(Ref* object) {
    // A null or foreign object fails both casts and gives 0.
    if (auto* number = dynamic_cast<Integer*>(object)) return number->getValue();
    if (auto* text = dynamic_cast<String*>(object)) return HVRRecordHelpers::parseInt(text->getCString());
    return 0;
}

// The collect queue of a building type's queue type; kNoQueue when none waits.
int collectableQid(int type) {
    // A type without a queue gives 0 or less here and is answered before the queue controller is
    // asked.
    const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    if (queueType <= 0) return HVRQueueController::kNoQueue;
    return HVRQueueController::getInstance()->getCanRecQidByType(queueType);
}

}  // namespace

// The notifications every building node follows while it is in the scene.
const HVRBuilding::Followed HVRBuilding::kFollowed[] = {
    {notice::kRemoveState, &HVRBuilding::onRemoveBuildState},
    {notice::kShowTimeBar, &HVRBuilding::onShowBuildState},
    {notice::kQuickTroops, &HVRBuilding::quickProduceTroop},
    {notice::kUnlockTile, &HVRBuilding::unLockTile},
    {notice::kBuildFunctionEffect, &HVRBuilding::buildFunctionEffect},
    {notice::kShowSkillHarvest, &HVRBuilding::showHarvestAni},
    {notice::kShowFortSkillEffect, static_cast<void (HVRBuilding::*)(Ref*)>(&HVRBuilding::playFortSkillEffect)},
    {notice::kMoveBuild, &HVRBuilding::onMoveBuild},
    {notice::kCancelLastMoveBuild, &HVRBuilding::onCancelLastMoveBuild},
    {notice::kCancelBuild, &HVRBuilding::onCancelMoveBuild},
    {notice::kPlayBuildShadow, &HVRBuilding::playBuildShadow},
    {notice::kStopBuildShadow, &HVRBuilding::stopBuildShadow},
};

// Brings the site in line with the record and the seconds left. A running job without a site gets
// one, a site whose time is up is taken down, and force refreshes the output and the level badge
// even while time remains.
void HVRBuilding::setTime(int remainingSeconds, bool force) {
    HVRFunBuildInfo* record = getInfo();
    if (record && (record->state == FUN_BUILD_UPGRADING || record->state == FUN_BUILD_DEMOLISHING) && !m_isUping)
        showUping(false);
    if (m_isUping && remainingSeconds < 1) {
        // hideUping clears m_isUping, so the end of a job is handled once. The guide notice
        // carries the type, not the full key: 400000000 posts "BU_400000_cd".
        hideUping();
        removeFunBuildState();
        postText(notice::kGuideIndexChange, "BU_" + std::to_string(m_buildKey / 1000) + "_cd");
    }
    if (remainingSeconds < 1 || force) onCheckOutPut();
    if ((remainingSeconds < 1 || force) && record && m_placed) {
        // The parent node holds the digits too, so clearing the list alone would leave the old
        // number drawn under the new one. They are detached first, then rebuilt from the record's
        // level.
        for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->removeFromParentAndCleanup(true);
        m_lvDigits.clear();
        makeLevelBadge(record->level);
        placeLevelDigits();
    }
}

void HVRBuilding::onEnter() {
    HVRAniNode::onEnter();
    for (const Followed& followed : kFollowed) notices()->addObserver(this, followed.handler, followed.name);
    // The watch tower shows the tower state (the tower of type 418000 has none to show).
    m_followsTowerState = !isFreePosition() && m_buildKey / 1000 == kWatchTowerType;
    // m_followsTowerState records whether this node listens. The free-position test comes first
    // because there the key is not a building key.
    if (m_followsTowerState) notices()->addObserver(this, &HVRBuilding::onShowTowerState, notice::kShowTowerState);
    if (!isFreePosition() && m_buildKey / 1000 == kTrapType)
        scheduleOnce([this](float dt) { playFortSkillEffect(dt); }, 0.45f, "HVRBuilding::playFortSkillEffect");
}

void HVRBuilding::onExit() {
    // The bubble and the tip stand on the scene's top layer: they leave with the node.
    if (m_buildState) m_buildState->removeFromParent();
    // The bubble is detached here directly and not through removeFunBuildState, so leaving the
    // scene does not set off that method's guide refresh. The null pointer lets addFunBuildState
    // make a new bubble later.
    m_buildState = nullptr;
    removeTips();
    // The watch tower's repair bubble and its radar zombies go too.
    if (m_fixMenu) {
        m_fixMenu->setVisible(false);
        m_fixMenu->setEnabled(false);
        m_fixMenu->removeFromParent();
        m_fixMenu = nullptr;
    }
    for (HVRSafeObject<Sprite>& zombie : m_radarZombies)
        if (zombie) zombie->removeFromParent();
    m_radarZombies.clear();
    for (const Followed& followed : kFollowed) notices()->removeObserver(this, followed.name);
    notices()->removeObserver(this, notice::kShowTowerState);
    // Drops delayed calls still waiting, such as onClickThis and onCanClick. Their lambdas capture
    // this and must not run for a node that has left.
    unscheduleAllCallbacks();
    HVRAniNode::onExit();
}

void HVRBuilding::onShowTowerState(Ref* flag) {
    auto* text = dynamic_cast<String*>(flag);
    // Just the text "true" switches the state on; another text, another object type or null
    // switches it off.
    m_towerStateShown = text && text->getCString() == std::string("true");
    showTowerStateEffect(m_towerStateShown);
}

bool HVRBuilding::onTouchBegan(Touch* touch, Event*) {
    // A free position is touched by its tile picture, and only while that shows; a building is
    // touched by its touch node.
    if (isFreePosition()) return m_tileSpr && m_tileSpr->isVisible() && isTouchInside(m_tileSpr.get(), touch);
    if (m_buildKey / 1000 == kUndrawnType) return false;
    HVRFunBuildInfo* record = getInfo();
    // While instantPending is set the building refuses touches; onResetDirc clears it.
    if (record && record->instantPending) return false;
    return m_touchNode && isTouchInside(m_touchNode.get(), touch);
}

// Lets a caller hand over a finished touch without a began phase. True means the touch lay on this
// node's area, even when onTouchEnded ignored it because a click was still in progress.
bool HVRBuilding::retTouch(Touch* touch, Event* event) {
    Node* area = isFreePosition() ? static_cast<Node*>(m_tileSpr.get()) : m_touchNode.get();
    if (!area || !isTouchInside(area, touch)) return false;
    onTouchEnded(touch, event);
    return true;
}

void HVRBuilding::onTouchEnded(Touch*, Event*) {
    // A tap during the delay of the previous one is dropped, so one click is handled at a time.
    if (!m_canClick) return;
    m_clickType = 0;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const int position = getCurPos();
    if (controller->isMoveMode() && position > 0) {
        // Building-move mode: a building first, then a position of the same kind (inner or outer).
        const std::vector<int>& chosen = controller->getMoveList();
        // With nothing chosen a building is accepted and a free position is not. With one chosen,
        // the second must be another position on the same side, inner with inner or outer with
        // outer. With two or more chosen, nothing is accepted.
        bool accepted = false;
        if (chosen.empty())
            accepted = !isFreePosition();
        else if (chosen.size() == 1)
            accepted = chosen[0] != position && HVRBuildingController::isInnerBuilding(chosen[0]) ==
                                                    HVRBuildingController::isInnerBuilding(position);
        if (accepted) controller->SetMoveBuildPos(position);
        // Move mode ends here whether or not the position was accepted, so such a tap never opens
        // a menu or starts the click delay.
        return;
    }
    // The node stays gray for 0.1 seconds until onClickThis runs, which gives the tap a visible
    // answer before anything opens.
    m_canClick = false;
    setGray();
    scheduleOnce([this](float dt) { onClickThis(dt); }, 0.1f, "HVRBuilding::onClickThis");
}

// Climbs the parent chain to the nearest city scene; null when the node does not stand under one.
HVRBuildingScene* HVRBuilding::findCityScene() const {
    for (Node* up = getParent(); up; up = up->getParent())
        if (auto* city = dynamic_cast<HVRBuildingScene*>(up)) return city;
    return nullptr;
}

void HVRBuilding::onClickThis(float) {
    // Scheduled before the first return, so each way out of this method still leads to onCanClick.
    // Counted from the touch, that is about 0.3 seconds.
    scheduleOnce([this](float dt) { onCanClick(dt); }, 0.2f, "HVRBuilding::onCanClick");
    HVRGlobalData* data = HVRGlobalData::shared();
    // Type 0 matches no building type, so a position number cannot be mistaken for one in the
    // tests below.
    const int type = isFreePosition() ? 0 : m_buildKey / 1000;
    // The closed silo answers with a hint before the city is looked up; during the tutorial the
    // tap goes on as usual.
    if (type == kMissileSiloType && !data->isOpenMissile() && !HVRGuideController::getInstance()->isInTutorial()) {
        setWhite();
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("101225"), 0, 3.0f);
        return;
    }
    HVRBuildingScene* city = findCityScene();
    if (!city) return;
    setWhite();
    city->hideFlyArrow(0);
    if (isFreePosition()) return onClickFreePosition(city);
    if (type == kUndrawnType) {
        HVRCommonUtils::flyText(HVRRecordHelpers::text("E100008"), Color3B::RED, 0.5f);
        return;
    }
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    // A lock that still shows and is not ready ends the tap with a hint naming the building and
    // record->open, the main building level that canUpgradeNow and onOpenLock also compare with.
    if (m_lockSpr && m_lockSpr->isVisible() && !m_lockReady) {
        const std::string hint = HVRRecordHelpers::text(
            "102184", {HVRRecordHelpers::text(record->name), std::to_string(record->open)});
        HVRCommonUtils::flyHint("", "", hint, 2, 3.0f);
        if (type == kTowerType) HVRGATrackingController::changeScreen("Tower", false);
        return;
    }
    // This tap is spent on removing the lock. playOpenLock clears m_lockReady, so the next tap
    // gets past this point.
    if (m_lockReady) {
        if (type == kTowerType) HVRGATrackingController::changeScreen("Tower", false);
        playOpenLock();
        return;
    }
    if (type == kForgeType && !data->equipSwitch[0]) {
        HVRCommonUtils::flyHintWithDefault("", "", HVRRecordHelpers::text("102192"), 0, 3.0f);
        return;
    }
    // The workshop never reaches the common button menu: its bubble takes the tap if it has a
    // target to click, otherwise the tool dialog opens.
    if (type == kWorkshopType) {
        if (m_buildState && m_buildState->isCanClick())
            m_buildState->ClickState();
        else
            openToolWorkshop(city);
        return;
    }
    // A clickable bubble comes before the menu, so a tap first collects or asks for help and the
    // menu needs a tap when no such target shows.
    if (m_buildState && m_buildState->isCanClick() && m_clickType == 0) {
        m_buildState->ClickState();
        return;
    }
    // The job is collected and the camera moved before the menu opens, so the buttons are placed
    // for a building that is already on its way to a spot with room for them.
    collectFinishedJob(type);
    moveCameraToRing(city);
    if (!record->instantPending) {
        // The menu is anchored at the middle of the building's width; the main building's menu
        // sits 100 higher.
        city->onShowBtnsView(m_x + m_width / 2, type == kMainType ? m_y + 100 : m_y, m_buildKey);
        playShadow();
    }
    if (m_clickType == 0) city->setUnMoveScence(false);
    m_clickType = 0;
    // Tells the guide which type was tapped, for example "MC_423000". The taps that returned
    // earlier do not post it here.
    postText(notice::kGuideIndexChange, "MC_" + std::to_string(type));
}

void HVRBuilding::onClickFreePosition(HVRBuildingScene* city) {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const int position = m_buildKey;
    // orderBuild gives the types that may stand on this position as one text parted by semicolons.
    const std::vector<std::string> types =
        HVRRecordHelpers::split(controller->orderBuild(controller->getBuildByPos(position)), ";");
    int barracks = 0;
    bool buildable = false;
    // The list is walked backwards and barracks is overwritten on each match, so the first
    // barracks or silo of the list wins: "423000;424000" leaves 423000.
    for (auto it = types.rbegin(); it != types.rend(); ++it) {
        const int type = std::atoi(it->c_str());
        if (isBarracks(type) || type == kMissileSiloType) barracks = type;
        Dictionary* item = HVRRecordHelpers::dbItem(*it);
        const int most = item ? HVRDictReader::getInt(item, "num") : 0;
        // A limit of 0, or a type without a table record, counts as unlimited. With a limit of 4,
        // three built leave the position buildable; four do not, unless another type of the list
        // still has room.
        if (most <= 0 || controller->getBuildNumByType(type, true) < most) buildable = true;
    }
    if (!buildable) {
        // The hint is left out in the "common" region; the tap ends in either case.
        if (HVRGlobalData::shared()->publishRegion != "common")
            HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("E100008"), 0, 3.0f);
        return;
    }
    const auto& tiles = controller->getTiles();
    auto tile = tiles.find(position);
    // Building goes on just for a known tile in state 2; otherwise the tap ends silently, before
    // the view is saved or a sound plays.
    if (tile == tiles.end() || !tile->second || tile->second->state != 2) return;
    notices()->postNotification(notice::kMainSceneSavePos);
    city->setUnMoveScence(false);
    HVRSoundController::sharedSound()->playEffects("city_click");
    // A position meant for barracks or the silo starts that building at once; other positions move
    // the camera and open the list of buildings to choose from.
    if (barracks) {
        controller->startOpenFunBuild(barracks, position, 0, false, true);
        if (m_repairBtn) m_repairBtn->setVisible(false);
    } else {
        city->stopMoveToPos();
        city->onMoveToBuildAndOpen(position, 5, 0.25f, true);
        HVRDialogController::getInstance()->addDialogInView(HVRBuildListDlg::create(position), true, false, false);
    }
    postText(notice::kGuideIndexChange, "MC_" + std::to_string(position));
}

void HVRBuilding::collectFinishedJob(int type) {
    // These are the types whose finished jobs a tap on the building itself collects; for other
    // types the method does nothing.
    if (type != kTrapType && !isBarracks(type) && type != kForgeType && type != kMissileSiloType) return;
    const int qid = collectableQid(type);
    if (qid == HVRQueueController::kNoQueue) return;
    HVRQueueController* queues = HVRQueueController::getInstance();
    if (type == kForgeType) {
        // The uuid is read from the queue record before startFinishQueue is called for that queue.
        // If the record is gone, just the queue is finished.
        if (HVRQueueInfo* queue = queues->getQueue(qid)) HVREquipmentController::getInstance()->startFinishCrtEquip(queue->uuid);
        queues->startFinishQueue(qid, false);
    } else {
        queues->collectSolider(qid, true);
    }
}

// Moves the camera when the building is too near a window edge for the ring of buttons, and leaves
// it alone when both axes already fit.
void HVRBuilding::moveCameraToRing(HVRBuildingScene* city) {
    const float x = static_cast<float>(m_x + m_width / 2), y = static_cast<float>(m_y);
    const Vec2 screen = city->onGetSceenPt(x, y);
    const Vec2 move = IsNeedMove(screen.x, screen.y, city->getTouchLayerScale());
    if (move.x <= 0 && move.y <= 0) return;
    // An axis that needs no move comes back as 0 and keeps its present screen value. At scale 1 in
    // a 640 by 960 window, the point (100, 500) gives the move (228, 0) and the target (228, 500).
    const float targetX = static_cast<float>(static_cast<int>(move.x > 0 ? move.x : screen.x));
    const float targetY = static_cast<float>(static_cast<int>(move.y > 0 ? move.y : screen.y));
    city->onMoveToPosDir(x, y, targetX, targetY, 0.25f, true);
}

void HVRBuilding::openToolWorkshop(HVRBuildingScene* city) {
    // The save notice goes out before the camera moves, so its listeners still find the view the
    // player is leaving.
    notices()->postNotification(notice::kMainSceneSavePos);
    city->setUnMoveScence(false);
    city->onMoveToBuildAndOpen(m_buildKey, 2, 0.25f, true);
    HVRDialogController::getInstance()->addDialog(HVRToolCreateDlg::create(), true, true);
}

// Gives for each axis the screen value to move to, or 0 when the point already lies within the
// margins. Values are cut to whole numbers.
Vec2 HVRBuilding::IsNeedMove(float x, float y, float s) {
    const Size window = Director::getInstance()->getWinSize();
    auto axis = [](float value, float low, float high, float whole) -> float {
        const bool below = value < low, above = value > high;
        // Both hold when the margins overlap, as in a window narrower than the ring. At scale 1.5
        // and width 640 the low bound is 342 and the high one 298, so x = 310 goes to the middle,
        // 320.
        if (below && above) return whole / 2;
        if (below) return low;
        if (above) return high;
        return 0;
    };
    // The side margin is half of 456 at the given scale, 228 at scale 1. The lower margin is 164
    // scaled plus a fixed 150, so 314; the upper margin stays 150 at any scale.
    const float e = 456 * s / 2;
    const float c = 164 * s + 150;
    return Vec2(static_cast<float>(static_cast<int>(axis(x, e, window.width - e, window.width))),
                static_cast<float>(static_cast<int>(axis(y, c, window.height - 150, window.height))));
}

// --- the construction site ---

void HVRBuilding::showUping(bool) {
    HVRFunBuildInfo* record = getInfo();
    if (!record || !m_upperNode) return;
    // Takes down an earlier site first, so a repeated call does not stack two. It also clears
    // m_isUping, so the flag must be set after this call.
    changeBg();
    const int qid = HVRQueueController::getInstance()->getQueueQidByKey(std::to_string(m_buildKey));
    const int type = record->itemId;
    if (type == kForgeType && m_extraNode) m_extraNode->removeAllChildren();
    m_isUping = true;
    // A pending instant job gets particles instead of a site and no bubble. m_isUping is already
    // true, so setTime does not start this again on each pass. onResetDirc lifts the pending mark
    // after 60 seconds at the latest.
    if (record->instantPending) {
        onShowParticleByType(1);
        scheduleOnce([this](float dt) { onResetDirc(dt); }, 60.0f, "HVRBuilding::onResetDirc");
        return;
    }
    // The site kind picks the picture set, and the offset is its height above the building's y.
    // Types not named below keep 2 and 70.
    int kind = 2, offset = 70;
    if (type == kMainType) {
        kind = 1;
        offset = 90;
    } else if (isResourceType(type)) {
        kind = 3;
        offset = 50;
    } else if (isBarracks(type)) {
        // The four barracks take the kinds 4 to 7: 425000 gives 4 + 2 = 6.
        kind = 4 + (type - 423000) / 1000;  // infantry, vehicles, shooters, chariots
        offset = 80;
    }
    m_site = HVRBuildCCB::create(kind);
    if (m_site) {
        // Must be read before addFunBuildState at the end, which may create the bubble. The entry
        // animation plays when there is no bubble yet or its job began less than 5 seconds ago, so
        // an older job shows its site without it.
        const bool playIn = !m_buildState || m_buildState->isNewCreate();
        m_site->setNamePos(m_x + m_width / 2, m_y + offset, m_particleLayer, m_positionBatch, m_zIndex, qid, playIn);
        m_upperNode->addChild(m_site.get());
    }
    // A negative sequence id means the layout has no such animation, and it is skipped.
    if (AnimationManager* manager = getAnimationManager())
        if (manager->getSequenceId("Update") >= 0) manager->runAnimationsForSequenceNamed("Update");
    if (!(HVRGuideController::getInstance()->isInTutorial() && type == 410000)) addFunBuildState();
}

void HVRBuilding::changeBg() {
    if (m_site) {
        // The site's own clean-up runs while it is still attached; then it is detached and the
        // pointer dropped. Clearing m_isUping here is what lets setTime show a new site for the
        // next job.
        m_site->onBuildDelete();
        m_site->removeFromParent();
        m_site = nullptr;
    }
    if (m_upperNode) m_upperNode->removeAllChildren();
    m_isUping = false;
}

void HVRBuilding::hideUping() {
    // Reports the main building's level as the record holds it at this moment, then takes the site
    // down and shows the level digits again.
    if (m_buildKey == HVRBuildingController::kMainBuildingKey)
        if (HVRFunBuildInfo* record = getInfo()) HVRFBUtilies::appEventCastleLevelUp(record->level);
    changeBg();
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(true);
}

void HVRBuilding::onResetDirc(float) {
    if (HVRFunBuildInfo* record = getInfo()) record->instantPending = 0;
}

// --- the state bubble ---

void HVRBuilding::addFunBuildState() {
    if (m_guide) {
        removeFunBuildGuide();
        HVRGuideController::share()->resetBuildingGuideState(false);
    }
    // There is at most one bubble, and a call while it stands keeps it as it is. Code that wants a
    // fresh one must call removeFunBuildState first.
    if (!m_topLayer || m_buildState) return;
    removeTips();
    // create returns null when the building has nothing to show. Callers must therefore test
    // m_buildState after this method.
    m_buildState = HVRBuildingState::create(m_buildKey);
    if (!m_buildState) return;
    const int type = m_buildKey / 1000;
    int x = m_x + m_width / 2, y = m_y;
    if (type == kMainType || type == 426000) y += 100;
    // Two of the barracks shift the bubble 50 to the left and 100 up; the main building and 426000
    // only raise it by 100.
    if (type == 423000 || type == 424000) {
        x -= 50;
        y += 100;
    }
    m_buildState->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
    m_topLayer->addChild(m_buildState.get(), m_zIndex);
    // Sent after the bubble has been added, so no notice goes out when none was created.
    if (type == 423000 || type == 424000 || type == 426000)
        notices()->postNotification(notice::kBeginTrain, Integer::create(type));
}

void HVRBuilding::removeFunBuildState() {
    if (!m_buildState) return;
    m_buildState->removeFromParent();
    // Cleared before the guide refresh below, so guide code asking this node finds no bubble.
    m_buildState = nullptr;
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    // The guide is refreshed for a wall at level 3 and for a main building at levels 4 to 8, both
    // ends included.
    if ((record->itemId == kWallType && record->level == 3) ||
        (record->itemId == kMainType && record->level >= 4 && record->level <= 8))
        HVRGuideController::getInstance()->forceRefreshForeGuide("");
}

void HVRBuilding::onShowBuildState(Ref* key) {
    // The notice reaches each building node in the scene; the key decides which one acts.
    if (keyOf(key) == m_buildKey && !isFreePosition()) addFunBuildState();
}

void HVRBuilding::onRemoveBuildState(Ref* key) {
    if (keyOf(key) != m_buildKey || isFreePosition()) return;
    removeFunBuildState();
    const int type = m_buildKey / 1000;
    // The trap workshop skips the fade. The forge, the tool workshop and the other types each stop
    // their particles through a method of their own.
    if (type != kTrapType) runAnimation("TrainingFadeOut");
    if (type == kForgeType) {
        runAnimation("Default Timeline");
        onHideForgeFirePar();
    } else if (type == kWorkshopType) {
        onHideSpeParticle();
    } else {
        onHideParticle();
    }
    onShowParticleByType(2);
}

void HVRBuilding::quickProduceTroop(Ref* object) {
    auto* text = dynamic_cast<String*>(object);
    if (!text || isFreePosition()) return;
    const std::vector<std::string> parts = HVRRecordHelpers::split(text->getCString(), ";");
    // The text has the form "key;flag". With "423000001;1" the building of that key shows its
    // collect view and collects at once; with another flag it waits for a tap. Without a finished
    // queue of its type nothing happens.
    if (parts.size() < 2 || HVRRecordHelpers::parseInt(parts[0]) != m_buildKey || !isCanRecState()) return;
    addFunBuildState();
    if (m_buildState) m_buildState->onShowRecState();
    if (m_buildKey / 1000 != kTrapType) runAnimation("TrainingLoop");
    onShowParticleByType(1);
    if (parts[1] == "1" && m_buildState) m_buildState->autoClickRecBtn();
}

bool HVRBuilding::isCanRecState() const {
    return !isFreePosition() && collectableQid(m_buildKey / 1000) != HVRQueueController::kNoQueue;
}

bool HVRBuilding::canGetOrRec() const {
    return m_buildState && (m_buildState->isRecNodeVisible() || m_buildState->isGetNodeVisible());
}

Node* HVRBuilding::getGuideNode(const std::string& name) const {
    return m_buildState ? m_buildState->getGuideNode(name) : nullptr;
}

bool HVRBuilding::autoClickKey(const std::string& name) { return m_buildState && m_buildState->autoClickKey(name); }

void HVRBuilding::runAnimation(const std::string& name) {
    AnimationManager* manager = getAnimationManager();
    // A missing sequence leaves both the running animation and m_lastAnimation unchanged.
    if (!manager || manager->getSequenceId(name) < 0) return;
    manager->runAnimationsForSequenceNamed(name);
    m_lastAnimation = name;
}

// --- the per-second state display ---

void HVRBuilding::canShowState() {
    // Chooses the display rule by building type. It may run again and again: the rules remember
    // what they show and act on a change.
    HVRFunBuildInfo* record = getInfo();
    if (!record || m_cityMode == 10) return;
    const int type = record->itemId;
    // The hospital does both: its animation here and, through the default case, its queue display.
    if (type == kHospitalType) hospitalAnimation();
    if (isResourceType(type)) return resourceState(*record);
    HVRGlobalData* data = HVRGlobalData::shared();
    switch (type) {
        case kWatchTowerType:
            // Just the flag is kept here; no bubble is added for the watch tower.
            m_stateShown = !HVREnemyInfoController::getInstance()->getList().empty();
            return;
        case kTowerType: {
            const bool locked = m_lockSpr && m_lockSpr->isVisible();
            const int mainLevel = HVRBuildingController::getInstance()->getMainCityLv();
            // The particles start once the lock is gone and the main building has reached the
            // needed level. They stop when the lock shows again and the level is below it; if just
            // one of the two is so, they stay.
            if (!m_stateShown && !locked && mainLevel >= record->open) {
                m_stateShown = true;
                onShowParticle();
            } else if (m_stateShown && locked && mainLevel < record->open) {
                m_stateShown = false;
                onHideParticle();
            }
            return;
        }
        case kWishingPoolType:
            featureState(*record, data->sacrifice.canFreePray(), HVRBuildingState::kSacrifice, m_sacrificeJobShown,
                         &HVRBuildingState::onCheckSacrificeState);
            // Must follow featureState, which has just updated m_freeShown: the box shows while
            // the job's free finish takes the place of the prayer target.
            if (m_box) m_box->setVisible(m_freeShown);
            return;
        case kPrisonType:
            featureState(*record, data->leaders.size() > 1, HVRBuildingState::kPrison, m_prisonJobShown,
                         &HVRBuildingState::onCheckPrisonState);
            return;
        case kMerchantType:
            featureState(*record, HVRToolController::getInstance()->getMerchanteLeftFreeTimes() > 0,
                         HVRBuildingState::kStore, m_storeJobShown, &HVRBuildingState::onCheckMysteryStoreState);
            return;
        // The help target comes and goes with the number of requests. When they end, the bubble
        // itself is removed just for an idle building, since a running job still needs its time
        // bar.
        case kAllianceHelpType: {
            const bool asked = data->playerInfo.allianceHelpCount > 0;
            if (asked && !m_stateShown) {
                m_stateShown = true;
                addFunBuildState();
                if (m_buildState) m_buildState->onCheckAllianceHelp();
            } else if (!asked && m_stateShown) {
                m_stateShown = false;
                if (m_buildState) m_buildState->onHideBtn(4);
                if (record->state == FUN_BUILD_IDLE) removeFunBuildState();
            }
            return;
        }
        default:
            queueState(*record);
    }
}

void HVRBuilding::queueState(const HVRFunBuildInfo& record) {
    const int type = record.itemId;
    const int queueType = HVRCommonUtils::getQueueTypeByBuildType(type);
    if (queueType <= 0 || type == kWorkshopType) return;
    const bool running = HVRQueueController::getInstance()->getQueueNumByType(queueType) > 0;
    // Acts on the change from no running queue to a running one. m_stateShown keeps later passes
    // from restarting the animation.
    if (running && !m_stateShown) {
        m_stateShown = true;
        addFunBuildState();
        if (type == 427000 || type == kForgeType)
            runAnimation("FadeIn");
        else if (type != kHospitalType && type != kMissileSiloType)
            runAnimation("TrainingLoop1");
        if (type == 403000 || type == kForgeType) onShowParticle();
        if (type == 425000) notices()->postNotification(notice::kBeginTrain, Integer::create(type));
        return;
    }
    // Below here a queue that was shown has just stopped running; a building that showed none has
    // nothing to undo.
    if (running || !m_stateShown) return;
    m_stateShown = false;
    // These two types have no collect view: the bubble goes as soon as the queue stops.
    if (type == 403000 || type == kHospitalType) {
        removeFunBuildState();
        if (type == 403000) {
            runAnimation("FadeOut");
            onHideParticle();
        }
        return;
    }
    if (collectableQid(type) != HVRQueueController::kNoQueue) {
        // A finished job waits: the collect view, and (the silo aside) the collect particles stay
        // until it is collected, for the trap workshop as for the barracks.
        if (m_buildState) m_buildState->onShowRecState();
        if (type == kMissileSiloType) {
            onHideParticle();
            return;
        }
        runAnimation(type == 424000 ? "Loop" : "FadeOut");
        onShowParticleByType(1);
        return;
    }
    // The queue ended with nothing left to collect, so the bubble goes and the building returns to
    // rest.
    removeFunBuildState();
    if (type == kForgeType) {
        onHideParticle();
        runAnimation("FadeOut");
    } else if (type != kMissileSiloType) {
        runAnimation("TrainingFadeOut");
    }
}

void HVRBuilding::resourceState(const HVRFunBuildInfo& record) {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const bool growing = record.itemId == 413000 || record.itemId == 415000;
    // Output to collect brings the bubble. When the store is full, the bubble is rebuilt once so
    // that it is created in its full state; m_fullShown prevents a rebuild on each pass.
    if (controller->canShowOutPut(m_buildKey)) {
        if (!m_stateShown) {
            m_stateShown = true;
            addFunBuildState();
            if (growing) runAnimation("GrowthProcess");
        } else if (!m_fullShown && controller->canShowMax(m_buildKey)) {
            m_fullShown = true;
            removeFunBuildState();
            addFunBuildState();
            if (growing) runAnimation("GrowthProcess");
        }
        return;
    }
    if (!m_stateShown) return;
    // A finger on the bubble keeps it until the touch ends.
    if (m_buildState && !m_buildState->isTouchReleased()) return;
    removeFunBuildState();
    // Both flags go together, so the next output starts again with a plain bubble and can reach
    // the full one later.
    m_stateShown = m_fullShown = false;
    if (growing) runAnimation("Havest");
}

// Shared rule of the wishing pool, prison and merchant. holds tells whether the feature is
// available, button is its target, check shows that target, and jobShown is the caller's memory of
// a running job. The steps follow the feature, then the job, then the free finish.
void HVRBuilding::featureState(const HVRFunBuildInfo& record, bool holds, int button, bool& jobShown,
                               void (HVRBuildingState::*check)()) {
    const bool merchant = button == HVRBuildingState::kStore;
    if (holds && !m_stateShown) {
        m_stateShown = true;
        addFunBuildState();
        if (m_buildState) (m_buildState.get()->*check)();
    } else if (!holds && m_stateShown) {
        m_stateShown = false;
        // The merchant's target goes only while a job runs; idle, the bubble goes anyway.
        if (m_buildState && (!merchant || record.updateTime > 0)) m_buildState->onHideBtn(button);
        // With a job still running the bubble stays for its time bar, and just the feature's
        // target is hidden.
        if (record.state == FUN_BUILD_IDLE) removeFunBuildState();
    }
    const bool job = record.updateTime > 0;
    if (job && !jobShown) {
        jobShown = true;
        // The bubble may date from before the job, and addFunBuildState keeps an existing one, so
        // it is removed first to get one created for the job.
        removeFunBuildState();
        addFunBuildState();
        if (holds && m_buildState) {
            // The job's help and free targets come before the feature's own target, which shows
            // just when neither of them does.
            if (m_buildState->isHelpNodeVisible() || m_buildState->isFreeNodeVisible())
                m_buildState->onHideBtn(button);
            else
                (m_buildState.get()->*check)();
        }
    } else if (!job) {
        // When the merchant's job ends its bubble goes. Clearing m_stateShown lets the next pass
        // add it again if free visits are left.
        if (jobShown && merchant) {
            removeFunBuildState();
            m_stateShown = false;
        }
        jobShown = false;
    }
    if (!holds) {
        // Once the free target has been seen, m_freeShown stays true until the feature no longer
        // holds. In between, the feature's target is hidden again on each pass, except the
        // merchant's during a job.
        m_freeShown = false;
    } else if (m_freeShown || (m_buildState && m_buildState->isFreeNodeVisible())) {
        m_freeShown = true;
        if (m_buildState && !(merchant && jobShown)) m_buildState->onHideBtn(button);
    }
}

void HVRBuilding::hospitalAnimation() {
    const bool wounded = HVRArmyController::getInstance()->getTotalDead() > 0;
    const char* wanted = wounded ? "Help" : "Default";
    // The animation changes just when the wanted one differs from the last, so it is not restarted
    // on each pass while the wounded wait.
    if (m_helpAnim == wanted) return;
    m_helpAnim = wanted;
    if (AnimationManager* manager = getAnimationManager())
        if (manager->getSequenceId(wanted) >= 0) manager->runAnimationsForSequenceNamed(wanted);
    m_lastAnimation = wanted;
    if (wounded)
        onShowParticleByType(4);
    else
        onHideParticle();
}

// --- the upgrade arrow ---

bool HVRBuilding::canUpgradeNow(const HVRFunBuildInfo& record) const {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    // A building at the level cap, busy or still locked fails here, before queues, stock and items
    // are looked at.
    if (record.level >= data->playerMax[2] || record.state != FUN_BUILD_IDLE || !record.isUnLock()) return false;
    if (m_cityMode != 1 || HVRSceneController::getInstance()->getCurrentSceneId() != 1) return false;
    // An effect of 25 per cent gives the factor 1.25, so 1000 seconds become 800. An effect of
    // -100 or less would give a factor of 0 or below; the plain time is used then.
    const double factor = 1 + HVRCommonUtils::getEffectValueByNum(kUpgradeTimeEffect) / 100.0;
    const int seconds = factor > 0 ? HVRRecordHelpers::truncToInt(record.time / factor) : record.time;
    // The shortened time is what the build queue is asked about; without a queue that can take the
    // job, no arrow shows.
    if (HVRQueueController::getInstance()->canMakeItemByType(0, seconds) == HVRQueueController::kNoQueue) return false;
    // The main building is exempt, as the level compared here is its own.
    if (record.itemId != kMainType && controller->getMainCityLv() < record.open) return false;
    const HVRResourceInfo& stock = data->resources;
    if (stock.silver < record.silver || stock.wood < record.wood || stock.food < record.food ||
        stock.stone < record.stone || stock.iron < record.iron)
        return false;
    HVRToolController* tools = HVRToolController::getInstance();
    // One item short of its count is enough to refuse; a record that needs no items passes the
    // loop.
    for (const auto& [id, count] : HVRFunBuildInfo::readItemNeeds(record.item))
        if (tools->getToolInfoById(id)->getCNT() < count) return false;
    return true;
}

void HVRBuilding::onUpdateUpIcon(float) {
    HVRFunBuildInfo* record = getInfo();
    if (!record) return;
    // The workshop shows neither level nor arrow, so its badge parts are hidden again on each
    // call.
    if (record->itemId == kWorkshopType) {
        for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(false);
        if (m_arrSpr) m_arrSpr->setVisible(false);
        if (m_lvBG) m_lvBG->setVisible(false);
        return;
    }
    if (!m_arrSpr) return;
    const bool show = canUpgradeNow(*record);
    // Acts on a change alone; restarting the bounce on each call would keep cutting it off during
    // its one-second pause.
    if (show == m_arrSpr->isVisible()) return;
    m_arrSpr->setVisible(show);
    if (show)
        onPlayUpIcon();
    else
        stopUpIcon();
}

bool HVRBuilding::isUpIconShown() const { return m_arrSpr && m_arrSpr->isVisible(); }

void HVRBuilding::onPlayUpIcon() {
    if (!isUpIconShown()) return;
    // Ends an earlier bounce and puts the arrow back at its base height, so two loops never add
    // up.
    stopUpIcon();
    // The moves sum to zero, 10 - 10 + 5 - 5, so the arrow does not drift however often the
    // 1.4-second round repeats.
    auto* bounce = Sequence::create({DelayTime::create(1.0f), MoveBy::create(0.1f, Vec2(0, 10)),
                                     MoveBy::create(0.1f, Vec2(0, -10)), MoveBy::create(0.1f, Vec2(0, 5)),
                                     MoveBy::create(0.1f, Vec2(0, -5))});
    m_arrSpr->runAction(RepeatForever::create(bounce));
}

void HVRBuilding::stopUpIcon() {
    if (!m_arrSpr) return;
    m_arrSpr->stopAllActions();
    // The bounce may be stopped in mid-hop; without the reset the next one would start from the
    // wrong height.
    m_arrSpr->setPositionY(m_arrowBaseY);
}

// --- the lock ---

void HVRBuilding::onOpenLock() {
    HVRFunBuildInfo* record = getInfo();
    // The lock does not open by itself: once the main building is high enough it starts to jump
    // and waits for a tap, which onClickThis passes to playOpenLock.
    if (!m_lockSpr || !record || HVRBuildingController::getInstance()->getMainCityLv() < record->open) return;
    playLockJump();
    m_lockReady = true;
}

void HVRBuilding::playLockJump() {
    if (!m_lockSpr) return;
    m_lockSpr->stopAllActions();
    // Up 10 and down 10, so the lock ends each one-second round where it began.
    auto* jump = Sequence::create({EaseElasticIn::create(MoveBy::create(0.5f, Vec2(0, 10))),
                                   EaseElasticIn::create(MoveBy::create(0.5f, Vec2(0, -10)))});
    m_lockSpr->runAction(RepeatForever::create(jump));
}

void HVRBuilding::playOpenLock() {
    m_lockReady = false;
    if (m_lockSpr) {
        m_lockSpr->stopAllActions();
        m_lockSpr->setVisible(false);
        m_lockSpr->removeFromParent();
        // A null lock makes the "locked" tests of onClickThis and canShowState false from here on.
        m_lockSpr = nullptr;
    }
    for (HVRSafeObject<Sprite>& digit : m_lvDigits) digit->setVisible(true);
    if (m_arrSpr) m_arrSpr->setVisible(true);
    if (m_lvBG) m_lvBG->setVisible(true);
}

// --- the wishing pool's talk tip ---

void HVRBuilding::addTips() {
    // The tip and the bubble exclude each other: none is added while a bubble stands, and
    // addFunBuildState removes the tip before it makes one.
    if (m_buildKey / 1000 != kWishingPoolType || m_tipNode || m_buildState || !m_topLayer) return;
    m_tipNode = Node::create();
    // Placed at the middle of the building's width and at its top edge, on the same layer as the
    // bubble, so onExit has to remove it explicitly.
    m_tipNode->setPosition(Vec2(static_cast<float>(m_x + m_width / 2), static_cast<float>(m_y + m_height)));
    m_topLayer->addChild(m_tipNode.get(), m_zIndex);
}

void HVRBuilding::removeTips() {
    if (!m_tipNode) return;
    m_tipNode->removeFromParent();
    m_tipNode = nullptr;
}
