#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRBigTileInfo.h"
#include "model/HVRFunBuildInfo.h"
#include "model/HVRTileInfo.h"

// The player's city: which building stands on which of the 42 positions, its level and job, the
// open tiles and areas, and the fixed tables of the city scene. The city table and the next-level
// table live in the game data (`buildings`, `buildingsUnderWay`); the visited city is kept here.
//
// Every job is checked first, applied to the local copy at once, sent as a named command and
// corrected from the reply. A reply finds its building by the key its command keeps, so two jobs
// in flight never cross. Main thread only.
class HVRBuildingController : public engine::Ref {
public:
    static constexpr int kMainBuildingKey = 400000000;  ///< building key of the main building
    static constexpr int kPositionCount = 42;            ///< city positions 0 to 41
    static constexpr int kNoJob = 0;                     ///< the current job key when none runs

    // The first use builds the tables from the game database and starts the one-second tick;
    // purgeData() stops the tick and ends the singleton (the next getInstance() starts afresh).
    HVR_SINGLETON(HVRBuildingController, getInstance, purgeData)
    ~HVRBuildingController() override;

    // --- keys and positions ---
    // The building key of a building type at a position: type x 1000 + position, clamped to int.
    static int getBuildKey(int type, int position) {
        int64_t key = static_cast<int64_t>(type) * 1000 + position;
        return key > INT32_MAX ? INT32_MAX : key < INT32_MIN ? INT32_MIN : static_cast<int>(key);
    }
    // The building key of a server dictionary: "itemId" x 1000 + "pos"; false when it lies outside
    // the int range, where it names no building.
    static bool getBuildKey(const engine::Dictionary* itemObj, int& key);
    // Positions 17 to 36 are the outer fields; every other position is inside the walls.
    static bool isInnerBuilding(int position) { return position < 17 || position > 36; }

