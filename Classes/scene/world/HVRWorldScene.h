#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "Engine.h"
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>
#include "controller/HVRViewport.h"
#include "model/HVRWorldCityInfo.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "command/CommandBase.h"
#include "controller/HVRWorldSeam.h"
#include "scene/world/HVRConflictZones.h"
#include "scene/world/HVRMarchArmy.h"
#include "scene/world/HVRMarchZombie.h"

class HVRLineBatchedLayer;
class HVRBaseTile;
class HVROldBaseTile;
class HVRWorldCityInfo;
class HVRDynamicTiledMap;
namespace engine {
class Animation;
class TileLayer;
}
class HVRWorldMapWater;
class HVRLabel;
class HVRWorldScene;

// The world scene's camera gestures (HVRViewport's delegate), handed to the scene.
class HVRWorldTouchDelegate : public ITouchDelegate {
public:
    explicit HVRWorldTouchDelegate(HVRWorldScene* scene) : m_scene(scene) {}
    bool onBeginScroll(const engine::Vec2& point) override;
    void onStepScroll(const engine::Vec2& point, const engine::Vec2& delta) override;
    void onEndScroll(const engine::Vec2& point) override;
    void onBeginZoom(const engine::Vec2& point1, const engine::Vec2& point2) override;
    void onEndZoom(float scale) override;
    void onSetScale(float scale) override;

private:
    HVRWorldScene* m_scene;
};

// The world map scene layer; the map itself comes with the world map.
class HVRWorldScene : public engine::Layer, public HVRWorldSeam {
public:
    static HVRWorldScene* create(const engine::Vec2& tilePoint);
    // The world scene while it exists, else null; a new scene sets itself, its destructor unsets.
    static HVRWorldScene* instance();
    static void setInstance(HVRWorldScene* scene);
    static void unsetInstance();
    ~HVRWorldScene() override;
    void onEnter() override;
    void onExit() override;
    // Gives back the sheets init loaded.
    void cleanup() override;

    // Closes the open tile pop-up.
    void clearPopupView();
    int clearPopupCount() const { return m_clearPopupCount; }
    // Shows (true) or hides the main screen over the map.
    void updateGUI(bool showGUI);
    bool isGUIShown() const { return m_guiShown; }
    int updateGUICount() const { return m_updateGUICount; }
    // Opens the troop panel of a march known to the table (not the one followed); the map follows
    // the march once its panel is placed (HVRWorldSceneTroop.cpp).
    void showTroopInfo(const std::string& marchId) override;
    const std::string& getShownTroop() const { return followedMarch; }
    // The node whose children, tagged with march keys, hold the arrows of attacks.
    engine::Node* getArrowLayer();
    // The parent of all march trails (made on first use).
    HVRLineBatchedLayer* getMarchLineLayer();
    std::string getDescription() const override { return "HVRWorldScene"; }
    // Leaves the world for the own city (scene 1, not kept, cleaned up, no tile); the leave
    // command comes with the world map.
    void leaveWorld() override;
    int leaveWorldCount() const { return m_leaveWorldCount; }
    // While the minimap is open over the map; the minimap sets it.
    bool isMiniMapModel() const override { return m_miniMapModel; }
    void setMiniMapModel(bool on) { m_miniMapModel = on; }
    // The scene's touch switch: while off (a guide camera move) its tap handling takes no tile tap.
    void setTouchEnabled(bool enabled) override { m_touchEnabled = enabled; }
    bool isTouchEnabled() const { return m_touchEnabled; }

    // --- the world model's calls: kept as handed until the map draws them ---
    void callBackMapInfo(engine::Dictionary* params) override { m_mapInfo = params; ++m_mapInfoCount; parseMapInfo(params); }
    engine::Dictionary* lastMapInfo() const { return m_mapInfo.get(); }
    int mapInfoCount() const { return m_mapInfoCount; }
    int updateMarchTarget(HVRMarchInfo& march, double now, float dt) override;
    const std::string& lastMarchTarget() const { return m_lastMarchTarget; }
    // Stores the bookmark ("point", "type", "name", "server" and "createTime" as texts) under its key,
    // overwriting one held there, and posts notice::kWorldFavoAdd.
    void onAddFavoriteCallback(engine::Dictionary* favorite) override;
    engine::Dictionary* lastFavorite() const { return m_favorite.get(); }
    // The own city stands at the tile now: the enemy list empties, the own point moves and, in the
    // world, the map centres on it.
    void onCityMoveCallback(int point) override;
    int cityMovePoint() const { return m_cityMovePoint; }
    void gotoTilePoint(const engine::Vec2& tile, bool force) override;
    const engine::Vec2& gotoPoint() const { return m_gotoPoint; }
    void removeCover() override;
    int removeCoverCount() const { return m_removeCoverCount; }
    void clearAllMarch() override;
    int clearAllMarchCount() const { return m_clearAllMarchCount; }
    void removeMarchByTag(int tag) override;
    int removedMarchTag() const { return m_removedMarchTag; }
    void updateDynamicMap(const engine::Vec2& centre) override;
    int dynamicMapCount() const { return m_dynamicMapCount; }
    void clearCrossMoveFlags() override;
    bool m_crossMoving = false;  ///< set when a cross-server move is sent
    void refreshWorld() override { ++m_refreshWorldCount; }
    int refreshWorldCount() const { return m_refreshWorldCount; }

