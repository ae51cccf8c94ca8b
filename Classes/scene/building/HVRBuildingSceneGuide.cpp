// The city's side of the tutorial: its start and end, the nodes it frames, the taps it makes for
// the player, the going-to of quests, the building guide bubbles, the idle quest arrow, the guide
// arrow over the barracks and the repaired watch tower's alarm.
#include <cstdlib>
#include <set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRArrowAni.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTaskController.h"
#include "controller/PortActController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/battle/HVRFirstBattle.h"
#include "scene/building/HVRZombieManager.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRToolCreateDlg.h"
#include "view/dialog/activity/HVRNextDayRewardHangMuDlg.h"
#include "view/dialog/exchange/FirstPayView.h"
#include "view/dialog/exchange/HVRRechargeActCell.h"
#include "view/dialog/hero/HeroView.h"

using namespace engine;

namespace {

// The timers run lambdas, so these keys are what tells them apart, and each must be unique within
// the scene. unschedule needs the same key that started the timer.
constexpr const char* kGuideStateKey = "HVRBuildingScene::clearGuideState";
constexpr const char* kRetGuideEndKey = "HVRBuildingScene::retGuideEnd";
constexpr const char* kHideArrowKey = "HVRBuildingScene::hideFlyArrow";
constexpr const char* kUnlockTouchKey = "HVRBuildingScene::unLockTouch";
constexpr const char* kSingleTouchKey = "HVRBuildingScene::canSingleTouch";
constexpr const char* kQuestArrowKey = "HVRBuildingScene::updateArrowOnQuest";
constexpr const char* kStopArrowKey = "HVRBuildingScene::stopPlayArrowOnTroopBuilding";
constexpr const char* kZombieCallKey = "HVRBuildingScene::callForZombie";
constexpr const char* kZombieGuideStep = "11970300";
constexpr int kBarracksType = 423000;

HVRNotificationCenter* notices() { return HVRNotificationCenter::sharedNotificationCenter(); }

void postGuideIndexChange(const char* what) { notices()->postNotification(notice::kGuideIndexChange, String::create(what)); }

// The skeleton of the guide arrows, or a plain node where its files are missing.
Node* makeArrow() {
    // The plain node spares callers a null check: initArrowOnQuest uses the result at once.
    Node* arrow = SkeletonAnimation::createWithFile("Spine/Guide/skeleton.json", "Common/Common_20.atlas", 1.0f);
    if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(arrow)) {
        skeleton->setAnimation(0, "animation", true);
        return skeleton;
    }
    return Node::create();
}

bool isRecommended(const std::string& questId) {
    // There may be no recommended quest at all, and then no id matches.
    HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
    return quest && quest->itemId == questId;
}

}  // namespace

// --- helpers ---

HVRBuilding* HVRBuildingScene::nodeOfMaxType(int type) const {
    // Goes from a type to the key of its highest building and from there to the node on the map.
    return getBuildingNode(HVRBuildingController::getInstance()->getMaxLvBuildByType(type, 999));
}

bool HVRBuildingScene::isCityCurrent() const {
    return HVRSceneController::getInstance()->getCurrentSceneId() == HVRSceneController::kCitySceneId;
}

void HVRBuildingScene::openLoginOffer(int kind) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Kinds 2 and 4 share one page, which is told the kind. Kinds not listed open nothing.
    switch (kind) {
    case 1:
        PortActController::getInstance()->getDailySignData();
        break;
    case 2:
    case 4:
        if (HVRRechargeActCell* offer = HVRRechargeActCell::create(kind)) dialogs->addDialog(offer, true, true);
        break;
    case 3:
        if (FirstPayView* page = FirstPayView::create()) dialogs->addDialog(page, true, true);
        break;
    default:
        break;
    }
}

bool HVRBuildingScene::isDialogOpen() const { return HVRDialogController::getInstance()->getCurrentDialog() != nullptr; }

// --- start and end ---

void HVRBuildingScene::startGuide(float) {
    noteLater("startGuide");
    // The map is released before the check on the city point, so it can be moved even when the
    // guide does not start.
    setUnMoveScence(false);
    // A negative x means that the own city has no place on the world map yet, so neither the guide
    // nor the steps below start.
    if (HVRWorldController::getInstance()->getOwnCityPoint().x < 0) return;
    HVRGuideController* guide = HVRGuideController::share();
    guide->start();
    const bool own = m_sceneId == 1;
    // The manager is added once: an existing shared one is kept. It also waits until the new
    // player's guide is over.
    if ((own || m_firstEntry) && HVRZombieManager::enable() && !guide->isInNewGuide() && !HVRZombieManager::shared())
        addZombieManager();
    // The login offer the activity controller chooses.
    if (own && m_firstEntry && HVRGlobalData::shared()->publishRegion != "common" && !guide->isInNewGuide())
        openLoginOffer(HVRActivityController::getInstance()->getLoginShowDlg());
    // On the first entry the flag depends on the current tutorial step. On later entries it is
    // brought up to date through the same handler as a change of flag.
    if (m_firstEntry) {
        if (guide->getCurrentId() == "4070100") hideFlag();
        else showFlag();
    } else {
        onNationalFlagModify(nullptr);
    }
}

