/*
 * Runs the world map screen: it builds the map window, its layers, the camera and the HUD pieces,
 * and keeps what is drawn in step with the city table. Tile records live in HVRWorldController's
 * cityTable, and indices waiting to be drawn in pendingCities; update draws a limited number of
 * these per frame and then checks timed states and the tiles of the current window. Jumps go
 * through gotoTilePoint, which places the map and the sea and asks for map data. A change of
 * kingdom empties the table at once but leaves the old drawings until new cities are waiting.
 * onEnter and onExit pair up observers, touch, fog and scheduling.
 */
#include "scene/world/HVRWorldScene.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRLabelBatch.h"
#include "Ext/GUI/HVRSkeletonBatchLayer.h"
#include "Ext/HVRCommonUtils.h"
#include "model/HVRRecordHelpers.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "Ext/HVRSingleton.h"
#include "command/WorldCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGuideController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRDynamicTiledMap.h"
#include "scene/world/HVRLineBatchedSprite.h"
#include "scene/world/HVRWorldController.h"
#include "scene/world/HVRWorldMapWater.h"
#include "view/HVRGameUI.h"
#include "view/dialog/kingdom/HVRServerListLayer.h"
#include "view/world/HVRBaseTile.h"

using namespace engine;

namespace {
// The current scene, a plain pointer that owns nothing. create sets it, and the destructor clears
// it if it still points to the scene being destroyed.
HVRWorldScene* g_worldScene = nullptr;
// The zoom the map keeps from one visit to the next.
float g_keptZoom = 1.0f;
// The map has 1201 x 1201 tiles, so the scene measures 307456 x 153728 units.
constexpr float kSceneWidth = 1201 * 256;
constexpr float kSceneHeight = 1201 * 128;
// The sheets the scene holds itself, beside the scene's own (loaded and given back by the scene
// controller).
constexpr int kCommonSheets[] = {208, 205, 507};
constexpr int kWorldSheets[] = {3, 4};
constexpr const char* kImagesFormat = "Images/World_%d.plist";
constexpr int kImagesSheet = 6;
}  // namespace

// --- camera gestures ---

bool HVRWorldTouchDelegate::onBeginScroll(const Vec2&) {
    m_scene->isGesturing = true;
    return true;
}
void HVRWorldTouchDelegate::onStepScroll(const Vec2&, const Vec2&) {
    m_scene->lastScrollTime = HVRWorldController::getInstance()->getTime();
}
void HVRWorldTouchDelegate::onEndScroll(const Vec2&) { m_scene->isGesturing = false; }
void HVRWorldTouchDelegate::onBeginZoom(const Vec2&, const Vec2&) { m_scene->isGesturing = true; }
void HVRWorldTouchDelegate::onEndZoom(float scale) { m_scene->onEndZoomAt(scale); }
void HVRWorldTouchDelegate::onSetScale(float scale) { m_scene->onSetScaleTo(scale); }

// --- life ---

HVRWorldScene* HVRWorldScene::create(const Vec2& tilePoint) {
    auto* scene = new HVRWorldScene();
    HVRWorldScene* before = g_worldScene;
    // Set before init, so code that init calls can already reach the scene through instance().
    setInstance(scene);
    if (!scene->init(tilePoint)) {
        // Delete first and restore afterwards: the destructor clears the global pointer while it
        // still names this scene, which would wipe out a pointer restored earlier.
        delete scene;
        setInstance(before);
        return nullptr;
    }
    scene->autorelease();
    return scene;
}

HVRWorldScene* HVRWorldScene::instance() { return g_worldScene; }

void HVRWorldScene::setInstance(HVRWorldScene* scene) { g_worldScene = scene; }

void HVRWorldScene::unsetInstance() { g_worldScene = nullptr; }

HVRWorldScene::~HVRWorldScene() {
    releaseSheets();
    if (m_foamAnimation) m_foamAnimation->release();
    detach(this);
    // A newer scene may already have taken the place, and its pointer must survive the destruction
    // of this one.
    if (g_worldScene == this) unsetInstance();
}

void HVRWorldScene::releaseSheets() {
    // Both cleanup and the destructor come here. The flag lets the first call give the sheets back
    // and makes the second do nothing; it also covers an init that failed before loading them.
    if (!m_sheetsHeld) return;
    m_sheetsHeld = false;
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
    for (int sheet : kWorldSheets) HVRLoadSprite::doResourceByWorldIndex(sheet, false);
    HVRLoadSprite::doReleaseResource(kImagesFormat, kImagesSheet);
}

void HVRWorldScene::cleanup() {
    releaseSheets();
    Layer::cleanup();
}

int HVRWorldScene::viewServerId() const { return HVRGlobalData::shared()->playerInfo.viewServerId; }

SpriteBatchNode* HVRWorldScene::makeBatch(const char* frame, int capacity) {
    // A batch draws from a single texture, so the frame given here decides which sheet its sprites
    // must come from. If the frame is not found, its name is used as the texture file name.
    SpriteFrame* loaded = HVRLoadSprite::loadResource(frame);
    return SpriteBatchNode::create(loaded ? loaded->getTextureName() : std::string(frame), capacity);
}

