/*
 * Builds the city scene, fills it with buildings and takes it down again. initScene makes the map
 * layer with its sub-layers and loads the layouts, whose named nodes arrive through
 * onAssignCCBMemberVariable and are kept by position, area or name. onEnter registers the
 * observers and asks for two picture sheets; the answer to the first runs buildingCallBack, which
 * makes the batches, puts building nodes on the positions and starts the tutorial, and the second
 * runs wallCallBack. onExit saves the camera, tells the building nodes to clean up, and then
 * empties the batches and layers they used.
 */
#include "scene/building/HVRBuildingScene.h"

#include <chrono>
#include <cstdlib>
#include <set>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRUpdateManager.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRHostNotifications.h"
#include "controller/HVRActivityController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRFoodShopController.h"
#include "controller/HVRGoldMineController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "scene/building/HVRActBuilding.h"
#include "scene/building/HVRActBuildingBtnMenu.h"
#include "scene/building/HVRBuilding.h"
#include "scene/building/HVRBuildingBtnMenu.h"
#include "scene/building/HVRRescueHelicopterBtnMenu.h"
#include "scene/building/HVRTalkTip.h"
#include "scene/building/HVRWall.h"
#include "view/world/HVRCityCrashView.h"
#include "scene/world/HVRWorldController.h"
#include "view/HVRGameUI.h"
#include "platform/FileWatch.h"

using namespace engine;

namespace {

constexpr const char* kPassKey = "HVRBuildingScene::onEnterFrame";
constexpr int kWatchTowerType = 417000;
// The scene id of a visited city: onUpdateInfo then reads the visited city's records instead of
// the player's own.
constexpr int kVisitMode = 10;

// The number after a prefix, or -1 when the rest is not a plain decimal number.
int numberAfter(const std::string& name, size_t prefixLength) {
    // At most six digits are accepted, so the value stays below one million and cannot overflow.
    // "m_node12" with prefix length 6 gives 1, then 1 * 10 + 2 = 12; a bare "m_node" gives -1.
    if (name.size() <= prefixLength || name.size() > prefixLength + 6) return -1;
    int value = 0;
    for (size_t i = prefixLength; i < name.size(); ++i) {
        if (name[i] < '0' || name[i] > '9') return -1;
        value = value * 10 + (name[i] - '0');
    }
    return value;
}

// The layout members every city layout is expected to have (besides "m_node%d", "buildLv%d",
// "m_bigTileNode%d", "m_animalNode" and "m_sprColo..."): a missing one is logged and left null.
const std::vector<std::string>& requiredMembers() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list = {"m_mcNode1", "m_mcNode2", "m_kugongMcNode", "m_mcNode4", "m_mcNode5",
                                         "m_desNode1", "m_desNode2", "m_kugong", "m_effectWater"};
        // Both ends are included: "m_water_%d" with 0 and 15 adds sixteen names, m_water_0 to
        // m_water_15.
        auto numbered = [&list](const char* format, int first, int last) {
            for (int i = first; i <= last; ++i) {
                char name[64];
                std::snprintf(name, sizeof name, format, i);
                list.emplace_back(name);
            }
        };
        numbered("m_water_%d", 0, 15);
        for (const char* name : {"m_water0", "m_water1", "m_water2", "m_shaderWater", "m_waterfall", "m_waterfall2"})
            list.emplace_back(name);
        numbered("sea%d", 1, 9);
        numbered("wave%d", 1, 14);
        for (const char* name : {"m_fountainNode", "m_FountainTouchNode", "m_uiFireNode", "m_minerFireNode",
                                 "m_goldMinerEffectNode", "m_zcFire", "m_torchNode"})
            list.emplace_back(name);
        numbered("m_torchNode%d", 1, 8);
        numbered("m_particle_wu%d", 1, 13);
        for (const char* name :
             {"m_particle_yan1", "m_flagNode", "m_paotai1", "m_paotai2", "m_hdNode", "m_feiting", "m_goldMineNode",
              "m_goldBoxNode", "m_willOpenNode", "m_shipNode", "m_merchanteNode", "m_cargoNode", "m_lotteryNode",
              "m_failEffectNode", "m_questNPC", "m_questSymbol", "m_lingzhuNode", "m_showResNode", "m_showSolderNode",
              "m_solderTouchNode", "m_solderTouchNode1", "m_solderTouchNode2", "m_award_node", "m_award_label",
              "m_qiandao_text", "m_robotNode", "m_testNode", "m_sprMapup", "m_sprMapup2", "m_guide_end_node",
              "mainship", "m_boomNode", "m_fieldExplorerNode"})
            list.emplace_back(name);
        numbered("baseExplore%d", 1, 2);
        numbered("field%d", 1, 4);
        numbered("baseLv%d", 1, 3);
        numbered("soldierStart%d", 1, 4);
        numbered("soldierEnd%d", 1, 4);
        // Four rows of ten, each with its "_wave" partner, make 80 names, from soldier1_1 to
        // soldier4_10_wave.
        for (int row = 1; row <= 4; ++row) {
            for (int i = 1; i <= 10; ++i) {
                list.push_back("soldier" + std::to_string(row) + "_" + std::to_string(i));
                list.push_back("soldier" + std::to_string(row) + "_" + std::to_string(i) + "_wave");
            }
        }
        numbered("hero%d", 1, 4);
        numbered("hero%d_wave", 1, 4);
        numbered("m_feijiParticle%d", 1, 6);
        return list;
    }();
    return names;
}

