#include "view/HVRDialogRows.h"

#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/FriendPicCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;
using hvr_dialog_rows::standIn;

// A social-network friend as the picker's callers hand it over.
engine::Dictionary* sampleFriend(const char* id, const char* name) {
    auto* friendInfo = engine::Dictionary::create();
    friendInfo->setObject(engine::String::create(id), "id");
    friendInfo->setObject(engine::String::create(name), "name");
    friendInfo->setObject(engine::String::create(""), "picture");
    friendInfo->setObject(engine::String::create("0"), "flag");
    return friendInfo;
}

}  // namespace

// The dialog registry's rows of view/dialog/facebook/: its dialogs, views and cells, and their argument makers.
void facebookDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("BaoZangView", "the social networks"));
    // The friend picker of the invitations, with two friends.
    entries.push_back({"FacebookInviteView", FacebookInviteView::kLayout, "", Kind::Dialog, [] {
                           auto* friends = engine::Array::create();
                           friends->addObject(sampleFriend("101", "Ann"));
                           friends->addObject(sampleFriend("102", "Joanna"));
                           return FacebookInviteView::create(friends, "0");
                       }, ""});

    // The picker's tile.
    entries.push_back({"FriendPicCell", FriendPicCell::kLayout, "", Kind::Node,
                       [] { return FriendPicCell::create(sampleFriend("101", "Ann"), nullptr); }, ""});
}
