#pragma once

#include <map>

#include "Engine.h"
#include "model/HVRFunBuildInfo.h"

// The questions asked of the player's city as the game data keeps it (`buildings` by building
// key, and `buildingsUnderWay`, the records buildings take when their job ends). The records ask
// them here, and the building controller answers its own with them.
class HVRCityTable {
public:
    using City = std::map<int, HVRFunBuildInfo>;
    static constexpr int kMainBuildingKey = HVRFunBuildInfo::kMainBuildingType * 1000;  ///< position 0

    // The building key of a server dictionary: "itemId" x 1000 + "pos"; false when it lies outside
    // the int range, where it names no building.
    static bool buildKeyOf(const engine::Dictionary* itemObj, int& key);
    // A server building dictionary ("itemId", "pos") into `buildingsUnderWay`; clearFinish also
    // clears the stored record's finish time. A dictionary without a key changes nothing.
    static void putUnderWay(const engine::Dictionary* dict, bool clearFinish);

    // The main building's level; 1 when the city holds no main building.
    static int mainCityLevel(const City& city);
    static int mainCityLevel();
    // The key of the highest building of the type below the level limit (the first found keeps a
    // tie); 0 when none. Callers pass 999 for any level.
    static int maxLevelKeyOfType(int type, int levelLimit);
    // True when a building of the type with at least the level is Idle or Upgrading.
    static bool existsOfTypeAndLevel(int type, int level);

private:
    static const City& ownCity();
};