    // --- filling ---
    // Login step 25, the login building list ("building", the section kept): the city table from
    // the database items and the server's entries (type 430000 skipped), each in the state its
    // queue gives it; during the tutorial some types are held back. Posts "_msg_transition_finished".
    void retDataFromServer(engine::Dictionary* data);
    // The same in parts: the section is kept at entry 0, then at most `entries` entries from
    // `next` on are applied and `next` moves on; the sums and the notification follow the last
    // part. True when the list is done.
    bool retDataFromServerPart(engine::Dictionary* data, size_t& next, size_t entries);
    // Another player's city (or, during the tutorial, the own login data; "building" and
    // "openedPos" kept): the visited tables.
    void parseVisitInfo(engine::Dictionary* data);
    // The sections of the login data set last handed over.
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }
    engine::Dictionary* getVisitData() const { return m_visitData.get(); }
    // The walker paths and training-field points of the player's faction (1 or 2; else none).
    void initPosPath();

    // --- queries (the own city table unless `own` is false) ---
    // The record of the key; an absent key gives an empty record (callers look the key up first).
    HVRFunBuildInfo& getFunbuildById(int key);
    bool hasBuilding(int key) const;
    // Key of the first building standing on the position; 0 when none.
    int getBuildIdByPos(int position) const;
    // The building types allowed at the position, joined by ";"; empty when none.
    std::string getBuildByPos(int position) const;
    int getBuildNumByType(int type, bool own = true) const;
    // The main building's level; 1 when the table holds no main building.
    int getMainCityLv(bool own = true) const;
    // The key of the highest building of the type below the level limit (the first found keeps a
    // tie); 0 when none. Callers pass 999 for any level.
    int getMaxLvBuildByType(int type, int levelLimit) const;
    // True when a building of the type with at least the level is Idle or Upgrading.
    bool isExistBuildByTypeLv(int type, int level) const;
    int getBuildPara1ByType(int type) const;
    int getBuildPara2ByType(int type) const;
    // The highest Idle building of the type whose output boost has ended; 0 when none.
    int getCanBoostBuild(int type) const;
    // The first building whose construction, upgrade or demolition still runs; 0 when none.
    int getUpRoCrtNum() const;
    // The tint and blink colour of the city's buildings.
    engine::Color3B getBuildColor(bool current) const;
    engine::Color3B getBuildBlinkColor(bool current) const;
    // The ";"-joined types, those whose conditions are met first.
    std::string orderBuild(const std::string& list) const;
    // The position of the drill ground; 0 when a training building stands already.
    int findBdRoPos() const;
    // A text for the city's talking walkers; empty when no tip applies.
    std::string getTalkTips() const;
    void showMainBaseUpgradedTip(int level) const;
    int synTimeQueueToBuild(int n) const { return n; }
    void updateGeneralData(int) {}
    int getStrory(int) const { return 0; }


    // --- jobs; true (1) when sent or applied, false (0) when a check refused (its text shown) ---
    // Places a new building; gold is what the player agreed to pay (0 none), payMissing pays only
    // the missing resources and items with gold.
    bool startOpenFunBuild(int type, int position, int gold, bool payMissing, bool eraseFake);
    bool startUpFunBuild(int key, int gold, bool payMissing);
    // Speeds the running job up with an item (its id as decimal text, `count` of them) or with gold
    // (empty item text). Gold 0 without an item is the free finish: only within the free speed-up
    // threshold.
    int costCD(int key, const std::string& itemId, int count, int gold);
    bool startDestroyBuild(int key);
    // After the queue controller cancelled the building's queue.
    void cancelBuildState(int key);
    // Called by the city scene's pass when a job is done.
    int startFinish(int key);
    bool completeUpOrCreate(int key, bool keepRefreshTime);
    bool completeDestroy(int key);
    void clearUpBuildingInfo(int key) { nextLevelTable().erase(key); }
    // Follow-up of a completed job.
    void updateDataAboutBuild(int key);
    // "build.info": every building again.
    void getDataFromServer();
    // A failed request: the resync flag is set and "build.info" sent.
    void onCreateOrUpError();
    // A queue reply of the building's job that did not fit its queue: the building (when the city
    // has it) is marked for the resync, the resync flag set and "build.info" sent.
    void resyncBuilding(int key);

    // --- replies; jobKey is the building key the command was sent for ---
    void endOpenFunBuild(engine::Dictionary* params, int goldFlag, int jobKey);
    void endUpFunBuild(engine::Dictionary* params, int goldFlag, int jobKey);
    void endDestroyBuild(engine::Dictionary* params, int jobKey);
    void retSetData(engine::Dictionary* params);
    // A job the server never answered (time-out, lost connection): taken as a refusal.
    void onJobUnanswered(const std::string& name, int jobKey);
    // A new login's data set replaces the city: what the jobs in flight held is forgotten.
    void forgetJobsForLoginData();
    void retCostCD(engine::Dictionary* params);
    // "build.collect": the resource amounts of the reply.
    void endGetFunBuildProduct(engine::Dictionary* params);

    // --- city areas, building moves and animals (HVRBuildingControllerMoves.cpp) ---
    static constexpr int kAnimalSpotCount = 24;  ///< the scene's animal places 0 to 23
    static constexpr int kMoveItemId = 200032;   ///< the item a building move uses
    // The login value "openedPos" (area ids joined by ","): those areas are open; then every open
    // area of the table opens its positions' tiles.
    void initOpenTile(const std::string& openedAreas);
    const std::string& getOpenedAreas() const { return m_openedAreas; }
    // Opens an area with its resources (gold below 1) or with gold: checks the stock ("102197" or
    // the pay tips), takes the area's resources (each stock floored at 0; also with gold) and sends
    // "tile.open". False for an area the city lacks or a refused check.
    bool startOpenTile(int areaId, int gold);
    // The reply of "tile.open" for the area it was sent for: an error is shown and gives back what
    // the opening took; else the reply's gold and resource totals replace the local ones and the
    // area opens ("msg_unlock_tile" per position, then with the area id).
    void endOpenTile(engine::Dictionary* params, int areaId);
    // The same opening without a command.
    void testOpenTile(int areaId);

    // Building-move mode: the positions the player picked, in order (only the first two count).
    // OpenMoveBuild enters the mode ("msg_move_build" "-1"); SetMoveBuildPos appends a position
    // and posts it (the second opens the move dialog); CancelLastSetPos drops the second of two ("msg_cancel_last_move_build");
    // CancelMoveBuild leaves the mode and empties the list ("msg_cancel_build").
    void OpenMoveBuild();
    void SetMoveBuildPos(int position);
    void CancelLastSetPos();
    void CancelMoveBuild();
    bool isMoveMode() const { return m_moveMode; }
    const std::vector<int>& getMoveList() const { return m_moveList; }
    // "build.move" of the first two picked positions; false (nothing sent) with fewer than two.
    bool StartMoveBuild(int gold);
    // The reply of "build.move": the two buildings trade positions and keys (one of a type the
    // other lacks moves to its new key, two of one type exchange keys); their queues, next-level
    // records, job records and jobs in flight follow, and "msg_finish_move_build" is posted; an error is only shown. Move mode ends in every case. A
    // picked position outside the city, or two positions without a building, change nothing.
    void EndMoveBuild(engine::Dictionary* params);

    // City animals on the spots 0 to 23. A spot is drawn from the free spots with a seed; with no
    // free spot left none is drawn, so the counts never exceed the spots placed.
    void initHVRAnimalData(engine::Dictionary* data);
    // "animal.refresh" once the refresh time is reached while at most 14 animals live (the time
    // moves 60 s on).
    void postRefreashHVRAnimal();
    // The reply of "animal.refresh": the new refresh time and the animals added to reach the counts,
    // each placed in the own city while it is the scene shown (HVRBuildingScene::addHVRAnimal).
    void addHVRAnimalData(engine::Dictionary* params);
    // The animal on the spot is killed: the spot is free again and "animal.kill" goes with its kind;
    // a spot without an animal sends nothing.
    void killHVRAnimalByPos(int spot);
    void retKillHVRAnimal(engine::Dictionary*, int) {}
    int getAnimalRefreshTime() const { return m_animalRefreshTime; }
    int getBigAnimalCount() const { return m_bigAnimalCount; }
    int getSmallAnimalCount() const { return m_smallAnimalCount; }
    const std::vector<int>& getBigAnimalSpots() const { return m_bigAnimalSpots; }
    const std::vector<int>& getSmallAnimalSpots() const { return m_smallAnimalSpots; }
    const std::vector<int>& getFreeAnimalSpots() const { return m_freeAnimalSpots; }

    // A server building dictionary ("itemId", "pos") into the next-level table; the second form
    // also clears the stored record's finish time.
    void pushBuildQueue(const engine::Dictionary* dict);
    void initSetUpBuildingInfo(const engine::Dictionary* dict);
    // Takes the amounts from the player's stock (each stays at least 0), reports them to analytics
    // and posts "city_resources_update".
    void updateResourceInfo(int wood, int food, int iron, int stone);

    // --- the tutorial's fake builds ---
    void makeGuideBuildData(int type, int position, int n, bool erase);
    void openAllGuideFakeBuilding();
    const std::map<std::string, HVRFunBuildInfo>& getGuideFakeBuilds() const { return m_fakeBuilds; }

    // --- output of the resource buildings (HVRBuildingControllerOutput.cpp) ---
    static constexpr int kNeverFull = -1;     ///< getFullCostTime of a building that produces nothing
    static constexpr int kHarvestNoticeId = 99;  ///< the device notification of full storage
    // The resources waiting in a resource building (wood 413000, stone 412000, iron 414000, food
    // 415000): hours since its last collection x "para1" x the output effect, plus the boost share
    // while "effectTime" ran, at most the cap; 0 for other types, absent keys and in the tutorial.
    int getOutPut(int key) const;
    // The storage cap: "para2" raised by effect 132; 0 for other types.
    int getMaxOutPut(int key) const;
    float getOutPutPerSecond(int key) const;
    // Seconds until the storage is full; 0 when full, kNeverFull when nothing is produced.
    int getFullCostTime(int key) const;
    // The collect bubble shows from 2 per cent of the cap.
    bool canShowOutPut(int key) const;
    bool canShowMax(int key) const { return isFullOutPut(key); }
    bool isFullOutPut(int key) const;
    bool canHavest(int key) const { return hasBuilding(key); }
    int getOutPutPreH(int) const { return 0; }
    // Collects a resource building of the city table: the icons fly, the collection time becomes
    // now and "build.collect" goes; true when sent.
    bool startGetFunBuildProduct(int key);
    // "resource.time.refresh": "refreshBuildings" [{"itemId", "pos", "refreshTime" (ms)}].
    void refreshResTime(engine::Dictionary* data);
    // Recomputes the output sums and rates of the Idle and Upgrading buildings and the food the
    // army eats; nothing before the login data is applied.
    void updateAllOutPut();
    // Adds the output of the seconds to the stock (the city's harvest effect).
    void addOutPut(int seconds);
    // The full-storage notification (id 99): with a key that building's full time when it is
    // later than the one held; key 0 the latest over the Idle resource buildings. Scheduled only
    // with a push setting of type 7 switched on; cancelled when nothing is due.
    void updateHavestPush(int key);
    int getHarvestNoticeTime() const { return m_harvestNoticeTime; }
    // The one-second tick: the free speed-up threshold, the rates, the army's food.
    void updateResPreSed(float dt);
    // The free speed-up threshold: the VIP "speedup" minutes while the VIP runs, else the base.
    void checkFreeTime(bool force);
    double getOutputSum(int type) const;
    // The hourly bases: the first para values of the Idle and Upgrading buildings of 415000, 413000,
    // 414000 and 412000 added up.
    double foodOutPutPreH() const { return getOutputSum(415000); }
    double woodOutPutPreH() const { return getOutputSum(413000); }
    double ironOutPutPreH() const { return getOutputSum(414000); }
    double stoneOutPutPreH() const { return getOutputSum(412000); }
    // The per-second output of a type: its sum with the rate factor of its effect, / 3600.
    double getOutputRate(int type) const;
    double stoneOutPutPreSed() const { return getOutputRate(412000); }
    double ironOutPutPreSed() const { return getOutputRate(414000); }
    double getFoodRate() const { return m_foodRate; }

    // --- state ---
    int getCurrentJobKey() const { return m_currentJobKey; }
    bool isResyncPending() const { return m_resync; }
    bool isDataLoaded() const { return m_dataLoaded; }
    const std::map<int, HVRFunBuildInfo>& getVisitedCity() const { return m_visitedCity; }
    const std::map<int, HVRSafeObject<HVRTileInfo>>& getTiles(bool own = true) const {
        return own ? m_tiles : m_visitedTiles;
    }
    const std::map<int, HVRSafeObject<HVRBigTileInfo>>& getAreas(bool own = true) const {
        return own ? m_areas : m_visitedAreas;
    }
    const std::map<int, std::vector<engine::Vec2>>& getWalkerPaths() const { return m_walkerPaths; }
    const std::map<int, std::vector<int>>& getWalkerZOrders() const { return m_walkerZOrders; }
    const std::vector<engine::Vec2>& getTrainingFieldPoints() const { return m_trainingFieldPoints; }
    const std::array<std::vector<std::string>, 6>& getTalkTipLists() const { return m_talkTips; }
    const std::map<int, int>& getLocallyFinishedJobs() const { return m_locallyFinished; }
    // Stores a level in the own or the visited city's record of the key (making the record).
    void setBuildingLevel(bool own, int key, int level);

    std::array<int, 9> buildingBase{};  ///< "building_base" k1 to k9
    // The main-building levels from which iron ("k3") and stone ("k4") are produced and shown.
    int ironOpenLevel() const { return buildingBase[2]; }
    int stoneOpenLevel() const { return buildingBase[3]; }
    int freeSpeedUpTime = 0;            ///< "freeSpdT" in seconds: the base of the threshold
    int freeSpeedUpThreshold = 0;       ///< a job with at most this many seconds left finishes free
    float savedZoom = 1.0f;             ///< the city camera when the scene was left
    int savedX = 99999;                 ///< 99999: no position saved
    int savedY = 99999;
    bool cityShown = false;             ///< the city has been shown since the login (its tutorial start ran)
    std::map<int, int> armySlotCounters[2];  ///< kept by the city army view

    // --- the state bubble ---
    std::map<int, int> trainingCounts;  ///< units in training by building type, as the bubble last showed them
    // The gathering points 1 to 4 of marching troops: each an index into the training-field points.
    std::map<int, int> gatheringPointIndex;