// Searches a sorted copy of the list, made once, because this is asked for the names the layouts
// bind. The list itself keeps its order for the log of missing members.
bool isRequiredMember(const std::string& name) {
    static const std::set<std::string> names(requiredMembers().begin(), requiredMembers().end());
    return names.count(name) > 0;
}

// The members that take their order of arrival as z order besides the positions and areas.
bool takesArrivalOrder(const std::string& name) {
    return name == "m_mcNode1" || name == "m_mcNode2" || name == "m_mcNode5" || name == "m_hdNode" ||
           name == "m_feiting" || name == "m_goldMineNode";
}

constexpr const char* kDownloadKey = "HVRBuildingScene::downloadXML";
constexpr const char* kStartGuideKey = "HVRBuildingScene::startGuide";

}  // namespace

HVRBuildingScene* HVRBuildingScene::create(int sceneId) {
    auto* scene = new HVRBuildingScene();
    return autoreleasedOrNull(scene, scene->initScene(sceneId));
}

// onExit detaches too; doing it here as well covers a scene that is destroyed without having left
// the stage.
HVRBuildingScene::~HVRBuildingScene() { detach(this); }

// The new layer is as large as the map and a child of m_mapLayer, so it moves and scales with the
// camera.
Layer* HVRBuildingScene::addMapLayer(int z) {
    Layer* layer = Layer::create();
    layer->setContentSize(Size(kMapWidth, kMapHeight));
    m_mapLayer->addChild(layer, z);
    return layer;
}

// A batch draws from a single texture, so the frame serves just to find the texture's name. If the
// frame is not loaded, its own name is tried as the texture. A null parent means the map layer.
SpriteBatchNode* HVRBuildingScene::addBatch(const char* frame, int z, Node* parent) {
    SpriteFrame* loaded = HVRLoadSprite::loadResource(frame);
    SpriteBatchNode* batch = SpriteBatchNode::create(loaded ? loaded->getTextureName() : std::string(frame), 29);
    (parent ? parent : m_mapLayer.get())->addChild(batch, z);
    return batch;
}

bool HVRBuildingScene::initScene(int sceneId) {
    if (!init()) return false;
    m_sceneId = sceneId;
    HVRGameController::getInstance()->setLoadingLog("HVRBuildingScene", "init");
    m_exiting = false;
    m_buildingSelected = false;
    m_rescueHelicopter = nullptr;

    // addMapLayer and addBatch add to m_mapLayer, so it must exist before the first of them runs.
    // The z orders decide what covers what, not the order of these calls: the rings at 2018 lie
    // over the top layer at 2008, and that over the name plates at 2004.
    m_mapLayer = Layer::create();
    m_mapLayer->setContentSize(Size(kMapWidth, kMapHeight));
    addMapLayer(101);
    addMapLayer(2001);
    m_namePlateLayer = addMapLayer(2004);
    m_topLayer = addMapLayer(2008);
    m_particleLayer = addMapLayer(1505);
    m_ringLayer = addMapLayer(2018);
    m_buildingBtnMenu = HVRBuildingBtnMenu::create();
    m_actBuildingBtnMenu = HVRActBuildingBtnMenu::create();
    m_helicopterBtnMenu = HVRRescueHelicopterBtnMenu::create();
    for (Node* ring : {static_cast<Node*>(m_buildingBtnMenu.get()), static_cast<Node*>(m_actBuildingBtnMenu.get()),
                       static_cast<Node*>(m_helicopterBtnMenu.get())}) {
        ring->setVisible(false);
        m_ringLayer->addChild(ring);
    }
    addChild(m_mapLayer.get());
    // Loading the layouts fills the member tables. Before this call getLayoutMember would give
    // null for the torch, the heroes and the two base nodes used further down.
    initStructure();

    addBatch("build_lock.png", 102);
    m_glowNode = Node::create();
    m_mapLayer->addChild(m_glowNode.get(), 1180);
    m_effectBatch = addBatch("build_tile_1.png", 1505);
    m_lockBatch = addBatch("build_lock.png", 2002);
    m_badgeBatch = addBatch("build_tile_1.png", 2004);
    // Two batches for each of four queues, the front one at z 1503 and then the back one at 201.
    // getSiteBatch counts on this order: a queue's front batch is at index queue * 2, its back
    // batch one further.
    for (int queue = 0; queue < 4; ++queue) {
        m_siteBatches.push_back(addBatch("build_tile_1.png", 1503));
        m_siteBatches.push_back(addBatch("build_tile_1.png", 201));
    }
    if (Node* torch = getLayoutMember("m_torchNode")) {
        addBatch("Brasier.png", 1072, torch);
        torch->setLocalZOrder(2);
    }
    m_mapLayer->addChild(Layer::create(), 2010);
    m_mapLayer->addChild(Layer::create(), 2999);
    m_mapLayer->addChild(Layer::create(), 3000);
    m_walkerOffsets[0] = {{20, 20}, {20, -20}, {-20, -20}, {-20, 0}, {-20, 30}, {-30, -40}, {-50, -30}, {-70, 10}};
    m_walkerOffsets[1] = {{20, -100}, {20, -120}, {-20, -120}, {-20, -100},
                          {-20, -70}, {-30, -140}, {-50, -130}, {-70, -90}};

    // The tutorial arrow; a plain node stands in when its skeleton files are missing.
    Node* arrow = SkeletonAnimation::createWithFile("Spine/Guide/skeleton.json", "Common/Common_20.atlas", 1.0f);
    if (auto* skeleton = dynamic_cast<SkeletonAnimation*>(arrow)) {
        skeleton->setAnimation(0, "animation", true);
    } else {
        arrow = Node::create();
    }
    arrow->setRotation(-90);
    arrow->setAnchorPoint(Vec2(0, 0.5f));
    arrow->setVisible(false);
    m_guideArrow = arrow;
    m_mapLayer->addChild(arrow, 2020);
    setUpCamera();

    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
    // The clock's milliseconds spread the start value over 60 to 119: a remainder of 40 gives 100.
    m_ambienceCounter = 60 + static_cast<int>(now % 60);
    // The flag lives in the global data, so one download serves later city scenes too. If this
    // scene leaves within the three seconds, onExit cancels the callback, the flag stays false and
    // the next scene schedules it again.
    if (!HVRGlobalData::shared()->xmlDownloaded) scheduleOnce([this](float dt) { downloadXML(dt); }, 3.0f, kDownloadKey);
    // A negative x in the player's own city point is the sign on which the crash view is shown.
    if (HVRWorldController::getInstance()->getOwnCityPoint().x < 0) {
        m_crashView = HVRCityCrashView::showOnce();
    }
    makeHeroes();
    if (Node* base = getLayoutMember("baseLv2")) CCBLoadFile("building_xiaoche1", base, nullptr);
    if (Node* base = getLayoutMember("baseLv3")) CCBLoadFile("building_xiaoche2", base, nullptr);
    m_buildingSelected = false;
    // This is also an observer's handler, which is why it takes a Ref; null stands for a call
    // without a notice.
    startTimerCompForPla(nullptr);
    return true;
}

