#include "scene/building/HVRBuildingScene.h"

#include <cstdlib>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRUpdateManager.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRBuilding.h"

using namespace engine;

namespace {

constexpr const char* kPassKey = "HVRBuildingScene::onEnterFrame";
constexpr int kWatchTowerType = 417000;
constexpr int kMainType = 400000;
constexpr int kVisitMode = 10;

// The number after a prefix, or -1 when the rest is not a plain decimal number.
int numberAfter(const std::string& name, size_t prefixLength) {
    if (name.size() <= prefixLength || name.size() > prefixLength + 6) return -1;
    int value = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

}  // namespace

HVRBuildingScene* HVRBuildingScene::create(int sceneId) {
    auto* scene = new HVRBuildingScene();
    return autoreleasedOrNull(scene, scene->initScene(sceneId));
}

HVRBuildingScene::~HVRBuildingScene() = default;

Layer* HVRBuildingScene::addMapLayer(int z) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(kMapWidth, kMapHeight));
    m_mapLayer->addChild(layer, z);
    return layer;
}

SpriteBatchNode* HVRBuildingScene::addBatch(const char* frame, int z, Node* parent) {
    SpriteFrame* loaded = HVRLoadSprite::loadResource(frame);
    SpriteBatchNode* batch = SpriteBatchNode::create(loaded ? loaded->getTextureName() : std::string(frame), 29);
    (parent ? parent : m_mapLayer.get())->addChild(batch, z);
    return batch;
}

bool HVRBuildingScene::initScene(int sceneId) {
    if (!init()) return false;
    m_sceneId = sceneId;
    m_exiting = false;
    m_buildingSelected = false;

    m_mapLayer = Layer::create();
    m_mapLayer->setContentSize(Size(kMapWidth, kMapHeight));
    addChild(m_mapLayer.get());
    addMapLayer(101);
    addMapLayer(2001);
    m_namePlateLayer = addMapLayer(2004);
    m_topLayer = addMapLayer(2008);
    m_particleLayer = addMapLayer(1505);
    m_ringLayer = addMapLayer(2018);

    if (Node* layout = CCBLoadFile(kLayout, nullptr, this)) {
        m_mapLayer->addChild(layout, 90);
    } else {
        logMessage("HVRBuildingScene: the city layout %s is missing; the city opens without positions", kLayout);
    }
    // Bound nodes take their order of arrival as z order, so later additions keep the layout's order.
    for (size_t i = 0; i < m_arrivalOrdered.size(); ++i) m_arrivalOrdered[i]->setLocalZOrder(static_cast<int>(i));

    addBatch("build_lock.png", 102);
    m_glowNode = Node::create();
    m_mapLayer->addChild(m_glowNode.get(), 1180);
    m_effectBatch = addBatch("build_tile_1.png", 1505);
    m_lockBatch = addBatch("build_lock.png", 2002);
    m_badgeBatch = addBatch("build_tile_1.png", 2004);
    for (int queue = 0; queue < 4; ++queue) {
        m_siteBatches.push_back(addBatch("build_tile_1.png", 1503));
        m_siteBatches.push_back(addBatch("build_tile_1.png", 201));
    }
    m_mapLayer->addChild(Layer::create(), 2999);
    m_mapLayer->addChild(Layer::create(), 3000);
    setUpCamera();
    return true;
}