private:
    HVRBuildingController();
    void initSingleton();
    static void destroySingleton(HVRBuildingController* controller);

    // What a job took from the player, given back when the server refuses it.
    struct Taken {
        int wood = 0, food = 0, iron = 0, stone = 0;
        std::vector<std::pair<int, int>> items;  ///< item id, count
    };

    static std::map<int, HVRFunBuildInfo>& cityTable();
    static std::map<int, HVRFunBuildInfo>& nextLevelTable();
    const std::map<int, HVRFunBuildInfo>& table(bool own) const;
    // The record of a type's database item.
    static HVRFunBuildInfo recordOfType(int type);
    // One entry of the login building list into the city table; `stage` is the tutorial stage the
    // list has reached, `types` the database records of the types met so far (a new building
    // starts from a copy).
    void applyLoginBuilding(engine::Dictionary* entry, std::string& stage, std::map<int, HVRFunBuildInfo>& types);
    // The tiles and areas of the database, as the constructor and the visit build them.
    static void readTiles(std::map<int, HVRSafeObject<HVRTileInfo>>& tiles,
                          std::map<int, HVRSafeObject<HVRBigTileInfo>>* areas, std::map<int, std::string>* allowed);
    // A job's duration: time / (1 + effect 68 / 100), whole seconds.
    static int jobDuration(int time);
    // The state a record takes from the finish time of its running job.
    static int stateOfJob(const HVRFunBuildInfo& record, double finishTime);
    // The item pairs of a record's `item` list, or false (and "102198" shown) when they are not
    // owned and gold does not pay; nothing is used by the check.
    static bool checkItems(const std::string& list, int gold, std::vector<std::pair<int, int>>& use);
    // Uses the items and the resources a job costs and keeps them under the key for an undo.
    void takeCosts(int key, const HVRFunBuildInfo& costs, const std::vector<std::pair<int, int>>& items,
                   bool takeResources);
    // Gives back what the job of the key took.
    void undoCosts(int key);
    // Gives back what a job took.
    static void giveBack(const Taken& taken);
    // Area opening: state 2, open flag, its positions' tiles open; false for an area the city lacks.
    bool openArea(int areaId, bool notify);
    // Moves a spot drawn with the seed from the free spots to the list; false when none is free.
    bool chooseAnimalSpot(long seed, std::vector<int>& list);
    // The command's gold flag: 2 pays only what is missing, 1 an instant job, 0 a timed one.
    static int goldFlagOf(int gold, bool payMissing);
    // A refused or failed job of the key: marked for the resync, Idle, and "build.info".
    void markFailed(int key);
    // The reply of "build.create" or "build.upgrade" (the done state differs).
    void endJob(engine::Dictionary* params, int goldFlag, int jobKey, bool construction);
    // False when a job's reply names another queue or building, or ends beyond the job's duration.
    bool replyFitsJob(const engine::Dictionary* params, int jobKey) const;
    // The error road of a refused job: costs given back, level kept, resync.
    void refuseJob(int jobKey);
    // The one rule of a training building's busy queue (refusal text shown); true when busy.
    static bool isBusyForUpgrade(const HVRFunBuildInfo& record);
    // The resync flag sends "build.info" after a request.
    void resyncAfterRequest();
    static void postWithKey(const char* name, int key);

    int m_currentJobKey = kNoJob;  ///< key of the last build request sent; 0 when none
    bool m_resync = false;         ///< a failed request waits for "build.info"
    bool m_dataLoaded = false;     ///< the login building list has been applied
    int m_secondCounter = 0;       ///< seconds of the tick
    // Output sums and per-second rates of types 409000, 412000, 413000, 414000, 415000.
    std::array<double, 5> m_outputSums{};
    std::array<double, 5> m_outputRates{};
    double m_foodRate = 0;      ///< food per second the army eats (negative)
    double m_foodFraction = 0;  ///< food below one unit carried to the next second
    int m_foodChange = 0;       ///< food eaten since the last "city_resources_update"
    int m_harvestNoticeTime = 0;  ///< world time of the full-storage notification; 0 none
    int m_faction = 0;             ///< the faction the walker paths were built for
    std::string m_openedAreas;

    HVRFunBuildInfo m_absent;      ///< handed out for an absent key
    std::map<int, HVRFunBuildInfo> m_visitedCity;
    std::map<int, HVRSafeObject<HVRTileInfo>> m_tiles, m_visitedTiles;
    std::map<int, HVRSafeObject<HVRBigTileInfo>> m_areas, m_visitedAreas;
    std::map<int, std::string> m_allowedTypes;  ///< XML "position" "building" by position
    std::array<std::vector<std::string>, 6> m_talkTips;
    std::map<int, std::vector<engine::Vec2>> m_walkerPaths;
    std::map<int, std::vector<int>> m_walkerZOrders;
    std::vector<engine::Vec2> m_trainingFieldPoints;
    std::map<std::string, HVRFunBuildInfo> m_fakeBuilds;  ///< tutorial: "%d_%d_%d" of type, position, level
    std::map<int, int> m_locallyFinished;  ///< building keys whose job ends without "queue.finish"
    std::map<int, Taken> m_taken;          ///< what each job in flight took, by building key
    std::map<int, int> m_jobDurations;     ///< the seconds each job in flight was started for

    HVRSafeObject<engine::Dictionary> m_loginData;  ///< the login section "building"
    std::string m_loginStage;  ///< the tutorial stage of a login building list applied in parts
    HVRSafeObject<engine::Dictionary> m_visitData;  ///< the visited city's "building" and "openedPos"
    bool m_moveMode = false;
    std::vector<int> m_moveList;  ///< positions picked in move mode
    std::map<int, Taken> m_areaTaken;  ///< what each area opening in flight took, by area id
    int m_animalRefreshTime = 0;  ///< world time of the next "animal.refresh"
    int m_bigAnimalCount = 0;
    int m_smallAnimalCount = 0;
    std::vector<int> m_bigAnimalSpots, m_smallAnimalSpots, m_freeAnimalSpots;
};
