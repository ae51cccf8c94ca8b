/*
 * Appends to the dialog registry one entry for each dialog, view and cell of the social network
 * screens. An entry pairs a name and a layout with a kind and a maker, a function without captures
 * that builds the object when it is called and not while the rows are filled. Makers that need
 * data take it from the sample builders at the top or fill a small record themselves.
 */
#include "view/HVRDialogRows.h"

#include <new>

#include "model/HVRFBFriendInfo.h"
#include "view/dialog/facebook/BaoZangRewardView.h"
#include "view/dialog/facebook/BaoZangView.h"
#include "view/dialog/facebook/FBAppRequestFriendView.h"
#include "view/dialog/facebook/FBFriendCell.h"
#include "view/dialog/facebook/FBHelpRecordCell.h"
#include "view/dialog/facebook/FBHelpRecordView.h"
#include "view/dialog/facebook/FBOpenBoxAni.h"
#include "view/dialog/facebook/FBWorkderCell.h"
#include "view/dialog/facebook/FacebookCollectView.h"
#include "view/dialog/facebook/FacebookLikeView.h"
#include "view/dialog/facebook/FacebookMineView.h"
#include "view/dialog/facebook/FacebookInviteView.h"
#include "view/dialog/facebook/FriendPicCell.h"
#include "view/dialog/facebook/RequestFriendCell.h"

namespace {

using Kind = HVRDialogEntry::Kind;

// A dig's reply as the reward pop-up shows it: gold with a stamp and an item.
engine::Dictionary* sampleDigReply() {
    // Numbers are given as strings. The gold part has an amount of 500 with the multiple 5, the
    // goods part has item 200001 with an amount of 2; each sits under its own key of the reply.
    engine::Dictionary* gold = engine::Dictionary::create();
    gold->setObject(engine::String::create("500"), "add");
    gold->setObject(engine::String::create("5"), "multiple");
    engine::Dictionary* goods = engine::Dictionary::create();
    goods->setObject(engine::String::create("200001"), "itemId");
    goods->setObject(engine::String::create("2"), "add");
    engine::Dictionary* reply = engine::Dictionary::create();
    reply->setObject(gold, "gold");
    reply->setObject(goods, "goods");
    return reply;
}

// A social-network friend as the picker's callers hand it over.
engine::Dictionary* sampleFriend(const char* id, const char* name) {
    // The invite view reads flag "1" as selected and anything else as not, so this friend starts
    // unselected until a view sets it.
    auto* friendInfo = engine::Dictionary::create();
    friendInfo->setObject(engine::String::create(id), "id");
    friendInfo->setObject(engine::String::create(name), "name");
    friendInfo->setObject(engine::String::create(""), "picture");
    friendInfo->setObject(engine::String::create("0"), "flag");
    return friendInfo;
}

// A friend's app request as the kit's list gives it.
engine::Dictionary* sampleRequest() {
    // The request and its sender have separate ids: "req-1" names the request, "11" the friend who
    // sent it. The time is a string with its zone offset.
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
    // A reference to the caller's list, so each push_back below adds to the registry itself and
    // the rows keep this order.
    std::vector<HVRDialogEntry>& entries = rows.entries;
    // The friend picker of the invitations, with two friends.
    entries.push_back({"FacebookInviteView", FacebookInviteView::kLayout, "", Kind::Dialog, [] {
                           // The list is built inside the maker because the view writes "flag"
                           // into the dictionaries it is given; two views given the same ones
                           // would change each other's selection.
                           auto* friends = engine::Array::create();
                           friends->addObject(sampleFriend("101", "Ann"));
                           friends->addObject(sampleFriend("102", "Joanna"));
                           // Type "0" chooses the invitation title and button text and posts no
                           // call for help.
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
    // The treasure mine, its tiles, help record and dig sequence.
    entries.push_back({"BaoZangView", BaoZangView::kLayout, "FadeIn", Kind::Dialog, [] { return BaoZangView::create(); }, ""});
    entries.push_back({"FBFriendCell", FBFriendCell::kLayout, "", Kind::Node, [] {
                           FBFriendCell* cell = FBFriendCell::create();
                           HVRFBFriendInfo* record = HVRFBFriendInfo::create();
                           // If the record can't be made, the cell is still returned, unfilled;
                           // setData runs only when both exist.
                           if (cell && record) {
                               record->id = "1001";
                               record->name = "Ann";
                               record->askingHelp = 1;
                               cell->setData(record, nullptr);
                           }
                           return cell;
                       }, ""});
    entries.push_back({"FBHelpRecordView", FBHelpRecordView::kLayout, "", Kind::Dialog,
                       [] { return FBHelpRecordView::create(); }, ""});
    entries.push_back({"FBHelpRecordCell", FBHelpRecordCell::kLayout, "", Kind::Node, [] {
                           engine::Dictionary* record = engine::Dictionary::create();
                           record->setObject(engine::String::create("Ann"), "name");
                           return FBHelpRecordCell::create(record);
                       }, ""});
    // 5 is one of the multiples with a look of its own, and being above 4 it also brings the extra
    // look.
    entries.push_back({"FBOpenBoxAni", FBOpenBoxAni::kLayout, "Coin", Kind::Node, [] { return FBOpenBoxAni::create(5); }, ""});
    entries.push_back({"BaoZangRewardView", BaoZangRewardView::kLayout, "FadeIn", Kind::Dialog,
                       [] { return BaoZangRewardView::create(sampleDigReply()); }, ""});
    // The social gold mine and its worker tile; the bind reward and the like prompt, which
    // nothing opens yet.
    entries.push_back({"FacebookMineView", FacebookMineView::kLayout, FacebookMineView::kSleep, Kind::Dialog,
                       [] { return FacebookMineView::create(); }, ""});
    entries.push_back({"FBWorkderCell", FBWorkderCell::kLayout, "", Kind::Node, [] {
                           FBWorkderCell* cell = FBWorkderCell::create();
                           HVRFBFriendInfo* record = HVRFBFriendInfo::create();
                           if (cell && record) {
                               record->id = "1001";
                               // A name of 6 bytes is over the tile's limit of 5, so this entry
                               // shows the shortened form "Joann...".
                               record->name = "Joanna";
                               // The touch area may be null here, since this cell's setData only
                               // stores it.
                               cell->setData(record, nullptr);
                           }
                           return cell;
                       }, ""});
    // The return type is spelled out because the two returns have different types, nullptr and a
    // view pointer, from which the lambda couldn't deduce one. The class has no create, so its
    // construction and init are done here, and a failed init gives null.
    entries.push_back({"FacebookCollectView", FacebookCollectView::kLayout, "", Kind::Dialog, []() -> engine::Node* {
                           auto* view = new (std::nothrow) FacebookCollectView();
                           if (!view) return nullptr;
                           return engine::autoreleasedOrNull(view, view->init());
                       }, ""});
    entries.push_back({"FacebookLikeView", FacebookLikeView::kLayout, "", Kind::Dialog,
                       [] { return FacebookLikeView::create(); }, ""});
}
