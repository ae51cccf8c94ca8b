// The city's activity buildings: the fixed three of the own city, the area buildings, and the
// camera moves to them.
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGuideController.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"

using namespace engine;

namespace {

// Scene id under which initBigTile places area buildings alone and returns before the fixed three
// and the gold mine flag.
constexpr int kVisitMode = 10;
constexpr int kCargoShip = 9990011;
constexpr const char* kHideArrowKey = "HVRBuildingScene::hideFlyArrow";

}  // namespace

// Returns null when the anchor is missing from the layout or the building cannot be made, so
// callers check before they store the result. The anchor owns the building as a child; recording
// it in m_fixedActBuildings is left to the caller.
HVRActBuilding* HVRBuildingScene::placeActBuilding(int activityId, Node* anchor, SpriteBatchNode* secondBatch) {
    if (!anchor) {
        logMessage("HVRBuildingScene: activity building %d has no anchor in the city layout", activityId);
        return nullptr;
    }
    HVRActBuilding* building = HVRActBuilding::create(activityId);
    if (!building) return nullptr;
    anchor->addChild(building);
    // The position and z order come from the anchor, because the building is the anchor's child
    // and its own position would say nothing about where it stands in the city.
    building->setNamePos(static_cast<int>(anchor->getPositionX()), static_cast<int>(anchor->getPositionY()),
                         m_particleLayer.get(), m_lockBatch.get(), secondBatch, anchor->getLocalZOrder(), nullptr);
    return building;
}

// The area node must not be null; both callers check it first. The entry for this area id is
// overwritten without clean-up, so refreashTile calls dropActBuilding before it comes here.
void HVRBuildingScene::placeAreaBuilding(int areaId, Node* areaNode) {
    HVRActBuilding* building = HVRActBuilding::create(areaId);
    if (!building) return;
    areaNode->addChild(building);
    const int z = areaNode->getLocalZOrder();
    building->setNamePos(static_cast<int>(areaNode->getPositionX()), static_cast<int>(areaNode->getPositionY()),
                         m_particleLayer.get(), m_lockBatch.get(), m_lockBatch.get(), z, nullptr);
    // The order is reversed here: an area node at z 30 gives 970 and one at z 40 gives 960.
    building->setAreaZ(1000 - z);
    m_actBuildings[areaId] = building;
}

// Builds the activity buildings in one of two ways. In visit mode each area in state 1 gets a
// building and nothing else happens; otherwise the three fixed buildings go onto their layout
// anchors and the gold mine gets its flag. A missing anchor or area node skips that building and
// the loop goes on.
void HVRBuildingScene::initBigTile() {
    if (m_exiting) return;
    if (m_sceneId == kVisitMode) {
        for (const auto& [id, area] : HVRBuildingController::getInstance()->getAreas(false)) {
            if (!area || area->state != 1) continue;
            Node* areaNode = getAreaNode(area->id);
            if (!areaNode) {
                logMessage("HVRBuildingScene: area %d has no node in the city layout", area->id);
                continue;
            }
            placeAreaBuilding(area->id, areaNode);
        }
        return;
    }
    showExploreField();
    const bool tutorial = HVRGuideController::getInstance()->needGuide();
    const struct {
        int id;
        const char* anchor;
    } fixed[] = {{HVRActBuilding::kActivityCentre, "m_hdNode"},
                 {HVRActBuilding::kHarbour, "m_feiting"},
                 {HVRActBuilding::kGoldMine, "m_goldMineNode"}};
    for (const auto& entry : fixed) {
        Node* anchor = getLayoutMember(entry.anchor);
        HVRActBuilding* building = placeActBuilding(entry.id, anchor, m_tileBatch.get());
        if (!building) continue;
        // fadeGoldMine finds the building again by this tag among the children of
        // getGoldMineNode().
        if (entry.id == HVRActBuilding::kGoldMine) building->setTag(kGoldMineTag);
        m_fixedActBuildings[entry.id] = building;
        // While the guide is needed, the activity centre and the gold mine are made and recorded
        // but hidden together with their anchors. The harbour stays visible.
        if (tutorial && entry.id != HVRActBuilding::kHarbour) {
            building->hideSelf();
            anchor->setVisible(false);
        }
    }
    if (Node* mine = getGoldMineNode()) {
        Sprite* flag = Sprite::createWithSpriteFrameName("xiaoqi.png");
        // An empty sprite stands in when the frame is not loaded, so the calls below have an
        // object and the tag lookup in fadeGoldMine still finds a flag.
        if (!flag) flag = Sprite::create();
        flag->setPosition(Vec2(220, 160));
        flag->setVisible(false);
        mine->addChild(flag, 0, kGoldMineFlagTag);
        // If the mine is already busy when the city is built, the end state of fadeGoldMine(true)
        // is set at once, without the two-second fade.
        if (!HVRGoldMineController::getInstance()->isIdle()) {
            if (HVRActBuilding* building = getFixedActBuilding(HVRActBuilding::kGoldMine))
                if (Sprite* picture = building->getActBuildSpr()) picture->setOpacity(0);
            flag->setVisible(true);
        }
    }
}

