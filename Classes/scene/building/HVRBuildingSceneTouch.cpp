/*
 * Turns touches on the city into actions. onSingleTouchBegin finds what lies under the finger and
 * keeps it in members; onSingleTouchEnd then offers the tap to the fixed objects, and after them
 * to the touched building or the ground. Two separate locks hold back quick taps: m_touchUnlocked
 * guards the whole end of a touch and m_singleTouchLocked the opening of a building, each released
 * by a delayed call. An open dialog, a visited city or a blocking guide battle stops the end of a
 * touch early.
 */
#include "Ext/HVRGATrackingController.h"
#include "scene/building/HVRBuildingScene.h"

#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/building/HVRAnimal.h"
#include "scene/building/HVRBuildHero.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/battle/HVRGuideBattleLayer.h"
#include "scene/building/HVRRescueHelicopter.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRTalkTip.h"
#include "scene/building/HVRWall.h"
#include "scene/building/HVRZombieManager.h"
#include "view/dialog/activity/HVRTimeRwdDlg.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "view/dialog/setting/LanguageSettingView.h"
#include "view/dialog/task/HVRTaskDlg.h"

using namespace engine;

namespace {

// The analytics screen and the sound of a tapped building by type; empty for none.
struct TapFeedback {
    int type;
    const char* screen;
    const char* sound;
};
constexpr TapFeedback kTapFeedback[] = {
    {400000, "Base", "city_castle"},          {401000, "Market", "city_market"},
    {402000, "Embassy", "city_embassy"},      {403000, "Institute", "city_college"},
    {404000, "Depot", "city_depot"},          {407000, "Headquaters", "city_hall"},
    {410000, "Shelter", "city_military"},     {411000, "Hospital", "city_hospital"},
    {412000, "Alloymine", "city_mithril"},    {413000, "Oilwell", "city_wood"},
    {414000, "Steelmill", "city_iron"},       {415000, "Farm", "city_farm"},
    {416000, "Militaryfactory", "city_fortress"}, {417000, "Radar", "city_watchtower"},
    {418000, "Tower", "city_turret"},         {419000, "Walls", "city_walls"},
    {423000, "Warriorcamp", "city_barrack"},  {424000, "Vehiclefactory", "city_stable"},
    {425000, "Shootercamp", "city_range"},    {426000, "", "city_chariot"},
    {427000, "Logisticsservice", "city_drill"}, {428000, "Assistancecenter", "city_wishing"},
    {429000, "", "city_blacksmith"},          {450000, "", "city_drill"},
    {460000, "Cafeteria", "city_drill"},      {461000, "Prison", ""},
    {463000, "Store", "city_merchant"},
};
// A type missing from the table gets the common sound and no analytics screen.
constexpr TapFeedback kOtherFeedback = {0, "", "city_building"};

const TapFeedback& feedbackOf(int type) {
    for (const TapFeedback& row : kTapFeedback)
        if (row.type == type) return row;
    return kOtherFeedback;
}

constexpr int kVisitedScene = 10;
constexpr const char* kUnlockTouchKey = "HVRBuildingScene::unLockTouch";
constexpr const char* kSingleTouchKey = "HVRBuildingScene::canSingleTouch";
constexpr int kBattleLayerZ = 3000;  // the map layer child that holds tutorial battles

// The tutorial's special steps for ignored taps.
constexpr int kStepLocked = 5;
constexpr int kStepAwayFromTarget = 6;
constexpr int kStepBattle = 7;
constexpr int kStepZombie = 8;

bool inVisitedCity() { return HVRSceneController::getInstance()->getCurrentSceneId() == kVisitedScene; }

// The node is shown and the touch falls on it.
bool tapped(Node* node, Touch* touch) { return node && node->isVisible() && isTouchInside(node, touch); }

}  // namespace

void HVRBuildingScene::onSingleTouchBegin(Touch* touch) {
    if (!m_touchEnabled) return;
    noteLater("hideGoogleLogin");
    if (inVisitedCity() || !touch) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (HVRGlobalData::shared()->playerInfo.level > 2) noteLater("getQuestArrowTime");
    // Unlike the end of a touch, a locked begin is reported but goes on to find its target.
    if (!m_touchUnlocked) guide->checkSpeStepForRecord(kStepLocked);
    if (isGuideBattleBlocking()) return guide->checkSpeStepForRecord(kStepBattle);
    // The old highlight is cleared while m_touchedPosition still names its building; the reset
    // below would lose it.
    if (HVRBuilding* before = getBuildingNodeAt(m_touchedPosition)) {
        before->setWhite();
        before->stopShadow();
    }
    m_touchedPosition = -1;
    // An animal comes first, then the talk bubble, then a building, so at most one of the three is
    // set.
    m_touchedAnimal = touchedAnimalFor(touch);
    m_talkTipTouched =
        m_touchedAnimal < 0 && m_talkTip && m_talkTip->isVisible() && m_talkTip->onTouchBegan(touch);
    if (m_touchedAnimal < 0 && !m_talkTipTouched) m_touchedPosition = touchedPositionFor(touch);
    // A plain touch on a building leaves here and keeps m_lastSelectedPosition, which tapPosition
    // needs to recognise a second tap. In the new guide, in move mode or with no building hit, the
    // selection is dropped and the names are shown again.
    if (!guide->isInNewGuide() && m_touchedPosition >= 0 && !HVRBuildingController::getInstance()->isMoveMode())
        return;
    m_lastSelectedPosition = -1;
    for (int position = 0; position < kPositions; ++position)
        if (HVRBuilding* node = getBuildingNodeAt(position)) node->showName();
}

