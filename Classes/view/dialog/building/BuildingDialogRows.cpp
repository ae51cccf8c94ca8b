#include "view/HVRDialogRows.h"

#include "controller/HVRBuildingController.h"
#include "model/HVRDictReader.h"
#include "view/dialog/building/HVRBuildListDlg.h"
#include "view/dialog/building/HVRBuildingInfoDlg.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"
#include "view/dialog/building/HVRBuildingQueueNode.h"
#include "view/dialog/building/HVRCityStatusDlg.h"
#include "view/dialog/building/HVREnemyInfoListDlg.h"
#include "view/dialog/building/HVRFakeEnemyInfoCell.h"
#include "view/dialog/building/HVRMainCityDlg.h"
#include "view/dialog/building/HVRMainCityMoreDlg.h"
#include "view/dialog/building/HVRMoveBuildingDlg.h"
#include "view/dialog/building/HVRScienceCell.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/dialog/building/HVRTroopsDlg.h"
#include "view/dialog/building/HVRUnlockBuildingTipDlg.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/building/: its dialogs, views and cells, and their argument makers.
void buildingDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The troops overview with its header, sections and rows; the reinforcement cards and tip.
    entries.push_back({"HVRTroopsDlg", HVRTroopsDlg::kLayout, "", Kind::Dialog, [] { return HVRTroopsDlg::create(0); }, ""});
    entries.push_back({"TroopMoreInfoCell", TroopMoreInfoCell::kLayout, "", Kind::Node,
                       [] { return TroopMoreInfoCell::create(-1, ""); }, ""});
    entries.push_back({"TroopTotalTmpInfoCell", TroopTotalTmpInfoCell::kLayout, "", Kind::Node,
                       [] { return TroopTotalTmpInfoCell::create(0, "0", "", 1, 0, 0, 0, nullptr, 0); }, ""});
    entries.push_back({"TroopTmpInfoCell", TroopTmpInfoCell::kLayout, "", Kind::Node,
                       [] {
                           return TroopTmpInfoCell::create("", "0", "0", "", "Roman_1.png", "", "", 0, "0", "", "0",
                                                           "107000");
                       },
                       ""});
    // A free first queue: its first tick plays the free look.
    entries.push_back({"HVRBuildingQueueNode", "BuildQueueCell", "Untitled", Kind::Node,
                       [] { return HVRBuildingQueueNode::create(1101); }, ""});
    entries.push_back({"HVREnemyInfoListDlg", HVREnemyInfoListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVREnemyInfoListDlg::create(417000001); }, ""});
    // The move of two picked buildings, opened by the second pick.
    entries.push_back({"HVRMoveBuildingDlg", HVRMoveBuildingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMoveBuildingDlg::create(); }, ""});
    // The troop building's tip in the layout of the player's force.
    entries.push_back({"HVRUnlockBuildingTipDlg", "showBingyingUnlockTipDialog_1", "", Kind::Dialog,
                       [] { return HVRUnlockBuildingTipDlg::create(424000); }, ""});
    // The build list of free position 10, opened as a full-screen view.
    entries.push_back({"HVRBuildListDlg", HVRBuildListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildListDlg::create(10); }, ""});
    // What the building ring's buttons open, made as the ring makes them.
    entries.push_back({"HVRUpgradeBuildingDlg", HVRUpgradeBuildingDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRUpgradeBuildingDlg::create(423000006, 0); }, ""});
    entries.push_back({"HVRBuildingInfoDlg", HVRBuildingInfoDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildingInfoDlg::create(423000006); }, ""});
    entries.push_back({"BuildResCell", BuildResCell::kLayout, "", Kind::Node,
                       [] { return BuildResCell::create(0, "Output", 1200, "", "", 1); }, ""});
    entries.push_back({"HVRBuildingInfoMoreDlg", HVRBuildingInfoMoreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRBuildingInfoMoreDlg::create(423000006, false, -1); }, ""});
    // More of what the building ring's function buttons open.
    // The research building's first screen, for the building of the sample city.
    entries.push_back({"HVRScienceListDlg", HVRScienceListDlg::kLayout, "FadeIn", Kind::Dialog,
                       [] { return HVRScienceListDlg::create(403000001); }, ""});
    // The main building's information, its rows and the breakdown of a resource's income with its
    // rows, as the ring and the rows open them; the city billboard of the resources.
    entries.push_back({"HVRMainCityDlg", HVRMainCityDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMainCityDlg::create(400000000); }, ""});
    entries.push_back({"ResInfoCell", ResInfoCell::kLayout, "", Kind::Node, [] { return ResInfoCell::create(3, 400000000); }, ""});
    entries.push_back({"HVRMainCityMoreDlg", HVRMainCityMoreDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRMainCityMoreDlg::create(400000000, 3); }, ""});
    entries.push_back({"TmpBuildCell", TmpBuildCell::kLayout, "", Kind::Node, [] { return TmpBuildCell::create(415000020, 10); }, ""});
    entries.push_back({"TmpMsgCell", TmpMsgCell::kLayout, "", Kind::Node, [] { return TmpMsgCell::create("Base output", "1,000/h"); }, ""});
    entries.push_back({"ResMoreInfoCell", ResMoreInfoCell::kLayout, "", Kind::Node,
                       [] { return ResMoreInfoCell::create(3, "", 1000, 100); }, ""});
    entries.push_back({"HVRCityStatusDlg", HVRCityStatusDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRCityStatusDlg::create(); }, ""});
    // The research tree the research guide opens.
    entries.push_back({"HVRScienceView", HVRScienceView::kLayout, "", Kind::Dialog,
                       [] { return HVRScienceView::create(0, 229993); }, ""});
    // A tree's cell and the detail pop-up it opens (a science the table may lack: drawn empty).
    entries.push_back({"HVRScienceCell", HVRScienceCell::kLayout, "", Kind::Node,
                       [] { return HVRScienceCell::create(700100, nullptr, nullptr, 0, 0); }, ""});
    entries.push_back({"HVRScienceDlg", HVRScienceDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRScienceDlg::create(700100); }, ""});
    // The upgrade dialog's requirement rows and its purchase confirmation, as the dialog makes them.
    entries.push_back({"UpgradeCell", UpgradeCell::kLayout, "", Kind::Node,
                       [] { return UpgradeCell::create(UpgradeCell::kResource, 1, 500, false); }, ""});
    entries.push_back({"UpgradeTitleCell", UpgradeTitleCell::kLayout, "", Kind::Node,
                       [] { return UpgradeTitleCell::create("A heading"); }, ""});
    entries.push_back({"ItemStatusTypeCell", ItemStatusTypeCell::kLayout, "loop", Kind::Node,
                       [] { return ItemStatusTypeCell::create(0, nullptr); }, ""});
    entries.push_back(omitted("NewItemStatusTypeCell", "built in code: the status table's row around ItemStatusTypeCell"));
    // The watchtower's rows and detail: a row and a detail of no march show their empty layout.
    entries.push_back({"EnemyInfoCell", EnemyInfoCell::kLayout, "", Kind::Node,
                       [] { return EnemyInfoCell::create(0, 417000001); }, ""});
    // The new-player tutorial's scripted row over the watchtower list.
    entries.push_back({"FakeEnemyInfoCell", FakeEnemyInfoCell::kLayout, "", Kind::Node,
                       [] { return FakeEnemyInfoCell::create(); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // "category" (the research building's key), "scienceId" (the science type) and, when above 0,
        // the science it is pointed at ("attention").
        {"HVRScienceView",
         [](engine::Dictionary* args) -> engine::Node* {
             HVRScienceView* view =
                 HVRScienceView::create(HVRDictReader::getInt(args, "category"), HVRDictReader::getInt(args, "scienceId"));
             const int attention = HVRDictReader::getInt(args, "attention");
             if (view && attention > 0) view->setAttentionTo(attention);
             return view;
         }},
        // The second picked position of a building move ("HVRBuildingController::SetMoveBuildPos").
        {"HVRMoveBuildingDlg", [](engine::Dictionary*) -> engine::Node* { return HVRMoveBuildingDlg::create(); }},
        // A locked troop building's tip: "buildingType".
        {"HVRUnlockBuildingTipDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             return HVRUnlockBuildingTipDlg::create(HVRDictReader::getInt(args, "buildingType"));
         }},
        // The main city dialog of "buildingKey"; the breakdown of "buildingKey" and "kind".
        {"HVRMainCityDlg",
         [](engine::Dictionary* args) -> engine::Node* { return HVRMainCityDlg::create(R::getInt(args, "buildingKey")); }},
        {"HVRMainCityMoreDlg",
         [](engine::Dictionary* args) -> engine::Node* {
             return HVRMainCityMoreDlg::create(R::getInt(args, "buildingKey"), R::getInt(args, "kind"));
         }},
    });
}