// The sun, the ambience layer, the flight layout, the city layout with its members, the explore
// fields and the map overlays.
void HVRBuildingScene::initStructure() {
    const Size window = Director::getInstance()->getWinSize();
    m_sunNode = Node::create();
    // The sun hangs on the scene and not on the map layer, so it keeps its place when the map
    // moves. In a window of 1000 by 600 it sits at 1050, 550, just outside the right edge.
    m_sunNode->setPosition(Vec2(window.width + 50, window.height - 50));
    addChild(m_sunNode.get());
    m_mapLayer->addChild(Layer::create(), 91);
    // This layout passes the scene as owner too and is loaded before the city layout, so its
    // members are bound first and can be looked up right after.
    if (Node* flight = CCBLoadFile("Building_feiji", nullptr, this)) m_mapLayer->addChild(flight, 2100);
    for (int i = 1; i <= 6; ++i)
        if (auto* particle = dynamic_cast<ParticleSystem*>(getLayoutMember("m_feijiParticle" + std::to_string(i))))
            particle->setPositionType(ParticleSystem::PositionType::RELATIVE);
    m_mapLayer->addChild(Node::create(), 2100);
    Node* landing = Node::create();
    landing->setPosition(Vec2(4439, 2041));
    m_mapLayer->addChild(landing, 2100);

    if (Node* layout = CCBLoadFile(kLayout, nullptr, this)) {
        m_mapLayer->addChild(layout, 90);
    } else {
        // A missing layout does not stop the scene. The member tables stay without the city's
        // nodes, and the code below tests each node before using it.
        logMessage("HVRBuildingScene: the city layout %s is missing; the city opens without positions", kLayout);
    }
    checkRequiredMembers();

    if (Node* fields = getLayoutMember("m_fieldExplorerNode")) {
        const struct {
            const char* picture;
            Vec2 position;
            int tag;
        } explore[] = {{"Images/fieldExplore2.png", {781, 2973}, 9995},
                       {"Images/fieldExplore1.png", {1386, 3025}, 9994},
                       {"Images/fieldExplore3.png", {625, 2807}, 9993}};
        for (const auto& field : explore) {
            Sprite* sprite = Sprite::create(field.picture);
            // An empty sprite replaces a missing picture, so that getExploreField still finds a
            // node under the tag.
            if (!sprite) sprite = Sprite::create();
            sprite->setPosition(field.position);
            sprite->setVisible(false);
            fields->addChild(sprite, 0, field.tag);
        }
    }
    for (const char* overlay : {"m_sprMapup", "m_sprMapup2"}) {
        if (Node* node = getLayoutMember(overlay)) {
            // The extra reference keeps the node alive while it has no parent, and passing false
            // leaves its running actions in place. Moving it to the map layer at 1501 frees it
            // from the z order of the layout, which lies at 90.
            HVRSafeObject<Node> kept = node;
            node->removeFromParentAndCleanup(false);
            m_mapLayer->addChild(node, 1501);
        }
    }
    // Bound nodes take their order of arrival as z order, so later additions keep the layout's order.
    for (size_t i = 0; i < m_arrivalOrdered.size(); ++i) m_arrivalOrdered[i]->setLocalZOrder(static_cast<int>(i));
}