// The battle layer is found by the z-order of its holder, kBattleLayerZ, then by its tag; it
// blocks while getCanClick is false.
bool HVRBuildingScene::isGuideBattleBlocking() const {
    if (!m_mapLayer) return false;
    for (Node* child : m_mapLayer->getChildren()) {
        if (child->getLocalZOrder() != kBattleLayerZ) continue;
        auto* battle = dynamic_cast<HVRGuideBattleLayer*>(child->getChildByTag(HVRGuideBattleLayer::kTag));
        if (battle && !battle->getCanClick()) return true;
    }
    return false;
}

// Normally the lowest touch priority among the buildings hit wins, and on a tie the lower
// position. In the tutorial, with ClickId set, a hit on any building is turned into the guide's
// target: a ClickId beyond the positions is a building type and is looked up, a smaller one is the
// position itself. With no building hit the answer is -1.
int HVRBuildingScene::touchedPositionFor(Touch* touch) const {
    HVRGuideController* guide = HVRGuideController::getInstance();
    int touched = -1;
    int best = 99999;
    for (int position = 0; position < kPositions; ++position) {
        HVRBuilding* node = getBuildingNodeAt(position);
        if (!node || !node->onTouchBegan(touch, nullptr)) continue;
        if (!guide->isInTutorial() || ClickId == -1) {
            if (node->getTouchPriority() < best) {
                best = node->getTouchPriority();
                touched = position;
            }
        } else if (ClickId > kPositions - 1) {
            const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(ClickId, 999);
            const auto& city = HVRGlobalData::shared()->buildings;
            auto record = city.find(key);
            if (record != city.end() && record->second.pos >= 0 && record->second.pos < kPositions)
                touched = record->second.pos;
        } else if (ClickId >= 0) {
            touched = ClickId;
        }
    }
    return touched;
}

void HVRBuildingScene::onSingleTouchEnd(Touch* touch) {
    if (!m_touchEnabled) return;
    if (!touch || HVRDialogController::getInstance()->getCurrDlgCount() > 0 || inVisitedCity()) return;
    HVRGuideController* guide = HVRGuideController::getInstance();
    if (!m_touchUnlocked) return guide->checkSpeStepForRecord(kStepLocked);
    if (guide->isInNewGuide() && ClickId <= 0) return guide->checkSpeStepForRecord(kStepAwayFromTarget);
    if (isGuideBattleBlocking()) return guide->checkSpeStepForRecord(kStepBattle);
    // Locked only after the checks above, so a rejected tap does not restart the wait.
    m_touchUnlocked = false;
    scheduleOnce([this](float dt) { unLockTouch(dt); }, kTouchLockSeconds, kUnlockTouchKey);
    const FixedTaker taker = giveTapToFixedTakers(touch);
    // Ends leaves without endTap, so the alarm arrow stays and no release is scheduled; Took skips
    // the building and the ground but still finishes with endTap.
    if (taker == FixedTaker::Ends) return;
    if (taker == FixedTaker::None) {
        hideActRing();
        // In the new guide a target of 1 goes to the ground branch, where giveTapToGroundObjects
        // tests the wall node.
        const bool groundTap = guide->isInNewGuide() && ClickId == 1;
        if (m_touchedPosition >= 0 && m_touchedPosition < kPositions && !groundTap) {
            // False means a building was tapped while the single-tap lock holds; endTap is
            // skipped, so this tap schedules no release of its own.
            if (!tapPosition(m_touchedPosition, touch)) return;
        } else {
            giveTapToGround(touch);
        }
    }
    endTap();
}