bool HVRWorldScene::init(const Vec2& tileArg) {
    if (!Layer::init()) return false;
    // 1. sheets
    for (int sheet : kCommonSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    for (int sheet : kWorldSheets) HVRLoadSprite::doResourceByWorldIndex(sheet, true);
    HVRLoadSprite::doLoadResource(kImagesFormat, kImagesSheet);
    // Raised as soon as the sheets are loaded, so the destructor gives them back if a later step
    // of init fails.
    m_sheetsHeld = true;

    // 2, 3. state
    HVRWorldController* world = HVRWorldController::getInstance();
    isGesturing = false;
    serverChanged = false;
    world->cityTable.clear();
    world->worldActive = true;
    HVRTimeUpMarchProcesser::getInstance()->resetRetryTime();
    // buildObjectLayer numbers its nodes from this counter and needs it to start at 0.
    zCounter = 0;
    hasPendingCities = false;
    visibleRect = Rect();
    lastScrollTime = world->getTime();
    winSize = Director::getInstance()->getWinSize();
    halfWin = Vec2(winSize.width / 2, winSize.height / 2);

    // 4. start tile
    Vec2 tile = world->getOwnCityPoint();
    // (-1, -1) means that no tile was asked for and the view starts at the own city. If the result
    // still has a negative coordinate, it becomes (600, 600), the middle of a grid that runs from
    // 0 to 1200.
    if (!(tileArg.x == -1 && tileArg.y == -1)) tile = tileArg;
    if (tile.x < 0 || tile.y < 0) tile = Vec2(600, 600);

    // 5. map window and holders
    m_map = HVRDynamicTiledMap::create("WorldMap.tmx", tile);
    if (!m_map) return false;
    addChild(m_map);
    m_lowerLayer = Node::create();
    m_objectLayer = Node::create();
    m_popupLayer = Node::create();
    m_guiLayer = Node::create();
    m_dialogLayer = Node::create();
    m_coverLayer = Node::create();
    m_sea = HVRWorldMapWater::create();
    m_map->addChild(m_sea, 1);
    m_map->addChild(m_lowerLayer, 2);
    m_map->addChild(m_objectLayer, 3);
    m_map->addChild(m_popupLayer, 4);
    m_guiLayer->setTag(kGuiLayerTag);
    m_dialogLayer->setTag(kDialogLayerTag);
    HVRSceneController* scenes = HVRSceneController::getInstance();
    // These two layers hang on a level node and not on this scene, so onExit has to take them off
    // itself.
    if (Node* level7 = scenes->getLevelNode(7)) {
        level7->addChild(m_guiLayer.get());
        level7->addChild(m_dialogLayer.get());
    }
    if (Node* level1 = scenes->getLevelNode(1)) level1->addChild(m_coverLayer.get());
    addCover();

    // 6. camera
    m_viewport = HVRViewport::create();
    if (!m_viewport) return false;
    m_viewport->setViewPortTarget(m_map);
    m_viewport->setSceneSize(static_cast<int>(kSceneWidth), static_cast<int>(kSceneHeight));
    m_viewport->setWorldBound(Rect(0, 0, kSceneWidth, kSceneHeight));
    m_viewport->setMapSize(Size(kSceneWidth, kSceneHeight));
    m_viewport->setTouchDelegate(&m_touchDelegate);
    m_viewport->use3DProjection = true;
    m_viewport->isDiamondBound = true;
    const bool pad = HVRCommonUtils::isPad();
    m_viewport->setZoomLimitationMin(pad ? 0.7f : 0.8f);
    m_viewport->setZoomLimitationMax(pad ? 1.1f : 1.5f);
    m_map->setScale(pad ? 0.6f : 0.9f);
    m_map->setScale(g_keptZoom);
    // The camera must be told the same zoom as the map node, or its idea of the scale would differ
    // from what is drawn.
    m_viewport->setCurZoomScale(g_keptZoom);
    m_viewport->maxSpeedX = 25;
    m_viewport->maxSpeedY = 12;
    addChild(m_viewport);

    // 7. layers
    buildObjectLayer();
    m_groundLayer = m_map->getLayer("ground");

    // 8. arrow, label, spinner
    m_arrow = HVRLoadSprite::createSprite("milePointer.png");
    m_arrow->setVisible(false);
    m_guiLayer->addChild(m_arrow);
    m_arrowLabel = HVRLabel::create("temp", 20);
    m_arrowLabel->setVisible(false);
    m_guiLayer->addChild(m_arrowLabel);
    // Left, bottom, right and top of the area free of HUD bars. updateDirection keeps the arrow 60
    // units inside it.
    hudArea[0] = 0;
    hudArea[1] = 105;
    hudArea[2] = winSize.width;
    hudArea[3] = winSize.height - 137;
    m_spinner = HVRLoadSprite::createSprite("loading_1.png");
    const Size spin = m_spinner->getContentSize();
    m_spinner->setPosition(Vec2(spin.width / 2 + 5, spin.height / 2 + 150));
    m_spinner->runAction(RepeatForever::create(RotateTo::create(0.5f, 720)));
    m_guiLayer->addChild(m_spinner);

    // 9, 10.
    ownCityViewPoint = HVRDynamicTiledMap::getViewPointByTilePoint(world->getOwnCityPoint());
    buildLowerLayer();
    HVRParticleController::initParticle();
    world->initFavoriteInfo();
    // Needs the map, the sea and the camera target in place. Forced, so that map data is requested
    // whatever openTileOnEnter says.
    gotoTilePoint(tile, true);
    // Taken after the jump, so the first updateDirection measures the sea's movement from the
    // start position and not from before it.
    lastViewCentre = m_viewport->getCurrentCenterGridPoint();
    setTouchEnabled(true);
    m_viewport->setIsScrollBegan(false);
    return true;
}

void HVRWorldScene::buildObjectLayer() {
    // Stores each node under its slot and gives it the next z value. Since the counter starts at 0
    // and the slots are added in order, slot number and z agree from 0 to 20; adding out of order
    // would change what covers what.
    auto add = [this](int z, Node* node) {
        m_object[z] = node;
        m_objectLayer->addChild(node, zCounter++);
    };
    // The march routes keep their own layer on the scene (its window clipping reads the scene's space).
    add(0, Node::create());
    add(1, Node::create());
    add(2, Node::create());
    Node* flagNode = Node::create();
    flagNode->setScale(0.4f);
    add(3, flagNode);
    const char* batches[] = {"JY_body_-45_0.png", "a107000_N_move.png", "leader_310001_N_move_0.png",
                             "leader_310003_N_move_0.png", "CJ_body_-45_0_1.png"};
    for (int i = 0; i < 5; ++i) add(4 + i, makeBatch(batches[i]));
    add(9, Node::create());
    add(10, makeBatch("building_level_overlay.png"));
    Node* skeletons = HVRSkeletonBatchLayer::create();
    // The slot is filled with a plain node if the skeleton layer cannot be made, so m_object[11]
    // is not null.
    add(11, skeletons ? skeletons : Node::create());  // skeleton marchers
    add(12, makeBatch("building_level_overlay.png"));
    add(13, HVRLabelBatchNode::create("Arial_Bold_Regular.fnt"));  // march labels
    add(14, makeBatch("yuren_N_attack_0.png"));
    add(15, Node::create());
    add(16, makeBatch("a107000_N_move.png"));
    add(17, makeBatch("world_occupy_self.png"));
    add(18, makeBatch("line_1.png"));
    add(19, makeBatch("AE.png"));
    SpriteBatchNode* glow = makeBatch("leader_300001_N_0.png");
    BlendFunc blend;
    // Screen blending: the result is source + destination x (1 - source). A glow of 0.5 over 0.5
    // gives 0.75, so it brightens without passing 1.
    blend.src = BlendFunc::ONE;
    blend.dst = 0x0301;  // ONE_MINUS_SRC_COLOR
    glow->setBlendFunc(blend);
    add(20, glow);
    ++zCounter;
}

void HVRWorldScene::buildLowerLayer() {
    struct Row {
        LowerSlot slot;
        int z;
        const char* frame;  ///< null: a plain node
        int capacity;
    };
    // The z column decides the drawing order, and rows with equal z draw in the order in which
    // they are added. That is why kLowerLittleKing, last in the table but with z 0, still lies
    // under everything from z 1 up. Each slot that clearDrawnItems empties needs a row here,
    // because that method uses the pointers without testing them.
    const Row rows[] = {
        {kLowerBorder, 0, "range_1.png", 448},         {kLowerPicture, 1, "0001.png", 448},
        {kLowerPlain1a, 1, nullptr, 0},                {kLowerPlain1b, 1, nullptr, 0},
        {kLowerPlain1c, 1, nullptr, 0},                {kLowerPlain1d, 1, nullptr, 0},
        {kLowerFoam, 2, "Field_water_1.png", 29},      {kLowerCity, 2, "outcity_1_1.png", 448},
        {kLowerNode3, 3, nullptr, 0},                  {kLowerTroop4, 4, "CJ_body_-45_0_1.png", 448},
        {kLowerLeader5, 5, "leader_310001_N_move_0.png", 448}, {kLowerLeader6, 6, "leader_310003_N_move_0.png", 448},
        {kLowerTroop7, 7, "CJ_body_-45_0_1.png", 448}, {kLowerNode8, 8, nullptr, 0},
        {kLowerShadow, 9, "shadow.png", 448},          {kLowerZombie, 10, "yuren_N_attack_0.png", 448},
        {kLowerHound, 11, "diyuquan_N_attack_0.png", 448}, {kLowerTileBatch, 12, "building_level_overlay.png", 448},
        {kLowerFlagShader, 13, nullptr, 0},            {kLowerActivityLabel, 14, nullptr, 0},
        {kLowerNode15, 15, nullptr, 0},                {kLowerNode16, 16, nullptr, 0},
        {kLowerNode17, 17, nullptr, 0},                {kLowerRegularLabels, 18, nullptr, 0},
        {kLowerBorderLabels, 19, nullptr, 0},          {kLowerBorderNames, 20, nullptr, 0},
        {kLowerAllianceFlag, 21, "Warhammer_1.png", 448}, {kLowerPicture22, 22, "0001.png", 448},
        {kLowerNationalFlag, 23, "AE.png", 448},       {kLowerLittleKing, 0, nullptr, 0},
    };
    for (const Row& row : rows) {
        Node* node = row.frame ? static_cast<Node*>(makeBatch(row.frame, row.capacity)) : Node::create();
        // The two label batches share their bitmap fonts.
        if (row.slot == kLowerRegularLabels) node = HVRLabelBatchNode::create("Arial_Bold_Regular.fnt");
        if (row.slot == kLowerBorderLabels) node = HVRLabelBatchNode::create("Arial_Bold_Border.fnt");
        m_lower[row.slot] = node;
        m_lowerLayer->addChild(node, row.z);
    }
}

void HVRWorldScene::onEnter() {
    Layer::onEnter();
    // Whatever is started here, onExit undoes: the attachment, the update schedule, the three
    // observers, both kinds of touch and the fog.
    attach(this);
    m_entered = true;
    scheduleUpdate();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->addObserver(this, &HVRWorldScene::showGUI, notice::kPopupViewOut);
    centre->addObserver(this, &HVRWorldScene::hideGUI, notice::kPopupViewIn);
    centre->addObserver(this, &HVRWorldScene::onNationalFlagModify, notice::kModifyNationalFlag);
    setTouchEnabled(true);
    m_controlTouch.setEnabled(true);
    // The map leans back: the whole scene turns -15 degrees about x through the window centre.
    setRotation3D(Vec3(-15, 0, 0));
    addFogNode();
}

void HVRWorldScene::onExit() {
    removeFogNode();
    setTouchEnabled(false);
    m_controlTouch.setEnabled(false);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kPopupViewOut);
    centre->removeObserver(this, notice::kPopupViewIn);
    centre->removeObserver(this, notice::kModifyNationalFlag);
    removeCover();
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The viewed kingdom goes back to the player's own, so code that runs after the map is left
    // does not read a foreign one.
    player.viewServerId = player.serverId;
    unscheduleUpdate();
    if (m_guiLayer) m_guiLayer->removeFromParent();
    if (m_dialogLayer) m_dialogLayer->removeFromParent();
    if (Node* level7 = HVRSceneController::getInstance()->getLevelNode(7)) level7->removeAllChildren();
    HVRGuideController::getInstance()->setWorldRequest(true);
    // Marches live in the controller and outlast the scene, so battle animations in display state
    // 0 or 1 are ended here while the scene's nodes still exist.
    for (auto& entry : HVRWorldController::getInstance()->marchs)
        if (HVRMarchInfo* march = entry.second.get())
            if (march->displayState == 0 || march->displayState == 1) finishBattleAni(*march);
    // These nodes belong to the GUI layer just taken down. With null pointers updateDirection
    // returns early and hideDirection skips them.
    m_arrow = nullptr;
    m_arrowLabel = nullptr;
    m_spinner = nullptr;
    m_entered = false;
    detach(this);
    Layer::onExit();
}

