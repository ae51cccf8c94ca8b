// The main job's rankings: the power ranking opened against a scripted "server.rank" (own place and
// the first three rows: place, name, value) and the alliance ranking against "alliance.rank" (the
// own alliance's place, or its caption without an alliance), the equipment power ranking against
// "equip.rank" (own place and its rows: place, owner, power) and the honour ranks list (its first
// and last rows: name and honour needed). One line; each row with --verbose.

#include <algorithm>
#include <cstdio>
#include <vector>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVREquipmentRankInfo.h"
#include "view/dialog/rank/AllRankListCell.h"
#include "view/dialog/rank/AllRankListSmallCell.h"
#include "view/dialog/rank/HVRAllRankListDlg.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVREquipmentRankCell.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"
#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"
#include "view/dialog/rank/HonorListCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Builds one row of the scripted ranking. Power goes in as text like the other numbers: 987654
// becomes "987654". Tests of the shown rows rely on the order of the calls, not on this value.
json scriptedPlayer(const std::string& name, const std::string& uid, const std::string& alliance, const char* abbr,
                    int power) {
    // nlohmann turns a brace list into an object when each element is a pair that starts with a
    // string, which holds for every entry here. An entry of another shape would turn the whole row
    // into an array.
    return {{"alliancename", alliance}, {"abbr", abbr}, {"uid", uid}, {"pic", ""}, {"name", name},
            {"power", std::to_string(power)}, {"armyKill", "0"}, {"level", "20"}, {"picVer", "0"}};
}

// A missing label gives "-", while a label without text gives an empty string. allianceRanking
// relies on that difference.
std::string labelText(HVRLabel* label) { return label ? label->getString() : std::string("-"); }

// The power ranking's own place and first rows as shown.
std::string powerRanking(DevServer& server, float interval, bool verbose) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The reply is set before the dialog is added, so the request finds it in place. The four
    // players are objects, not pairs starting with a string, so their list becomes a JSON array.
    // The last one is the own player, taken from the current data so that its name and uid match.
    server.setReply("server.rank", {{"selfRanking", "7"},
                                    {"serverRanking",
                                     {scriptedPlayer("Ann", "rank-1", "North", "NRW", 1234567),
                                      scriptedPlayer("Bob", "rank-2", "", "", 987654),
                                      scriptedPlayer("Cid", "rank-3", "South", "STH", 876543),
                                      scriptedPlayer(data->playerInfo.name, data->playerInfo.uid, "", "", 5400)}}});
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The safe object holds the dialog for the whole function, so its list, table and labels can
    // still be read if the dialog leaves the view during the wait.
    HVRSafeObject<HVRPlayerRankDlg> dialog(HVRPlayerRankDlg::create(1));
    if (!dialog) return "power ranking not opened";
    dialogs->addDialogInView(dialog.get(), true);
    // The order matters: the list is looked at only after the wait. A reply that leaves the list
    // empty counts as not answered too.
    const bool answered = settle(interval) && !dialog->getList().empty();
    std::string rows;
    // Only three of the four scripted rows are read here. The texts come from the table's cells,
    // so this checks what is displayed. The first index without a cell ends the loop, and a
    // missing table leaves the rows empty.
    for (ssize_t i = 0; i < 3 && dialog->getTable(); ++i) {
        auto* cell = dynamic_cast<HVRPlayerRankCell*>(dialog->getTable()->cellAtIndex(i));
        if (!cell) break;
        rows += (rows.empty() ? "" : "; ") + std::to_string(i + 1) + ". " + cell->getNameText()->getString() + " " +
                labelText(cell->getValueText());
    }
    // These rows come from the dialog's list instead of its cells, so they also cover entries past
    // the third.
    if (verbose)
        for (const auto& row : dialog->getList())
            std::printf("rankings:   power row %s (%s) %u\n", row->name.c_str(), row->uid.c_str(), row->power);
    // The line is put together while the dialog is still open, because the own place is read from
    // its frame.
    const std::string line = std::string("power ranking") + (answered ? "" : " not answered") + ": own place " +
                             labelText(dialog->frame().rankText()) + ", " + rows;
    dialogs->removeAllDialog();
    // One more frame lets the removal take effect before the next ranking opens its dialog.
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
    // An empty place means that there is no own alliance to rank, and the title is quoted instead.
    // A missing rank label gives "-", which is not empty and is printed as the place.
    const std::string place = labelText(dialog->frame().rankText());
    const std::string line = std::string("alliance ranking") + (answered ? "" : " not answered") + ": " +
                             (place.empty() ? "\"" + labelText(dialog->frame().rankTitle()) + "\""
                                            : "own alliance's place " + place) +
                             ", " + std::to_string(dialog->getList().size()) + " alliances";
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    return line;
}