// Offers the tap to the objects that come before the buildings. The order matters: the first one
// hit takes it, and the building ring is hidden only when the flag, ships, heroes, zombies and
// helicopter have all let the tap pass.
HVRBuildingScene::FixedTaker HVRBuildingScene::giveTapToFixedTakers(Touch* touch) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (tapped(m_nationalFlag.get(), touch) && !HVRGuideController::getInstance()->isInNewGuide()) {
        dialogs->addDialogInView(LanguageSettingView::create(true), true);
        return FixedTaker::Ends;
    }
    for (int ship = 1; ship <= 4; ++ship)
        if (tapped(getLayoutMember("hero" + std::to_string(ship)), touch)) {
            noteLater("autoClickHangmu");
            return FixedTaker::Ends;
        }
    for (const HVRSafeObject<Node>& held : m_buildHeroes) {
        auto* hero = static_cast<HVRBuildHero*>(held.get());
        if (hero && hero->isTouched(touch)) {
            hero->onClick();
            return FixedTaker::Ends;
        }
    }
    // The manager is fetched only if the feature is on; with it off, zombies is null and the test
    // is skipped.
    HVRZombieManager* zombies = HVRZombieManager::enable() ? HVRZombieManager::shared() : nullptr;
    if (zombies && zombies->onClick(touch)) {
        HVRGuideController::getInstance()->checkSpeStepForRecord(kStepZombie);
        return FixedTaker::Ends;
    }
    // The rescue helicopter opens or closes its own ring (no common end, which would close it).
    if (HVRRescueHelicopter* helicopter = getRescueHelicopter(); helicopter && helicopter->onTouchBegan(touch, nullptr)) {
        helicopter->onTouchEnded(touch, nullptr);
        return FixedTaker::Ends;
    }
    if (m_buildingBtnMenu) m_buildingBtnMenu->onHide();
    if (tapped(m_questNPC.get(), touch)) {
        dialogs->addDialogInView(HVRTaskDlg::create(), true);
        HVRGATrackingController::changeScreen("CharacterQuest", false);
        return FixedTaker::Took;
    }
    bool onTrainingGround = false;
    for (const char* name : {"m_solderTouchNode", "m_solderTouchNode1", "m_solderTouchNode2"})
        onTrainingGround = onTrainingGround || tapped(getLayoutMember(name), touch);
    if (onTrainingGround && !HVRGuideController::getInstance()->isInTutorial()) {
        if (HVRGlobalData::shared()->publishRegion == "common") return FixedTaker::Ends;
        // The troops overview ends the tap: no second pop-up over it.
        dialogs->addDialogInView(HVRTroopsDlg::create(0), true);
        HVRGATrackingController::changeScreen("Playground", false);
        return FixedTaker::Took;
    }
    if (tapped(m_awardNode.get(), touch)) {
        dialogs->addDialogInView(HVRTimeRwdDlg::create(), false);
        return FixedTaker::Took;
    }
    return FixedTaker::None;
}

// A second tap on the same position only forgets the selection. Of three taps on 5, the first and
// third reach onTouchEnded if the lock is free, and the second does not.
bool HVRBuildingScene::tapPosition(int position, Touch* touch) {
    if (position == m_lastSelectedPosition) {
        m_lastSelectedPosition = -1;
        return true;
    }
    // A tap that reaches a building sets the lock; endTap or closeBuildingButton schedules its
    // release.
    if (m_singleTouchLocked) return false;
    HVRBuilding* node = getBuildingNodeAt(position);
    m_lastSelectedPosition = position;
    m_singleTouchLocked = true;
    if (node) node->onTouchEnded(touch, nullptr);
    HVRGuideController::getInstance()->resetBuildingGuideState(false);
    return true;
}

// free turns false as soon as something takes the tap, which shuts out the later groups of takers.
// In move mode it starts false, so an animal may still answer but nothing else does.
void HVRBuildingScene::giveTapToGround(Touch* touch) {
    bool free = !HVRBuildingController::getInstance()->isMoveMode();
    if (HVRAnimal* animal = getAnimalAt(m_touchedAnimal)) {
        animal->onTouchEnded(touch);
        free = false;
    }
    // The bubble must be hit at the end of the touch too, not just at its start.
    if (free && m_talkTipTouched && m_talkTip && m_talkTip->onTouchBegan(touch)) {
        m_talkTip->onTouchEnded(touch);
        free = false;
    } else if (free) {
        for (int tag : {9993, 9994, 9995})
            if (tapped(getExploreField(tag), touch)) {
                onClickExploreField(getExploreField(tag));
                free = false;
            }
    }
    if (free) {
        // Tried in this order, and the first building hit ends the search.
        for (int activityId : {HVRActBuilding::kActivityCentre, HVRActBuilding::kHarbour, HVRActBuilding::kGoldMine}) {
            HVRActBuilding* building = getFixedActBuilding(activityId);
            if (building && building->onTouchBegan(touch, nullptr)) {
                building->onTouchEnded(touch, nullptr);
                free = false;
                break;
            }
        }
    }
    if (!free || giveTapToGroundObjects(touch)) return;
    noteLater("showClickEff");
}

