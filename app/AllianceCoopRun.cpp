// The joined alliance's daily duties against scripted replies: the help list ("al.showhelp": the
// rows in their order and the pending-help count), then the sign-in dialog on its boxes (the
// claimed and the claimable box of the sign-in count) and the contribution steps (the step the
// day's contribution offers). One line.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRDialogController.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/AllianceContriReWardCell.h"
#include "view/dialog/alliance/AllianceSignCell.h"
#include "view/dialog/alliance/AllianceSignItemCell02.h"
#include "view/dialog/alliance/HVRAllianceHelpDlg.h"
#include "view/dialog/alliance/HVRAllianceSignDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// One help record for the scripted reply. The id serves as the name too, and apart from these only
// stats differs between records, so the order the list shows can depend on nothing else than id,
// stats and the order in the reply.
json runHelp(const char* id, int stats) {
    return {{"helpId", id}, {"name", id}, {"stats", stats}, {"nowcount", 1}, {"maxcount", 5}, {"qType", 6}};
}

std::string helpText(float interval) {
    HVRAllianceHelpDlg* list = HVRAllianceHelpDlg::create();
    if (!list) return "help list not made";
    HVRDialogController::getInstance()->addDialogInView(list, true);
    // The spinner stands for the open request: once it is gone, the reply has been taken in.
    stepUntil(interval, [&] { return !list->getSpinner(); });
    std::string line = "help rows";
    // The ids are printed in the order the dialog holds them, not the a, b, c, d of the reply,
    // which is what makes its ordering visible.
    for (const HVRAllianceHelpInfo& help : list->getHelps()) line += " " + help.getHelpId();
    if (list->getHelps().empty()) line += " none";
    line += ", pending " + std::to_string(HVRGlobalData::shared()->playerInfo.allianceHelpCount);
    // A spinner that is still there means the wait ended first. The note tells that case from a
    // reply that really held no helps, since both can print "none".
    if (list->getSpinner()) line += " (\"al.showhelp\" not answered)";
    return line;
}

// Fills the shared alliance record before the dialog is created, so that its boxes are built from
// these values. The values are not put back afterwards.
std::string boxesText() {
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    // With thresholds of 3, 5, 10 and 20 below, 12 sign-ins reach the first three and miss the
    // fourth. The printed text repeats the 12 as a literal, so both must change together.
    alliance.signcount = 12;
    Dictionary* rewards = Dictionary::create();
    for (const auto& [key, value] : {std::pair<const char*, const char*>{"k0", "3"}, {"k1", "5"}, {"k2", "10"}, {"k3", "20"}})
        rewards->setObject(String::create(value), key);
    alliance.signrewards = rewards;
    // The entry ends in the uid of the alliance in use, so it is built from the record and not
    // written as a constant.
    HVRGlobalData::shared()->playerInfo.alsignrewardlog = "5_" + alliance.uid;
    HVRAllianceSignDlg* sign = HVRAllianceSignDlg::create(0, false);
    if (!sign) return "sign-in not made";
    HVRDialogController::getInstance()->addDialogInView(sign, true);
    // The boxes are reached step by step: table, first cell, its panel, the panel's first child. A
    // null or an unexpected type at any step leads to the one message "sign-in boxes not shown",
    // and at(0) is called only once the panel is known to have a child.
    auto* section = sign->getTable() ? dynamic_cast<AllianceSignCell*>(sign->getTable()->cellAtIndex(0)) : nullptr;
    Node* panel = section ? section->getPanelNode() : nullptr;
    auto* boxes = panel && panel->getChildrenCount() > 0
                          ? dynamic_cast<AllianceSignItemCell02*>(panel->getChildren().at(0)) : nullptr;
    if (!boxes) return "sign-in boxes not shown";
    std::string line = "sign-in boxes " + std::to_string(boxes->getBoxCount()) + " at 12 sign-ins: claimed " +
                       std::to_string(boxes->getClaimedCount()) + ", claimable";
    bool any = false;
    // Boxes count from 0 in the code and from 1 in the text, so index 2 is printed as 3.
    for (int box = 0; box < AllianceSignItemCell02::kBoxes; ++box)
        if (boxes->isClaimable(box)) {
            line += " " + std::to_string(box + 1) + " (\"" + boxes->getClaimThreshold() + "\")";
            any = true;
        }
    if (!any) line += " none";
    return line;
}

// Sets the day's contribution to 120 against steps at 100, 300 and 500, so only the first amount
// is reached. The cell reads the shared record, which therefore has to be filled before it is
// created.
std::string contributionText() {
    HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    alliance.allianceContributionList = "100|300|500";
    alliance.allianceCurrentContribution = 120;
    alliance.greenState = -1;
    AllianceContriReWardCell* steps = AllianceContriReWardCell::create();
    if (!steps) return "contribution steps not made";
    // The cell is never added to a dialog or parent node that would own it, so this holder keeps
    // it until the function returns.
    HVRSafeObject<AllianceContriReWardCell> keep(steps);
    // The 120 and 500 are literals that repeat the values set above and must follow them.
    std::string line = "contribution 120 of 500: claimable";
    bool any = false;
    for (int step = 0; step < AllianceContriReWardCell::kSteps; ++step)
        if (steps->isClaimable(step)) {
            line += " step " + std::to_string(step + 1);
            any = true;
        }
    if (!any) line += " none";
    return line;
}

}  // namespace

// Each part returns its text by value, so the dialogs it was read from can be removed before the
// next part opens its own. The contribution part adds no dialog and needs no removal. The help
// reply is scripted first because the list asks for it when shown.
void printAllianceDuties(DevServer& server, float interval) {
    server.setReply("al.showhelp", {{"helps", json::array({runHelp("a", 0), runHelp("b", 1), runHelp("c", 0),
                                                           runHelp("d", 1)})}});
    const std::string help = helpText(interval);
    HVRDialogController::getInstance()->removeAllDialog();
    const std::string boxes = boxesText();
    HVRDialogController::getInstance()->removeAllDialog();
    const std::string contribution = contributionText();
    std::printf("alliance duties: %s; %s; %s\n", help.c_str(), boxes.c_str(), contribution.c_str());
}
