/*
 * Builds the science map from the database, then lays the server's states over it. initSelf has to
 * run before initScienceState, because a state whose id is not yet in the map is dropped.
 */
#include "model/HVRScienceInfo.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

void HVRScienceInfo::initSelf() {
    if (initialised) return;
    if (HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager()) {
        for (const auto& entry : *database->getGroupByKey("science")) {
            auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
            if (!item) break;
            HVRScienceItemInfo info(item);
            // A later entry with the same id replaces the earlier one.
            scienceMap.insert_or_assign(R::getInt(item, "id"), info);
        }
    }
    counter = 0;
    initialised = true;
}

void HVRScienceInfo::initScienceState(const engine::Array* states) {
    if (!states) return;
    for (engine::Ref* element : *states) {
        auto* state = dynamic_cast<engine::Dictionary*>(element);
        if (!state || !R::has(state, "itemId")) break;
        auto it = scienceMap.find(R::getInt(state, "itemId"));
        if (it == scienceMap.end()) continue;
        it->second.initItemInfo(state);
        // Set only once a state has matched a known science; skipped ids leave it alone.
        changed = true;
    }
}

void HVRScienceInfo::doResearchFinish(engine::Ref*) {}