bool HVRBuildingScene::giveTapToGroundObjects(Touch* touch) {
    if (tapped(getLayoutMember("m_desNode1"), touch)) {
        HVRSoundController::sharedSound()->playEffects("ui_confirm");
        HVRCommonUtils::showHelpShiftFAQ();
        HVRGATrackingController::changeScreen("HnSBoard", false);
        return true;
    }
    if (m_wallNode && m_wallNode->onTouchBegan(touch, nullptr)) {
        // The wall counts as position 1, so the tap goes the way of a building and the next touch
        // clears the highlight there.
        m_touchedPosition = 1;
        tapPosition(1, touch);
        return true;
    }
    if (tapped(getLayoutMember("m_FountainTouchNode"), touch)) {
        playFountain();
        return true;
    }
    if (tapped(m_exploreBaseEffect.get(), touch)) {
        // Raised before use: at 1, a tap plays stage 2 and the next one stage 3. playExploreAll
        // reads the same counter.
        playExploreBaseEffect(++m_exploreEffectCounter);
        return true;
    }
    return false;
}

void HVRBuildingScene::endTap() {
    if (m_helicopterBtnMenu && m_helicopterBtnMenu->isVisible()) {
        if (m_rescueHelicopter) noteLater("hideShadow");
        if (HVRRescueHelicopter* helicopter = getRescueHelicopter()) helicopter->hideShadow();
        m_helicopterBtnMenu->setVisible(false);
    }
    removeAlarmArrow(false);
    // The lock set by tapPosition outlives the tap by kSingleTouchSeconds, so a quick tap on
    // another building is refused.
    scheduleOnce([this](float dt) { canSingleTouch(dt); }, kSingleTouchSeconds, kSingleTouchKey);
}

// Clears the highlight but keeps m_touchedPosition, and schedules the release of the lock as
// endTap does, so buildings can be tapped again.
void HVRBuildingScene::closeBuildingButton() {
    if (HVRBuilding* node = getBuildingNodeAt(m_touchedPosition)) {
        node->setWhite();
        node->stopShadow();
    }
    if (m_buildingBtnMenu) m_buildingBtnMenu->onHide();
    hideActRing();
    scheduleOnce([this](float dt) { canSingleTouch(dt); }, kSingleTouchSeconds, kSingleTouchKey);
}

void HVRBuildingScene::setBuildHero(int slot, HVRBuildHero* hero) {
    // Two slots exist; any other number is ignored here and gives nullptr in getBuildHero.
    if (slot == 0 || slot == 1) m_buildHeroes[slot] = hero;
}

HVRBuildHero* HVRBuildingScene::getBuildHero(int slot) const {
    return slot == 0 || slot == 1 ? static_cast<HVRBuildHero*>(m_buildHeroes[slot].get()) : nullptr;
}

void HVRBuildingScene::hideActRing() {
    if (m_actBuildingBtnMenu) m_actBuildingBtnMenu->setVisible(false);
    m_actRingShownId = 0;
}

void HVRBuildingScene::unLockTouch(float) { m_touchUnlocked = true; }

void HVRBuildingScene::canSingleTouch(float) { m_singleTouchLocked = false; }

void HVRBuildingScene::onShowSpeBtnsView(int x, int y, int activityId) {
    if (!m_actBuildingBtnMenu) return;
    // A second request for the activity whose ring is open closes it; one for another activity
    // moves the ring and shows it for that activity.
    if (m_actBuildingBtnMenu->isVisible() && m_actRingShownId == activityId) return hideActRing();
    m_actBuildingBtnMenu->setPosition(Vec2(static_cast<float>(x), static_cast<float>(y)));
    m_actRingShownId = activityId;
    m_actBuildingBtnMenu->onShow(activityId);
}

void HVRBuildingScene::onShowBtnsView(int x, int y, int key) {
    // Drops the three position digits: 461000007 gives type 461000.
    const int type = key / 1000;
    const TapFeedback& feedback = feedbackOf(type);
    if (*feedback.sound) HVRSoundController::sharedSound()->playEffects(feedback.sound);
    if (m_buildingBtnMenu) m_buildingBtnMenu->setPosition(engine::Vec2(static_cast<float>(x), static_cast<float>(y)));
    // Below main city level 6 this type shows a hint in place of its ring and no opening is
    // recorded, but its analytics screen is still reported.
    if (type == 461000 && HVRBuildingController::getInstance()->getMainCityLv() < 6) {
        HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("133108", {"6"}), 1, 3.0f);
    } else {
        m_ringOpenings.push_back({x, y, key});
        if (m_buildingBtnMenu) m_buildingBtnMenu->onShow(key);
    }
    if (*feedback.screen) HVRGATrackingController::changeScreen(feedback.screen, false);
}
