#pragma once

#include <map>

#include "Engine.h"
#include "model/HVRScienceItemInfo.h"

// The player's science tree, held in the game data: every research item of the database group
// "science" by id, with the server's state applied.
class HVRScienceInfo : public engine::Ref {
public:
    // Builds the science map from the database group "science" in group order, the first time
    // only; later calls do nothing.
    void initSelf();
    // Applies the server's research states in order, up to the first element that is not a
    // dictionary or has no "itemId"; ids the map does not hold are skipped.
    void initScienceState(const engine::Array* states);
    // Nothing to do: the research replies update the items themselves.
    void doResearchFinish(engine::Ref* object);

    bool initialised = false;  ///< initSelf has built the map
    int counter = 0;           ///< reset to 0 by initSelf
    bool changed = false;      ///< a server state has been applied
    std::map<int, HVRScienceItemInfo> scienceMap;  ///< research items by science id
};
