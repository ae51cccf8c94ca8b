#include "view/HVRDialogRows.h"

#include "view/dialog/hero/HVRGeneralInfoDlg.h"
#include "view/dialog/hero/HVRUseSkillDlg.h"
#include "view/dialog/hero/HeroView.h"

namespace {

using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;
using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/hero/: its dialogs, views and cells, and their argument makers.
void heroDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"HVRUseSkillDlg", HVRUseSkillDlg::kLayout, "FadeIn", Kind::Dialog, [] { return HVRUseSkillDlg::create(); }, ""});
    entries.push_back({"HVRUseSkillCell", HVRUseSkillCell::kLayout, "", Kind::Node,
                       [] { return HVRUseSkillCell::create("601000"); }, ""});
    // The altar heroes' screen.
    entries.push_back({"HeroView", HeroView::kLayout, "", Kind::Dialog, [] { return HeroView::create(0); }, ""});
    // The main screen's dialogs of later features.
    // The lord profile the main screen's face opens, and its stamina tip.
    entries.push_back({"HVRGeneralInfoDlg", HVRGeneralInfoDlg::kLayout, "FadeIn", Kind::Dialog,
                       [] { return HVRGeneralInfoDlg::create(); }, ""});
    entries.push_back(omitted("ClickTipView", "built in code: the stamina tip inside HVRGeneralInfoDlg"));
}
