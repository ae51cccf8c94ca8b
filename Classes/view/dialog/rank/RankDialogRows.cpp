/*
 * Appends the ranking screens to the shared list in HVRDialogRows. Each built entry carries a
 * maker, a lambda that creates a sample without arguments, so nothing is constructed while the
 * list is being filled. Makers of cells that show a record first create that record with a
 * placeholder name and then tie it to the cell. Shared base classes get an omitted entry with a
 * reason instead.
 */
#include "view/HVRDialogRows.h"

#include "model/HVRAllianceRankInfo.h"
#include "model/HVREquipmentRankInfo.h"
#include "model/HVRPlayerRankInfo.h"
#include "view/dialog/rank/AllRankListCell.h"
#include "view/dialog/rank/AllRankListSmallCell.h"
#include "view/dialog/rank/HVRAllRankListDlg.h"
#include "view/dialog/rank/HVRAllianceRankDlg.h"
#include "view/dialog/rank/HVREquipmentRankCell.h"
#include "view/dialog/rank/HVREquipmentRankDlg.h"
#include "view/dialog/rank/HVRHonorDig.h"
#include "view/dialog/rank/HVRHonorUpDlg.h"
#include "view/dialog/rank/HVRPlayerRankDlg.h"
#include "view/dialog/rank/HonorListCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/rank/: its dialogs, views and cells, and their argument makers.
void rankDialogRows(HVRDialogRows& rows) {
    // A reference, not a copy: the push_back calls below must reach the caller's list. Entries
    // already in it stay, and these follow them in this order.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The braces fill the entry by position: class name, layout name, a text that only
    // HVRHonorUpDlg sets here, kind, maker, and a closing text left empty.
    entries.push_back({"HVRPlayerRankDlg", HVRPlayerRankDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRPlayerRankDlg::create(1); }, ""});
    entries.push_back({"HVRPlayerRankCell", HVRPlayerRankCell::kLayout, "", Kind::Node,
                       [] {
                           // The record is made inside the maker, so each call fills a fresh one
                           // and two sample cells never share it.
                           HVRPlayerRankInfo* row = HVRPlayerRankInfo::create();
                           row->name = "A player";
                           // A failed create is passed on: the check below skips the user object
                           // and the maker returns null to its caller.
                           HVRPlayerRankCell* cell = HVRPlayerRankCell::create(row, 3, 1);
                           // The dialog's rows hold the records; here the row holds its own.
                           if (cell) cell->setUserObject(row);
                           return cell;
                       },
                       ""});
    entries.push_back({"HVRAllianceRankDlg", HVRAllianceRankDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceRankDlg::create(1); }, ""});
    entries.push_back({"AllianceRankListCell", AllianceRankListCell::kLayout, "", Kind::Node,
                       [] {
                           HVRAllianceRankInfo* row = HVRAllianceRankInfo::create();
                           row->allianceName = "An alliance";
                           AllianceRankListCell* cell = AllianceRankListCell::create(row, 3, 1);
                           // The cell takes the record as its user object, as in the player row,
                           // because nothing else in this maker keeps it once the lambda returns.
                           if (cell) cell->setUserObject(row);
                           return cell;
                       },
                       ""});
    // The rankings menu the lord profile opens, its block of entries and one entry.
    entries.push_back({"HVRAllRankListDlg", HVRAllRankListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllRankListDlg::create(); }, ""});
    entries.push_back({"AllRankListCell", AllRankListCell::kLayout, "", Kind::Node,
                       [] { return AllRankListCell::create(AllRankListCell::kAll); }, ""});
    entries.push_back({"AllRankListSmallCell", AllRankListSmallCell::kLayout, "", Kind::Node,
                       [] { return AllRankListSmallCell::create(AllRankListSmallCell::kAllianceKills, nullptr); }, ""});
    // The equipment power ranking the menu opens on this kingdom's list, and one row.
    entries.push_back({"HVREquipmentRankDlg", HVREquipmentRankDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREquipmentRankDlg::create(HVREquipmentRankDlg::kLocal); }, ""});
    entries.push_back({"HVREquipmentRankCell", HVREquipmentRankCell::kLayout, "", Kind::Node,
                       [] {
                           HVREquipmentRankInfo* row = HVREquipmentRankInfo::create();
                           row->playerName = "An owner";
                           // kLocal is also what the dialog's own maker passes, so the sample row
                           // and the sample dialog stand for the same list.
                           HVREquipmentRankCell* cell = HVREquipmentRankCell::create(row, 3, HVREquipmentRankDlg::kLocal);
                           if (cell) cell->setUserObject(row);
                           return cell;
                       },
                       ""});
    // The honour ranks the profiles open, and one rank row.
    entries.push_back({"HVRHonorDig", HVRHonorDig::kLayout, "", Kind::Dialog, [] { return HVRHonorDig::create(1); }, ""});
    entries.push_back({"HonorListCell", HonorListCell::kLayout, "", Kind::Node, [] { return HonorListCell::create(0); }, ""});
    // The honour promotion pop-up: no screen opens it, its row does.
    entries.push_back({"HVRHonorUpDlg", HVRHonorUpDlg::kLayout, "show_ani", Kind::Dialog,
                       [] { return HVRHonorUpDlg::create(); }, ""});
    // An omitted entry names the class and says why it is not built; the classes derived from it
    // have their own makers above.
    entries.push_back(omitted("HVRRankListDlg", "the shared base of HVRPlayerRankDlg and HVRAllianceRankDlg"));
    entries.push_back(omitted("HVRRankRowCell", "the shared base of HVRPlayerRankCell and AllianceRankListCell"));
}