// Every required member the layouts lacked, logged once each; the city opens without them.
void HVRBuildingScene::checkRequiredMembers() {
    m_missingMembers.clear();
    for (const std::string& name : requiredMembers()) {
        // A name bound to a null node counts as missing as well, since getLayoutMember gives null
        // for it just as for a name that no layout used.
        if (getLayoutMember(name)) continue;
        m_missingMembers.push_back(name);
        logMessage("HVRBuildingScene: required layout member %s is missing", name.c_str());
    }
    // The badge anchors are kept by position and not in m_members, so the loop above cannot find
    // them and they need their own check.
    for (int position = 0; position < kPositions; ++position) {
        if (m_badgeAnchors[position]) continue;
        m_missingMembers.push_back("buildLv" + std::to_string(position));
        logMessage("HVRBuildingScene: required layout member buildLv%d is missing", position);
    }
}

// The heroes at rest in the harbour bob on their waves, one sprite for each hero with status 2,
// four at most, none while the tutorial is needed.
void HVRBuildingScene::makeHeroes() {
    // All eight nodes are hidden first, so that the slots left over stay hidden when the tutorial
    // is needed or fewer than four heroes qualify.
    for (int i = 1; i <= 4; ++i) {
        for (const std::string& name : {"hero" + std::to_string(i), "hero" + std::to_string(i) + "_wave"})
            if (Node* node = getLayoutMember(name)) node->setVisible(false);
    }
    if (HVRGuideController::getInstance()->needGuide()) return;
    std::vector<SpriteFrame*> waveFrames;
    for (int frame = 0; frame < 8; ++frame) {
        char name[32];
        std::snprintf(name, sizeof name, "shuiliu_%d.png", frame);
        // A frame that is not in the cache is skipped and the animation runs with the rest. With
        // none at all the wave is shown but stands still.
        if (SpriteFrame* found = SpriteFrameCache::getInstance()->getSpriteFrameByName(name)) waveFrames.push_back(found);
    }
    int shown = 0;
    for (auto& [id, hero] : HVRGlobalData::shared()->heroes) {
        if (shown >= 4) break;
        if (hero.getHeroStatus() != 2) continue;
        // The slot is the running count, not the hero's id: if the second and fifth heroes in the
        // table have status 2, they take hero1 and hero2. A slot counts as used even if the layout
        // lacks its node.
        ++shown;
        if (Node* sprite = getLayoutMember("hero" + std::to_string(shown))) {
            sprite->setVisible(true);
            // Random height and pace keep the sprites from moving in step. Draws of 3 and 250 give
            // 3 points up and 3 down in 0.75 s each, a round of 1.5 s. Going down by the same
            // amount keeps the sprite from drifting.
            const float n = static_cast<float>(HVRMathUtils::getRandomInt(2, 4));
            const float seconds = 0.5f + static_cast<float>(HVRMathUtils::getRandomInt(0, 500)) / 1000.0f;
            sprite->runAction(RepeatForever::create(Sequence::create(
                {MoveBy::create(seconds, Vec2(0, n)), MoveBy::create(seconds, Vec2(0, -n))})));
        }
        if (Node* wave = getLayoutMember("hero" + std::to_string(shown) + "_wave")) {
            wave->setVisible(true);
            if (!waveFrames.empty())
                wave->runAction(RepeatForever::create(Animate::create(Animation::createWithSpriteFrames(waveFrames, 0.15f))));
        }
    }
}

