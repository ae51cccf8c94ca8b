#pragma once

#include <map>

#include "Engine.h"

// The player's city buildings. For now it keeps only the building levels by building key, in two
// tables: the own city and the city being visited.
class HVRBuildingController : public engine::Ref {
public:
    static constexpr int kMainBuildingKey = 400000000;  ///< building key of the main building

    static HVRBuildingController* getInstance();
    // Destroys the singleton; the next getInstance() starts empty.
    static void purgeData();

    // The building key of a building type at a position: type x 1000 + position.
    static int getBuildKey(int type, int position) { return type * 1000 + position; }

    // The main building's level in the own city (true) or the visited city (false); 1 when that
    // table holds no main building.
    int getMainCityLv(bool ownCity = true) const;

    // Stores the level of a building of the own or the visited city.
    void setBuildingLevel(bool ownCity, int key, int level);
    // Empties the visited city's table.
    void clearVisitedCity() { m_visitedLevels.clear(); }

private:
    HVRBuildingController() = default;

    std::map<int, int> m_ownLevels;      ///< own city: building key to level
    std::map<int, int> m_visitedLevels;  ///< visited city: building key to level
};