bool HVRBuildingScene::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    if (target != this) return false;
    if (name.compare(0, 6, "m_node") == 0) {
        const int position = numberAfter(name, 6);
        if (position < 0 || position >= kPositions) {
            logMessage("HVRBuildingScene: layout member %s names no position", name.c_str());
            return true;
        }
        m_positionNodes[position] = node;
        if (node) m_arrivalOrdered.push_back(node);
        return true;
    }
    if (name.compare(0, 13, "m_bigTileNode") == 0) {
        const int area = numberAfter(name, 13);
        if (area >= 0 && node) {
            m_areaNodes[area] = node;
            m_arrivalOrdered.push_back(node);
        }
        return true;
    }
    if (name.compare(0, 7, "buildLv") == 0) {
        const int position = numberAfter(name, 7);
        if (position >= 0 && position < kPositions) m_badgeAnchors[position] = node;
        return true;
    }
    auto required = [&](HVRSafeObject<Node>& member) {
        member = node;
        if (!node) logMessage("HVRBuildingScene: required layout member %s is null", name.c_str());
        return true;
    };
    if (assignPlacementMember(name, node)) return true;
    if (name == "m_failEffectNode") return required(m_failEffectNode);
    if (name == "m_lingzhuNode") return required(m_lingzhuNode);
    if (name == "m_questNPC") return required(m_questNPC);
    if (name == "mainship") return required(m_mainship);
    if (name == "m_award_node") return required(m_awardNode);
    if (name == "m_mcNode1" || name == "m_mcNode2" || name == "m_mcNode5" || name == "m_hdNode" ||
        name == "m_feiting" || name == "m_goldMineNode") {
        if (node) m_arrivalOrdered.push_back(node);
        return true;
    }
    if (assignPassMember(name, node)) return true;
    return false;
}

void HVRBuildingScene::onEnter() {
    logMessage("HVRBuildingScene::onEnter start");
    HVRAniLayer::onEnter();
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kPassKey);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRBuildingScene::onOpenNewBuild, notice::kFunBuildOpen);
    centre->addObserver(this, &HVRBuildingScene::onBuildingSelected, notice::kBuildingSelected);
    centre->addObserver(this, &HVRBuildingScene::onBuildingUnselected, notice::kBuildingUnselected);
    centre->addObserver(this, &HVRBuildingScene::onFinishMoveBuild, notice::kFinishMoveBuild);
    centre->addObserver(this, &HVRBuildingScene::onRemoveTmpBuild, notice::kRemoveTmpBuild);
    centre->addObserver(this, &HVRBuildingScene::onSaveCurPos, notice::kMainSceneSavePos);
    centre->addObserver(this, &HVRBuildingScene::onGoBackOldPos, notice::kMainSceneGoBack);
    centre->addObserver(this, &HVRBuildingScene::moveMapToPosition, notice::kMoveToPosition);
    centre->addObserver(this, &HVRBuildingScene::guideEnd, notice::kGuideEnd);
    centre->addObserver(this, &HVRBuildingScene::checkTileGlow, notice::kQuestStateUpdate);

    // A sheet that cannot be read never calls back: the city still opens, with fallback pictures.
    const std::string sheet = FileUtils::getInstance()->fullPathForFilename("Imperial/Imperial_10.plist");
    if (!FileUtils::getInstance()->isFileExist(sheet)) {
        logMessage("HVRBuildingScene: the building sheet Imperial/Imperial_10.plist is missing");
        scheduleOnce([this](float) { buildingCallBack(nullptr); }, 0, "HVRBuildingScene::buildingCallBack");
    } else {
        HVRSafeObject<HVRBuildingScene> self = this;
        HVRLoadSprite::doLoadResourceAsync(HVRLoadSprite::kImperialFormat,
                                           CallFuncO::create([self](Ref* texture) { self->buildingCallBack(texture); },
                                                             nullptr),
                                           10);
    }
    logMessage("HVRBuildingScene::onEnter end");
}

void HVRBuildingScene::makePositionBatches() {
    m_tileBatch = addBatch("build_tile_1.png", 199);
    if (Texture2D* texture = m_tileBatch->getTexture()) texture->setAntiAliasTexParameters();
    m_positionBatches[0] = addBatch("pic400000_2.png", 202);
    const int barracksZ[] = {890, 870, 880, 900};
    for (int position = 6; position <= 9; ++position)
        m_positionBatches[position] = addBatch("pic423000_2.png", barracksZ[position - 6]);
    SpriteBatchNode* walls = addBatch("pic419000_2.png", 1499);
    for (int position = 1; position <= 3; ++position) m_positionBatches[position] = walls;
    SpriteBatchNode* fields = addBatch("pic412000_2.png", 1502);
    for (int position = 17; position <= 36; ++position) m_positionBatches[position] = fields;
    const std::pair<int, int> inner[] = {{4, 1500}, {5, 320}, {10, 1000}, {11, 800}, {12, 250}, {13, 400},
                                         {14, 300}, {15, 500}, {16, 310}, {37, 1000}, {38, 1000}, {39, 1000},
                                         {40, 1000}, {41, 1000}};
    for (const auto& [position, z] : inner) m_positionBatches[position] = addBatch("pic401000_2.png", z);
}

