// The main job's rankings: the power ranking opened against a scripted "server.rank" (own place and
// the first three rows: place, name, value) and the alliance ranking against "alliance.rank" (the
// own alliance's place, or its caption without an alliance). One line; each row with --verbose.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

// Steps frames until every command is answered, for at most 5 s of wall time.
bool settle(float interval) {
    HVRNetController* net = HVRNetController::shared();
    int frames = 0;
    return stepUntil(interval, [&] {
        return frames++ >= 3 && net->getSentQueue().empty() && net->getRequestQueue().empty();
    });
}

json scriptedPlayer(const std::string& name, const std::string& uid, const std::string& alliance, const char* abbr,
                    int power) {
    return {{"alliancename", alliance}, {"abbr", abbr}, {"uid", uid}, {"pic", ""}, {"name", name},
            {"power", std::to_string(power)}, {"armyKill", "0"}, {"level", "20"}, {"picVer", "0"}};
}

std::string labelText(HVRLabel* label) { return label ? label->getString() : std::string("-"); }

// The power ranking's own place and first rows as shown.
std::string powerRanking(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    server.setReply("server.rank", {{"selfRanking", "7"},
                                    {"serverRanking",
                                     {scriptedPlayer("Ann", "rank-1", "North", "NRW", 1234567),
                                      scriptedPlayer("Bob", "rank-2", "", "", 987654),
                                      scriptedPlayer("Cid", "rank-3", "South", "STH", 876543),
                                      scriptedPlayer(data->playerInfo.name, data->playerInfo.uid, "", "", 5400)}}});
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRPlayerRankDlg> dialog(HVRPlayerRankDlg::create(1));
    if (!dialog) return "power ranking not opened";
    dialogs->addDialogInView(dialog.get(), true);
    const bool answered = settle(interval) && !dialog->getList().empty();
    std::string rows;
    for (ssize_t i = 0; i < 3 && dialog->getTable(); ++i) {
        auto* cell = dynamic_cast<HVRPlayerRankCell*>(dialog->getTable()->cellAtIndex(i));
        if (!cell) break;
        rows += (rows.empty() ? "" : "; ") + std::to_string(i + 1) + ". " + cell->getNameText()->getString() + " " +
                labelText(cell->getValueText());
    }
    if (verbose)
        for (const auto& row : dialog->getList())
            std::printf("rankings:   power row %s (%s) %u\n", row->name.c_str(), row->uid.c_str(), row->power);
    const std::string line = std::string("power ranking") + (answered ? "" : " not answered") + ": own place " +
                             labelText(dialog->frame().rankText()) + ", " + rows;
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    return line;
}

// The alliance ranking's own place, or its caption without an alliance.
std::string allianceRanking(float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRAllianceRankDlg> dialog(HVRAllianceRankDlg::create(1));
    if (!dialog) return "alliance ranking not opened";
    dialogs->addDialogInView(dialog.get(), true);
    const bool answered = settle(interval);
    const std::string place = labelText(dialog->frame().rankText());
    const std::string line = std::string("alliance ranking") + (answered ? "" : " not answered") + ": " +
                             (place.empty() ? "\"" + labelText(dialog->frame().rankTitle()) + "\""
                                            : "own alliance's place " + place) +
                             ", " + std::to_string(dialog->getList().size()) + " alliances";
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    return line;
}

}  // namespace

void runRankings(DevServer& server, float interval, bool verbose) {
    std::string line = powerRanking(server, interval, verbose) + "; " + allianceRanking(interval);
    // The equipment power rows and the honour list's first and last rows join here.
    std::printf("rankings: %s\n", line.c_str());
}