    // --- the tutorial's targets ---
    // "attack": the resource ring's attack button; "wood", "food" and "relic": while the guide
    // targets one tile, the lower-layer picture tagged with that tile ("relic": tag 0); else null.
    engine::Node* getNodeByType(const std::string& kind) const override;


    // === the map window, its layers, drawing and effects ===
    static constexpr int kSceneId = 11;
    static constexpr int kMaxCitiesPerFrame = 41;      ///< pending tiles drawn per frame
    static constexpr int kGuiLayerTag = 453567;
    static constexpr int kDialogLayerTag = 453568;
    static constexpr size_t kRecentlyDrawnCap = 500;   ///< over it the oldest drawn tiles go...
    static constexpr size_t kRecentlyDrawnKeep = 400;  ///< ...down to this many
    static constexpr int kKeepRadius = 60;             ///< tiles farther from a new request centre are dropped
    static constexpr unsigned kMaxIndex = 1201u * 1201u;
    static constexpr uint32_t kCityGroundGid = 138;    ///< the ground picture under cities, camps and fields

    // Slots of the lower layer's children (creation order; the z-orders are the layer table's).
    enum LowerSlot {
        kLowerBorder, kLowerPicture, kLowerPlain1a, kLowerPlain1b, kLowerPlain1c, kLowerPlain1d,
        kLowerFoam, kLowerCity, kLowerNode3, kLowerTroop4, kLowerLeader5, kLowerLeader6, kLowerTroop7,
        kLowerNode8, kLowerShadow, kLowerZombie, kLowerHound, kLowerTileBatch, kLowerFlagShader,
        kLowerActivityLabel, kLowerNode15, kLowerNode16, kLowerNode17, kLowerRegularLabels,
        kLowerBorderLabels, kLowerBorderNames, kLowerAllianceFlag, kLowerPicture22, kLowerNationalFlag,
        kLowerLittleKing, kLowerSlotCount
    };
    // What a batch item draws (the batch tag is index + type x 1,000,000).
    enum BatchTagType {
        kBatchLevel = 0, kBatchFire = 1, kBatchShield = 2, kBatchResourceShield = 3, kBatchSmoke = 4,
        kBatchNamePlate = 7, kBatchHonourPlate = 8, kBatchEdge = 9, kBatchCorner = 10, kBatchGather = 12,
        kBatchMonster13 = 13, kBatchMonster = 15, kBatchMonster17 = 17, kBatchWarFire = 24,
        kBatchMonsterLevel = 26, kBatchAllianceFlag = 27, kBatchFlagParticles = 31, kBatchAttack = 32,
        kBatchTitlePlate = 35, kBatchTitleIcon = 36, kBatchTitleParticles = 37, kBatchMarker = 41,
        kBatchKingProtect = 42, kBatchEvent43 = 43, kBatchTerritory = 45, kBatchNationalFlag = 46,
        kBatchFacilityIcons = 48, kBatchHonourIcon = 49, kBatchDungeonIcon = 53, kBatchDungeonName = 54,
        kBatchShaderFlag = 55, kBatchLeader = 56,
        kBatchAreaBuild = 5, kBatchAreaRemove = 6, kBatchAreaItem = 7, kBatchAreaBlink = 44,
        kBatchExplosion1 = 19, kBatchExplosion2 = 20, kBatchExplosion3 = 21, kBatchExplosionLong = 22,
        kBatchFloorDust = 23, kBatchTrebuchetMarch = 33, kBatchTrebuchetAttack = 34, kBatchNamePlate38 = 38,
        kBatchNamePlate39 = 39, kBatchNamePlate40 = 40, kBatchCityZombies = 47, kBatchBossHpBg = 50,
        kBatchBossHp = 51, kBatchDungeonWhirl = 52, kBatchRingBattle = 57, kBatchRingBattle58 = 58,
        kBatchRingBattle59 = 59, kBatchRingSnow = 60,
    };
    static unsigned getBatchTag(int type, unsigned index) { return index + static_cast<unsigned>(type) * 1000000u; }

    bool init(const engine::Vec2& tile);
    void update(float dt) override;
    void visit(engine::Renderer* renderer) override;
    HVRDynamicTiledMap* getMap() const { return m_map; }
    HVRViewport* getViewport() const { return m_viewport; }
    engine::TileLayer* getGroundLayer() const { return m_groundLayer; }
    engine::Node* getLowerLayer() const { return m_lowerLayer; }
    engine::Node* getObjectLayer() const { return m_objectLayer; }
    engine::Node* getPopupLayer() const { return m_popupLayer; }
    engine::Node* getGuiLayer() const { return m_guiLayer.get(); }
    engine::Node* getDialogLayer() const { return m_dialogLayer.get(); }
    engine::Node* getCoverLayer() const { return m_coverLayer.get(); }
    engine::Node* getLowerChild(LowerSlot slot) const { return m_lower[slot]; }
    // The object layer's child of that z (0..20), or null.
    engine::Node* getObjectChild(int z) const { return z >= 0 && z < 21 ? m_object[z] : nullptr; }
    engine::Sprite* getSpinner() const { return m_spinner; }
    engine::Sprite* getArrow() const { return m_arrow; }