// Sorts each bound node into its table by the shape of its name: numbered prefixes first, then the
// exact names. True means the name is taken, even if its number is unusable or the node is null.
// False is returned for another target or for a name that belongs to no group.
bool HVRBuildingScene::onAssignCCBMemberVariable(Ref* target, const std::string& name, Node* node) {
    if (target != this) return false;
    if (name.compare(0, 6, "m_node") == 0) {
        const int position = numberAfter(name, 6);
        if (position < 0 || position >= kPositions) {
            logMessage("HVRBuildingScene: layout member %s names no position", name.c_str());
            return true;
        }
        m_positionNodes[position] = node;
        // The index in this list becomes the node's local z order in initStructure, so the fifth
        // node to arrive gets z 4. placeNode later reads that z for the building's pictures and
        // its touch priority.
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
    if (name == "m_animalNode") {
        // Several nodes may carry this one name, so they are collected in a list; m_members would
        // keep just the last of them.
        if (node) m_animalMarkers.push_back(node);
        return true;
    }
    if (name.compare(0, 9, "m_sprColo") == 0) {
        if (auto* sprite = dynamic_cast<Sprite*>(node)) m_colourSprites.push_back(sprite);
        return true;
    }
    if (!isRequiredMember(name)) return false;
    m_members[name] = node;
    // These five are also kept in fields of their own, so that other methods reach them without a
    // search by name.
    if (name == "m_failEffectNode") m_failEffectNode = node;
    if (name == "m_lingzhuNode") m_lingzhuNode = node;
    if (name == "m_questNPC") m_questNPC = node;
    if (name == "mainship") m_mainship = node;
    if (name == "m_award_node") m_awardNode = node;
    if (node && takesArrivalOrder(name)) m_arrivalOrdered.push_back(node);
    return true;
}

Node* HVRBuildingScene::getLayoutMember(const std::string& name) const {
    auto it = m_members.find(name);
    return it == m_members.end() ? nullptr : it->second.get();
}

Node* HVRBuildingScene::getAreaNode(int area) const {
    auto it = m_areaNodes.find(area);
    return it == m_areaNodes.end() ? nullptr : it->second;
}

// The tags are those initStructure gave the three sprites, 9993 to 9995. Another tag, or a layout
// without the field node, gives null.
Sprite* HVRBuildingScene::getExploreField(int tag) const {
    Node* fields = getLayoutMember("m_fieldExplorerNode");
    return fields ? dynamic_cast<Sprite*>(fields->getChildByTag(tag)) : nullptr;
}

Node* HVRBuildingScene::getSOSBtn() const {
    return m_helicopterBtnMenu ? m_helicopterBtnMenu->getSOSBtn() : nullptr;
}

void HVRBuildingScene::addToMovingLayer(Node* node) {
    if (node) m_mapLayer->addChild(node);
}

// onEnter and onExit both walk this table, so a notice added here is registered and removed
// without further changes. The handlers share one signature, which lets other methods call them
// directly with null.
const std::vector<HVRBuildingScene::Observer>& HVRBuildingScene::observers() {
    static const std::vector<Observer> table = {
        {notice::kFunBuildOpen, &HVRBuildingScene::onOpenNewBuild},
        {notice::kMainSceneGoBack, &HVRBuildingScene::onGoBackOldPos},
        {notice::kMainSceneSavePos, &HVRBuildingScene::onSaveCurPos},
        {notice::kMainSceneRemoveTmpBuild, &HVRBuildingScene::onRemoveTmpBuild},
        {notice::kUnlockTile, &HVRBuildingScene::unLockTile},
        {notice::kMoveToPosition, &HVRBuildingScene::moveMapToPosition},
        {notice::kTroopsChange, &HVRBuildingScene::refreshSoldiers},
        {notice::kGuideEnd, &HVRBuildingScene::guideEnd},
        {notice::kQuestStateUpdate, &HVRBuildingScene::checkTileGlow},
        {notice::kSciencePowerAdd, &HVRBuildingScene::onPowerADD},
        {notice::kInitActivityEvent, &HVRBuildingScene::createActiveBd},
        {notice::kTalkOpen, &HVRBuildingScene::onShowTalkView},
        {notice::kChangeSceneAndShowHarvest, &HVRBuildingScene::showHarvestEffect},
        {notice::kFinishMoveBuild, &HVRBuildingScene::onFinishMoveBuild},
        {notice::kNewTimeRwdEnd, &HVRBuildingScene::onFlyCargoOutPut},
        {notice::kShowFireBuild, &HVRBuildingScene::showFireBuild},
        {notice::kUnshowFireBuild, &HVRBuildingScene::showUnFireBuild},
        {notice::kFBLikeResult, &HVRBuildingScene::onFBLikeResult},
        {notice::kLeaderStateChanged, &HVRBuildingScene::updateLeader},
        {notice::kAltarHeroInvokeSuccess, &HVRBuildingScene::altarHeroCome},
        {notice::kNextDayTroopWork, &HVRBuildingScene::onGetNextDayRwd},
        {notice::kBeginTrain, &HVRBuildingScene::beginTrainSoldier},
        {notice::kCancelTrain, &HVRBuildingScene::cancelTrainSoldier},
        {notice::kBuildingSelected, &HVRBuildingScene::getBuildingSelect},
        {notice::kBuildingUnselected, &HVRBuildingScene::getBuildingUnselected},
        {notice::kModifyNationalFlag, &HVRBuildingScene::onNationalFlagModify},
        {notice::kCompTimeForPlayTimerRefresh, &HVRBuildingScene::startTimerCompForPla},
    };
    return table;
}

void HVRBuildingScene::onEnter() {
    logMessage("HVRBuildingScene::onEnter start");
    HVRAniLayer::onEnter();
    attach(this);
    HVRGameUI::getInstance()->onCreateCropSceneUI();
    // The pass runs once a second, not once a frame as its name suggests.
    schedule([this](float dt) { onEnterFrame(dt); }, 1.0f, kPassKey);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const Observer& observer : observers()) centre->addObserver(this, observer.handler, observer.name);

    // A sheet that cannot be read never calls back: the city still opens, with fallback pictures.
    HVRSafeObject<HVRBuildingScene> self = this;
    const struct {
        int index;
        void (HVRBuildingScene::*callback)(Ref*);
        const char* key;
    } sheets[] = {{10, &HVRBuildingScene::buildingCallBack, "HVRBuildingScene::buildingCallBack"},
                  {13, &HVRBuildingScene::wallCallBack, "HVRBuildingScene::wallCallBack"}};
    for (const auto& sheet : sheets) {
        char path[64];
        std::snprintf(path, sizeof path, HVRLoadSprite::kImperialFormat, sheet.index);
        const auto callback = sheet.callback;
        if (!FileUtils::getInstance()->isFileExist(FileUtils::getInstance()->fullPathForFilename(path))) {
            logMessage("HVRBuildingScene: the building sheet %s is missing", path);
            // Scheduled rather than called, so that the rest of onEnter runs first. Capturing this
            // is enough here, because onExit unschedules all callbacks of the scene.
            scheduleOnce([this, callback](float) { (this->*callback)(nullptr); }, 0, sheet.key);
        } else {
            // The load may finish after the scene has left. The captured self keeps the scene
            // alive until then, and both callbacks return at once when m_exiting is set.
            HVRLoadSprite::doLoadResourceAsync(
                HVRLoadSprite::kImperialFormat,
                CallFuncO::create([self, callback](Ref* texture) { (self.get()->*callback)(texture); }, nullptr),
                sheet.index);
        }
    }
    HVRSoundController::sharedSound()->playBGMusic("m_city");
    checkDayTime(true);
    changeDayOrNight(false, false);
    HVRGlobalData* data = HVRGlobalData::shared();
    // Goes out on each entry while the player's level is above levelUpReward: with 4 and level 5
    // it is posted, with 5 and level 5 it is not.
    if (data->levelUpReward < data->playerInfo.level)
        centre->postNotification(notice::kPlayerLevelup);
    scheduleOnce([this](float dt) { scheduleHarvestEffect(dt); }, 0.45f, "HVRBuildingScene::scheduleHarvestEffect");
    onNationalFlagModify(nullptr);
    initArrowOnQuest();
    showWatchTowerCrash();
    // The note of which building carries a guide bubble is cleared before the controller resets
    // its guide, so the new showing does not start with an old id.
    clearCurShowGuideBuildId();
    HVRGuideController::getInstance()->resetBuildingGuideOnEnterBuildingScene();
    centre->postNotification(notice::kRepayInfoInit);
    logMessage("HVRBuildingScene::onEnter end");
}