void HVRWorldScene::visit(Renderer* renderer) {
    // Turns the window into map units before the children are drawn, so they can read the
    // rectangle of this frame. With the map at (-300, -150), zoom 1.5 and a 960 x 640 window it
    // starts at (200, 100) and is 640 wide and about 427 high.
    const float zoom = g_keptZoom > 0 ? g_keptZoom : 1;
    if (m_map)
        visibleRect = Rect(-m_map->getPositionX() / zoom, -m_map->getPositionY() / zoom, winSize.width / zoom,
                           winSize.height / zoom);
    Layer::visit(renderer);
}

// --- the per-frame pass ---

void HVRWorldScene::update(float) {
    // Handled before the checks below, so an answered refresh does not wait for time sync or an
    // active march view.
    if (m_refreshPending && m_refreshRequest && m_refreshRequest->isAnswered()) refreshAreaOnce();
    HVRWorldController* world = HVRWorldController::getInstance();
    if (!world->timeSynced || !world->marchViewActive) return;
    const double now = world->getTime();
    // The old kingdom's drawings stay until cities of the new one are waiting, which avoids an
    // empty map in between. The clearing has to come before drawPendingCities, or it would remove
    // what was just drawn.
    if (serverChanged && hasPendingCities) {
        serverChanged = false;
        clearDrawnItems();
    }
    drawPendingCities();
    checkTimedStates(now);
    checkWindowTiles(now);
}

