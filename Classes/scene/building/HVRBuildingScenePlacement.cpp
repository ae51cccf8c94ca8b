// The city scene's placement: buildings made, rebuilt and moved on their positions, free positions
// found for a type, the look-ups by type and position and the build list's preview.
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRTaskController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingScene.h"
#include "scene/building/HVRWall.h"
#include "view/HVRGameUI.h"

using namespace engine;

namespace {

constexpr int kVisitMode = 10;
const Vec2 kGlowOffset(145, 85);

// The building type a recommended quest marks on the map; 0 for quests that mark nothing.
int glowTypeOfQuest(const std::string& questId) {
    if (questId == "2200101") return 423000;
    if (questId == "2400101") return 403000;
    return 0;
}

}  // namespace

// Swaps the node on a position for one built from the key. The last three digits of a key are its
// position and the rest is its type: 423000005 % 1000 gives 5, and 423000005 / 1000 gives 423000.
void HVRBuildingScene::onCreateBuild(int key) {
    const int position = key % 1000;
    HVRBuilding* node = getBuildingNodeAt(position);
    if (!node) return;
    // The mode is a static setting of HVRBuilding, so it is set before each create in this class's
    // placement code rather than handed to it.
    HVRBuilding::setCityMode(m_sceneId == kVisitMode ? kVisitMode : 1);
    node->onBuildDelete();
    HVRBuilding* built = HVRBuilding::create(key, m_namePlateLayer.get(), m_badgeBatch.get());
    if (!built) return;
    // forgetNode reads the key from the node, so it has to run before the removal, which can free
    // the node.
    forgetNode(node);
    node->removeFromParentAndCleanup(true);
    placeNode(built, position);
}

// Erases the map entry only while it still points to this node; another node registered under the
// same key keeps its entry.
void HVRBuildingScene::forgetNode(HVRBuilding* node) {
    auto it = m_buildings.find(node->getBuildKey());
    if (it != m_buildings.end() && it->second == node) m_buildings.erase(it);
}

void HVRBuildingScene::onOpenBuildEnd(int key) {
    if (!getBuildingNode(key)) onCreateBuild(key);
    if (HVRBuilding* node = getBuildingNode(key)) node->changeBg();
}

void HVRBuildingScene::onUpgradeNewBuild(int key) {
    const int position = key % 1000;
    if (!getPositionNode(position)) return;
    m_buildings.erase(key);
    dropNodeAt(position);
    HVRBuilding::setCityMode(m_sceneId == kVisitMode ? kVisitMode : 1);
    placeNode(HVRBuilding::create(key, m_namePlateLayer.get(), m_badgeBatch.get()), position);
    // The wall is also drawn by m_wallNode, kept apart from the position nodes, so a rebuilt wall
    // building needs that node remade too. Without an earlier wall node nothing is made here.
    if (key == HVRWall::kWallKey && m_wallNode) remakeWallNode();
    if (key == HVRBuildingController::kMainBuildingKey) {
        auto it = HVRGlobalData::shared()->buildings.find(key);
        if (it != HVRGlobalData::shared()->buildings.end() && it->second.level == 2)
            HVRGameUI::getInstance()->CheckGuideUIShow();
    }
}

void HVRBuildingScene::onResetBuild(int key) {
    if (HVRBuilding* node = getBuildingNode(key)) {
        node->setTime(0, true);
        node->onPlayUpEnd(false);
    }
}


void HVRBuildingScene::removeBuilding(int key) {
    const int position = key % 1000;
    m_buildings.erase(key);
    if (getPositionNode(position)) {
        dropNodeAt(position);
        HVRBuilding::setCityMode(1);
        // A bare position number as the key makes the node of a free position: removing 423000005
        // leaves a node made from 5 there.
        placeNode(HVRBuilding::create(position, m_namePlateLayer.get(), m_badgeBatch.get()), position);
    }
    HVRGlobalData::shared()->buildings.erase(key);
}