void HVRBuildingScene::buildingCallBack(Ref*) {
    if (m_exiting || !HVRGlobalData::shared()->initDone || m_buildingsReady) return;
    logMessage("HVRBuildingScene buildingCallBack");
    makePositionBatches();
    onUpdateInfo();
    // The start view: the ship while the new-player tutorial runs, else the lord's hall square.
    if (m_lingzhuNode) m_lastTargetPoint = m_lingzhuNode->getPosition();
    if (HVRGuideController::getInstance()->isInNewGuide() && m_mainship) {
        onMoveToPos(m_mainship->getPositionX(), m_mainship->getPositionY(), 2, 0, 0.4f, false, false);
    } else if (m_lingzhuNode) {
        onMoveToPos(m_lingzhuNode->getPositionX(), m_lingzhuNode->getPositionY(), 2, 0, 0.55f, false, false);
    }
    m_buildingsReady = true;
    onEnterFrame(0);
}

Node* HVRBuildingScene::getPositionNode(int position) const {
    return position >= 0 && position < kPositions ? m_positionNodes[position].get() : nullptr;
}

SpriteBatchNode* HVRBuildingScene::getPositionBatch(int position) const {
    auto it = m_positionBatches.find(position);
    return it != m_positionBatches.end() ? it->second.get() : m_tileBatch.get();
}

SpriteBatchNode* HVRBuildingScene::getSiteBatch(int queueId, bool front) const {
    const int pair = queueId - 1101;
    if (pair < 0 || pair > 3 || m_siteBatches.size() < 8) return nullptr;
    return m_siteBatches[pair * 2 + (front ? 0 : 1)].get();
}

HVRBuilding* HVRBuildingScene::getBuildingNodeAt(int position) const {
    Node* holder = getPositionNode(position);
    return holder ? dynamic_cast<HVRBuilding*>(holder->getChildByTag(position)) : nullptr;
}

HVRBuilding* HVRBuildingScene::getBuildingNode(int key) const {
    auto it = m_buildings.find(key);
    return it == m_buildings.end() ? nullptr : it->second;
}

void HVRBuildingScene::placeNode(HVRBuilding* node, int position) {
    Node* holder = getPositionNode(position);
    if (!holder || !node) return;
    if (!node->getParent()) holder->addChild(node, 0, position);
    node->setTag(position);
    holder->setContentSize(Size(static_cast<float>(node->getWidth()), static_cast<float>(node->getHeight())));
    const int z = holder->getLocalZOrder();
    SpriteBatchNode* batch = getPositionBatch(position);
    const int x = static_cast<int>(holder->getPositionX());
    const int y = static_cast<int>(holder->getPositionY());
    if (node->isFreePosition()) {
        node->setTileBatch(x, y, batch, m_tileBatch.get(), z);
    } else {
        node->setNamePos(x, y, m_badgeAnchors[position].get(), m_particleLayer.get(), m_topLayer.get(),
                         m_lockBatch.get(), batch, m_tileBatch.get(), z, nullptr, m_effectBatch.get());
        m_buildings[node->getBuildKey()] = node;
    }
    node->setTouchPriority(1000 - z);
}

void HVRBuildingScene::onUpdateInfo() {
    HVRBuilding::setCityMode(m_sceneId == kVisitMode ? kVisitMode : 1);
    auto& own = HVRGlobalData::shared()->buildings;
    auto& visited = const_cast<std::map<int, HVRFunBuildInfo>&>(HVRBuildingController::getInstance()->getVisitedCity());
    auto& table = m_sceneId == kVisitMode ? visited : own;
    for (auto& [key, record] : table) {
        if (key <= 0 || record.state == FUN_BUILD_EMPTY) continue;
        if (record.pos < 0 || record.pos >= kPositions) {
            logMessage("HVRBuildingScene: building %d stands on position %d, which the city does not have", key,
                       record.pos);
            continue;
        }
        if (!getPositionNode(record.pos) || getBuildingNodeAt(record.pos)) continue;
        if (record.level == 0) record.level = 1;
        placeNode(HVRBuilding::create(key, m_namePlateLayer.get(), m_badgeBatch.get()), record.pos);
    }
    for (int position = 0; position < kPositions; ++position) {
        Node* holder = getPositionNode(position);
        if (!holder || !holder->getChildren().empty()) continue;
        placeNode(HVRBuilding::create(position, m_namePlateLayer.get(), m_badgeBatch.get()), position);
    }
}