void HVRWorldScene::clearDrawnItems() {
    // Particles and batches are taken off their parents before the pools are cleared, because the
    // pools are the means of finding them.
    for (auto* pool : {&generalParticles, &flagParticles, &littleKingParticles})
        for (auto& entry : *pool)
            for (auto& particle : entry.second) particle->removeFromParent();
    const LowerSlot cleared[] = {kLowerNationalFlag, kLowerFlagShader, kLowerPicture22, kLowerAllianceFlag,
                                 kLowerPicture, kLowerPlain1a, kLowerFoam, kLowerCity, kLowerNode17,
                                 kLowerNode15, kLowerTileBatch, kLowerRegularLabels, kLowerBorderLabels,
                                 kLowerActivityLabel, kLowerNode16, kLowerBorderNames, kLowerShadow};
    for (LowerSlot slot : cleared) m_lower[slot]->removeAllChildren();
    if (m_object[17]) m_object[17]->removeAllChildren();
    generalParticles.clear();
    flagParticles.clear();
    for (auto& batch : generalBatches) batch->removeFromParent();
    for (auto& batch : flagBatches) batch->removeFromParent();
    for (auto& batch : littleKingBatches) batch->removeFromParent();
    generalBatches.clear();
    flagBatches.clear();
    littleKingBatches.clear();
    littleKingParticles.clear();
    m_tileNodes.clear();
    // m_recentAt holds positions inside m_recent, so the two must be emptied together; a leftover
    // entry would point to an erased element.
    m_recent.clear();
    m_recentAt.clear();
}

