/*
 * Wraps three small jobs for the screens that find and found alliances: opening a home page,
 * pricing the founding of an alliance, and wording the level from which it is free.
 */
#include "view/dialog/alliance/HVRAllianceJoinSteps.h"

#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceInfoDlg.h"

namespace alliancejoin {

void openHomePage(HVRAllianceInfo* alliance) {
    if (!alliance) alliance = &HVRGlobalData::shared()->playerInfo.allianceInfo;
    if (auto* home = HVRAllianceInfoDlg::create(alliance)) HVRDialogController::getInstance()->addDialogInView(home, true);
}

CreateCost createCost() {
    const auto& config = HVRGlobalData::shared()->allianceCost;  // k1, k2, k3, k5, k6, ...
    CreateCost cost;
    // The list has no k4, so k5 sits at index 3 and k6 at index 4.
    cost.gold = config[3];
    cost.freeLevel = config[4];
    cost.free = HVRBuildingController::getInstance()->getMainCityLv(true) >= cost.freeLevel;
    return cost;
}

std::string freeFromText(const CreateCost& cost) {
    return "/" + HVRRecordHelpers::textFromOne("115241", {std::to_string(cost.freeLevel)});
}

}  // namespace alliancejoin
