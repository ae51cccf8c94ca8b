// The alliance territory list against a scripted "territory.check" (three fort slots, one fort
// standing, one to place, and a food point): its sections as one text, for the war list's line.

#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/HVRAllianceTerritoryDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

const char* territoryKind(const HVRAllianceTerritoryInfo& info) {
    switch (info.resType) {
        case 0: return "wood";
        case 1: return "stone";
        case 2: return "iron";
        // Kinds 0 to 2 have their own words; 3, as in the scripted food point, and whatever else
        // comes land here.
        default: return "food";
    }
}

// "placed", "to place" or "locked" (a slot not usable yet, with or without its lock).
const char* territoryState(const HVRAllianceTerritoryInfo& info) {
    // Tested before the point id, so a slot with parsed 0 reads "locked" even when it carries a
    // point.
    if (info.parsed == 0) return "locked";
    return info.pointId > 0 ? "placed" : "to place";
}

}  // namespace

std::string allianceTerritoryText(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRPlayerInfo& player = data->playerInfo;
    // A copy, not a reference: after the id is lent below, its emptiness still tells that the
    // player had none.
    const std::string alliance = player.getAllianceId();
    const int resourceSwitch = data->territoryResourceSwitch;
    if (alliance.empty()) player.setAllianceId("dev-alliance");
    data->territoryResourceSwitch = 2;
    // The point ids are built as a + b * 1201 + 1, here 604 + 725404 + 1 = 726009; the food point
    // differs by 6 in the first term (726015), and the dialog is created at 721201.
    const json fort = {{"uid", "fort-1"}, {"type", 14}, {"count", 1}, {"stat", 2}, {"curDef", 5000},
                       {"pointId", 604 + 604 * 1201 + 1}};
    // Unlike the fort and the food point, this entry carries no pointId: it is the one to place.
    const json toPlace = {{"uid", "fort-2"}, {"type", 14}, {"count", 2}, {"stat", 0}};
    const json food = {{"uid", "food-1"}, {"type", 18}, {"resType", 3}, {"stat", 6}, {"tq", 800},
                       {"pointId", 610 + 604 * 1201 + 1}};
    server.setReply("territory.check", {{"num", 3}, {"territory", json::array({fort, toPlace, food})}});
    // Both ways out call this, so the lent switch and alliance id do not leak into later runs; an
    // id the player already had is left alone.
    auto restore = [&] {
        data->territoryResourceSwitch = resourceSwitch;
        if (alliance.empty()) player.setAllianceId("");
    };
    HVRAllianceTerritoryDlg* list = HVRAllianceTerritoryDlg::create(600 + 600 * 1201 + 1, 0);
    if (!list) {
        restore();
        return "territory sections: not made";
    }
    HVRSafeObject<HVRAllianceTerritoryDlg> held(list);
    HVRDialogController::getInstance()->addDialogInView(list, true);
    // The wait's result is dropped: if no section comes, the count reads 0 and the test below
    // skips the slots and resource points.
    stepUntil(interval, [&] { return !list->getSections().empty(); });
    std::string text = "territory sections (\"territory.check\"): " + std::to_string(list->getSections().size());
    if (!list->getSections().empty()) {
        text += ", forts " + std::to_string(list->getFortressSlots()) + " slots:";
        // Elements of another class fail the cast and are passed over, so the entries listed can
        // be fewer than the elements.
        for (Ref* element : *list->getFortresses())
            if (auto* info = dynamic_cast<HVRAllianceTerritoryInfo*>(element))
                text += " " + std::to_string(info->count) + " " + territoryState(*info);
        text += "; resource points:";
        for (Ref* element : *list->getResources())
            if (auto* info = dynamic_cast<HVRAllianceTerritoryInfo*>(element))
                text += std::string(" ") + territoryKind(*info) + " " + territoryState(*info);
    }
    HVRDialogController::getInstance()->removeAllDialog();
    // One frame runs after the removal while the lent id and switch are still set; restoring them
    // first would let that frame see other values than the list was opened with.
    Director::getInstance()->mainLoop(interval);
    restore();
    return text;
}