void HVRBuildingScene::guideEnd(Ref*) {
    // While this dialog is in front the end is ignored as a whole, so none of the flags and timers
    // below change.
    if (dynamic_cast<HVRToolCreateDlg*>(HVRDialogController::getInstance()->getCurrentDialog())) return;
    // The forced zoom lasts until clearGuideState drops it 2 seconds later.
    m_forcedZoom = true;
    if (m_isInStartFightGuide) {  // a building step inside the guide battle ended
        // The flag is cleared before the battle is told, so a further end arriving during that
        // call would not report the step twice.
        m_isInStartFightGuide = false;
        if (HVRGuideBattleLayer* battle = getGuideBattle()) battle->battleBuildGuideEnd();
    }
    unschedule(kGuideStateKey);  // each end of the tutorial gives its own 2 s
    // Runs after the map has been released below, because it may lock the map again.
    scheduleOnce([this](float dt) { retGuideEnd(dt); }, 0.5f, kRetGuideEndKey);
    scheduleOnce([this](float dt) { clearGuideState(dt); }, 2.0f, kGuideStateKey);
    setUnMoveScence(false);
    // Both flags must be set for the cargo layer to be added and the cargo building's particles to
    // be shown.
    if (m_isInCargoBattle && m_isInFristCargoBattle) {
        getBattleHolder()->addChild(HVRCargoLayer::create(true, false), 0, HVRCargoLayer::kTag);
        if (HVRActBuilding* cargo = cargoBuilding()) cargo->showParticalVisible(true);
    }
}

void HVRBuildingScene::retGuideEnd(float) {
    UserDefault* store = UserDefault::getInstance();
    // The stored word is a request for one lock. It is emptied once it has been carried out, so
    // the next end of the tutorial leaves the player free.
    if (store->getStringForKey("GuideLockClick") != "Lock") return;
    m_touchUnlocked = false;  // until the first cargo battle's reward is collected
    setUnMoveScence(true);
    store->setStringForKey("GuideLockClick", "");
}

void HVRBuildingScene::clearGuideState(float) { m_forcedZoom = false; }

// Takes the flash off this layer if one is still there.
void HVRBuildingScene::dealWithSthIgonrUnMove(float) {
    if (getChildByTag(kFlashTag)) removeChildByTag(kFlashTag, true);
}

// --- framing and automatic taps ---

namespace {
// The keys that belong to the button ring. Framing and automatic taps both ask this set, so a key
// added here is sent to the ring in both.
const std::set<std::string>& ringKeys() {
    static const std::set<std::string> keys{"up", "detail", "soldier", "science", "forge", "equip", "fix"};
    return keys;
}
}  // namespace

// Finds the node the tutorial frames. Ring keys are answered by the open button ring, "troop" and
// "collect" by the highest building of the type, and "cd" by the building first and the ring
// second. Null means that there is nothing to frame, as for a ring key while no ring is open.
Node* HVRBuildingScene::getBuildNameById(int type, const std::string& key, int num, bool showLight) {
    HVRBuildingBtnMenu* ring = m_buildingBtnMenu.get();
    if (ringKeys().count(key)) return ring ? ring->getGuideNode(key, num, showLight) : nullptr;
    if (key == "cd") {
        if (HVRBuilding* building = nodeOfMaxType(type))
            if (Node* node = building->getGuideNode("cd")) return node;
        return ring ? ring->getGuideNode("cd", 0, false) : nullptr;
    }
    if (key == "troop" || key == "collect") {
        HVRBuilding* building = nodeOfMaxType(type);
        return building ? building->getGuideNode(key) : nullptr;
    }
    return nullptr;
}

void HVRBuildingScene::autoClickGuideArea() { autoClickGuideArea(HVRGuideController::share()->getAutoPassParam()); }