// The rankings menu's entries, top to bottom.
std::string rankingsMenu(float interval) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRAllRankListDlg> menu(HVRAllRankListDlg::create());
    // Nothing has been added to the view yet, so this return has no dialog to remove.
    if (!menu || !menu->getInfoList()) return "rankings menu not opened";
    dialogs->addDialogInView(menu.get(), true);
    // A frame runs before the children are walked, so that the menu has had its turn in the view.
    Director::getInstance()->mainLoop(interval);
    std::vector<AllRankListSmallCell*> entries;
    // Entries sit two levels down: the info list holds blocks, and the container of each block's
    // scroll view holds the entries. The casts pass over any other node.
    for (Node* child : menu->getInfoList()->getChildren())
        if (auto* block = dynamic_cast<AllRankListCell*>(child))
            for (Node* entry : block->getScrollView()->getContainer()->getChildren())
                if (auto* small = dynamic_cast<AllRankListSmallCell*>(entry)) entries.push_back(small);
    // The order of the children need not be the order on screen, so the larger y comes first:
    // entries at 40, 120 and 80 come out as 120, 80, 40. Each y is relative to the entry's own
    // parent.
    std::sort(entries.begin(), entries.end(), [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
    std::string ids;
    for (AllRankListSmallCell* entry : entries) ids += (ids.empty() ? "" : " ") + std::to_string(entry->getId());
    // The pointers gathered above are plain ones owned by the menu's nodes, so their ids are
    // turned into text before the dialogs go.
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    return "menu entries " + ids;
}

// The equipment power ranking opened by the menu's entry, as the player's tap opens it (the login's
// switch "equip_switch" "k2" lets it): its own place and rows as shown (the fixtures' reply: a row
// of power 0 is left out).
std::string equipmentRanking(float interval, bool verbose) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    HVRSafeObject<HVRAllRankListDlg> menu(HVRAllRankListDlg::create());
    if (!menu || !menu->getInfoList()) return "equipment ranking: rankings menu not opened";
    dialogs->addDialogInView(menu.get(), true);
    Director::getInstance()->mainLoop(interval);
    // Stays null when no entry has the equipment id. The scan does not stop at a match, so with
    // two such entries the later one would be used.
    AllRankListSmallCell* entry = nullptr;
    for (Node* child : menu->getInfoList()->getChildren())
        if (auto* block = dynamic_cast<AllRankListCell*>(child))
            for (Node* row : block->getScrollView()->getContainer()->getChildren())
                if (auto* small = dynamic_cast<AllRankListSmallCell*>(row); small && small->getId() == AllRankListSmallCell::kEquipment)
                    entry = small;
    if (!entry) {
        dialogs->removeAllDialog();
        return "equipment ranking: no entry in the menu";
    }
    // Opening through the entry, instead of creating the dialog here, also runs the entry's own
    // check of the switch.
    entry->open();
    // When the entry opened nothing, the current dialog is still another one or none, and the cast
    // gives null. That is how the switched-off case is told apart from an unanswered request.
    HVRSafeObject<HVREquipmentRankDlg> dialog(dynamic_cast<HVREquipmentRankDlg*>(dialogs->getCurrentDialog()));
    if (!dialog) {
        dialogs->removeAllDialog();
        Director::getInstance()->mainLoop(interval);
        return "equipment ranking switched off by the login (\"equip_switch\" \"k2\")";
    }
    const bool answered = settle(interval) && !dialog->getList().empty();
    std::string rows;
    // The count is asked again on each pass and the table is tested before it is used, so a
    // missing table gives no rows. A cell without row data ends the list, since nothing can be
    // named for it.
    for (ssize_t i = 0; dialog->getTable() && i < dialog->numberOfCellsInTableView(dialog->getTable()); ++i) {
        auto* cell = dynamic_cast<HVREquipmentRankCell*>(dialog->getTable()->cellAtIndex(i));
        if (!cell || !cell->getRow()) break;
        // The place is the index plus one: index 0 is printed as "1.". The name comes from the
        // cell's row data, but the power comes from its label, as the player sees it.
        rows += (rows.empty() ? "" : ", ") + std::to_string(i + 1) + ". " + cell->getRow()->playerName + " " +
                labelText(cell->getPowerText());
        if (verbose)
            std::printf("rankings:   equipment row %s of %s (%s) power %d\n", cell->getRow()->uuid.c_str(),
                        cell->getRow()->playerName.c_str(), cell->getRow()->uid.c_str(), cell->getRow()->power);
    }
    const std::string line = std::string("equipment ranking") + (answered ? "" : " not answered") + ": own place " +
                             labelText(dialog->frame().rankText()) + ", " + rows;
    dialogs->removeAllDialog();
    Director::getInstance()->mainLoop(interval);
    return line;
}

// The honour ranks list's first and last rows: the rank's name and the honour it needs.
std::string honourRanks(bool verbose) {
    // This dialog is only created and questioned, never added to the view. No frames are needed,
    // and there is nothing to remove afterwards.
    HVRSafeObject<HVRHonorDig> dig(HVRHonorDig::create(1));
    if (!dig || !dig->getTable()) return "honour ranks not opened";
    // Creates a cell for the index directly instead of asking the table, so rows outside the
    // visible part can be read as well. The cell is held only until its texts are copied into the
    // result.
    const auto row = [](int index) {
        HVRSafeObject<HonorListCell> cell(HonorListCell::create(index));
        return cell ? "\"" + labelText(cell->getRankLabel()) + "\" " + labelText(cell->getNeedLabel()) : std::string("-");
    };
    const int count = static_cast<int>(dig->numberOfCellsInTableView(dig->getTable()));
    // The list runs from the highest number down: with 10 rows, index 0 is printed as rank 10 and
    // index 9 as rank 1.
    if (verbose)
        for (int i = 0; i < count; ++i) std::printf("rankings:   honour rank %d %s\n", count - i, row(i).c_str());
    return "honour ranks " + std::to_string(count) + ": first " + row(0) + ", last " + row(count - 1);
}

}  // namespace

void runRankings(DevServer& server, float interval, bool verbose) {
    // C++ does not fix the order in which the operands of + are evaluated, so these helpers must
    // not depend on one another. Each one removes the dialogs it added before it returns its text.
    // The printed order stays the same either way.
    std::string line = rankingsMenu(interval) + "; " + powerRanking(server, interval, verbose) + "; " + allianceRanking(interval) + "; " +
                       equipmentRanking(interval, verbose) + "; " + honourRanks(verbose);
    std::printf("rankings: %s\n", line.c_str());
}