    // Tiles parsed and waiting to be drawn (the last drawn first), guarded by pendingMutex.
    std::vector<unsigned> pendingCities;
    bool hasPendingCities = false;
    std::mutex pendingMutex;
    int lastRequestTime = 0;       ///< device seconds of the last "world.get"
    double lastScrollTime = 0;     ///< world ms of the last scroll step
    bool serverChanged = false;    ///< the next frame clears every drawn item
    bool isGesturing = false;
    int zCounter = 0;              ///< the object layer's running z-order
    int throneStates[5] = {0, 0, 0, 0, 0};  ///< activity types 0, 7, 8, 9, 10
    engine::Rect visibleRect;
    engine::Size winSize;
    engine::Vec2 halfWin;
    float hudArea[4] = {0, 0, 0, 0};  ///< left, bottom, right, top
    engine::Vec2 ownCityViewPoint;
    engine::Vec2 lastViewCentre;
    int viewServerId() const;
    // The coordinates last written to the main screen (x, y clamped while scrolling; kingdom).
    int shownCoordX = 0, shownCoordY = 0, shownCoordServer = 0;
    void showCoordinates(int x, int y, int server);

    // Centres the view on a tile; with force (or a pending pop-up) asks for the area unless the
    // move already did.
    void gotoTilePoint(const engine::Vec2& tile, int serverId, bool force) override;
    // The window's tile indices around a centre (ordered, each once; not bounds-checked).
    static std::vector<unsigned> getCurrentTile(const engine::Vec2& centre, int a = 26, int b = 11, int width = 1201);
    // The map window around the last request centre and its margin, in map units: the window's
    // 36 columns reach 11 half-tile widths sideways and 27 half-tile heights up and down; twice
    // that leaves room for the view's drift before the next request (5 and 10 more) and for the
    // pictures standing out at the edges.
    static constexpr float kWindowReachAcross = 22;
    static constexpr float kWindowReachAlong = 54;
    engine::Rect mapWindowRect() const;
    // Whether the tile's centre lies inside that rectangle.
    bool nearMapWindow(const engine::Vec2& tile) const;
    engine::Vec2 getViewCenterTilePoint() const;
    void updateDirection();
    static std::string getDirectionStr(int angle, bool& flag);
    void changeServer(int serverId);
    void addCover();
    void hideGUI(engine::Ref* object);
    void showGUI(engine::Ref* object);
    void addFogNode();
    void removeFogNode();
    void onEndZoomAt(float scale);
    void onSetScaleTo(float scale);
    void playAnim(engine::Ref* object);
    engine::Sprite* getFog() const { return m_fog.get(); }
    // Drops tile records more than kKeepRadius tiles from the centre (x or y), except those whose
    // pop-up is open (held).
    void dropFarRecords(const engine::Vec2& centre);
    // Tile indices an open pop-up holds (kept by dropFarRecords).
    std::vector<unsigned> heldTiles;

    // --- drawing of tiles ---
    void createCity(HVRWorldCityInfo& info) override;
    void addUnderNode(unsigned index);
    void delUnderNode(unsigned index);
    void releaseCity(HVRWorldCityInfo& info);
    // Map hooks for a tile's drawing; this map has no tile to change and no facility to add.
    bool changeMapTile2() const { return false; }
    void changeMapTile(const engine::Vec2&) {}
    void initFacilities(engine::Node*, HVRWorldCityInfo&) {}
    void addBatchItem(int type, unsigned index, engine::Ref* data = nullptr);
    void delBatchItem(int type, unsigned index);
    void hideSameBoard(int index);
    std::string getSpriteName(const HVRWorldCityInfo& info) const;
    static int getThroneIndex(int id);
    static std::string getResNameByType(int kind);
    static int getPicIdByCityInfo(const HVRWorldCityInfo& info);
    void showAndHideUnBatchLabel();
    void onShowAndHideSpinLb();
    // The nodes drawn for a tile (retained).
    const std::vector<HVRSafeObject<engine::Node>>* nodesOf(unsigned index) const;
    // Drawn tiles, oldest first.
    const std::list<unsigned>& recentlyDrawn() const { return m_recent; }