// Carries out a tap described by a text split at underscores. The first part chooses the action: a
// tile or building, the base exploration, the Hangmu dialog, or, in the general form, a button
// given by building type and key.
void HVRBuildingScene::autoClickGuideArea(const std::string& param) {
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(param, "_", parts);
    if (parts.empty()) return;
    if (parts[0] == "MC" && parts.size() >= 2) {
        const int n = HVRRecordHelpers::parseInt(parts[1]);
        // Numbers up to 41 are tile positions and larger ones building types: "MC_12" taps tile
        // 12, while "MC_415000" taps the highest building of that type.
        HVRBuilding* target = n > 41 ? nodeOfMaxType(n) : getBuildingNodeAt(n);
        if (!target) return;
        // For a type, the position comes from the last three digits of the building's key:
        // 415000003 stands on tile 3.
        const int position = n > 41 ? target->getBuildKey() % 1000 : n;
        // The old ring closes before the tap, which may open another one.
        if (m_buildingBtnMenu) m_buildingBtnMenu->onHide();
        // Real touches are held back while the automatic tap runs, and the timer lifts the lock
        // again.
        m_touchUnlocked = false;
        scheduleOnce([this](float dt) { unLockTouch(dt); }, kTouchLockSeconds, kUnlockTouchKey);
        // No touch began here, so the positions a real touch would have left are filled in before
        // onTouchEnded is called with null arguments.
        m_touchedPosition = position;
        m_lastSelectedPosition = position;
        m_singleTouchLocked = true;
        scheduleOnce([this](float dt) { canSingleTouch(dt); }, kSingleTouchSeconds, kSingleTouchKey);
        target->onTouchEnded(nullptr, nullptr);
    } else if (parts[0] == "baseExplore") {
        ++m_exploreEffectCounter;
        // The raised counter goes along, so each run of the effect has a number of its own.
        playExploreBaseEffect(m_exploreEffectCounter);
    } else if (parts[0] == "Hangmu") {
        autoClickHangmu();
    } else if (parts.size() >= 3 && isCityCurrent()) {
        // The first part is not looked at here: in a text such as "x_423000_soldier" the type and
        // the key count. This form works only while the city is the current scene.
        autoClickBuildBtn(HVRRecordHelpers::parseInt(parts[1]), parts[2]);
    }
}

// Follows the same split of keys as getBuildNameById, so the button that was framed is the one
// that gets the tap.
void HVRBuildingScene::autoClickBuildBtn(int type, const std::string& key) {
    HVRBuildingBtnMenu* ring = m_buildingBtnMenu.get();
    if (ringKeys().count(key)) {
        if (ring) ring->autoClickKey(key);
    } else if (key == "cd") {
        HVRBuilding* building = nodeOfMaxType(type);
        // The ring gets the "cd" tap only when there is no such building or the building did not
        // take it.
        if ((!building || !building->autoClickKey("cd")) && ring) ring->autoClickKey("cd");
    } else if (key == "troop" || key == "collect") {
        if (HVRBuilding* building = nodeOfMaxType(type)) building->autoClickKey(key);
    }
}

void HVRBuildingScene::autoClickHangmu() {
    // Above 1 the reward dialog opens, otherwise the hero view.
    if (HVRGlobalData::shared()->playerInfo.ndr > 1) {
        if (HVRNextDayRewardHangMuDlg* dialog = HVRNextDayRewardHangMuDlg::create())
            HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    } else if (HeroView* view = HeroView::create(0)) {
        HVRDialogController::getInstance()->addDialogInView(view, true, false, false);
    }
    // The step is reported after the dialog has been requested, and only during the new player's
    // guide.
    if (HVRGuideController::share()->isInNewGuide()) postGuideIndexChange("Hangmu");
}

// --- going to a building ---

