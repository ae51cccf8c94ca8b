#include "view/HVRDialogRows.h"

#include "view/HVRGameUI.h"
#include "view/HVRGameUIGold.h"
#include "view/HVRHintPresenter.h"
#include "view/HVRNoticePresenter.h"
#include "view/HVRShowNode.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::omitted;
using hvr_dialog_rows::standIn;

}  // namespace

// The dialog registry's rows of view/: its dialogs, views and cells, and their argument makers.
void viewRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(omitted("HVRNoticePresenter", "not a view: it opens the confirmation dialogs the controller layer asks for"));
    entries.push_back(standIn("HVRGameUI", "the main screen"));
    entries.push_back({"HVRGameUIGold", "gameUICoin", "", Kind::Node, [] { return HVRGameUIGold::create(1200); }, ""});
    entries.push_back(omitted("HVRShowNode", "the record of one side-column entry of the main screen, not a view"));
    // The presenters of the seams: they open the views above, they are none.
    entries.push_back(omitted("HVRHintPresenter", "the data layer's hint cards, notices and banners, not a view"));
}