// Answers with one of three things: the full key of a building of this type still under
// construction, a position to build on, or -1. With type 0 the first search is skipped, so the
// answer is a position or -1. After that the wished position wins if it is free; otherwise the
// search stays among the inner or the outer positions, whichever the wished one belongs to.
int HVRBuildingScene::findCanBuildTile(int position, int type) {
    auto& city = HVRGlobalData::shared()->buildings;
    if (type != 0) {
        for (int p = 0; p < kPositions; ++p) {
            HVRBuilding* node = getBuildingNodeAt(p);
            if (!node || node->isFreePosition()) continue;
            auto it = city.find(node->getBuildKey());
            if (it != city.end() && it->second.itemId == type && it->second.state == FUN_BUILD_CONSTRUCTING)
                return node->getBuildKey();
        }
    }
    if (position < 0 || position >= kPositions) return -1;
    auto isFree = [this](int p) {
        HVRBuilding* node = getBuildingNodeAt(p);
        return node && node->isFreePosition();
    };
    if (isFree(position)) return position;
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    if (!HVRBuildingController::isInnerBuilding(position)) {
        const auto& tiles = controller->getTiles();
        for (int p = 17; p <= 36; ++p) {
            if (!isFree(p)) continue;
            auto tile = tiles.find(p);
            // A tile in state 1 or with hide 1 is passed over; a free position without a tile
            // record counts as usable.
            if (tile != tiles.end() && tile->second && (tile->second->state == 1 || tile->second->hide == 1)) continue;
            return p;
        }
        // No outer position is left, so the first area in state 1, in the order listed, decides
        // alone. If 9995 is in another state and 9994 is in state 1, the answer is 29 when the
        // main city reaches that area's level, else a hint and -1.
        const auto& areas = controller->getAreas();
        const std::pair<int, int> firstFields[] = {{9995, 27}, {9994, 29}, {9993, 35}};
        for (const auto& [area, field] : firstFields) {
            auto it = areas.find(area);
            if (it == areas.end() || !it->second || it->second->state != 1) continue;
            if (controller->getMainCityLv() < it->second->level) {
                HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("4100012"), 2, 3.0f);
                return -1;
            }
            return field;
        }
        return -1;
    }
    // Positions 6 to 9 are left out, so an inner search runs 0 to 5, 10 to 16 and then 37 to 41.
    for (int p = 0; p <= 16; ++p)
        if ((p < 6 || p > 9) && isFree(p)) return p;
    for (int p = 37; p <= 41; ++p)
        if (isFree(p)) return p;
    return -1;
}

// The buildings change sides: new1 lands on pos2 and new2 on pos1. Both positions are checked
// before anything is erased, so a refused move leaves the city as it was.
void HVRBuildingScene::onFinishMoveBuild(Ref* object) {
    auto* dict = dynamic_cast<Dictionary*>(object);
    if (!dict) return;
    const int old1 = HVRDictReader::getInt(dict, "oldBuild1");
    const int old2 = HVRDictReader::getInt(dict, "oldBuild2");
    const int new1 = HVRDictReader::getInt(dict, "newBuild1");
    const int new2 = HVRDictReader::getInt(dict, "newBuild2");
    const int pos1 = HVRDictReader::getInt(dict, "pos1");
    const int pos2 = HVRDictReader::getInt(dict, "pos2");
    if (!getPositionNode(pos1) || !getPositionNode(pos2) || pos1 == pos2) {
        logMessage("HVRBuildingScene: a move between positions %d and %d the city cannot make", pos1, pos2);
        return;
    }
    if (old1 > 0) m_buildings.erase(old1);
    if (old2 > 0) m_buildings.erase(old2);
    dropNodeAt(pos1);
    dropNodeAt(pos2);
    HVRBuilding::setCityMode(1);
    auto place = [this](int key, int position) {
        // A key counts as a building only if its last three digits match the target: 423000012 on
        // position 12 does, while 0 or a mismatch gives the node of a free position.
        const bool building = key > 0 && key % 1000 == position;
        HVRBuilding* node = HVRBuilding::create(building ? key : position, m_namePlateLayer.get(), m_badgeBatch.get());
        Node* holder = getPositionNode(position);
        if (building)
            getPositionBatch(position)->setPosition(Vec2::ZERO);
        else
            holder->setLocalZOrder(holder->getLocalZOrder());
        placeNode(node, position);
        if (building && node) node->onChangeEnd();
    };
    place(new1, pos2);
    place(new2, pos1);
}