void HVRBuildingScene::onMoveToBuildAndPlay(int target, bool keepCamera) {
    HVRGuideController* guide = HVRGuideController::share();
    // During the tutorial the target is remembered in ClickId, except in this one step.
    if (guide->isInTutorial() && guide->getCurrentId() != "6077000") ClickId = target;
    const float savedScale = HVRBuildingController::getInstance()->savedZoom;
    if (target > 1000) {
        HVRBuilding* building = getBuildingNode(target);
        if (!building) return;
        m_mapLayer->setScale(savedScale);
        // A camera move still under way is stopped first, so that it does not compete with the new
        // one.
        stopMoveToPos();
        onMoveToBuildAndOpen(target, 4, 1, true);
        // The old selection loses its highlight here, because its position is overwritten a few
        // lines below.
        if (HVRBuilding* last = getBuildingNodeAt(m_lastSelectedPosition)) {
            last->setWhite();
            last->stopShadow();
        }
        m_singleTouchLocked = true;
        // The last three digits of the key are the tile, so 423000005 selects tile 5.
        m_touchedPosition = m_lastSelectedPosition = target % 1000;
        building->setGray();
        building->onClickThis(0);
        // The first click may be spent on something else. If the building still has something to
        // collect after it, a second click follows.
        if (building->canGetOrRec()) building->onClickThis(0);
        scheduleOnce([this](float dt) { canSingleTouch(dt); }, kSingleTouchSeconds, kSingleTouchKey);
    } else {
        m_mapLayer->setScale(savedScale);
        stopMoveToPos();
        onMoveToBuildAndOpen(target, 4, 1, true);
        Node* positionNode = getPositionNode(target);
        HVRBuilding* building = getBuildingNodeAt(target);
        if (positionNode) {
            const Vec2 at = positionNode->getPosition();
            // An empty tile has no building and counts as size zero, so the glow lands on the
            // tile's own position.
            const Size size = building ? building->getContentSize() : Size::ZERO;
            // The tile glow of the quests that build a farm or a barracks.
            if (HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false)) {
                const std::string id = quest->itemId;
                const int go = quest->go;
                int glowAt = 0;
                if (id == "2102501" || id == "2102502" || id == "2102601" || id == "2102602") {
                    HVRBuilding* highest = nodeOfMaxType(415000);
                    // Without such a building yet, a free tile is looked up for it.
                    glowAt = highest ? highest->getBuildKey() % 1000 : findCanBuildTile(go, 0);
                } else if (id == "2200901") {
                    HVRBuilding* highest = nodeOfMaxType(416000);
                    glowAt = highest ? highest->getBuildKey() % 1000 : findCanBuildTile(go % 1000, 0);
                }
                if (glowAt > 0 && m_glowNode) {
                    // Removes the particles of an earlier glow, which would otherwise pile up.
                    m_glowNode->removeAllChildren();
                    m_glowNode->setPosition(at + Vec2(size.width / 2, size.height / 2));
                    for (int i = 1; i <= 3; ++i)
                        HVRParticleController::addParticleTo(m_glowNode.get(), "GuideRegional_" + std::to_string(i));
                }
            }
            if (m_guideArrow) {
                // The arrow stands at the middle of the building's width, 50 below its top edge.
                m_guideArrow->setPosition(at + Vec2(size.width / 2, size.height - 50));
                m_guideArrow->setVisible(true);
            }
        }
    }
    m_keepArrow = keepCamera;
    // The arrow is taken away after 5 seconds through hideFlyArrow, after m_keepArrow has been set
    // for this move.
    scheduleOnce([this](float dt) { hideFlyArrow(dt); }, 5.0f, kHideArrowKey);
    // Being led to a target makes the next idle arrow come later. The two quests left out wait 0
    // seconds in getQuestArrowTime, so a longer delay would not suit them.
    if (!isRecommended("2102501") && !isRecommended("2102601")) updateQuestArrowTime();
}

// --- building guide bubbles ---

std::vector<int> HVRBuildingScene::funBuildGuideOrder(int lo, int hi, int start) {
    // Lists the range once round, beginning at start: for 1 to 4 from 3 the result is 3, 4, 1, 2.
    // Values past the end wrap, so 5 becomes 1. An empty range or a start outside it gives an
    // empty list.
    std::vector<int> ids;
    if (hi < lo || start < lo || start > hi) return ids;
    for (int i = start; i < start + (hi - lo + 1); ++i) ids.push_back(i > hi ? i - (hi - lo) - 1 : i);
    return ids;
}

std::string HVRBuildingScene::getGuildFunBuildId(const std::string& id) const {
    return HVRCommonUtils::getPropById(id, "buildId");
}

// Shows one guide bubble on some building of the city. The ids of the configured range are tried
// once each from a random start, until a building exists and accepts its bubble. The ids tried are
// left in m_funGuideVisit. The result is false when the range is unusable or no building took one.
bool HVRBuildingScene::addFunBuildGuide() {
    m_funGuideVisit.clear();
    std::vector<std::string> parts;
    HVRCommonUtils::splitString(HVRCommonUtils::getPropById("14000000", "randomRange"), ";", parts);
    // The range must be two numbers with a semicolon between them, such as "1;4".
    if (parts.size() != 2) return false;
    const int lo = HVRRecordHelpers::parseInt(parts[0]);
    const int hi = HVRRecordHelpers::parseInt(parts[1]);
    if (hi < lo) return false;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    for (int id : funBuildGuideOrder(lo, hi, HVRMathUtils::getRandomInt(lo, hi))) {
        m_funGuideVisit.push_back(id);
        const int type = HVRRecordHelpers::parseInt(getGuildFunBuildId(std::to_string(id)));
        const int key = controller->getMaxLvBuildByType(type, 999);
        if (key == 0) continue;
        HVRBuilding* building = getBuildingNode(key);
        if (!building || !building->addFunBuildGuide(std::to_string(id))) continue;
        // The tile is remembered because removeFunBuildGuide has no other way to find the building
        // with the bubble.
        m_curShowGuidePos = key % 1000;
        return true;
    }
    return false;
}