    // --- effects ---
    void addParticleToBatch(engine::ParticleSystem* particle, unsigned tag);
    void addFlagParticleToBatch(engine::ParticleSystem* particle, unsigned tag);
    void addLittleKingParticleToBatch(engine::ParticleSystem* particle, unsigned tag);
    void addFlagPar(const std::string& kind, const engine::Vec2& anchor, int tileIndex, int size);
    void playFreshResAni(int tileIndex) override;
    void addAttackParticle(engine::Dictionary* params);
    void monsterRealDead(unsigned index);
    void afterMonsterDead(unsigned index);
    void refreshMonster(unsigned index);
    void trebuchetAttack(engine::Dictionary* push) override;
    void resetTrebuchet(unsigned index);
    // An attacking trebuchet's stone: thrown at the throne from its main tile, one at a time; the
    // trebuchet is reset once the stone has landed.
    static constexpr int kTrebuchetStoneKind = 4;
    static constexpr unsigned kThroneIndex = 600u + 600u * 1201u + 1u;
    void throwTrebuchetStone(const HVRWorldCityInfo& trebuchet);
    bool isStoneInFlight(unsigned index) const { return m_stonesInFlight.count(index) != 0; }
    void onNationalFlagModify(engine::Ref* object);
    void updateSelfName() override;
    // Ends the battle picture of a march (finishBattleAni by its uuid); the uuids in order.
    void finishBattleAni(HVRMarchInfo& march);
    std::vector<std::string> finishedBattles;
    // Particle systems by batch tag, per pool.
    std::map<unsigned, std::vector<HVRSafeObject<engine::ParticleSystem>>> generalParticles, flagParticles,
        littleKingParticles;
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> generalBatches, flagBatches, littleKingBatches;

    // --- the march composition ---
    // A line-up composed over the map, as handed (the scene sends it: afterMarchDeploy).
    struct MarchDeployment {
        HVRSafeObject<engine::Dictionary> deployment;
        int marchType = 0;
        std::string rallyText;
        int targetCityType = 0;
        std::string generalId;
    };
    void afterMarchDeploy(engine::Dictionary* deployment, int marchType, const std::string& rallyText,
                          int targetCityType, const std::string& generalId) override;
    std::vector<MarchDeployment> deployments;

private:
    void buildObjectLayer();
    void buildLowerLayer();
    engine::SpriteBatchNode* makeBatch(const char* frame, int capacity = 448);
    void clearDrawnItems();
    void drawPendingCities();
    void checkTimedStates(double now);
    void checkWindowTiles(double now);
    void remember(unsigned index, engine::Node* node);
    engine::Sprite* addSprite(engine::Node* parent, const std::string& frame, const engine::Vec2& at,
                              unsigned index, int tag);
    void noteDrawn(unsigned index);
    void addUnderPlayerCity(HVRWorldCityInfo& info, const engine::Vec2& p);
    void addUnderResource(HVRWorldCityInfo& info, const engine::Vec2& p);
    void addUnderMonster(HVRWorldCityInfo& info, const engine::Vec2& p);
    void addMonsterBody(int type, unsigned index);
    void addActivityCountdown(unsigned index, const engine::Vec2& at);
    // A label of the regular label batch's font, added there with the tag.
    HVRLabel* regularLabel(const std::string& text, int tag);
    engine::ParticleBatchNode* poolParticle(std::vector<HVRSafeObject<engine::ParticleBatchNode>>& batches,
                                            engine::Node* holder, engine::ParticleSystem* particle,
                                            bool matchTexture, int z);

    HVRWorldTouchDelegate m_touchDelegate{this};
    HVRDynamicTiledMap* m_map = nullptr;      ///< child
    HVRViewport* m_viewport = nullptr;        ///< child
    engine::TileLayer* m_groundLayer = nullptr;
    engine::Node* m_lowerLayer = nullptr;
    engine::Node* m_objectLayer = nullptr;
    engine::Node* m_popupLayer = nullptr;
    HVRSafeObject<engine::Node> m_guiLayer;
    HVRSafeObject<engine::Node> m_dialogLayer;
    HVRSafeObject<engine::Node> m_coverLayer;
    engine::Node* m_lower[kLowerSlotCount] = {};
    engine::Node* m_object[21] = {};
    HVRWorldMapWater* m_sea = nullptr;
    engine::Sprite* m_arrow = nullptr;
    HVRLabel* m_arrowLabel = nullptr;
    engine::Sprite* m_spinner = nullptr;
    HVRSafeObject<engine::Sprite> m_fog;
    std::map<unsigned, std::vector<HVRSafeObject<engine::Node>>> m_tileNodes;
    std::list<unsigned> m_recent;
    std::unordered_map<unsigned, std::list<unsigned>::iterator> m_recentAt;
    bool m_entered = false;
    // The window around the request centre (sorted), kept until the centre moves.
    const std::vector<unsigned>& currentWindow();
    std::vector<unsigned> m_window;
    engine::Vec2 m_windowCentre{-100000, -100000};
    // The fields' foam, made once from the world sheet's frames.
    engine::Animation* foamAnimation();
    engine::Animation* m_foamAnimation = nullptr;  ///< retained
    // Common 205, 208 and 507, world 3 and 4 and "Images/World_6.plist", held from init until the
    // clean-up (the scene controller gives back the scene's own sheets).
    bool m_sheetsHeld = false;
    void releaseSheets();
    std::set<unsigned> m_stonesInFlight;  ///< trebuchets whose stone has not landed
    // The last release walk left only tiles of the window at this centre.
    bool m_recentSettled = false;
    engine::Vec2 m_settledCentre;

private:
    HVRWorldScene() = default;
    int m_clearPopupCount = 0;
    bool m_guiShown = true;
    int m_updateGUICount = 0;
    engine::Node* m_arrowLayer = nullptr;  ///< child, made on first use
    HVRLineBatchedLayer* m_marchLineLayer = nullptr;  ///< child, made on first use
    int m_leaveWorldCount = 0;
    bool m_miniMapModel = false;
    bool m_touchEnabled = true;
    HVRSafeObject<engine::Dictionary> m_mapInfo;
    int m_mapInfoCount = 0;
    std::string m_lastMarchTarget;
    HVRSafeObject<engine::Dictionary> m_favorite;
    int m_cityMovePoint = 0;
    engine::Vec2 m_gotoPoint{-1, -1};
    int m_removeCoverCount = 0;
    int m_clearAllMarchCount = 0;
    int m_removedMarchTag = 0;
    engine::Vec2 m_mapCentre{-1, -1};
    int m_dynamicMapCount = 0;
    int m_refreshWorldCount = 0;

