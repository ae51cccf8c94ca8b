#include "view/HVRDialogRows.h"

#include "view/dialog/facebook/FBAppRequestFriendView.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/FriendPicCell.h"
#include "view/dialog/facebook/RequestFriendCell.h"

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

// A friend's app request as the kit's list gives it.
engine::Dictionary* sampleRequest() {
    auto* request = engine::Dictionary::create();
    request->setObject(engine::String::create("req-1"), "id");
    request->setObject(engine::String::create("2016-01-01T10:00:00+0000"), "created_time");
    request->setObject(engine::String::create("11"), "fromId");
    request->setObject(engine::String::create("Ann"), "fromName");
    return request;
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

    // The picker's tile, the app request row and the request list.
    entries.push_back({"FriendPicCell", FriendPicCell::kLayout, "", Kind::Node,
                       [] { return FriendPicCell::create(sampleFriend("101", "Ann"), nullptr); }, ""});
    entries.push_back({"RequestFriendCell", RequestFriendCell::kLayout, "", Kind::Node,
                       [] { return RequestFriendCell::create(sampleRequest(), nullptr); }, ""});
    entries.push_back({"FBAppRequestFriendView", FBAppRequestFriendView::kLayout, "", Kind::Dialog, [] {
                           auto* requests = engine::Array::create();
                           requests->addObject(sampleRequest());
                           return FBAppRequestFriendView::create(requests);
                       }, ""});
}