// Tries the argument as a building type first and as a position second. The camera lock is touched
// only once a building or a free position is found, so a failed look-up leaves it alone.
Node* HVRBuildingScene::getBuildById(int typeOrPosition, bool lockCamera) {
    if (m_buildings.empty()) return nullptr;
    const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(typeOrPosition, 999);
    if (HVRBuilding* node = getBuildingNode(key)) {
        setUnMoveScence(lockCamera);
        return typeOrPosition == 415000 && node->getMainSprite() ? static_cast<Node*>(node->getMainSprite()) : node;
    }
    if (typeOrPosition < 0 || typeOrPosition >= kPositions) return nullptr;
    for (const auto& [buildingKey, record] : HVRGlobalData::shared()->buildings)
        if (record.pos == typeOrPosition) return nullptr;
    HVRBuilding* empty = getBuildingNodeAt(typeOrPosition);
    if (!empty || !empty->isFreePosition()) return nullptr;
    setUnMoveScence(lockCamera);
    return empty->getTileSprite();
}

void HVRBuildingScene::showTmpBuild(int position, int type) {
    // Remembered for onRemoveTmpBuild, which is called without a position.
    m_tmpBuildPosition = position;
    if (HVRBuilding* node = getBuildingNodeAt(position)) node->showTmpBuild(type);
}

void HVRBuildingScene::hideTmpBuild(int position) {
    if (HVRBuilding* node = getBuildingNodeAt(position)) node->hideTmpBuild();
}

void HVRBuildingScene::onRemoveTmpBuild(Ref*) { hideTmpBuild(m_tmpBuildPosition); }

void HVRBuildingScene::remakeWallNode() {
    Node* anchor = getPositionNode(1);
    if (!anchor) return;
    if (m_wallNode) {
        m_wallNode->removeFromParent();
        m_wallNode->onBuildDelete();
        m_wallNode = nullptr;
    }
    HVRBuilding::setCityMode(m_sceneId == kVisitMode ? kVisitMode : 1);
    HVRWall* wall = HVRWall::create();
    if (!wall) return;
    m_wallNode = wall;
    wall->setNamePos(static_cast<int>(anchor->getPositionX()), static_cast<int>(anchor->getPositionY()),
                     m_particleLayer.get(), getPositionBatch(1), m_tileBatch.get(), 0);
    anchor->addChild(wall, 0, kWallTag);
}

void HVRBuildingScene::checkTileGlow(Ref*) {
    // A visited city shows no glow of the player's own quests.
    if (m_sceneId == kVisitMode || !m_glowNode) return;
    if (Node* symbol = getLayoutMember("m_questSymbol")) symbol->removeAllChildren();
    hideParticle();
    HVRQuestInfo* quest = HVRTaskController::getInstance()->getRecommendQuest(false);
    const int type = quest ? glowTypeOfQuest(quest->itemId) : 0;
    if (type == 0) {
        m_glowNode->removeAllChildren();
        return;
    }
    const int key = HVRBuildingController::getInstance()->getMaxLvBuildByType(type, 999);
    // Type 0 keeps findCanBuildTile from returning a key, so the result can be used as a position;
    // -1 and 0 both end the method below.
    const int position = key > 0 ? key % 1000 : findCanBuildTile(quest->go, 0);
    Node* positionNode = getPositionNode(position);
    if (position <= 0 || !positionNode) return;
    m_glowNode->removeAllChildren();
    m_glowNode->setPosition(positionNode->getPosition() + kGlowOffset);
}