    // --- area requests and their parse (HVRWorldSceneArea.cpp) ---
public:
    // Sends "world.get" for the tile (type 1 a new centre, 0 a refresh there) stamped with the
    // device seconds, the spinner shown; at a new centre (type 1, or another tile than the last
    // request's) the records far from it are dropped first. False when nothing was sent (no
    // player, or the guide holds the requests).
    bool requestArea(const engine::Vec2& tile, unsigned type);
    // A refresh around the window's centre asked for by the server: sent when no such refresh waits
    // for its answer; otherwise one more is sent once that one is answered (update).
    void refreshAreaOnce() override;
    // The reply of "world.get": a reply without "timeStamp" or older than the last request is
    // dropped; any other is parsed off the main thread and handed back to it.
    void parseMapInfo(engine::Dictionary* params);
    // The worker's part: plain records only (tiles to write, in order, and the drawing order).
    void asyncCityInfoParse(engine::Ref* job);
    // The main thread's part: writes the records into the tables and hands the tiles to drawing.
    void addCityInMainThread(engine::Ref* job);
    // City types the parse keeps: 0 to 10, 15 and 21 to 24.
    static bool tileCanShow(int type);
    // The tiles drawn since the last area request, in order.
    const std::vector<uint32_t>& drawnCities() const { return m_drawnCities; }
    // While the spinner shows (a request or its tiles on their way).
    bool isLoadingShown() const { return m_loadingShown; }
    void showLoading(bool shown);
    // Parses started and hand-overs applied (a stale one is dropped before either).
    int parsesApplied() const { return m_parsesApplied; }
    // The teleport animation of a city arriving at (type 1) or leaving the tile (HVRWorldSceneMove.cpp):
    // the tile takes no pop-up until finishTeleport, 4.5 s for an arrival and 3.75 s for a departure.
    // Only tiles near the map window (nearMapWindow) get records and an animation: the next area
    // reply tells the others. A new move at a tile still animating ends the one before.
    void doTeleport(int type, int index, const std::string& owner) override;
    void finishTeleport(engine::Array* args);
    // The move dialogs' hand-over {"point", "goodsId", "mailUid"}: "world.mv" (item 200001 refused
    // with a march out or a last threat kind 0 or 4), or "cross.world.mv" with taps blocked.
    void afterCityMove(engine::Dictionary* d) override;
    void afterCrossCityMove(engine::Dictionary* d) override;
    engine::Node* getMapNode() override;
    // The picture pieces {"pic", "x", "y"} of one quarter (part 0..3) of a building.
    engine::Array* getCityPicArr(int part, int level, bool newStyle, int tableId) override {
        return cityPicArr(part, level, newStyle, tableId);
    }
    static engine::Array* cityPicArr(int part, int level, bool newStyle, int tableId);
    struct Teleport {
        int type = -1;
        int index = -1;
        std::string owner;
    };
    const Teleport& lastTeleport() const { return m_lastTeleport; }

private:
    std::atomic<uint64_t> m_parseSequence{0};  ///< the newest reply's number; older parses stop
    std::mutex m_parseMutex;                   ///< one parse at a time
    std::vector<uint32_t> m_drawnCities;
    bool m_loadingShown = false;
    int m_parsesApplied = 0;
    engine::Vec2 m_lastRequestCentre{-1, -1};
    HVRSafeObject<CommandBase> m_lastAreaRequest;  ///< the last "world.get" sent
    HVRSafeObject<CommandBase> m_refreshRequest;   ///< the server's refresh waiting for its answer
    bool m_refreshPending = false;                  ///< another refresh was asked for meanwhile
    Teleport m_lastTeleport;
    std::map<unsigned, HVRSafeObject<engine::Node>> m_teleports;  ///< the moving city by its tile, while it moves

