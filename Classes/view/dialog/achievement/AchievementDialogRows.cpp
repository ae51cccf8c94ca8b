#include "view/HVRDialogRows.h"

#include "model/HVRAchievementInfo.h"
#include "model/HVRDictReader.h"
#include "view/dialog/achievement/HVRAchievementCell.h"
#include "view/dialog/achievement/HVRAchievementDlg.h"
#include "view/dialog/achievement/HVRMedalCell.h"
#include "view/dialog/achievement/HVRMedalDlg.h"
#include "view/dialog/achievement/HVRMedalNode.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/achievement/: its dialogs, views and cells, and their argument makers.
void achievementDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // What the profile opens: the own achievements (tab 0) or medals (tab 1), another player's medals.
    entries.push_back({"HVRAchievementDlg", HVRAchievementDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRAchievementDlg::create(0); }, ""});
    entries.push_back({"HVRMedalDlg", HVRMedalDlg::kLayout, "", Kind::Dialog, [] { return HVRMedalDlg::create(); }, ""});
    entries.push_back({"HVRMedalNode", HVRMedalNode::kLayout, "", Kind::Node, [] { return HVRMedalNode::create(0); }, ""});
    entries.push_back(omitted("HVRMedalNodeCell", "built in code: a shelf row of three HVRMedalCell"));
    entries.push_back({"HVRMedalCell", HVRMedalCell::kLayout, "", Kind::Node,
                       [] { return HVRMedalCell::create("", 0, nullptr); }, ""});
    entries.push_back(omitted("HVRAchievementNode", "built in code: the table of HVRAchievementCell rows"));
    entries.push_back({"HVRAchievementCell", HVRAchievementCell::kLayout, "", Kind::Node,
                       [] { return HVRAchievementCell::create(HVRAchievementInfo(), nullptr); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The profile's achievements: "tab" 0 the list, 1 the medals.
        {"HVRAchievementDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRAchievementDlg::create(R::getInt(args, "tab"));
         }},
    });
}
