#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRExploreInfo.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRPlayerTileInfo.h"
#include "model/HVRRandomSource.h"
#include "model/HVRServerListInfo.h"
#include "model/HVRWorldCityInfo.h"
#include "model/HVRWorldMapData.h"

// The phase of a timed world activity (the throne war, the small-kingdom buildings).
enum WorldActivityState : int {
    WORLD_ACTIVITY_NONE = 0,      ///< no times known
    WORLD_ACTIVITY_NOT_OPEN = 1,  ///< announced, not open yet
    WORLD_ACTIVITY_OPEN = 2,      ///< open, counting down to its next fight
    WORLD_ACTIVITY_RUNNING = 3,   ///< the fight runs
};

// One timed world activity: its phase and its end (server milliseconds), then its opening and start.
struct WorldActivityRecord {
    WorldActivityState state = WORLD_ACTIVITY_NONE;
    double endTime = 0;
    double openTime = 0;
    double startTime = 0;
    bool timed = false;  ///< its times came from the server; the tick keeps its state from them
};

// A bookmark of a tile.
struct HVRFavoriteTile {
    engine::Vec2 point;
    std::string name;
    int type = 0;        ///< 0 plain, 1 friend, 2 enemy
    bool isNew = false;  ///< added since the bookmark list last closed
    int server = 0;
    int64_t createTime = 0;  ///< seconds
};
using HVRFavoriteInfo = HVRFavoriteTile;

class NetResult;

// The world map's state that outlives the world scene: the map's size and numbering, the server
// clock, the tables of tiles, marches, owners, stationed marches, camps, bookmarks, activities and
// kingdoms, the stamina and a per-frame tick over the marches.

class HVRWorldController : public engine::Ref {
public:
    HVR_SINGLETON_ACCESSOR(HVRWorldController, getInstance)

    // After a return to the foreground: forgets cached marches and asks for the map again.
    void doWhenBackToGame(engine::Array* marches, bool flag);
    // How many times doWhenBackToGame ran (nothing is cached yet to forget).
    int backToGameCount() const { return m_backToGameCount; }

    // Tiles of the 1201 x 1201 map are numbered x + y * 1201 + 1.
    static constexpr int kMapWidth = HVRWorldMapData::kMapWidth;
    // The tile of an index 1 to 1442401; the tile (1, 1) for any other.
    engine::Vec2 getPointByIndex(int index) const;
    // The view point of a tile on the kingdom map (HVRWorldMapData::viewPointOfTile).
    engine::Vec2 getViewPointByIndex(int index) const { return HVRWorldMapData::viewPointOfIndex(index); }
    // Where a march's line from its start meets the footprint of its target (the diamond of
    // radius tiles around the target's centre; start and target swapped while it returns); a
    // radius of 0 or less is 2 for a throne, else 1. (-1, -1) when the line does not cross it.
    engine::Vec2 getCrossPointAtCity(const HVRMarchInfo* march, float radius) const;
    // The polyline from a to b through their crossings with the relic ground's border.
    static std::vector<engine::Vec2> getCrossPointAtRelicGround(const engine::Vec2& a, const engine::Vec2& b) {
        return HVRWorldMapData::crossPointsAtRelicGround(a, b);
    }
    // The march's facing of eight by the angle of its drawing's line: 0 along +x, then one more
    // for each 45 degrees counter-clockwise (2 along +y, 4 along -x, 6 along -y).
    int getArmyDirectionByInfo(const HVRMarchInfo& march) const;
    // A field monster's difficulty 1..6 against the strongest single march: the items 999001..
    // 999006 in turn, up to the first whose "difficulty_rate" is above the monster's
    // "total_power" over that march's power, give the last one passed; 6 when none is passed
    // or without troops.
    int getFieldMonsterStage(const std::string& monsterId) const;
    // The colour of a stage (item 999000 + stage's "RGBcolor" "r,g,b"); black when it is not one.
    engine::Color3B getFieldMonsterStageColor(int stage);
    // The text of a stage (item 999000 + stage's "notice"); the text "103050" for other stages.
    std::string getFieldMonsterStageText(int stage) const;