// Swaps the mine's picture and its flag: true fades the picture out over two seconds, false fades
// it back in, while the flag switches at once. The cast gives both branches a common type, since
// FadeOut and FadeIn pointers do not convert to each other.
void HVRBuildingScene::fadeGoldMine(bool working) {
    Node* mine = getGoldMineNode();
    if (!mine) return;
    if (auto* building = dynamic_cast<HVRActBuilding*>(mine->getChildByTag(kGoldMineTag)))
        if (Sprite* picture = building->getActBuildSpr())
            picture->runAction(working ? static_cast<Action*>(FadeOut::create(2)) : FadeIn::create(2));
    if (Node* flag = mine->getChildByTag(kGoldMineFlagTag)) flag->setVisible(working);
}

void HVRBuildingScene::dropActBuilding(int areaId) {
    auto it = m_actBuildings.find(areaId);
    if (it == m_actBuildings.end()) return;
    // The building is told first, while it is still attached; removing the children may release
    // it, so it is not used after that. removeAllChildren empties the whole area node, not just
    // this building.
    it->second->onBuildDelete();
    if (Node* areaNode = it->second->getParent()) areaNode->removeAllChildren();
    m_actBuildings.erase(it);
}

// Replaces the buildings of areas that the main city's level has reached but that are not opened
// yet. With main level 5, an area of level 5 is rebuilt and one of level 7 is left alone. Areas
// without an entry in m_actBuildings are skipped, so this never adds a first building.
void HVRBuildingScene::refreashTile() {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    const int mainLevel = controller->getMainCityLv();
    for (const auto& [id, area] : controller->getAreas()) {
        if (!area || area->state != 1 || area->level > mainLevel) continue;
        auto it = m_actBuildings.find(area->id);
        if (it == m_actBuildings.end() || it->second->isOpened()) continue;
        // This erases from m_actBuildings while the loop runs over the controller's areas, so the
        // loop is not disturbed; the iterator found above is dead from here on.
        dropActBuilding(area->id);
        Node* areaNode = getAreaNode(area->id);
        if (!areaNode) continue;
        placeAreaBuilding(area->id, areaNode);
    }
}

void HVRBuildingScene::onOpenNewBuild(Ref*) {
    if (m_exiting) return;
    for (const auto& [key, record] : HVRGlobalData::shared()->buildings)
        if (HVRBuilding* node = getBuildingNode(key)) node->onOpenLock();
    refreashTile();
    refreshBingying();
}

// Goes through four positions, each paired with the building type meant for it; position 6, for
// example, is tested with type 423000. The bubble plays only if the position is free, the type is
// unlocked and no tutorial is running.
void HVRBuildingScene::refreshBingying() {
    static constexpr std::pair<int, int> kRuins[] = {{6, 423000}, {7, 425000}, {8, 424000}, {9, 426000}};
    for (const auto& [position, type] : kRuins) {
        // A node with a building record is a building, not a ruin.
        HVRBuilding* node = getBuildingNodeAt(position);
        if (!node || !node->isFreePosition()) continue;
        HVRFunBuildInfo barracks(HVRRecordHelpers::dbItem(std::to_string(type)));
        barracks.itemId = type;
        if (barracks.isUnLock() && !HVRGuideController::getInstance()->isInTutorial()) node->playBingyingFixBubble();
    }
}

