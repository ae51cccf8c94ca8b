#include "view/HVRDialogRows.h"

#include "view/dialog/goldmine/HVRGoldMineDlg.h"
#include "view/dialog/goldmine/HVRGoldMineFriendListDlg.h"

namespace {

using Kind = HVRDialogEntry::Kind;

}  // namespace

// The dialog registry's rows of view/dialog/goldmine/: its dialogs, views and cells, and their argument makers.
void goldmineDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The gold mine, one worker place of each kind, the friend list and a row of it.
    entries.push_back({"HVRGoldMineDlg", HVRGoldMineDlg::kLayout, "", Kind::Dialog, [] { return HVRGoldMineDlg::create(); }, ""});
    entries.push_back({"HVRGoldMineCell", HVRGoldMineCell::kLayout, "", Kind::Node,
                       [] { return HVRGoldMineCell::create(HVRGoldMineCell::kAddFriend); }, ""});
    entries.push_back({"HVRGoldMineFriendListDlg", HVRGoldMineFriendListDlg::kLayout, "", Kind::Dialog,
                       [] { return HVRGoldMineFriendListDlg::create(); }, ""});
    entries.push_back({"HVRFriendCell", HVRFriendCell::kLayout, "", Kind::Node,
                       [] { return HVRFriendCell::create("u-friend", nullptr); }, ""});
}