    // The server time in milliseconds: the device clock plus the offset of the last resetTime
    // (the map data's clock, which the records read too).
    double getTime() const { return HVRWorldMapData::shared()->getTime(); }
    // Stores the offset of the server time (milliseconds) from the device clock.
    void resetTime(double serverMilliseconds) {
        HVRWorldMapData::shared()->resetTime(serverMilliseconds);
        timeSynced = true;
    }
    // The map shown next (0 the normal map).
    void enterMap(int mapType);
    // The map type 0 stands for: the kingdom map.
    static int getMapTypeByDefault() { return 1; }
    int getMapType() const { return m_mapType; }
    // The own city's tile; (-1, -1) when the player has none.
    void setOwnCityPoint(const engine::Vec2& point) { m_ownCityPoint = point; }
    const engine::Vec2& getOwnCityPoint() const { return m_ownCityPoint; }
    // The march stamina of the login data and the time of its last recovery (-1: none yet).
    int staminaValue = -1;
    // Timed world activities by activity type.
    std::map<WorldActivityType, WorldActivityRecord> activityTable;
    double lastStaminaTime = -1;
    int pveLevel = 0;                 ///< the lord's "pveLevel": the adventure level
    std::thread::id mainThreadId;     ///< the thread that applied the login data's world section
    // Reads march dictionaries into the march table by uuid (the login's, a push's, an area's).
    void initMarchInfo(engine::Array* marches);
    // The login data's marches ("world" "m"), kept as handed by the login step.
    engine::Array* getMarchInfo() const { return m_marches.get(); }
    // Login step 8, the world controller's keys of "world": enterMap(0) and the own city's tile
    // from "point" ((-1, -1) for 0).
    void initSelfPoint(const engine::Dictionary* world);
    // Login step 8 again, after the game data took the city's state: the marches "m", and
    // "stamina" and "lastStaminaTime", each only when present.
    void initMarchesAndStamina(const engine::Dictionary* world);
    // Login step 10: the lord's "pveLevel".
    void initLordData(const engine::Dictionary* lord);
    // The player's marches with a uuid, missiles and march types 10 and 13 aside; the most that may
    // be (effect 55 + 1).
    int getCurrentMarchCount() const;
    int getMaxMarchCount() const;
    // The marches on the map by uuid; filled by the world map's pushes once they come.
    std::map<std::string, HVRSafeObject<HVRMarchInfo>> marchs;
    // A busy kingdom shows a few thousand marches at once; a table of this many holds no more of
    // others' marches. The player's own are always taken in, and none is ever dropped for room.
    static constexpr size_t kMaxMarches = 16000;
    // Whether a march not in the table yet may be taken in: an own one always, another's while the
    // table holds fewer than kMaxMarches.
    bool hasRoomForMarch(bool own) const { return own || marchs.size() < kMaxMarches; }
    // No march, stay or exploration of a real kingdom lasts a month: a march time from the server
    // further ahead of the clock than this is no time at all.
    static constexpr double kMaxMarchAheadMs = 30.0 * 24 * 3600 * 1000;
    // The server time (ms) of a march as it stands, or 0 when it lies more than kMaxMarchAheadMs
    // ahead of getTime() (or is not a number).
    double marchTimeWithin(double milliseconds) const;
    // A running number from 1, one more for each call: the tag of a march stored.
    int getMarchTag() { return m_marchTagCounter++; }
    // Sends "cross.server.ls", the list of all servers.
    void getServerList();
    // The kingdoms of the kingdoms map, filled by the reply of "cross.server.ls" once it comes.
    std::vector<HVRServerListInfo> serverList;
    // The entry of that kingdom; null when the list has none.
    const HVRServerListInfo* getServerById(int serverId) const;
    // Asks the main screen to forget the world's first visit (set by world dialogs).
    int openTileOnEnter = -1;  ///< a tile whose panel the world opens as it is entered; -1 none
    // 1 while the tile the world opens on entering is an alliance fort or super mine to place.
    int areaDialogMark = 0;
    // Left for the world scene's hand-over: a march to follow, a resource-refresh tile (-1 none)
    // and the mark that a march left the queue.
    std::string marchToFollow;
    int freshResTile = -1;
    bool queueRemoved = false;
    // While set (the hand-over reading a reply's marches), a march entry made only sets
    // queueRemoved: the hand-over posts "msg_queue_remove" once for them all.
    bool holdQueueNotice = false;
    bool resetFirstPop = false;
    // The alliance building the territory list sends the map to place: while on, its uid, its
    // type (14 fort, 18 resource point, with its resource type) and the tile the map centres on.
    struct TerritoryPlacing {
        bool on = false;
        std::string uid;
        unsigned tile = 0;
        int type = 0;
        int resType = 0;
        unsigned centreTile = 0;
    };
    TerritoryPlacing territoryPlacing;
    // The tile of a city just placed anew (a rebuild): the world scene plays its refresh effect
    // there; -1 none.
    int freshCityTile = -1;