    // --- touch and tile pop-ups (HVRWorldSceneTouch.cpp) ---
public:
    // The viewport's single tap: the tile under the point at the begin, its pop-up at the end.
    void onSingleTouchBegin(const engine::Vec2& point);
    void onSingleTouchEnd(const engine::Vec2& point);
    // Opens the pop-up of a tile by its city type (with its gates); indices outside
    // 1..1442401 are ignored.
    void openTilePanel(unsigned index) override;
    // What the last openTilePanel chose: the pop-up's class name, or empty for none.
    const std::string& lastPopupChosen() const { return m_lastPopupChosen; }
    // Placement: as a dialog, as a full-screen view, as a ring over its tile, as a full ring on
    // the dialog layer, as an old-style tile dialog.
    void addPopupView1(engine::Node* popup);
    void addPopupView2(engine::Node* popup);
    void addPopupView3(HVRBaseTile* popup) override;
    void addPopupView4(HVRBaseTile* popup);
    void addDialog(HVROldBaseTile* dialog) override;
    void resetClickState(engine::Ref* object);
    void removeTouchEffect() override;
    // The open ring pop-up, or null.
    HVRBaseTile* openRing() const;
    std::vector<uint32_t> clickedTiles;  ///< tiles whose pop-up is on its way
    engine::Array* getPopupViews();
    bool blockTileTap = false;
    // A flag other screens set and read: the information view is to open.
    bool getNeedOpenInfoView() const { return m_needOpenInfoView; }
    void setNeedOpenInfoView(bool open) { m_needOpenInfoView = open; }
    engine::Vec2 touchedTile{-1, -1};
    static constexpr int kTouchEffectTag = 2000000;

private:
    bool m_needOpenInfoView = false;
    std::string m_lastPopupChosen;
    HVRSafeObject<engine::Array> m_popupViews;

    // --- march drawing and orders (HVRWorldSceneMarch.cpp) ---
public:
    // The frame runs of createMarchAni.
    enum MarchAniType : int {
        kAniProtectBlue = 0, kAniProtectYellow = 1, kAniGatherBody = 2, kAniGatherCloth = 3, kAniScout = 4,
        kAniScoutCloth = 5, kAniArmyBody = 6, kAniArmyCloth = 7, kAniEdgeLight = 8, kAniMonsterAttack = 9,
        kAniMonsterDeath = 10, kAniMonsterIdle = 11, kAniIdle1 = 12, kAniAttack = 13, kAniTerritory = 14,
        kAniNamedBody = 15, kAniIdle2 = 16, kAniIdle3 = 17, kAniMissile = 18,
    };
    // Object-layer children (getObjectChild) that hold march nodes by their march tag.
    enum MarchLayer : int {
        kMarchTouchLayer = 1, kMarchWalkParticles = 2, kMarchKingParticles = 3, kMarchBodyLayer = 4,
        kMarchSoldierLayer = 5, kMarchLeaderLayer1 = 6, kMarchLeaderLayer2 = 7, kMarchGatherLayer = 8,
        kMarchLevelLayer1 = 10, kMarchSkeletonLayer = 11, kMarchLevelLayer2 = 12, kMarchLabelBatch = 13,
        kMarchZombieLayer = 14, kMarchLabelNode = 15, kMarchOccupyLayer = 17, kMarchMarkerLayer = 19,
        kMarchEffectLayer = 20,
    };
    static constexpr float kCityRaise = 64;
    // Builds or re-uses the pictures of a march; each output may be null.
    void createMarchSprite(HVRMarchInfo& march, engine::Sprite*& body, engine::Sprite*& leader,
                           engine::Sprite*& gatherer);
    // A frame run of that type at the direction angle over duration seconds; null for an unknown
    // type, an empty pattern or a run without pictures.
    engine::Action* createMarchAni(int type, int angle, float duration, const std::string& name);
    // The picture angle (-90, -45, 0, 45, 90) of a heading and whether the picture is mirrored.
    static int getMarchPictureAngle(float heading, bool& flipped);
    // Where the march's first node stands; (-1, -1) when none is drawn.
    engine::Vec2 getMarchPoint(HVRMarchInfo& march) override;
    // Ends the battle picture of the march whose uuid the string object names.
    void finishBattleAni(engine::Ref* uuid);
    void finishBattleAni(const std::string& uuid) override;
    // The scout command's reply: an error (code 4) with a "point" refreshes the map around it.
    void onMarchCallback(engine::Ref* result) override;
    // One send of "world.favo.add" for the tile in the viewed kingdom.
    void addFavorite(const std::string& name, uint32_t index, int type) override;
    void addWalkParticleToBatch(engine::ParticleSystem* particle, unsigned tag);
    void addKingQueueParticleToBatch(engine::ParticleSystem* particle, unsigned tag);
    void removeWalkParticle(unsigned tag);
    void removeKingQueueParticle(unsigned tag);
    // {"marchId", "itemId"}: sends the speed-up and plays its sound.
    void afterMarchSpeedUp(engine::Dictionary* info, engine::CallFuncO* onFailed = nullptr) override;
    // {"marchId", "goodsId"}: sends the recall; onReply, when given, hears the server's answer.
    void afterMarchCancel(engine::Dictionary* info, engine::CallFuncO* onReply = nullptr) override;
    HVRMarchArmy* getMarchArmy(int tag) const;
    HVRMarchZombie* getMarchZombie(int tag) const;
    // The march drawn under a tag: its body, leader, gatherer, line, touch area, occupy flag.
    engine::Node* findMarchBody(int tag) const;
    engine::Node* findMarchLeader(int tag) const;
    engine::Node* findMarchGatherer(int tag) const;
    engine::Node* findMarchLine(int tag);
    engine::Node* findMarchNode(int layer, int tag) const;

