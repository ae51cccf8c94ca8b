// The settings of the joined alliance: the cells the settings screen lists for the player's rank
// (kind and title key), and the kinds each rank 1 to 5 would see. One line.

#include <cstdio>
#include <string>
#include <vector>

#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/alliance/HVRUpdateAllianceInfoDlg.h"

namespace {

std::string kindsText(const std::vector<int>& kinds) {
    if (kinds.empty()) return "none";
    std::string text;
    for (int kind : kinds) text += (text.empty() ? "" : ",") + std::to_string(kind);
    return text;
}

}  // namespace

void printAllianceSettings() {
    const int rank = HVRGlobalData::shared()->playerInfo.allianceInfo.rank;
    HVRUpdateAllianceInfoDlg* dialog = HVRUpdateAllianceInfoDlg::create(-1);
    if (!dialog) {
        std::printf("alliance settings: not made\n");
        return;
    }
    HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    std::string cells;
    for (const auto& cell : dialog->getCells())
        cells += " " + std::to_string(cell->getKind()) + ":\"" + cell->getTitle() + "\"";
    std::string ranks;
    for (int r = 1; r <= 5; ++r)
        ranks += std::string(r == 1 ? "" : " ") + std::to_string(r) + ":" + kindsText(HVRUpdateAllianceInfoDlg::shownKinds(r));
    std::printf("alliance settings of rank %d:%s; kinds by rank %s\n", rank, cells.empty() ? " no cell" : cells.c_str(),
                ranks.c_str());
    HVRDialogController::getInstance()->removeAllDialog();
}