void HVRBuildingScene::removeFunBuildGuide() {
    if (HVRBuilding* building = getBuildingNodeAt(m_curShowGuidePos)) building->removeFunBuildGuide();
}

void HVRBuildingScene::clearCurShowGuideBuildId() {
    noteLater("clearCurShowGuideBuildId");
    // -1 stands for no tile, since positions start at 0.
    m_curShowGuidePos = -1;
}

// --- the quest arrow ---

void HVRBuildingScene::initArrowOnQuest() {
    noteLater("initArrowOnQuest");
    // The arrow is a child of the running scene and not of this layer, so an old one has to be
    // taken off by hand before it is replaced.
    if (m_questArrow) m_questArrow->removeFromParent();
    m_questArrow = makeArrow();
    m_questArrow->setPosition(Vec2(200, 180));
    m_questArrow->setVisible(false);
    if (Scene* running = Director::getInstance()->getRunningScene()) running->addChild(m_questArrow.get(), 99999);
    if (HVRTaskController::getInstance()->isShowQuestArrow()) {
        // A tick each second counts the idle time down. Without the task controller's consent the
        // arrow exists but is not started by a timer.
        schedule([this](float dt) { updateArrowOnQuest(dt); }, 1.0f, kQuestArrowKey);
        const std::string item = "7000001";
        struct Setting {
            const char* attribute;
            int* value;
            int fallback;
        };
        // Each row ties an attribute to the field it fills and to a fallback. An empty attribute
        // leaves the field alone, and a value below 1 becomes the fallback, so a "max_time" of 0
        // sets the limit to 20.
        for (const Setting& s : {Setting{"base_time", &m_questArrowDelay, 3}, Setting{"add_time", &m_questArrowStep, 2},
                                 Setting{"max_time", &m_questArrowLimit, 20},
                                 Setting{"base_limit_level", &m_questArrowUnlockLevel, 5}}) {
            const std::string text = HVRCommonUtils::getPropById(item, s.attribute);
            if (text.empty()) continue;
            const int value = HVRRecordHelpers::parseInt(text);
            *s.value = value < 1 ? s.fallback : value;
        }
    }
    // Set after the table has been read, because the start value comes from the delay loaded
    // there.
    m_questArrowCountdown = static_cast<float>(getQuestArrowTime());
}

int HVRBuildingScene::getQuestArrowTime() const {
    // For these two quests the wait is 0, so the arrow can appear at the next tick.
    return isRecommended("2102501") || isRecommended("2102601") ? 0 : m_questArrowDelay;
}

// One tick of the idle countdown. Outside the city nothing is counted, and while a dialog, a plot,
// the tutorial or the player's setting forbids the arrow it is hidden. Otherwise the time runs
// down and the arrow shows once it reaches 0.
void HVRBuildingScene::updateArrowOnQuest(float dt) {
    if (!isCityCurrent() || !m_questArrow) return;
    HVRGameUI* ui = HVRGameUI::getInstance();
    if (ui->isNewPlot() || isDialogOpen() || !ui->isVisible() || HVRGuideController::share()->isInTutorial() ||
        !UserDefault::getInstance()->getBoolForKey("TASK_TIPS_ON", true)) {
        // Hiding restarts the wait only if the arrow was visible. Otherwise the countdown pauses
        // where it stands and goes on when the obstacle is gone.
        hideArrowOnQuest();
        return;
    }
    m_questArrowCountdown -= dt;
    // With a wait of 3 and ticks of one second, the third tick brings the countdown to 0 and goes
    // on from here.
    if (m_questArrowCountdown > 0 || m_questArrow->isVisible()) return;
    // Two arrows at once would point to different things, so a visible guide arrow starts the wait
    // afresh. A selected building only postpones: the countdown stays used up, and the arrow comes
    // at the first tick after the selection ends.
    if (m_guideArrow && m_guideArrow->isVisible())
        m_questArrowCountdown = static_cast<float>(getQuestArrowTime());
    else if (!m_buildingSelected)
        showArrowOnQuest();
}