void HVRWorldScene::drawPendingCities() {
    // Tested without the lock, so a frame with nothing to draw does not touch the mutex.
    if (!hasPendingCities) return;
    // Held to the end of the method, including the createCity calls. std::mutex cannot be locked
    // twice by one thread, so nothing called from here may lock pendingMutex again.
    std::lock_guard<std::mutex> lock(pendingMutex);
    auto& table = HVRWorldController::getInstance()->cityTable;
    // Takes the last index added first. An index whose record has left the table is dropped, but
    // still uses up one of this frame's turns.
    for (int drawn = 0; drawn < kMaxCitiesPerFrame && !pendingCities.empty(); ++drawn) {
        const unsigned index = pendingCities.back();
        pendingCities.pop_back();
        auto it = table.find(index);
        if (it != table.end()) createCity(it->second);
    }
    // Lowered under the same lock that guards the list, so the flag and an empty list change
    // together.
    if (pendingCities.empty()) {
        hasPendingCities = false;
        showLoading(false);
    }
    showAndHideUnBatchLabel();
    onShowAndHideSpinLb();
}

namespace {
// Slots of throneStates by activity type (0, 7, 8, 9, 10); -1 for any other type.
int throneSlot(int activityType) {
    switch (activityType) {
        case 0: return 0;
        case 7: return 1;
        case 8: return 2;
        case 9: return 3;
        case 10: return 4;
        default: return -1;
    }
}
}  // namespace

// Looks at the window's tiles that have a record. Monsters past their refresh time are removed or
// redrawn on request, and activity buildings are redrawn when their state changes and get a
// countdown.
void HVRWorldScene::checkWindowTiles(double now) {
    if (!m_map) return;
    HVRWorldController* world = HVRWorldController::getInstance();
    auto& table = world->cityTable;
    for (unsigned index : currentWindow()) {
        auto it = table.find(index);
        if (it == table.end()) continue;
        HVRWorldCityInfo& info = it->second;
        if (info.cityType == 9 || info.cityType == 15) {
            // Times are in milliseconds, and a refresh time of 0 or less never expires. The drawn
            // items go first, while the record still has its old type; then the tile becomes
            // empty.
            if (info.monsterRefreshTime > 0 && info.monsterRefreshTime < now) {
                releaseCity(info);
                delBatchItem(kBatchMonster17, index);
                delBatchItem(25, index);
                info.tileKind = -1;
                info.cityType = WORLD_CITY_EMPTY;
            } else if (info.monsterRedraw) {
                createCity(info);
                info.monsterRedraw = false;
            }
        } else if (info.cityType == 10 || info.cityType == 12 || (info.cityType >= 21 && info.cityType <= 24)) {
            // Activity states belong to the player's own kingdom, so these buildings are left
            // alone while another one is viewed.
            if (!HVRGlobalData::shared()->playerInfo.isInSelfServer()) continue;
            const WorldActivityType type = info.getWorldActType();
            auto activity = world->activityTable.find(type);
            const int slot = throneSlot(type);
            if (activity == world->activityTable.end() || slot < 0) continue;
            const int state = world->getKingActivityStateByType(type);
            // Compared with the state of the previous pass. throneStates is updated after the
            // loop, because several tiles can share one building, and an update here would hide
            // the change from the tiles that follow.
            if (state != throneStates[slot]) createCity(info);
            // The countdown label is kept under the building's parent tile, so its other tiles
            // stop here.
            if (static_cast<int>(index) != info.parentCityIndex) continue;
            auto* label = dynamic_cast<HVRLabel*>(m_lower[kLowerActivityLabel]->getChildByTag(static_cast<int>(index)));
            if (!label) continue;
            const WorldActivityRecord& record = activity->second;
            std::string text;
            if (state == 1 || state == 2 || state == 3) {
                // State 3 counts down to the end, states 1 and 2 to the start. With 90500 ms left
                // this shows 90 seconds, and a moment already past gives 0.
                const double until = state == 3 ? record.endTime : record.startTime;
                const int seconds = static_cast<int>(std::max(0.0, (until - now) / 1000));
                // A start more than 432000 seconds (five days) away shows no countdown, nor does
                // type 12 in state 3. The label then gets an empty text, which also removes an old
                // one.
                const bool hidden = (info.cityType == 12 && state == 3) || (state == 1 && seconds > 432000);
                if (!hidden) text = HVRCommonUtils::timeLeftToCountDown(seconds, ":");
            }
            label->setString(text);
        }
    }
    const WorldActivityType order[] = {WORLD_ACT_THRONE, WORLD_ACT_KING_BUILD_4, WORLD_ACT_KING_BUILD_2,
                                       WORLD_ACT_KING_BUILD_1, WORLD_ACT_KING_BUILD_3};
    // The slot is used as an array index unchecked, so a type added to this list first needs its
    // own case in throneSlot.
    for (WorldActivityType type : order) throneStates[throneSlot(type)] = world->getKingActivityStateByType(type);
}

// --- the window and the view ---

std::vector<unsigned> HVRWorldScene::getCurrentTile(const Vec2& centre, int a, int b, int width) {
    std::vector<unsigned> tiles;
    tiles.reserve(static_cast<size_t>(2 * b) * (a / 2 + b / 2) * 2);
    forEachWindowTile(static_cast<int>(centre.x), static_cast<int>(centre.y), a, b, [&](int x, int y) {
        // Tile indices start at 1 and run row by row. With a width of 1201, tile (600, 600) is 600
        // + 600 x 1201 + 1 = 721201. dropFarRecords turns the index back into coordinates and must
        // match this.
        tiles.push_back(static_cast<unsigned>(x + y * width + 1));
    });
    // Sorting brings equal indices together so that unique can drop them, and checkWindowTiles
    // then meets each tile once.
    std::sort(tiles.begin(), tiles.end());
    tiles.erase(std::unique(tiles.begin(), tiles.end()), tiles.end());
    return tiles;
}