    // --- the map and its numbering ---
    static constexpr uint32_t kTileCount = 1201u * 1201u;
    // Type 0 counts as 1 (the kingdom map, 1201 x 1201); types 2 and 3 are squares of the world
    // configuration's side lengths.
    void enterMap(int mapType, int width, int height);
    int mapWidth = 1201, mapHeight = 1201;
    int mapPixelWidth = 1201 * 256, mapPixelHeight = 1201 * 128;
    int mapTileCount = 1201 * 1201;
    bool isKingdomMap = true;
    // 0 for a negative point or one past tile 1200 on either axis; else trunc(x) + trunc(y x 1201) + 1.
    static uint32_t getIndexByPoint(const engine::Vec2& point);
    // The tile of an index on a map of that size (width -1: the current map); (-1, -1) out of range.
    engine::Vec2 getPointByIndexNew(uint32_t index, int width, int height) const;
    engine::Vec2 getPointByMapTypeAndIndex(uint32_t index, int) const { return getPointByIndexNew(index, -1, -1); }
    static double getFavoriteKey(int index, int server) { return index + server * 10000000.0; }
    // City types of 2 x 2 objects.
    static bool isFourGrid(int cityType);
    // A city anchored at the index fits: its four tiles exist on the map, are empty and not
    // "stop" terrain. Asks the tile table without adding records.
    bool isCityCanSettle(uint32_t index) const;
    // In the beginners' forbidden area: any of the four tiles of a city anchored at the index.
    bool isInFresherForbidenArea(int index) const;
    static bool isForbiddenPoint(const engine::Vec2& point, int ringWidth);
    // The neighbours of a 2 x 2 object's anchor (x - 1, y), (x - 1, y - 1), (x, y - 1); tiles
    // off the map (x or y at 0) are left out.
    static float getDistance(const engine::Vec2& a, const engine::Vec2& b, bool aFour, bool bFour, bool bNine);
    float getDistance(const HVRWorldCityInfo& a, const HVRWorldCityInfo& b) const;
    float getDistance(const engine::Vec2& point, bool four, bool nine) const;
    float getDistance(const HVRWorldCityInfo& tile) const;
    bool isSelfThrone(const HVRWorldCityInfo& tile) const;
    bool isSelfTrebuchet(const HVRWorldCityInfo& tile) const;
    bool isSelfPrison(const HVRWorldCityInfo& tile) const;
    static std::string getBattleSoldierPicNameByHeroId(const std::string& heroId);

    // --- the tables ---
    std::map<uint32_t, HVRWorldCityInfo> cityTable;
    std::map<double, HVRFavoriteTile> favoriteTable;
    // The go-to dialog's last point; -1 until it first jumps.
    int gotoX = -1, gotoY = -1, gotoServer = -1;
    std::map<std::string, HVRPlayerTileInfo> playerTileTable;
    std::map<uint32_t, std::string> stationedMarchTable;
    std::map<uint32_t, HVRSafeObject<HVRExploreInfo>> monsterAttackTable;
    // Drawn cities' timed states (world ms; 0 once passed), counted down by the world scene.
    struct TimedCityState {
        double protectEnd = 0, fireEnd = 0, resourceProtectEnd = 0;
    };
    std::map<uint32_t, TimedCityState> timedCityStates;
    // One tile object of the world data into the tile table (its "i"), with its owner and
    // activity; false, nothing stored, for an invalid "i".
    bool applyTile(const nlohmann::json& tile, bool isSubTile);
    // The results of a camp; an empty array when the camp has none.
    engine::Array* getMonsterAckInfoByPt(int index);
    // Empties the tile and camp tables and the drawing flags.
    void purge();
    // The first use's state: no stamina yet, no hand-over value (tile to open, area-dialog mark,
    // march to follow, refresh tiles, queue mark, march target, occupy flag, boss tile, march
    // general), empty tile and camp tables, an unsynced clock, march tags from 1, activity notices
    // muted; the per-frame tick scheduled for good.
    void initCityInfo();
    bool timeSynced = false;
    bool worldActive = false;
    bool marchViewActive = false;
    bool activityMuted[5] = {true, true, true, true, true};  ///< activity types 0, 8, 10, 9, 7
    std::string marchHeroId;  ///< the general chosen for the march being composed
    // What the tile pop-up asks the march check for ("wantToFight": 0 occupy, 1 occupy with a march
    // already bound, 2 attack, -1 cleared), and the flag it sets before it opens the march dialog
    // (cleared when the dialog goes).
    int marchTargetKind = -1;
    uint8_t occupyFlag = 0;
    // Set when the alliance territories changed: an open fort or resource point ring rebuilds on
    // its next frame and clears it.
    bool territoryRefresh = false;
    // Set by "push.territory.update" for the territory information view.
    bool territoryInfoRefresh = false;
    // Set by "push.territory.resource.update" for the resource point's ring.
    bool resourceTerritoryRefresh = false;
    // Asks the alliance war list to fetch its list again on entering (cleared when it sends).
    bool allianceWarRefetch = false;