void HVRBuildingScene::showArrowOnQuest() {
    HVRGameUI* ui = HVRGameUI::getInstance();
    if (m_questArrow && !ui->isNewPlot() && !isDialogOpen() && isCityCurrent() && ui->isQuestIconVisible()) {
        // From now on updateQuestArrowTime may lengthen the wait. Before a first showing it does
        // nothing.
        m_questArrowShown = true;
        m_questArrow->setVisible(true);
        notices()->postNotification("msg_play_quest_rect", Integer::create(1));
        return;
    }
    // The quest icon or the scene was not ready, so a full wait passes before the next try.
    m_questArrowCountdown = static_cast<float>(getQuestArrowTime());
}

void HVRBuildingScene::hideArrowOnQuest() {
    // Counts the requests, including those that find no visible arrow.
    ++m_questArrowHides;
    if (!isCityCurrent() || !m_questArrow || !m_questArrow->isVisible()) return;
    m_questArrowCountdown = static_cast<float>(getQuestArrowTime());
    m_questArrow->setVisible(false);
    // The 0 ends the quest frame that showArrowOnQuest began with 1.
    notices()->postNotification("msg_play_quest_rect", Integer::create(0));
}

// Ends the ticks but keeps the hidden node. The timer comes back through initArrowOnQuest.
void HVRBuildingScene::removeArrowOnQuest() {
    ++m_questArrowRemovals;
    if (m_questArrow) m_questArrow->setVisible(false);
    m_questArrowCountdown = static_cast<float>(getQuestArrowTime());
    unschedule(kQuestArrowKey);
}

void HVRBuildingScene::updateQuestArrowInfo() {
    // Below the unlock level nothing changes. From that level on the running arrow is stopped and
    // the task controller is informed.
    if (HVRBuildingController::getInstance()->getMainCityLv(true) < m_questArrowUnlockLevel) return;
    removeArrowOnQuest();
    HVRTaskController::getInstance()->setShowQuestArrow();
}

void HVRBuildingScene::updateQuestArrowTime() {
    if (!m_questArrowShown) return;
    // The wait grows with each call up to the limit: from 3 in steps of 2 it goes 5, 7 and on to
    // 19, and then 20, since 21 is above the limit.
    m_questArrowDelay += m_questArrowStep;
    // The configured limit; 20 when it was never read or is below 1.
    const int limit = m_questArrowLimit < 1 ? 20 : m_questArrowLimit;
    if (limit < m_questArrowDelay) m_questArrowDelay = limit;
}

// --- the guide arrow over the barracks ---

void HVRBuildingScene::playArrowOnAvailableTroopBuilding() {
    noteCartoon("playArrowOnAvailableTroopBuilding");
    m_arrowPoints.clear();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    // Looks for the first barracks among the tiles 0 to 16 that has both its building node and its
    // tile node, and stops there.
    for (int position = 0; position <= 16; ++position) {
        const int key = controller->getBuildIdByPos(position);
        if (key == 0 || controller->getFunbuildById(key).type != kBarracksType) continue;
        HVRBuilding* building = getBuildingNodeAt(position);
        Node* positionNode = getPositionNode(position);
        if (!building || !positionNode) continue;
        const Vec2 at = positionNode->getPosition();
        const Size size = building->getContentSize();
        // The point lies over the middle of the building, 50 above its top: a tile at 100, 200
        // with a building of 80 by 120 gives 140, 370. The camera moves to the same point.
        const Vec2 point(at.x + size.width / 2, at.y + size.height + 50);
        onMoveToPos(point.x, point.y, 2, 1, 0.7f, true, false);
        m_arrowPoints.push_back(point);
        break;
    }
    m_arrowPointIndex = 0;
    // With no barracks found the list is empty, and this call shows no arrow.
    playArrowClickEnd();
    scheduleOnce([this](float dt) { stopPlayArrowOnTroopBuilding(dt); }, 10, kStopArrowKey);
}

void HVRBuildingScene::playArrowClickEnd() {
    if (m_arrowPoints.empty() || !m_guideArrow) return;
    // Past the last point the round begins again, so a list of one point keeps returning to it.
    if (m_arrowPointIndex >= static_cast<int>(m_arrowPoints.size())) m_arrowPointIndex = 0;
    m_guideArrow->setPosition(m_arrowPoints[m_arrowPointIndex]);
    playArrowClick();
}

void HVRBuildingScene::playArrowClick() {
    // Moves on to the next point, which the next call of playArrowClickEnd will use.
    ++m_arrowPointIndex;
    if (m_guideArrow) m_guideArrow->setVisible(true);
}

void HVRBuildingScene::stopPlayArrowOnTroopBuilding(float) {
    if (m_guideArrow) m_guideArrow->setVisible(false);
}