void HVRBuildingScene::dropNodeAt(int position) {
    if (HVRBuilding* node = getBuildingNodeAt(position)) {
        forgetNode(node);
        node->onBuildDelete();
        node->removeFromParentAndCleanup(true);
    }
}

HVRBuilding* HVRBuildingScene::getWatchTowerNode() const {
    const auto& city = HVRGlobalData::shared()->buildings;
    for (int p = 0; p <= 16; ++p) {
        HVRBuilding* node = getBuildingNodeAt(p);
        if (!node || node->isFreePosition()) continue;
        auto it = city.find(node->getBuildKey());
        if (it != city.end() && it->second.itemId == kWatchTowerType) return node;
    }
    return nullptr;
}

void HVRBuildingScene::hideBuildName() {
    for (int p = 0; p < kPositions; ++p)
        if (HVRBuilding* node = getBuildingNodeAt(p)) node->hideName();
}

void HVRBuildingScene::onOpenNewBuild(Ref*) {
    // Locks open with their lock feature; the nodes are remade with the new main level.
}

void HVRBuildingScene::onExit() {
    m_exiting = true;
    HVRBuildingController* city = HVRBuildingController::getInstance();
    city->savedZoom = m_mapLayer->getScale();
    city->savedX = static_cast<int>(m_mapLayer->getPositionX());
    city->savedY = static_cast<int>(m_mapLayer->getPositionY());
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kFunBuildOpen);
    centre->removeObserver(this, notice::kBuildingSelected);
    centre->removeObserver(this, notice::kBuildingUnselected);
    centre->removeObserver(this, notice::kFinishMoveBuild);
    centre->removeObserver(this, notice::kRemoveTmpBuild);
    centre->removeObserver(this, notice::kMainSceneSavePos);
    centre->removeObserver(this, notice::kMainSceneGoBack);
    centre->removeObserver(this, notice::kMoveToPosition);
    centre->removeObserver(this, notice::kGuideEnd);
    centre->removeObserver(this, notice::kQuestStateUpdate);
    for (int position = kPositions - 1; position >= 0; --position) {
        if (!m_positionNodes[position]) continue;
        if (HVRBuilding* node = getBuildingNodeAt(position)) node->onBuildDelete();
        m_positionNodes[position]->removeAllChildren();
    }
    m_buildings.clear();
    for (auto* layer : {m_namePlateLayer.get(), m_topLayer.get(), m_particleLayer.get()}) layer->removeAllChildren();
    for (auto* batch : {m_badgeBatch.get(), m_tileBatch.get(), m_lockBatch.get(), m_effectBatch.get()})
        if (batch) batch->removeAllChildren();
    for (auto& [position, batch] : m_positionBatches) batch->removeAllChildren();
    m_positionBatches.clear();
    m_buildingsReady = false;
    HVRAniLayer::onExit();
}

void HVRBuildingScene::onFlyOutPut(int buildingKey, int amount, int type) {
    m_flyOuts.push_back(FlyOut{buildingKey, amount, type});
}

void HVRBuildingScene::onFlyOutPutZombie(Node* node, int itemId, int amount, int type) {
    m_itemFlyOuts.push_back(ItemFlyOut{node, itemId, amount, type});
}

void HVRBuildingScene::downloadXML(float) {
    HVRGlobalData::shared()->xmlDownloaded = true;
    HVRUpdateManager* manager = new HVRUpdateManager();
    HVRGameController::getInstance()->setUpdateManager(manager);
    manager->update();
}