    std::map<int, HVRSafeObject<HVRMarchArmy>> marchArmies;    ///< by march tag
    std::map<int, HVRSafeObject<HVRMarchZombie>> marchZombies; ///< by march tag
    bool followMarch = false;      ///< the map holds the followed march in the middle
    std::set<std::string> zombieWinShown;  ///< zombie marches whose result opened
    std::string followedMarch;     ///< its uuid

    // Whether the march's line from its start to its target tile meets the map window and its
    // margin (mapWindowRect): only such marches are drawn.
    bool isMarchNearMapWindow(const HVRMarchInfo& march) const;
    // The march's node standing in the layer under its tag (kept for it, or a holder of its army
    // or horde); null when none stands there.
    engine::Node* marchNodeIn(engine::Node* layer, int tag) const;

private:
    // Removes every node of the march (its army too), its occupy flag aside.
    void removeMarchNodes(HVRMarchInfo& march);
    void removeMarchNodesByTag(int tag);
    // Removes everything the march has on the map, its occupy flag and horde too, and forgets it
    // (the march went, or it is out of the map window).
    void hideMarch(int tag);
    // Removes every child of the layer under the tag (a search of the layer: for nodes not kept).
    void removeTagged(engine::Node* layer, int tag);
    // Adds the node to the layer under the march's tag (moving it from another parent) and keeps it
    // for the march.
    void addMarchNode(engine::Node* layer, engine::Node* node, int tag);
    void keepMarchNode(int tag, engine::Node* node);
    // Removes the march's nodes standing in the layer.
    void removeMarchNodesIn(engine::Node* layer, int tag);
    // Forgets the march's nodes taken off their layers (an action's end, a clearing); the entry
    // goes with its last node, and the march's army and horde with it. True while nodes are kept.
    bool pruneMarchNodes(int tag);
    // What the drawing added for each march, by march tag, held while it stands: a look-up reads the
    // march's few nodes instead of searching a layer of every march.
    std::unordered_map<int, std::vector<HVRSafeObject<engine::Node>>> m_marchNodes;
    // A pending display state; true when it ended the call.
    bool applyDisplayState(HVRMarchInfo& march, bool& built);
    void addOccupyFlag(HVRMarchInfo& march, const char* picture, float raise);
    void addMarchLine(HVRMarchInfo& march, const engine::Vec2& from, const engine::Vec2& to);
    void addMarchTouch(HVRMarchInfo& march, engine::Sprite* body);
    void placeBattle(HVRMarchInfo& march, engine::Sprite* body, engine::Sprite* leader, engine::Sprite* gatherer);
    std::vector<HVRSafeObject<engine::ParticleBatchNode>> m_walkBatches, m_kingBatches;
    std::map<unsigned, std::vector<HVRSafeObject<engine::ParticleSystem>>> m_walkParticles, m_kingParticles;
    int m_marchClears = 0;
    // --- zombies and black knights (HVRWorldSceneZombie.cpp) ---
public:
    static constexpr int kZombieLayerZ = 14;    ///< object layer child of the zombie hordes
    static constexpr int kSkeletonLayerZ = 11;  ///< object layer child of the black knights
    // The holder of a zombie march's horde (march types 8 and 9; null for others): re-used while
    // its holder and its horde are there, else made anew; walking, or attacking while the battle
    // shows, then the battle ends after the attack time (at most 5 s).
    engine::Sprite* createZombieSprite(HVRMarchInfo& march);
    // One of "yuren", "diyuquan", "keduo", "xunmenglong", "lvlong".
    static std::string getRandomZombie();
    // Four idle zombies about a city's centre, kept under the tag (those of an earlier call under
    // the tag go first).
    void showZombieOnCity(int tag, const engine::Vec2& centre);
    // The black knight of a march: walking, or attacking the city while the battle shows; null
    // when the kind's skeleton does not exist.
    engine::Node* createHeiqishiSoldier(HVRMarchInfo& march);
    // The end of a black knight's attack (uuid, march tag, start tile as texts): the knight stops
    // and its siege is cleared (onPurgeSpinNode); what it is handed is kept in order.
    void onFinishSpinBattle(engine::Ref* args);
    std::vector<HVRSafeObject<engine::Ref>> finishedSpinBattles;
    // While no march is followed and the tutorial runs: the troop information of the first zombie
    // march that targets the player's city.
    void autoFollowZombieMarch();
    // The zombies on cities by map tag (the hordes are in marchZombies).
    std::map<int, std::vector<HVRSafeObject<engine::Node>>> cityZombies;
    // --- the march pushes (HVRWorldScenePushes.cpp) ---
public:
    // The tile's record (when the tile table holds it) takes the build state as its super-mine or
    // territory state; its area items go and the tile is drawn again.
    void onRefreshAAreaBuilding(int index, AAreaState state, bool superMine) override;
    void redrawBatchItem(int type, unsigned index) override;

