#include "view/HVRDialogRows.h"

#include "model/HVRDictReader.h"
#include "model/HVRWorldCityInfo.h"
#include "view/dialog/allianceExplore/HVRAllianceAttackCell.h"
#include "view/dialog/allianceExplore/HVRAllianceExploreDlg.h"
#include "view/dialog/allianceExplore/HVRExploreInfoCell.h"
#include "view/dialog/allianceExplore/HVRExploreInfoListDlg.h"
#include "view/dialog/allianceExplore/HVRMonsterAttackDetailDlg2.h"
#include "view/dialog/allianceExplore/HVRTextCell2.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::sampleTile;

}  // namespace

// The dialog registry's rows of view/dialog/allianceExplore/: its dialogs, views and cells, and their argument makers.
void allianceExploreDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The watch tower's explore points and their rows.
    entries.push_back({"HVRExploreInfoListDlg", HVRExploreInfoListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRExploreInfoListDlg::create(417000001); }, ""});
    entries.push_back({"HVRExploreInfoCell", HVRExploreInfoCell::kLayout, "", Kind::Node,
                       [] { return HVRExploreInfoCell::create(engine::Dictionary::create()); }, ""});
    entries.push_back({"HVRAllianceAttackCell", HVRAllianceAttackCell::kLayout, "", Kind::Node,
                       [] { return HVRAllianceAttackCell::create(""); }, ""});
    entries.push_back(omitted("HVRTextCell2", "built in code: one line of the exploration log"));
    // A tile dialog, made for the sample tile.
    entries.push_back({"HVRMonsterAttackDetailDlg2", HVRMonsterAttackDetailDlg2::kLayout, "", Kind::Dialog,
                       [] { return HVRMonsterAttackDetailDlg2::create(sampleTile().cityIndex); }, ""});
    // What a tile ring's button opens, with the arguments the ring gives.
    entries.push_back({"HVRAllianceExploreDlg", HVRAllianceExploreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAllianceExploreDlg::create(721201); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The tile ring's alliance explore of the ruin "index".
        {"HVRAllianceExploreDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAllianceExploreDlg::create(R::getInt(args, "index"));
         }},
    });
}
