#include "view/HVRDialogRows.h"

#include "model/HVRFBFriendInfo.h"
#include "view/dialog/facebook/BaoZangRewardView.h"
#include "view/dialog/facebook/BaoZangView.h"
#include "view/dialog/facebook/FBFriendCell.h"
#include "view/dialog/facebook/FBHelpRecordCell.h"
#include "view/dialog/facebook/FBHelpRecordView.h"
#include "view/dialog/facebook/FBOpenBoxAni.h"
#include "view/dialog/facebook/FacebookInviteView.h"

namespace {

using hvr_dialog_rows::standIn;
using Kind = HVRDialogEntry::Kind;

// A dig's reply as the reward pop-up shows it: gold with a stamp and an item.
engine::Dictionary* sampleDigReply() {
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

}  // namespace

// The dialog registry's rows of view/dialog/facebook/: its dialogs, views and cells, and their argument makers.
void facebookDialogRows(HVRDialogRows& rows) {
    std::vector<HVRDialogEntry>& entries = rows.entries;
    entries.push_back(standIn("FacebookInviteView", "the social-network invitations"));
    // The treasure mine, its tiles, help record and dig sequence.
    entries.push_back({"BaoZangView", BaoZangView::kLayout, "FadeIn", Kind::Dialog, [] { return BaoZangView::create(); }, ""});
    entries.push_back({"FBFriendCell", FBFriendCell::kLayout, "", Kind::Node, [] {
                           FBFriendCell* cell = FBFriendCell::create();
                           HVRFBFriendInfo* record = HVRFBFriendInfo::create();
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
    entries.push_back({"FBOpenBoxAni", FBOpenBoxAni::kLayout, "Coin", Kind::Node, [] { return FBOpenBoxAni::create(5); }, ""});
    entries.push_back({"BaoZangRewardView", BaoZangRewardView::kLayout, "FadeIn", Kind::Dialog,
                       [] { return BaoZangRewardView::create(sampleDigReply()); }, ""});
}