// Works both as a timer callback and as a direct call with 0. The tutorial notice goes out even if
// there was no arrow to hide.
void HVRBuildingScene::stopArrowClick(float) {
    if (m_guideArrow) m_guideArrow->setVisible(false);
    postGuideIndexChange("fengshou1");
}

// --- the watch tower's alarm ---

void HVRBuildingScene::showWatchTowerCrash() {
    noteLater("showWatchTowerCrash");
    // The alarm belongs to a tower still marked as not repaired. showAlarmLight empties this mark,
    // so later calls end here.
    if (UserDefault::getInstance()->getStringForKey("onFixWatchTower") != "watchTowerUnFixed") return;
    // The tower's crash picture ("pic417000_2_crash.png") is the tower node's to show.
    if (getWatchTowerNode()) noteHook("showWatchTowerCrashPic");
}

void HVRBuildingScene::showAlarmLight(const Vec2& at) {
    m_effectCalls.push_back({"showAlarmLight", static_cast<int>(at.x), static_cast<int>(at.y), 0});
    // Done before the scene is looked up, so the tower counts as repaired even if the light cannot
    // be shown.
    UserDefault::getInstance()->setStringForKey("onFixWatchTower", "");
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    Node* light = Node::create();
    if (Node* lamp = CCBLoadFile("jingdeng", nullptr, nullptr)) light->addChild(lamp, 2);
    for (const char* name : {"MallBagUse_1", "MallBagUse_2", "MallBagUse_3"})
        HVRParticleController::addParticleTo(light, name, Vec2(-7, -25));
    const Size window = Director::getInstance()->getWinSize();
    light->setPosition(Vec2(window.width / 2, window.height / 2));
    // Starts at nothing, since the first action lets it grow to one and a half times its size.
    light->setScale(0);
    running->addChild(light, 10000);
    // The shade lies one step below the light, so it darkens the scene but not the lamp.
    running->addChild(LayerColor::create(Color4B(0, 0, 0, 140), 5000, 5000), 9999, kAlarmShadeTag);
    // The light hangs on the running scene and may outlast this layer there. The handle in the
    // callback keeps the layer for alarmLightFlyEnd.
    HVRSafeObject<HVRBuildingScene> self = this;
    // Half a second of growing and rising, 2 seconds of rest and half a second of flying to the
    // right edge make 3 seconds.
    light->runAction(Sequence::create(
        {Spawn::create({EaseBackOut::create(ScaleTo::create(0.5f, 1.5f)), EaseBackOut::create(MoveBy::create(0.5f, Vec2(0, 170)))}),
         DelayTime::create(2),
         Spawn::create({EaseBackIn::create(ScaleTo::create(0.5f, 0)),
                        EaseBackIn::create(MoveTo::create(0.5f, Vec2(window.width - 45, 290)))}),
         CallFuncN::create([self](Node* node) { self->alarmLightFlyEnd(node); })}));
    // At 2.5 seconds the light begins its flight to the edge, half a second before
    // alarmLightFlyEnd.
    scheduleOnce([this](float dt) { callForZombie(dt); }, 2.5f, kZombieCallKey);
}

void HVRBuildingScene::alarmLightFlyEnd(Node* light) {
    if (light) light->removeFromParent();
    if (Scene* running = Director::getInstance()->getRunningScene()) running->removeChildByTag(kAlarmShadeTag, true);
    UserDefault* store = UserDefault::getInstance();
    // The step is stored under both keys before the notice is posted, so a listener can already
    // read it.
    store->setStringForKey("zombieGuide", kZombieGuideStep);
    store->setStringForKey("onZombieGuide", kZombieGuideStep);
    postGuideIndexChange("fixRadar");
}

void HVRBuildingScene::callForZombie(float) {
    ++m_zombieCalls;  // the zombie push command with an empty text comes with the zombie commands
}

void HVRBuildingScene::removeAlarmArrow(bool clearKey) {
    noteLater("removeAlarmArrow");
    // The stored step is emptied on request only, so a caller can leave it for later.
    if (clearKey) UserDefault::getInstance()->setStringForKey("onZombieGuide", "");
}

// --- tutorial steps no flow starts ---