// Recomputes the list when the map's request centre has changed and otherwise returns the kept
// one. The result refers to a member, so code run while looping over it must not cause a
// recomputation.
const std::vector<unsigned>& HVRWorldScene::currentWindow() {
    const Vec2 centre = m_map ? m_map->requestCentre : Vec2(600, 600);
    if (!(centre == m_windowCentre)) {
        m_window = getCurrentTile(centre);
        m_windowCentre = centre;
    }
    return m_window;
}

// The window as an upright rectangle in view units around the request centre, for the quick test
// in nearMapWindow. Without a map it uses the same (600, 600) as currentWindow.
Rect HVRWorldScene::mapWindowRect() const {
    const Vec2 centre = HVRDynamicTiledMap::getViewPointByTilePoint(m_map ? m_map->requestCentre : Vec2(600, 600));
    const float across = kWindowReachAcross * HVRDynamicTiledMap::kHalfTileWidth;
    const float along = kWindowReachAlong * HVRDynamicTiledMap::kHalfTileHeight;
    return Rect(centre.x - across, centre.y - along, 2 * across, 2 * along);
}

bool HVRWorldScene::nearMapWindow(const Vec2& tile) const {
    return mapWindowRect().containsPoint(HVRDynamicTiledMap::getViewPointByTilePoint(tile));
}

void HVRWorldScene::showCoordinates(int x, int y, int server) {
    shownCoordX = x;
    shownCoordY = y;
    shownCoordServer = server;
    if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing()) ui->setSerchCoordState();
}

void HVRWorldScene::updateDynamicMap(const Vec2& centre) {
    // gotoTilePoint passes (-1, -1) here, so m_mapCentre need not be a real tile. The window
    // methods read the map's own requestCentre instead.
    m_mapCentre = centre;
    ++m_dynamicMapCount;
    if (m_map) m_map->updateDynamicMap(centre);
}

void HVRWorldScene::gotoTilePoint(const Vec2& tile, bool force) {
    m_gotoPoint = tile;
    if (!m_map) return;
    const Vec2 view = HVRDynamicTiledMap::getViewPointByTilePoint(tile);
    m_map->requestSent = false;
    // Puts the tile's view point in the middle of the window. With half a width of 480, view x
    // 1000 and scale 1.5 the map goes to 480 - 1500 = -1020. getViewCenterTilePoint does the
    // reverse: -(-1020 - 480) / 1.5 = 1000.
    m_map->setPosition(Vec2(halfWin.x - view.x * m_map->getScaleX(), halfWin.y - view.y * m_map->getScaleY()));
    showCoordinates(static_cast<int>(tile.x), static_cast<int>(tile.y), viewServerId());
    HVRWorldController* world = HVRWorldController::getInstance();
    // The flag was lowered above, so finding it raised here means that a request went out during
    // the move, and a second one is not made.
    if ((world->openTileOnEnter != -1 || force) && !m_map->requestSent) updateDynamicMap(Vec2(-1, -1));
    m_map->requestSent = false;
    if (m_sea) {
        // Offsets gathered before the jump mean nothing at the new place, so the grid is restored
        // before the layer is moved.
        m_sea->reset();
        const Size sea = m_sea->getContentSize();
        // The sea is a child of the map, so this is in map units: its origin lies half a window
        // plus half the layer's size to the left of and below the tile's view point.
        m_sea->setPosition(Vec2(-(halfWin.x - view.x) - sea.width / 2, -(halfWin.y - view.y) - sea.height / 2));
    }
}

void HVRWorldScene::gotoTilePoint(const Vec2& tile, int serverId, bool force) {
    if (serverId != viewServerId()) {
        // The switch comes before the jump, which shows the coordinates with the viewed kingdom's
        // id. It also empties the city table, so the map data must be requested again.
        changeServer(serverId);
        force = true;
    }
    gotoTilePoint(tile, force);
}

Vec2 HVRWorldScene::getViewCenterTilePoint() const {
    if (!m_map) return Vec2::ZERO;
    const float s = m_map->getScaleX();
    const Vec2 p = m_map->getPosition();
    return HVRDynamicTiledMap::getTilePointByViewPoint(Vec2(-(p.x - winSize.width / 2) / s, -(p.y - winSize.height / 2) / s));
}

void HVRWorldScene::hideDirection() {
    if (m_arrow) m_arrow->setVisible(false);
    if (m_arrowLabel) m_arrowLabel->setVisible(false);
}