// Must run before onUpdateInfo, since placeNode hands these batches to the building nodes.
// Positions 1 to 3 share one batch and 17 to 36 another, so each group lies at a single z order;
// the remaining positions get one each.
void HVRBuildingScene::makePositionBatches() {
    m_tileBatch = addBatch("build_tile_1.png", 199);
    if (Texture2D* texture = m_tileBatch->getTexture()) texture->setAntiAliasTexParameters();
    m_positionBatches[0] = addBatch("pic400000_2.png", 202);
    // The z orders do not follow the position numbers: 6 gets 890, 7 gets 870, 8 gets 880 and 9
    // gets 900, so 9 is drawn in front and 7 at the back.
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
    // Nothing is built while the scene is leaving or before the global data is complete, and
    // m_buildingsReady turns a repeated call into nothing.
    if (m_exiting || !HVRGlobalData::shared()->initFinished || m_buildingsReady) return;
    logMessage("HVRBuildingScene buildingCallBack");
    // The layouts and sheets of the city's buildings are looked for as of one moment.
    const FileWatch::Look look;
    HVRGuideController* guide = HVRGuideController::getInstance();
    guide->openSciencePanel();
    makePositionBatches();
    onUpdateInfo();
    // Scene id 1 or a first entry also gets the tile glow, the check for newly opened buildings
    // and the science data; other showings skip them.
    const bool ownOrFirst = m_sceneId == 1 || m_firstEntry;
    if (ownOrFirst) checkTileGlow(nullptr);
    initMc2();
    m_buildingsReady = true;
    // Runs one pass at once instead of waiting for the timer. The flag is set before it, so the
    // pass already finds the buildings marked as ready.
    onEnterFrame(0);
    initBigTile();
    if (ownOrFirst) {
        onOpenNewBuild(nullptr);
        HVRGameUI::getInstance()->updateBuildState(true, 0);
    }
    showParticle();
    startTutorial();
    // The start view: the ship while the new-player tutorial runs, else the lord's hall square.
    if (guide->isInNewGuide() && m_mainship) {
        onMoveToPos(m_mainship->getPositionX(), m_mainship->getPositionY(), 2, 0, 0.4f, false, false);
        if (guide->needGuide()) hideFreeBuilds();
    } else if (m_lingzhuNode) {
        onMoveToPos(m_lingzhuNode->getPositionX(), m_lingzhuNode->getPositionY(), 2, 0, 0.55f, false, false);
    }
    initSoldiers();
    refreshSoldiers(nullptr);
    m_talkTip = HVRTalkTip::create(0);
    m_talkTip->setVisible(false);
    // At z -1 the tip lies behind the three menus, which were added to the same layer with the
    // default z order.
    m_ringLayer->addChild(m_talkTip.get(), -1);
    if (ownOrFirst) getScienceData();
    if (m_failEffectNode) {
        // As with the overlays, the reference holds the node while it changes parents. At z 9999
        // it covers the menus' layer at 2018 and the arrow at 2020.
        HVRSafeObject<Node> kept = m_failEffectNode;
        m_failEffectNode->removeFromParentAndCleanup(false);
        m_mapLayer->addChild(m_failEffectNode.get(), 9999);
    }
    checkFailGlass();
    if (!m_colourSprites.empty()) {
        const Color3B colour = HVRBuildingController::getInstance()->getBuildColor(m_sceneId == 1);
        for (auto& sprite : m_colourSprites) sprite->setColor(colour);
    }
    m_nightLightNode = Node::create();
    m_mapLayer->addChild(m_nightLightNode.get(), 2002);
    HVRGameController::getInstance()->enableQueryHistoryPurchase();
}