    // --- marches and march times ---
    // The march time in milliseconds along the route (split at the relic ground).
    double getMarchTime(int fromIndex, int toIndex, int cityType, int marchType, bool toFour, bool toNine);
    // For a distance in tiles; never 0 speed, inf or NaN: a positive default speed and B >= 0.01.
    double getMarchTime(double distance, int cityType, int marchType, float factor) const;
    double getMarchTime(const HVRMarchInfo& march) {
        return getMarchTime(march.startPointIndex, march.endPointIndex, march.targetType, 0, false, false);
    }
    int getWalkTime(float distance) const;
    int getMinSpeed() const;
    // A speed for march times when neither the troops nor the soldier types give one.
    static constexpr int kDefaultSpeed = 100;
    int getMaxMarchMissileCount() const { return 1; }
    int getCurrentMarchMissileCount() const;
    // The queue entries of the march queue types.
    void removeAllQueue();
    bool isHasMonsterAttackMarch(int index) const;

    // --- bookmarks, kingdoms, activities, stamina, monster searches ---
    void initFavoriteInfo();
    void onFavoriteInfoCallback(engine::Ref* result);
    bool isInFavorite(const HVRWorldCityInfo& tile, int server) const;
    void parseServerList(const engine::Dictionary* reply);
    void updateWorldActivityTime(WorldActivityType type, double opt, double st, double et);
    // "t", "opt", "st", "et" of a push; a "t" that is no activity is logged and changes nothing.
    void updateWorldActivityTime(const engine::Dictionary* activity);
    int getKingActivityState(double opt, double st, double et) const;
    int getKingActivityStateByType(WorldActivityType type) const;
    bool canAttackMonster() const;
    // Stores the stamina and its time; "msg_currentStamine" only when either changed.
    void resetStaime(int value, double timeMs);
    // Seconds per recovery step: B / (1 + effect 106 / 100); B when A or the factor is 0.
    int getStatmineIntervalTime() const;
    void autoAddStamine();
    void addMonsetResearchInfo(engine::Dictionary* result, bool notify);

    // --- the tick and the time-up checks ---
    void update(float dt);
    // True when the march is finished and must leave the table; may turn it around.
    bool checkOverTimeMarch(HVRMarchInfo& march, float dt) { return checkOverTimeMarch(march, dt, getTime()); }
    // The same at the world time `now` (the tick reads the clock once for all its marches).
    bool checkOverTimeMarch(HVRMarchInfo& march, float dt, double now);
    void updateTroop(const std::string& uuid);
    void onTroopBack(engine::Ref* result);
    int activityBossPoint = -1;  ///< the alliance activity boss's tile

    // --- the march and missile dialogs ---
    // The march-limit notice: one OK button, text "108867" with the limit.
    void showMarchAlert(int max);
    // The same notice with the missile limit.
    void showMarchMissileAlert(int max);
    // The march composition from the own city towards the tile, as a full-screen view, handed the other
    // arguments unchanged (HVRMarchDlg::create); the march-limit notice instead while every march
    // slot is in use.
    void openMarchDeploy(uint32_t targetIndex, uint32_t haveOwner, int troopLimit, int marchType, int wtIndex,
                         const std::string& team, int targetCityType);
    // The missile choice against the tile's record (an empty record added for a tile the table
    // lacks), as a pop-up; the missile-limit notice instead while a missile flies.
    void openMarchMissile(uint32_t index);
    // The VIP screen, as the main screen's VIP button opens it.
    void startVIPGuide();
    // After the marches were read again in the world: an open camp detail closes and, when an own
    // march stays at its tile again, opens anew for that tile.
    void reopenMonsterAttackDetail();

    // --- scripted marches: march records built on the device, in the server's format ---
    // Up to ten developer marches around the own city, while the developer counter is at most 1000.
    void addTestData();
    // The guide's three marches "1", "2", "3" towards the own city.
    void addGuideData();
    // One zombie march towards the own city; a second one replaces the first.
    void addZombieData();
    static constexpr const char* kScriptedZombieUuid = "5a0b1e7c9d3f4a6e8b2c7d1f0e9a4b3c";
    int getTestMarchCounter() const { return m_testMarchCounter; }
    int getZombieMarchCount() const { return m_zombieMarchCount; }
    // Makes the scripted marches' random start points repeatable.
    void seedScriptedMarches(uint64_t seed) { m_scriptedRandom.seed(seed); }

private:
    HVRWorldController() = default;
    void initSingleton();
    void turnAround(HVRMarchInfo& march, double t0);
    // Ends the map data with the controller.
    static void destroySingleton(HVRWorldController* controller);
    int m_backToGameCount = 0;
    HVRSafeObject<engine::Array> m_marches;
    int m_mapType = 0;
    int m_marchTagCounter = 1;
    engine::Vec2 m_ownCityPoint{-1, -1};
    engine::Color3B m_stageColors[7] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0},
                                        {0, 0, 0}, {0, 0, 0}, {0, 0, 0}};  ///< by stage 1..6; black: not read yet
    int m_testMarchCounter = 1;
    int m_zombieMarchCount = 0;
    HVRRandomSource m_scriptedRandom;
};