void HVRBuildingScene::initAlarmArrow() {
    Scene* running = Director::getInstance()->getRunningScene();
    if (!running) return;
    // Removes an arrow left by an earlier call, so there is one under this tag and hideAlarmArrow
    // can find it.
    running->removeChildByTag(kAlarmArrowTag, true);
    Node* arrow = HVRArrowAni::create(1);
    if (!arrow) arrow = Node::create();
    arrow->setPosition(Vec2(500, 340));
    running->addChild(arrow, 99999, kAlarmArrowTag);
    // The arrow leaves after 8 seconds. It is looked up by tag then, so no pointer to it has to be
    // kept.
    scheduleOnce([this](float dt) { hideAlarmArrow(dt); }, 8, kHideAlarmArrowKey);
}

void HVRBuildingScene::hideAlarmArrow(float) {
    if (Scene* running = Director::getInstance()->getRunningScene()) running->removeChildByTag(kAlarmArrowTag, true);
}

void HVRBuildingScene::playArrowOnWatchTower() {
    // The camera goes to a fixed place on the map, whether or not a tower is found below.
    onMoveToPos(1450, 2328, 5, 1, 0.7f, true, false);
    m_arrowPoints.clear();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    for (int position = 0; position <= 16; ++position) {
        const int key = controller->getBuildIdByPos(position);
        // The type is read from the key itself: 417000004 divided by 1000 is 417000.
        if (key == 0 || key / 1000 != 417000) continue;
        HVRBuilding* building = getBuildingNodeAt(position);
        Node* positionNode = getPositionNode(position);
        if (!building || !positionNode) continue;
        const Vec2 at = positionNode->getPosition();
        const Size size = building->getContentSize();
        m_arrowPoints.push_back(Vec2(at.x + size.width / 2, at.y + size.height + 50));
        break;
    }
    m_arrowPointIndex = 0;
    playArrowClickEnd();
    // After 10 seconds the arrow is hidden and the stored zombie step emptied, which the barracks
    // arrow's timer does not do.
    scheduleOnce([this](float dt) { stopPlayArrowOnWatchTower(dt); }, 10, kStopWatchTowerArrowKey);
}

void HVRBuildingScene::stopPlayArrowOnWatchTower(float) {
    if (m_guideArrow) m_guideArrow->setVisible(false);
    UserDefault::getInstance()->setStringForKey("onZombieGuide", "");
}

void HVRBuildingScene::makeCanPlayArrowPoint() {
    onMoveToPos(2600, 728, 2, 1, 0.7f, true, false);
    m_arrowPoints.clear();
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    // All matching buildings on the tiles 17 to 26 are collected, without stopping at the first.
    // An empty tile has key 0 and so type 0, which the type test drops.
    for (int position = 17; position <= 26; ++position) {
        const int key = controller->getBuildIdByPos(position);
        const int type = key / 1000;  // the building type of a key
        if (type != 413000 && type != 415000) continue;
        HVRBuilding* building = getBuildingNodeAt(position);
        Node* positionNode = getPositionNode(position);
        if (!building || !positionNode) continue;
        const Vec2 at = positionNode->getPosition();
        const Size size = building->getContentSize();
        m_arrowPoints.push_back(Vec2(at.x + size.width / 2, at.y + size.height + 50));
    }
    m_arrowPointIndex = 0;
    // Shows the arrow over the first point. Further calls would lead it through the others in the
    // order of their tiles.
    playArrowClickEnd();
    // Ends through stopArrowClick, so the tutorial gets its harvest notice after 2 seconds even if
    // the player does nothing.
    scheduleOnce([this](float dt) { stopArrowClick(dt); }, 2, kStopArrowClickKey);
}

void HVRBuildingScene::moveToWatchTowerCrash() {
    // The remembered target is dropped first, even when there is no tower to move to.
    ClickId = 0;
    HVRBuilding* tower = getWatchTowerNode();
    // The tower's position on the map is that of its parent node, to which half its width and its
    // height are added.
    Node* positionNode = tower ? tower->getParent() : nullptr;
    if (!positionNode) return;
    const Vec2 at = positionNode->getPosition();
    const Size size = tower->getContentSize();
    onMoveToPos(at.x + size.width / 2, at.y + size.height + 50, 2, 1, 1, true, false);
}

void HVRBuildingScene::moveToFlagZombie() {
    HVRZombieManager* zombies = HVRZombieManager::shared();
    if (!zombies) return;
    const Vec2 at = zombies->getZombiePos();
    onMoveToPos(at.x, at.y, 4, 1, 1, true, false);
    // The camera is sent to the zombie before its guide begins, so that the player sees where it
    // happens.
    zombies->doGuide(true);
}

void HVRBuildingScene::goHome() {
    // Already in the city, so there is no scene to change.
    if (m_sceneId == HVRSceneController::kCitySceneId) return;
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
}

void HVRBuildingScene::fixWatchTower() { logMessage("fixWatchTower"); }