    // --- alliance areas on the map (HVRWorldSceneAlliance.cpp) ---
public:
    static constexpr int kMaxAreaRange = 99;  ///< a range square's side is clamped to 1..99
    // A territory (kind 1 built, 0 removed) or super mine at its main tile: the four records are
    // written, the building fades in and drops (4.5 s) or fades out and rises (2.0 s), the tile
    // staying in clickedTiles meanwhile.
    void doAllianceArea(int kind, uint32_t index, bool superMine, int res) override;
    // The animation's end and landing ({main index, kind, super-mine flag} as integers).
    void finishAllianceArea(engine::Ref* args);
    void addCityMoveParticle(engine::Ref* args);
    // Clears the range square of a removed territory: marks, borders and labels.
    void resetAAreaInfo(int index, int range) override;
    // Marks the range square of a territory drawn at its main tile.
    void initAAreaBlankInfo(int index, int range, bool own);
    // Visits the tiles of the range square (side clamped to 1..kMaxAreaRange) inside the map.
    static void forRangeSquare(int index, int range, const std::function<void(uint32_t)>& visit);
    // The alliance-name labels near the window while a finger is down (show), else none.
    void onShowAAreaLb(bool show);
    // Stops the territory tile's blinking particles when they run, restarts them when not.
    void onSAHaAreaParcital(engine::Ref* index);
    // The 11 x 11 border and name labels around a tile.
    void addAllianceArea(int index, bool own);
    // Outlines the zones of the level 6+ player cities around the window's centre, per alliance.
    void addConflictArea();
    const HVRConflictZones& conflictZones() const { return m_conflictZones; }

private:
    // The tile drawing of a territory or super mine: its building at the main tile, and a
    // territory's range marks.
    void addUnderArea(HVRWorldCityInfo& info);
    // A node holding the building's picture pieces (offsets per quarter).
    static engine::Node* areaBuildingNode(const HVRWorldCityInfo& main);
    HVRConflictZones m_conflictZones;
    // --- more tile items, deaths, the siege end (HVRWorldSceneItems.cpp) ---
public:
    // Items the still pictures do not cover (explosions to battle rings); data as addBatchItem's.
    void addEffectBatchItem(int type, unsigned index, engine::Ref* data);
    // Removes every node of such an item (the ring's particles and the city's zombies too).
    void delEffectBatchItem(int type, unsigned index);
    // Takes the boss body off the hound batch; true when no body of the tile is left.
    bool monsterActBossRealDead(unsigned index);
    // The boss animation of item 13, 15 or 17 (15 ends in its death, 13 in a redraw).
    void addActBossBatchItem(int type, unsigned index);
    // [march uuid, node tag, tile index] as texts: the siege's nodes go and the march ends.
    void onPurgeSpinNode(engine::Ref* args);

    // --- the hand-over's tutorial monster and leftovers (HVRWorldSceneHandOver.cpp) ---
public:
    // While the guide looks for a monster: the field monsters among the tiles written (in order)
    // narrow its target list to the lowest level below the guide's monster level.
    void searchGuideMonster(const std::vector<uint32_t>& tiles);
    // A found tutorial monster: the list empties, the view glides to it, questMoveMonster follows.
    void glideToGuideMonster();
    // The world's pending tile becomes the guide's monster tile, and the view centres on it.
    void questMoveMonster(float dt);
    int guideMonsterTile = -1;  ///< the tutorial monster found last, -1 none
    // The march to follow, the resource-refresh burst and the queue-removed notice.
    void handOverLeftovers();

    // --- taps on the main screen's world controls (HVRWorldSceneControls.cpp) ---
public:
    // True on the minimap button, the visible arrow, the coordinate box, the bookmark button, and
    // on the home-kingdom button while another kingdom shows; false while the minimap is open.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchCancelled(engine::Touch*, engine::Event*) {}
    static constexpr int kMiniMapTag = 99999999;
    // The control the last ended tap acted on ("minimap", "arrow", "coordinates", "bookmarks",
    // "home"), or empty.
    const std::string& lastControlTapped() const { return m_lastControl; }

private:
    HVRTouchSwitch m_controlTouch{this, false, [this](engine::EventListenerTouchOneByOne* listener) {
                                      engine::bindTouchHandlers(listener, this);
                                  }};
    std::string m_lastControl;

    // --- march rows and troop information (HVRWorldSceneTroop.cpp) ---
public:
    static constexpr int kTroopPanelTag = 453569;
    // While set, the map follows the march followedMarch names (its troop panel is open).
    bool isFollowingMarch() const { return followMarch; }
    void stopFollowingMarch() override;
    // The open troop panel, or null.
    engine::Node* getTroopInfoPanel() const;
    // During the tutorial, closes the open troop panel of a followed march.
    void removeTroopInfoPanel();
    engine::Vec2 getTilePointByViewPoint(const engine::Vec2& point) override;

    // --- the minimap and the kingdoms map (HVRWorldSceneFullViews.cpp) ---
public:
    bool hasMapWindow() const override { return m_map != nullptr; }
    engine::Vec2 getMapCentreTile() const override;
    engine::Vec2 getViewPointByTilePoint(const engine::Vec2& tile) const override;
    void setFullViewOpen(bool open) override;
    void refreshDirection() override { updateDirection(); }
    void hideDirection() override;
    void coverMap() override { addCover(); }
};
