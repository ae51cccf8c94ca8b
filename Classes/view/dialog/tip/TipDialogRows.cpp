#include "view/HVRDialogRows.h"

#include "Ext/GUI/HVRLabel.h"  // HVRZombieAttackNewView holds labels it only declares
#include "model/HVRDictReader.h"
#include "view/dialog/tip/HVRTipDialog.h"
#include "view/dialog/tip/HVRTipsDlg.h"
#include "view/dialog/tip/HVRTipsGuideDlg.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"
#include "view/dialog/tip/HVRTipsVipDlg.h"
#include "view/dialog/tip/HVRZombieAttackNewView.h"
#include "view/dialog/tip/HVRZombieAttackWinDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/tip/: its dialogs, views and cells, and their argument makers.
void tipDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    using engine::TextHAlignment;
    entries.push_back({"HVRTipsDlg", "TipsNewView", "", Kind::Dialog,
                       [] { return HVRTipsDlg::create("A rule of the game", TextHAlignment::CENTER); }, ""});
    entries.push_back({"HVRTipsNewDlg", "TipsNewView03", "", Kind::Dialog,
                       [] { return HVRTipsNewDlg::create("A title", "A rule of the game", TextHAlignment::CENTER); },
                       ""});
    entries.push_back({"HVRTipsVipDlg", "TipsVIPView", "", Kind::Dialog,
                       [] { return HVRTipsVipDlg::create("A title", "A rule of the game"); }, ""});
    entries.push_back({"HVRTipsGuideDlg", "TipsGuideViewCCB", "", Kind::Dialog,
                       [] { return HVRTipsGuideDlg::create("A step of the guide", 0, TextHAlignment::CENTER); }, ""});
    entries.push_back(omitted("HVRTipDialog", "the base of the four tip dialogs; each tip brings its layout"));
    // The zombie attack's notice places itself on the hint level, so the row takes it out again;
    // its result opens as a pop-up.
    entries.push_back({"HVRZombieAttackNewView", HVRZombieAttackNewView::kLayout, "", Kind::Node,
                       [] {
                           HVRZombieAttackNewView* notice = HVRZombieAttackNewView::create(1);
                           if (notice) notice->removeFromParent();
                           return notice;
                       },
                       ""});
    entries.push_back({"HVRZombieAttackWinDlg", HVRZombieAttackWinDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRZombieAttackWinDlg::create(); }, ""});

    using R = HVRDictReader;
    rows.makers.insert({
        // The tip dialog: "text", "alignment" (engine::TextHAlignment).
        {"HVRTipsDlg", [](engine::Dictionary* args) -> engine::Node* {
             return HVRTipsDlg::create(R::getString(args, "text"),
                                       static_cast<engine::TextHAlignment>(R::getInt(args, "alignment")));
         }},
    });
}
