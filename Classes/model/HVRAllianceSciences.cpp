/*
 * Builds the list of alliance sciences from the database once, then keeps the server's states and
 * the summed effects on top of it. applyStates stores each state in its science and recomputes all
 * sums, while a push to a single science adjusts the same effects map from HVRAllianceScienceInfo.
 * Leaving the alliance empties the sums and the states but keeps the definitions.
 */
#include "model/HVRAllianceSciences.h"

#include <cmath>

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRAllianceSciences::HVRAllianceSciences() {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    if (!database) return;
    for (const Dictionary::Entry& entry : *database->getGroupByKey("alliancescience")) {
        auto* item = dynamic_cast<Dictionary*>(entry.second);
        if (!item || R::getInt(item, "hide") != 0) continue;
        HVRAllianceScienceInfo* science = HVRAllianceScienceInfo::create(item);
        if (!science) continue;
        sciences[science->id] = science;
        // Rows hold ids rather than objects, so the science itself is looked up through find.
        floors[science->floor].push_back(science->id);
    }
}

HVRAllianceScienceInfo* HVRAllianceSciences::find(int scienceId) const {
    auto it = sciences.find(scienceId);
    return it == sciences.end() ? nullptr : it->second.get();
}

void HVRAllianceSciences::applyStates(Array* states) {
    if (!states) return;
    for (Ref* item : *states) {
        auto* state = dynamic_cast<Dictionary*>(item);
        if (!state) continue;
        // A missing or non-numeric id becomes -1, so it is not mistaken for a science with id 0.
        const int scienceId = R::hasNumber(state, "scienceId") ? R::getInt(state, "scienceId") : -1;
        if (HVRAllianceScienceInfo* science = find(scienceId)) science->SetInfoFromServer(state, false);
    }
    sumEffects();
}

void HVRAllianceSciences::sumEffects() {
    effects.clear();
    for (const auto& entry : sciences) {
        const HVRAllianceScienceInfo& science = *entry.second;
        const float value = H::parseFloat(science.para2);
        // One NaN or infinity would spoil the whole sum of an effect, so such a science adds
        // nothing.
        if (!std::isfinite(value)) continue;
        // Sciences sharing an effect number add up: values 2 and 3 for effect 7 give 5.
        for (const std::string& piece : H::split(science.para1, ";")) effects[H::parseInt(piece)] += value;
    }
}

void HVRAllianceSciences::leaveAlliance() {
    effects.clear();
    // The objects stay in the map, so pointers obtained from find remain usable.
    for (auto& entry : sciences) {
        HVRAllianceScienceInfo& science = *entry.second;
        science.resetDonation();
        science.level = science.currentPro = science.needPro = science.star = 0;
        science.startTime = science.finishTime = 0;
        science.para1.clear();
        science.para2.clear();
        science.nextPara2.clear();
    }
}
