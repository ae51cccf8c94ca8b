#include "view/HVRDialogRows.h"

#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/dialog/prison/PrisonScrollView.h"
#include "view/dialog/prison/PrisonView.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;

}  // namespace

// The dialog registry's rows of view/dialog/prison/: its dialogs, views and cells, and their argument makers.
void prisonDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back({"PrisonCatchCell", PrisonCatchCell::kLayout, "", Kind::Node,
                       [] {
                           PrisonInfo* info = PrisonInfo::create(0, "A captive", "g044.png", 0, "cap-1");
                           return PrisonCatchCell::create(info, nullptr, engine::Vec2(320, 256));
                       },
                       ""});
    // The prison and the clone building as the building ring opens them (a prison of no captives,
    // the own lord without a record), the captive's rename and profile the prison opens.
    entries.push_back({"PrisonView", PrisonView::kLayout, "", Kind::Dialog, [] { return PrisonView::create(461000001); }, ""});
    entries.push_back(omitted("PrisonInfo", "the record a prison portrait shows, not a view"));
    entries.push_back(omitted("PrisonScrollView", "built in code: a touch catcher, a middle band and the prison table "
                                                  "whose PrisonCatchCell cells bring their layout"));
}