void HVRWorldScene::updateDirection() {
    if (!m_arrow || !m_arrowLabel || !m_viewport) return;
    const Vec2 centre = m_viewport->getCurrentCenterGridPoint();
    const Vec2 delta = centre - ownCityViewPoint;
    // Last centre minus new one: a view that moves 50 to the right adds -50 to the sea's offset,
    // and past one step the leftmost column goes to the right side. This happens whether or not
    // the arrow is shown.
    if (m_sea) m_sea->scrollBy(lastViewCentre - centre);
    lastViewCentre = centre;
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The arrow appears once the own city is more than half a window away on either axis, and only
    // in the own kingdom.
    if ((std::fabs(delta.x) > halfWin.x || std::fabs(delta.y) > halfWin.y) && player.isInSelfServer()) {
        // delta runs from the city to the view. atan2 counts counter-clockwise from the right,
        // while node rotation is clockwise, hence the subtraction: delta (300, 0) gives 90 and (0,
        // 300) gives 0.
        const float angle = 90 - std::atan2(delta.y, delta.x) * 180 / 3.14159265f;
        m_arrow->setVisible(true);
        m_arrow->setRotation(angle);
        // One unit of distance is 100 view units, so delta (300, 400) reads 5. The fraction is cut
        // off.
        const int distance = static_cast<int>(std::sqrt(delta.x * delta.x + delta.y * delta.y) / 100);
        m_arrowLabel->setString(std::to_string(distance) + HVRRecordHelpers::text("108653"));
        m_arrowLabel->setVisible(true);
        // Turns the text by half a circle when it would stand on its head. For delta (-300, 300)
        // the angle is -45, and the label gets 45 instead of -135.
        m_arrowLabel->setRotation(std::fabs(angle - 90) > 90 ? angle + 90 : angle - 90);
        Vec2 corner;
        // The city lies opposite to delta: a view to the upper right of it needs the lower left
        // corner.
        if (delta.x >= 0 && delta.y >= 0) corner = Vec2(hudArea[0] + 60, hudArea[1] + 60);
        else if (delta.x >= 0) corner = Vec2(hudArea[0] + 60, hudArea[3] - 60);
        else if (delta.y >= 0) corner = Vec2(hudArea[2] - 60, hudArea[1] + 60);
        else corner = Vec2(hudArea[2] - 60, hudArea[3] - 60);
        const Vec2 r = halfWin - corner;
        Vec2 at;
        // Finds where the line from the window centre to the city meets the HUD area. A flat line
        // meets the side edge, a steep one the top or bottom. In a 960 x 640 window with the HUD
        // shown, delta (600, 200) has the corner (60, 165) and r (420, 155); 3 is above 2.71, so
        // the arrow goes to x 60, y 320 - 200 x 420 / 600 = 180.
        if (delta.y == 0 || std::fabs(delta.x / delta.y) >= std::fabs(r.x / r.y)) {
            const float dx = delta.x == 0 ? 1 : delta.x;
            at = Vec2(corner.x, halfWin.y - delta.y * r.x / dx);
        } else {
            at = Vec2(halfWin.x - r.y * delta.x / delta.y, corner.y);
        }
        m_arrow->setPosition(at);
        m_arrowLabel->setPosition(at);
    } else {
        m_arrow->setVisible(false);
        m_arrowLabel->setVisible(false);
    }
}

std::string HVRWorldScene::getDirectionStr(int angle, bool& flag) {
    if (angle < 0) flag = true;
    return "SW";
}

void HVRWorldScene::changeServer(int serverId) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // Set before the cover is handled, because addCover asks whether the viewed kingdom is the own
    // one.
    data->playerInfo.viewServerId = serverId;
    data->crossServerOpen = false;
    // The kingdom change screen (none for a kingdom outside the list) closes every dialog in 2 s.
    HVRDialogController::getInstance()->addDialog(HVRToggleServerLoading::create(serverId), false, true);
    // Tells update to clear the old drawings later. The table is emptied right away, so waiting
    // indices of the old kingdom that find no record are skipped.
    serverChanged = true;
    HVRWorldController::getInstance()->cityTable.clear();
    removeCover();
    if (!data->playerInfo.isInSelfServer()) {
        addCover();
        if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing()) ui->setServerText(serverId);
    }
}

void HVRWorldScene::addCover() {
    if (!m_coverLayer) return;
    // Emptying the layer first means repeated calls, as in changeServer, leave one cover and do
    // not darken the map twice. In the own kingdom the layer stays empty.
    m_coverLayer->removeAllChildren();
    if (HVRGlobalData::shared()->playerInfo.isInSelfServer()) return;
    LayerColor* cover = LayerColor::create(Color4B(0, 0, 0, 80), winSize.width, winSize.height);
    cover->setIgnoreAnchorPointForPosition(false);
    cover->setAnchorPoint(Vec2::ZERO);
    m_coverLayer->addChild(cover);
}

void HVRWorldScene::removeCover() {
    ++m_removeCoverCount;
    // Goes through addCover, which empties the layer and puts a cover back while a foreign kingdom
    // is viewed.
    addCover();
}

void HVRWorldScene::updateGUI(bool showGUI) {
    m_guiShown = showGUI;
    ++m_updateGUICount;
    if (HVRGameUI* ui = HVRSingleton<HVRGameUI>::existing()) ui->setVisible(showGUI);
    if (showGUI) {
        hudArea[0] = 0;
        hudArea[1] = 105;
        hudArea[2] = winSize.width;
        hudArea[3] = winSize.height - 137;
    } else {
        // Without the HUD bars the arrow may go down to the window's bottom edge and nearer to the
        // top. The right edge is the same in both cases and keeps its value.
        hudArea[0] = 0;
        hudArea[1] = 0;
        hudArea[3] = winSize.height - 60;
    }
    // Moves the arrow to the edges of the new area at once, without waiting for the next camera
    // movement.
    updateDirection();
}

void HVRWorldScene::hideGUI(Ref*) {
    if (m_guiLayer) m_guiLayer->setVisible(false);
}

void HVRWorldScene::showGUI(Ref*) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // One popup closing is not enough: while another dialog is open or waiting to be returned to,
    // the layer stays hidden.
    if (m_guiLayer && !dialogs->getCurrentDialog() && dialogs->getGoBackDlgCount() == 0) m_guiLayer->setVisible(true);
}