// Adds the activity centre later, when an activity opens after the city was built. The lookup in
// the first condition makes a repeated call do nothing, so there is one centre at most, and the
// notice goes out only when one was really placed.
void HVRBuildingScene::createActiveBd(Ref*) {
    if (m_exiting || getFixedActBuilding(HVRActBuilding::kActivityCentre) || !m_buildingsReady || !m_tileBatch ||
        !HVRActivityController::getInstance()->activityIsOpen())
        return;
    HVRActBuilding* centre =
        placeActBuilding(HVRActBuilding::kActivityCentre, getLayoutMember("m_hdNode"), m_tileBatch.get());
    if (!centre) return;
    m_fixedActBuildings[HVRActBuilding::kActivityCentre] = centre;
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kPersonTalk);
}

// Works on the area id held in m_actBuildingToRemove, which must be set before the call. An id
// with no recorded building changes nothing.
void HVRBuildingScene::onRemoveActBuilding() {
    const auto& areas = HVRBuildingController::getInstance()->getAreas();
    auto area = areas.find(m_actBuildingToRemove);
    auto it = m_actBuildings.find(m_actBuildingToRemove);
    if (it == m_actBuildings.end()) return;
    it->second->onBuildDelete();
    if (area != areas.end() && area->second)
        if (Node* areaNode = getAreaNode(area->second->id)) areaNode->removeAllChildren();
    m_actBuildings.erase(it);
}

HVRActBuilding* HVRBuildingScene::getFixedActBuilding(int activityId) const {
    auto it = m_fixedActBuildings.find(activityId);
    return it == m_fixedActBuildings.end() ? nullptr : it->second.get();
}

HVRActBuilding* HVRBuildingScene::getActBuilding(int areaId) const {
    auto it = m_actBuildings.find(areaId);
    return it == m_actBuildings.end() ? nullptr : it->second;
}

// The map is keyed by area id, so the cargo ship is found by asking each building for its activity
// id. Null means that no such building stands.
Node* HVRBuildingScene::getCargoRewardNode() const {
    for (const auto& [id, building] : m_actBuildings)
        if (building->getActivityId() == kCargoShip) return building->getRewardBtn();
    return nullptr;
}

// Accepts the activity centre and the gold mine; any other id, the harbour included, is ignored.
// The body itself only moves the camera to the building's middle.
void HVRBuildingScene::onMoveToActBuildAndOpen(int activityId, int kind, float duration, bool clamp) {
    if (activityId != HVRActBuilding::kActivityCentre && activityId != HVRActBuilding::kGoldMine) return;
    HVRActBuilding* building = getFixedActBuilding(activityId);
    if (!building) return;
    const Vec2 middle = middleOf(building);
    onMoveToPos(middle.x, middle.y, kind, duration, 1.0f, clamp, false);
}

// Moves the camera and puts the guide arrow 50 below the point aimed at, until hideFlyArrow runs
// five seconds later. For the gold mine the aim is 150 lower: a middle at y 800 gives a camera
// target of 650 and an arrow at 600.
void HVRBuildingScene::onMoveToActBuildingAndPlay(int activityId, bool keepArrow) {
    if (activityId != HVRActBuilding::kActivityCentre && activityId != HVRActBuilding::kGoldMine) return;
    HVRActBuilding* building = getFixedActBuilding(activityId);
    if (!building) return;
    Vec2 middle = middleOf(building);
    if (activityId == HVRActBuilding::kGoldMine) middle.y -= 150;
    onMoveToPos(middle.x, middle.y, 4, 1.0f, 1.0f, true, false);
    if (m_guideArrow) {
        m_guideArrow->setPosition(Vec2(middle.x, middle.y - 50));
        m_guideArrow->setVisible(true);
    }
    m_keepArrow = keepArrow;
    scheduleOnce([this](float dt) { hideFlyArrow(dt); }, 5.0f, kHideArrowKey);
}

void HVRBuildingScene::hideFlyArrow(float) {
    if (m_guideArrow) m_guideArrow->setVisible(false);
}