// The tutorial's start: once a login, on the city's first showing, the guide starts 0.5 s after the
// buildings stand (the camera first looks at the hall square); on later showings at once.
void HVRBuildingScene::startTutorial() {
    HVRBuildingController* controller = HVRBuildingController::getInstance();
    HVRGuideController* guide = HVRGuideController::getInstance();
    // Steps up to and including 4077299 count as early; during them the quest figure is hidden.
    const bool earlyStep = HVRRecordHelpers::parseInt(guide->getCurrentStepId()) <= 4077299;
    // cityShown is kept in the controller and so outlives the scene: a city scene made later takes
    // this short way and starts the guide without the delay.
    if (controller->cityShown) {
        if (guide->isInNewGuide() && m_sceneId == 1 && earlyStep && m_questNPC) m_questNPC->setVisible(false);
        startGuide(0);
        return;
    }
    // This point remains the target just when the layout has no m_lingzhuNode; otherwise one of
    // the branches below replaces it with that node's position.
    m_lastTargetPoint = Vec2(938, 1925);
    HVRGlobalData::shared()->firstBattleRunning = false;
    if (guide->needGuide()) {
        if (earlyStep && m_questNPC) m_questNPC->setVisible(false);
        if (m_lingzhuNode) m_lastTargetPoint = m_lingzhuNode->getPosition();
        m_passCount = 0;
        m_secondCounter = 0;
        m_exploreEffectCounter = 1;
        exploreBaseByState(1);
        hideBuildOutWall();
    } else if (m_lingzhuNode) {
        m_lastTargetPoint = m_lingzhuNode->getPosition();
    }
    controller->cityShown = true;
    scheduleOnce([this](float dt) { startGuide(dt); }, 0.5f, kStartGuideKey);
}

Node* HVRBuildingScene::getPositionNode(int position) const {
    return position >= 0 && position < kPositions ? m_positionNodes[position].get() : nullptr;
}

// A position without a batch of its own falls back to the tile batch. Before makePositionBatches
// has run there may be no tile batch either, and the result is null.
SpriteBatchNode* HVRBuildingScene::getPositionBatch(int position) const {
    auto it = m_positionBatches.find(position);
    return it != m_positionBatches.end() ? it->second.get() : m_tileBatch.get();
}

SpriteBatchNode* HVRBuildingScene::getSiteBatch(int queueId, bool front) const {
    // Queue ids 1101 to 1104 become pairs 0 to 3. Queue 1102 is pair 1, with its front batch at
    // index 2 and its back batch at 3; ids outside the range give null.
    const int pair = queueId - 1101;
    if (pair < 0 || pair > 3 || m_siteBatches.size() < 8) return nullptr;
    return m_siteBatches[pair * 2 + (front ? 0 : 1)].get();
}

// Searches the node tree by tag, so it finds the nodes of free positions too. getBuildingNode
// looks in m_buildings, where placeNode enters just the nodes that are not free.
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
    // A new node goes into the holder with its position as tag, which is what getBuildingNodeAt
    // looks for. A node that already has a parent stays where it is and just gets the new tag.
    if (!node->getParent()) holder->addChild(node, 0, position);
    node->setTag(position);
    holder->setContentSize(Size(static_cast<float>(node->getWidth()), static_cast<float>(node->getHeight())));
    const int z = holder->getLocalZOrder();
    SpriteBatchNode* batch = getPositionBatch(position);
    const int x = static_cast<int>(holder->getPositionX());
    const int y = static_cast<int>(holder->getPositionY());
    // A free position needs its tile pictures alone. A building also gets the badge anchor and the
    // layers and batches for its name, lock and effects, and is entered under its key.
    if (node->isFreePosition()) {
        node->setTileBatch(x, y, batch, m_tileBatch.get(), z);
    } else {
        node->setNamePos(x, y, m_badgeAnchors[position].get(), m_particleLayer.get(), m_topLayer.get(),
                         m_lockBatch.get(), batch, m_tileBatch.get(), z, nullptr, m_effectBatch.get());
        m_buildings[node->getBuildKey()] = node;
    }
    // The further forward a node is drawn, the smaller its number: z 30 gives 970, z 4 gives 996.
    node->setTouchPriority(1000 - z);
}

// Fills the city in two rounds: first the buildings on record, then a free-position node wherever
// a holder is still empty. Positions that already have a node are skipped, so a repeated call adds
// just what is lacking.
void HVRBuildingScene::onUpdateInfo() {
    HVRBuilding::setCityMode(m_sceneId == kVisitMode ? kVisitMode : 1);
    auto& own = HVRGlobalData::shared()->buildings;
    auto& visited = const_cast<std::map<int, HVRFunBuildInfo>&>(HVRBuildingController::getInstance()->getVisitedCity());
    auto& table = m_sceneId == kVisitMode ? visited : own;
    for (auto& [key, record] : table) {
        // Such records get no building, and their positions are left for the second round.
        if (key <= 0 || record.state == FUN_BUILD_EMPTY) continue;
        if (record.pos < 0 || record.pos >= kPositions) {
            logMessage("HVRBuildingScene: building %d stands on position %d, which the city does not have", key,
                       record.pos);
            continue;
        }
        // The table is ordered by key, so if two records name the same position, the one with the
        // lower key gets it and the other is passed over.
        if (!getPositionNode(record.pos) || getBuildingNodeAt(record.pos)) continue;
        // This writes to the record itself, not to a copy, so other readers of the table see level
        // 1 from now on. It has to happen before the node is created from the key.
        if (record.level == 0) record.level = 1;
        placeNode(HVRBuilding::create(key, m_namePlateLayer.get(), m_badgeBatch.get()), record.pos);
    }
    for (int position = 0; position < kPositions; ++position) {
        Node* holder = getPositionNode(position);
        if (!holder || getBuildingNodeAt(position)) continue;
        // The position number goes in where the first round passes a building key.
        placeNode(HVRBuilding::create(position, m_namePlateLayer.get(), m_badgeBatch.get()), position);
    }
}

