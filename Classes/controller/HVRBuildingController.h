#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The player's city buildings. For now it keeps the building levels by building key, in two
// tables: the own city and the city being visited; the building records live in the game data
// (`buildings`, `buildingsUnderWay`).
class HVRBuildingController : public engine::Ref {
public:
    static constexpr int kMainBuildingKey = 400000000;  ///< building key of the main building

    // Destroys the singleton; the next getInstance() starts empty.
    HVR_SINGLETON(HVRBuildingController, getInstance, purgeData)

    // The building key of a building type at a position: type x 1000 + position, clamped to int.
    static int getBuildKey(int type, int position) {
        int64_t key = static_cast<int64_t>(type) * 1000 + position;
        return key > INT32_MAX ? INT32_MAX : key < INT32_MIN ? INT32_MIN : static_cast<int>(key);
    }
    // The building key of a queue's item object: "itemId" x 1000 + "pos"; false when it lies
    // outside the int range, where it names no building.
    static bool getBuildKey(const engine::Dictionary* itemObj, int& key);

    // The main building's level in the own city (true) or the visited city (false); 1 when that
    // table holds no main building.
    int getMainCityLv(bool ownCity = true) const;

    // Stores the level of a building of the own or the visited city.
    void setBuildingLevel(bool ownCity, int key, int level);
    // Empties the visited city's table.
    void clearVisitedCity() { m_visitedLevels.clear(); }

    // Stores the server state of a building whose job runs (a building queue's item object
    // {"itemId", "pos", ...}) under its building key; a key out of the int range is ignored.
    void pushBuildQueue(engine::Dictionary* itemObj);
    // The state pushBuildQueue stored under a building key; null when none.
    engine::Dictionary* getBuildQueueState(int key) const;

    // True when the city holds a building of the type at that level or higher that is idle or
    // upgrading.
    bool isExistBuildByTypeLv(int type, int level) const;
    // The key of the city's highest building of the type below the level limit (the first found
    // keeps a tie); 0 when there is none. Callers pass 999 for any level.
    int getMaxLvBuildByType(int type, int levelLimit) const;
    // Records the next level of a building under way: the server dictionary ("itemId", "pos") goes
    // into the game data's `buildingsUnderWay` and the stored record's finish time is cleared.
    void initSetUpBuildingInfo(const engine::Dictionary* dict);

    // Login step 25: the city's buildings (the section "building" is kept).
    void retDataFromServer(engine::Dictionary* loginData);
    // Login step 25 during the tutorial, and a visit: the city shown ("building", "openedPos").
    void parseVisitInfo(engine::Dictionary* loginData);
    engine::Dictionary* getVisitData() const { return m_visitData.get(); }
    // Sets the free speed-up threshold: the VIP value while the VIP period runs (it comes with the
    // VIP), otherwise `freeSpeedUpTime`.
    void checkFreeTime(bool) { freeSpeedUpThreshold = freeSpeedUpTime; }

    std::array<int, 9> buildingBase{};  ///< "building_base" k1 to k9
    int freeSpeedUpTime = 0;            ///< "freeSpdT" in seconds
    int freeSpeedUpThreshold = 0;       ///< a job with at most this many seconds left finishes free
    // The section of the login data set last handed over.
    engine::Dictionary* getLoginData() const { return m_loginData.get(); }

private:
    HVRBuildingController() = default;

    std::map<int, int> m_ownLevels;      ///< own city: building key to level
    std::map<int, int> m_visitedLevels;  ///< visited city: building key to level
    std::map<int, HVRSafeObject<engine::Dictionary>> m_buildQueueStates;  ///< building key to running job state
    HVRSafeObject<engine::Dictionary> m_loginData;  ///< kept until the login sections are applied here
    HVRSafeObject<engine::Dictionary> m_visitData;
};