void HVRWorldScene::addFogNode() {
    if (m_fog) return;
    m_fog = HVRLoadSprite::createSprite("world_fog_original.png");
    if (!m_fog) return;
    // Over the map inside the scene: the scene's level holds the scene alone.
    addChild(m_fog.get(), 5);
    const Size size = m_fog->getContentSize();
    if (size.width > 0.01f && size.height > 0.01f) {
        m_fog->setAnchorPoint(Vec2(0, 1));
        m_fog->setPosition(Vec2(0, winSize.height));
        // Stretched over the full width and a third of the height, hanging from the top edge.
        // onSetScaleTo then adapts the height to the present zoom.
        m_fog->setScale(winSize.width / size.width, winSize.height / size.height / 3);
        onSetScaleTo(m_map ? m_map->getScaleX() : 1);
    }
}

void HVRWorldScene::removeFogNode() {
    if (!m_fog) return;
    m_fog->removeFromParent();
    m_fog = nullptr;
}

void HVRWorldScene::onEndZoomAt(float scale) {
    isGesturing = false;
    // A scale below 0.2 is not kept and becomes 1, since visit divides by this value and the next
    // visit starts with it.
    g_keptZoom = scale < 0.2f ? 1.0f : scale;
}

void HVRWorldScene::onSetScaleTo(float s) {
    if (!m_fog) return;
    const float h = m_fog->getContentSize().height;
    if (h <= 0.01f) return;
    const float a = winSize.height / h / 3;
    // The fog gets lower as the map is zoomed in: a third of the window height at 0.8 and a ninth
    // at 1.5. Halfway, at 1.15, the scale is a - (2a / 3) x 0.5 = 2a / 3, or two ninths of the
    // height.
    m_fog->setScaleY(a + (a / 3 - a) * (s - 0.8f) / 0.7f);
}

void HVRWorldScene::playAnim(Ref* object) {
    if (auto* node = dynamic_cast<Node*>(object)) node->setVisible(true);
}

// Removes records far from the centre to limit the table, together with their drawn nodes and
// their place in the recent list. Tiles still in use elsewhere are kept at any distance.
void HVRWorldScene::dropFarRecords(const Vec2& centre) {
    auto& table = HVRWorldController::getInstance()->cityTable;
    std::vector<unsigned> held = heldTiles;
    for (uint32_t index : HVRBaseTile::heldIndices()) held.push_back(index);
    for (Node* holder : {m_popupLayer, m_dialogLayer.get()})
        if (holder)
            for (Node* child : holder->getChildren())
                if (child->getTag() > 0) held.push_back(static_cast<unsigned>(child->getTag()));
    const int cx = static_cast<int>(centre.x), cy = static_cast<int>(centre.y);
    for (auto it = table.begin(); it != table.end();) {
        // Reverses the numbering of getCurrentTile: 721201 - 1 = 721200 gives column 600 and row
        // 600.
        const int x = static_cast<int>((it->first - 1) % 1201), y = static_cast<int>((it->first - 1) / 1201);
        const bool far = std::abs(x - cx) > kKeepRadius || std::abs(y - cy) > kKeepRadius;
        if (!far || std::find(held.begin(), held.end(), it->first) != held.end()) {
            ++it;
            continue;
        }
        // Must come before the erase below, because releaseCity is handed a reference to the
        // record inside the table.
        if (m_tileNodes.count(it->first)) releaseCity(it->second);
        m_tileNodes.erase(it->first);
        auto recent = m_recentAt.find(it->first);
        if (recent != m_recentAt.end()) {
            // The list entry is erased through the position stored in m_recentAt, so that position
            // has to be used before its own entry goes.
            m_recent.erase(recent->second);
            m_recentAt.erase(recent);
        }
        it = table.erase(it);
    }
}

// --- kept as handed ---

void HVRWorldScene::clearPopupView() {
    ++m_clearPopupCount;
    // The back key: the old-style tile dialogs go first, then the world.
    if (m_dialogLayer && !m_dialogLayer->getChildren().empty()) {
        // One press closes all open tile dialogs and stays on the map; the next one, with none
        // open, leaves it.
        m_dialogLayer->removeAllChildren();
        return;
    }
    leaveWorld();
}

void HVRWorldScene::leaveWorld() {
    ++m_leaveWorldCount;
    ++m_parseSequence;  // a parse under way stops
    // Requests still under way for this scene are cancelled first, so their answers do not arrive
    // while it is being left.
    HVRNetController::shared()->cancelForTarget(this);
    if (!HVRGlobalData::shared()->playerInfo.uid.empty()) (new WorldLeaveCommand())->sendAndRelease();
    // The controller outlasts the scene, so its world data is purged here before the city scene is
    // opened.
    HVRWorldController::getInstance()->purge();
    HVRSceneController::getInstance()->gotoScene(HVRSceneController::kCitySceneId, false, true, -1);
}

Node* HVRWorldScene::getArrowLayer() {
    // Made on first use and then kept as a child of the scene, so its nodes use the scene's
    // coordinates and not the map's.
    if (!m_arrowLayer) {
        m_arrowLayer = Node::create();
        addChild(m_arrowLayer);
    }
    return m_arrowLayer;
}

HVRLineBatchedLayer* HVRWorldScene::getMarchLineLayer() {
    // Made on first use, like the arrow layer. Callers must convert map positions to the scene's
    // space before drawing here.
    if (!m_marchLineLayer) {
        m_marchLineLayer = HVRLineBatchedLayer::create();
        addChild(m_marchLineLayer);
    }
    return m_marchLineLayer;
}