void HVRBuildingScene::dropNodeAt(int position) {
    if (HVRBuilding* node = getBuildingNodeAt(position)) {
        // The scene's own references go first, while the node is still valid, since removing it
        // from its parent may destroy it. Afterwards the position has no node at all until
        // onUpdateInfo or placeNode gives it one.
        forgetNode(node);
        node->onBuildDelete();
        node->removeFromParentAndCleanup(true);
    }
}

HVRBuilding* HVRBuildingScene::getWatchTowerNode() const {
    const auto& city = HVRGlobalData::shared()->buildings;
    // Just positions 0 to 16 are searched. Free positions are passed over, and the type comes from
    // the player's own records, so a node whose key is not among them does not match.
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

void HVRBuildingScene::onExit() {
    detach(this);
    // Set early, so that a sheet arriving from now on builds nothing.
    m_exiting = true;
    // The interface is told just if it already exists, so leaving the city does not create it.
    if (HVRSingleton<HVRGameUI>::existing()) HVRGameUI::getInstance()->updateBuildState(false, 0);
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // The camera is the scale and position of the map layer. The position is stored in whole
    // points: 120.7 becomes 120.
    city->savedZoom = m_mapLayer->getScale();
    city->savedX = static_cast<int>(m_mapLayer->getPositionX());
    city->savedY = static_cast<int>(m_mapLayer->getPositionY());
    unscheduleAllCallbacks();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    for (const Observer& observer : observers()) centre->removeObserver(this, observer.name);
    // This notice is not in the observers table, so the loop above does not remove it.
    centre->removeObserver(this, notice::kGuideShowHero);
    HVRFoodShopController::getInstance()->setFoodShopBuild(nullptr);
    for (int position = kPositions - 1; position >= 0; --position) {
        if (!m_positionNodes[position]) continue;
        // The node is told before its holder is emptied, and both happen while the batches and
        // layers given to it in placeNode still exist. Clearing those first would take its
        // pictures away before it could tidy them.
        if (HVRBuilding* node = getBuildingNodeAt(position)) node->onBuildDelete();
        m_positionNodes[position]->removeAllChildren();
    }
    // The nodes are off their holders now, so the table must not hand them out any more.
    m_buildings.clear();
    exitStructure();
    for (auto* layer : {m_namePlateLayer.get(), m_topLayer.get(), m_particleLayer.get()}) layer->removeAllChildren();
    for (auto* batch : {m_badgeBatch.get(), m_tileBatch.get(), m_lockBatch.get(), m_effectBatch.get()})
        if (batch) batch->removeAllChildren();
    m_sunNode->removeAllChildren();
    for (auto& [position, batch] : m_positionBatches) batch->removeAllChildren();
    m_positionBatches.clear();
    m_buildingsReady = false;
    m_mapLayer->removeAllChildren();
    if (m_failEffectNode) m_failEffectNode->removeAllChildren();
    removeGlassEffect();
    if (m_guideArrow) m_guideArrow->removeFromParent();
    if (m_questArrow) m_questArrow->removeFromParent();
    removeAlarmArrow(true);
    m_rescueHelicopter = nullptr;
    HVRAniLayer::onExit();
}

// What buildingCallBack and the sheets' callbacks added besides the positions: the walls' node and
// the activity buildings.
void HVRBuildingScene::exitStructure() {
    // Told first, then taken off, then let go: onBuildDelete needs a node that is still alive.
    // onExit calls this before it empties the map layer.
    if (m_wallNode) {
        m_wallNode->onBuildDelete();
        m_wallNode->removeFromParent();
        m_wallNode = nullptr;
    }
    for (auto& [id, building] : m_fixedActBuildings) building->onBuildDelete();
    m_fixedActBuildings.clear();
    m_actBuildings.clear();
}

void HVRBuildingScene::wallCallBack(Ref*) {
    // The wall has its own sheet, so this may run before or after buildingCallBack and does not
    // rely on it.
    if (m_exiting) return;
    remakeWallNode();
    getFriendsData();
}

void HVRBuildingScene::downloadXML(float) {
    // Set before the update begins, so it records that the download was started, not that it
    // succeeded. Later city scenes then schedule no second one.
    HVRGlobalData::shared()->xmlDownloaded = true;
    HVRUpdateManager* manager = new HVRUpdateManager();
    // The controller gets the manager before update starts, so code that runs during the update
    // can already find it there.
    HVRGameController::getInstance()->setUpdateManager(manager);
    manager->update();
}
