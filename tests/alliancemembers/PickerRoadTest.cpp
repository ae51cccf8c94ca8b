// The player picker through the real Java client, loopback TCP and the development server:
// paging, the seen uids, the modes that leave players out, taps and the friends' batch.

#include <gtest/gtest.h>

#include "Ext/HVRAllianceStateNotifications.h"
#include "alliancemembers/PickerFixture.h"
#include "controller/HVRChatController.h"
#include "controller/HVRGoldMineController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRGoldExchangeItem.h"
#include "support/SentChats.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"

using namespace engine;
using nlohmann::json;

namespace {

class PickerRoadTest : public PickerRoadFixture {
protected:
    // Opens the picker without a position or a gift. Unlike the member list's open(), which it
    // hides, it doesn't wait for the first reply, so a test calls answered() before it reads the
    // players.
    HVRAllianceInviteDlg* open(int mode) {
        HVRAllianceInviteDlg* picker = HVRAllianceInviteDlg::create(0, mode, "", "");
        if (picker) HVRDialogController::getInstance()->addDialogInView(picker, true);
        return picker;
    }
    // Keeps the order of the list and any duplicates, so a comparison checks both.
    static std::vector<std::string> uidsOf(const HVRAllianceInviteDlg* picker) {
        std::vector<std::string> uids;
        for (const auto& record : picker->getPlayers()) uids.push_back(record->getUid());
        return uids;
    }
    // The cell of player i (two a row).
    static AllianceUserCell* cellOf(HVRAllianceInviteDlg* picker, size_t i) {
        // Player 3 is in row 3 / 2 = 1, at place 3 % 2 = 1. A row that the table doesn't currently
        // show has no cell, which gives null.
        TableViewCell* row = picker->getTableView()->cellAtIndex(static_cast<ssize_t>(i / 2));
        if (!row) return nullptr;
        size_t seen = 0;
        for (Node* child : row->getChildren()) {
            auto* cell = dynamic_cast<AllianceUserCell*>(child);
            // The counter moves only for children that are player cells, so other nodes in the row
            // don't shift the place. For player 3 the first cell compares 0 with 1 and the second
            // 1 with 1.
            if (cell && seen++ == i % 2) return cell;
        }
        return nullptr;
    }
    // Null means that there is no current dialog or that it is of another type, so the tests also
    // use it to show that no confirmation came up.
    static HVRYesNoDlg* shownDialog() {
        return dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    }
};

struct PagingCase {
    int mode;
    const char* cmd;
    std::vector<int> pagesAfterThird;  ///< the pages asked after the third pull
};

TEST_F(PickerRoadTest, TheNextPageCountsAnsweredPagesAndTheTotalEndsTheAlliancesSearch) {
    for (const PagingCase& c : {PagingCase{0, "al.searchuser", {1, 2}}, PagingCase{5, "hvr.friend.search", {1, 2, 3}}}) {
        SCOPED_TRACE(c.mode);
        // The first page brings 8 of 9 players and the second the ninth. Mode 0 then has its total
        // and stops after page 2, while mode 5 asks for page 3 in spite of the same total.
        server.setReply(c.cmd, {{"list", players({"123", "p2", "p3", "p4", "p5", "p6", "p7", "p8"})}, {"total", 9}});
        HVRAllianceInviteDlg* picker = open(c.mode);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(answered(c.cmd, 1));
        // "12" is a part of the seen "123", so a search for the uid within a joined text of seen
        // uids would wrongly drop it.
        server.setReply(c.cmd, {{"list", players({"12"})}, {"total", 9}});
        picker->callMore();
        ASSERT_TRUE(answered(c.cmd, 2));
        EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"123", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "12"}))
                << "a uid inside a seen one is still new";
        picker->callMore();
        // In mode 0 there is no third request to wait for, so a fixed number of frames gives an
        // unwanted one time to show up.
        pumpFrames(10);
        EXPECT_EQ(pagesOf(c.cmd), c.pagesAfterThird);
        const json first = framesOf(c.cmd).front()["params"];
        // The fallback "?" tells a missing key from an empty one: the request must carry the key
        // even when nothing has been typed.
        EXPECT_EQ(first.value("key", std::string("?")), "");
        EXPECT_EQ(first.value("lang", std::string()), "en");
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(PickerRoadTest, APageOfSeenPlayersIsNotAskedForAgain) {
    server.setReply("al.searchuser", {{"list", players({"p1", "p2", "p3"})}, {"total", 30}});
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 1));
    // The second reply repeats the first, so it adds nobody, yet it counts as an answered page.
    // The next pull must therefore ask for page 3; a number worked out from the three listed
    // players would ask for the same page again.
    picker->callMore();
    ASSERT_TRUE(answered("al.searchuser", 2));
    EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"p1", "p2", "p3"})) << "seen players are listed once";
    picker->callMore();
    ASSERT_TRUE(answered("al.searchuser", 3));
    EXPECT_EQ(pagesOf("al.searchuser"), (std::vector<int>{1, 2, 3}));

    // A search lists its reply alone, duplicates and all, and its pages start again at 1.
    server.setReply("al.searchuser", {{"list", players({"p1", "p1", "p9"})}, {"total", 2}});
    picker->getSearchBox()->setText("p");
    // The new reply replaces the listed players instead of being added to them, and its three
    // entries are all kept although its total says 2.
    picker->onSearchClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(answered("al.searchuser", 4));
    EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"p1", "p1", "p9"}));
    EXPECT_EQ(pagesOf("al.searchuser").back(), 1);
}

TEST_F(PickerRoadTest, OnlyALongPullAtTheListsEndAsksForMore) {
    server.setReply("al.searchuser", {{"list", players({"p1", "p2", "p3"})}, {"total", 30}});
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 1));
    auto touchAt = [](const Vec2& point) {
        auto* touch = new Touch();
        touch->autorelease();
        touch->setTouchInfo(0, point, true);
        return touch;
    };
    const Vec2 start = picker->getTableView()->convertToWorldSpace(Vec2(320, 100));
    // Returns false when the picker refuses the touch, so that a refused pull isn't mistaken for
    // one that was accepted but asked for nothing.
    auto pull = [&](float travel) {
        if (!picker->onTouchBegan(touchAt(start), nullptr)) return false;
        picker->onTouchEnded(touchAt(start + Vec2(0, travel)), nullptr);
        pumpFrames(10);
        return true;
    };
    ASSERT_GE(picker->getTableView()->getContentOffset().y, 0) << "three players end within the view";
    ASSERT_TRUE(pull(40));
    EXPECT_EQ(pagesOf("al.searchuser"), (std::vector<int>{1})) << "40 points are not enough";
    // At an offset of -60 part of the list still lies below the view, so even a pull of 80 points
    // must not ask for more.
    picker->getTableView()->setContentOffset(Vec2(0, -60));
    ASSERT_TRUE(pull(80));
    EXPECT_EQ(pagesOf("al.searchuser"), (std::vector<int>{1})) << "the end is not reached";
    // Now both conditions are met: the list is at its end and the travel of 41 is just over the 40
    // points that failed above.
    picker->getTableView()->setContentOffset(Vec2(0, 0));
    ASSERT_TRUE(pull(41));
    ASSERT_TRUE(answered("al.searchuser", 2));
    EXPECT_EQ(pagesOf("al.searchuser"), (std::vector<int>{1, 2}));
}

TEST_F(PickerRoadTest, APulledPageKeepsTheSeenRowsInPlace) {
    std::vector<std::string> first, second;
    for (int i = 0; i < 16; ++i) first.push_back("a" + std::to_string(i));
    for (int i = 0; i < 8; ++i) second.push_back("b" + std::to_string(i));
    server.setReply("al.searchuser", {{"list", players(first)}, {"total", 40}});
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 1));
    TableView* table = picker->getTableView();
    const float before = table->minContainerOffset().y;
    ASSERT_LT(before, 0) << "nine rows overflow the view";
    // An offset of 0 puts the view at the end of the list, without which the pull below would ask
    // for nothing.
    table->setContentOffset(Vec2(0, 0));
    // The second page must be in place before the pull, since the pull itself sends the request.
    server.setReply("al.searchuser", {{"list", players(second)}, {"total", 40}});
    auto* touch = new Touch();
    touch->autorelease();
    const Vec2 start = table->convertToWorldSpace(Vec2(320, 100));
    touch->setTouchInfo(0, start, true);
    ASSERT_TRUE(picker->onTouchBegan(touch, nullptr));
    auto* end = new Touch();
    end->autorelease();
    end->setTouchInfo(0, start + Vec2(0, 60), true);
    picker->onTouchEnded(end, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 2));
    pumpFrames(5);
    // Eight new players at two a row add four rows of 125 points, so the content grows by 500 and
    // the lowest offset falls by as much.
    EXPECT_FLOAT_EQ(table->minContainerOffset().y - before, -4 * 125.0f);
    // The offset moves from 0 to -500 along with the growth. If it stayed at 0, the view would
    // jump to the new last rows instead of keeping the seen ones in place.
    EXPECT_FLOAT_EQ(table->getContentOffset().y, -4 * 125.0f);
}

TEST_F(PickerRoadTest, TheMailAndGiftModesNeverListThePlayer) {
    for (int mode : {3, 4}) {
        SCOPED_TRACE(mode);
        // Requests of the first round are still in the log during the second, so each wait is for
        // one more than the count taken here.
        const size_t ranks = framesOf("al.rank").size();
        const size_t searches = framesOf("al.searchuser").size();
        // "u1" is the player and is left out of both sources: the members from "al.rank", which
        // fill the list first, and the search results that callMore() adds.
        server.setReply("al.rank", {{"list", players({"u1", "m2"})}});
        HVRAllianceInviteDlg* picker = open(mode);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(answered("al.rank", ranks + 1));
        EXPECT_EQ(lastSent("al.rank").value("allianceId", std::string()), "a1");
        EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"m2"}));
        server.setReply("al.searchuser", {{"list", players({"u1", "m3"})}, {"total", 5}});
        picker->callMore();
        ASSERT_TRUE(answered("al.searchuser", searches + 1));
        EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"m2", "m3"}));
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(PickerRoadTest, AMailsRecipientIsPostedByNameAndThePickerGoesBack) {
    server.setReply("al.rank", {{"list", players({"m2"})}});
    HVRSafeObject<PostLog> posts(new PostLog({notice::kMailGiftPlayerChoose}));
    // The new object starts with one reference and the safe object adds its own. Giving up the
    // first leaves the safe object as the only owner.
    posts->release();
    HVRAllianceInviteDlg* picker = open(3);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.rank", 1));
    cellOf(picker, 0)->onTapped();
    step(0.1f, 10);
    // The posted object is the name and not the uid: players() names "m2" as "nm2".
    EXPECT_EQ(posts->objectsOf(notice::kMailGiftPlayerChoose), (std::vector<std::string>{"nm2"}));
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}

TEST_F(PickerRoadTest, AnInvitationNeedsRankFourAndItsSuccessTakesThePlayerOff) {
    server.setReply("al.searchuser", {{"list", players({"p1", "p2"})}, {"total", 2}});
    // SetUp() gave rank 4, so the rank is lowered for the refusal and raised again further down.
    joinAlliance(3);
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 1));
    AllianceUserCell* cell = cellOf(picker, 0);
    ASSERT_NE(cell, nullptr);
    cell->onTapped();
    HVRYesNoDlg* notice = shownDialog();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->getMessageLabel()->getString(), "115272");
    // The notice has to be gone before the next tap, or shownDialog() could find it in place of
    // the confirmation.
    notice->closeSelf();
    step();

    joinAlliance(4);
    // The same cell answers differently now, which shows that the rank is read at the tap and not
    // when the cell is made.
    cell->onTapped();
    HVRYesNoDlg* confirm = shownDialog();
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(confirm->getMessageLabel()->getString(), "115271");
    EXPECT_TRUE(framesOf("al.invite").empty());
    confirm->keyPressedBtnOk();
    ASSERT_TRUE(answered("al.invite", 1));
    // The whole parameter object is compared, so an additional field would fail too.
    EXPECT_EQ(lastSent("al.invite"), (json{{"playerId", "p1"}}));
    step(0.1f, 6);
    EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"p2"}));
    // The record list and the table are checked apart: the first cell must have been filled again
    // with "p2" after "p1" left.
    EXPECT_EQ(cellOf(picker, 0)->getPlayer()->getUid(), "p2");
}

TEST_F(PickerRoadTest, AFailedInvitationKeepsThePlayer) {
    server.setReply("al.searchuser", {{"list", players({"p1"})}, {"total", 1}});
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("al.searchuser", 1));
    server.setReply("al.invite", {{"errorCode", "E_INV"}});
    // Calls the callback directly, past the confirmation, because only the handling of the refused
    // request matters here.
    cellOf(picker, 0)->inviteCallBack(picker->getPlayers().front().get());
    ASSERT_TRUE(answered("al.invite", 1));
    // The frames after the answer give a wrong removal time to happen before the list is read.
    step(0.1f, 6);
    EXPECT_EQ(uidsOf(picker), (std::vector<std::string>{"p1"}));
}

TEST_F(PickerRoadTest, FriendsLeaveOutKnownPlayersAndABatchAppliesOnce) {
    HVRGoldMineController* friends = HVRGoldMineController::getInstance();
    friends->friendSwitch = true;
    friends->setFriend("f1", true);
    // This puts "f2" among the waiting uids and also sends a request of its own, which is the
    // first entry in the list of sent texts below.
    ASSERT_TRUE(friends->startApplyFriend("f2"));
    server.setReply("hvr.friend.search", {{"list", players({"f1", "f2", "a", "b", "c"})}});
    HVRAllianceInviteDlg* picker = open(5);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(answered("hvr.friend.search", 1));
    ASSERT_EQ(uidsOf(picker), (std::vector<std::string>{"a", "b", "c"}));

    picker->onBatchClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(picker->isBatch());
    // Taps 0, 1 and 2 select a, b and c. The next tap on 1 takes b out, leaving a, c, and the last
    // one adds it at the end, giving a, c, b.
    for (size_t i : {0u, 1u, 2u, 1u, 1u}) picker->gridTouched(picker->getTableView(), cellOf(picker, i));
    EXPECT_EQ(picker->getSelectedUids(), (std::vector<std::string>{"a", "c", "b"}));
    // During a batch a selected cell shows its mark and not its frame.
    EXPECT_TRUE(cellOf(picker, 0)->getMark()->isVisible());
    EXPECT_FALSE(cellOf(picker, 0)->getFrame()->isVisible());
    // Confirming sends one request with the uids joined by ";" in the order of selection, then
    // ends the batch and clears the selection and the marks.
    picker->onConfirmClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(picker->isBatch());
    EXPECT_TRUE(picker->getSelectedUids().empty());
    EXPECT_FALSE(cellOf(picker, 0)->getMark()->isVisible());
    EXPECT_EQ(sentTexts("hvr.friend.apply", "friendUid"), (std::vector<std::string>{"f2", "a;c;b"}));

    // An empty batch applies to nobody; a second application to a waiting uid is refused.
    picker->onBatchClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    picker->onConfirmClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_FALSE(friends->startApplyFriend("f2"));
    friends->friendSwitch = false;
    EXPECT_FALSE(friends->startApplyFriend("z"));
    // The count is still two: the empty batch, the repeated "f2" and the application with the
    // switch off have sent nothing.
    EXPECT_EQ(sentTexts("hvr.friend.apply", "friendUid").size(), 2u);
}

struct KingdomCase {
    int positionId;
    int mode;
    const char* cmd;
    json sent;
};

TEST_F(PickerRoadTest, TheKingdomsModesSendTheirOrderOrGiftAfterTheConfirmation) {
    const KingdomCase cases[] = {
            {3, 1, "kingdom.king.exec", {{"type", 0}, {"uid", "m2"}, {"posId", "3"}}},
            {0, 2, "Send.King.Present", {{"toUserId", "m2"}, {"presentId", 42}}},
            {0, 22, "Send.King.Facilities.Present", {{"type", 22}, {"toUserId", "m2"}, {"presentId", 42}}},
    };
    server.setReply("al.rank", {{"list", players({"m2"})}});
    // This search is used only by mode 22, which lists players of the world besides the alliance's
    // members.
    server.setReply("world.search.user", {{"list", players({"w1"})}});
    for (const KingdomCase& c : cases) {
        SCOPED_TRACE(c.cmd);
        const size_t ranks = framesOf("al.rank").size();
        HVRAllianceInviteDlg* picker = HVRAllianceInviteDlg::create(c.positionId, c.mode, "42", "gift");
        ASSERT_NE(picker, nullptr);
        HVRDialogController::getInstance()->addDialogInView(picker, true);
        ASSERT_TRUE(answered("al.rank", ranks + 1));
        // Mode 22 has a second search under way, so some frames are run before the list is read.
        // "m2" must come first whether or not "w1" has joined it.
        pumpFrames(10);
        ASSERT_FALSE(picker->getPlayers().empty());
        ASSERT_EQ(picker->getPlayers().front()->getUid(), "m2");
        cellOf(picker, 0)->onTapped();
        HVRYesNoDlg* confirm = shownDialog();
        ASSERT_NE(confirm, nullptr);
        // Showing the confirmation must not send anything; the request goes out with the OK below.
        EXPECT_TRUE(framesOf(c.cmd).empty());
        confirm->keyPressedBtnOk();
        // Each case has its own command, so a count of one is enough here, unlike for "al.rank",
        // which every case sends.
        ASSERT_TRUE(answered(c.cmd, 1));
        EXPECT_EQ(lastSent(c.cmd), c.sent);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    EXPECT_FALSE(framesOf("world.search.user").empty()) << "a facility's gift also lists the world's players";
}

TEST_F(PickerRoadTest, AGiftsConfirmationNamesTheOfferAndItsOkClosesEveryDialog) {
    const struct {
        const char* name;
        const char* giftId;
        const char* message;  ///< empty: no confirmation
    } cases[] = {
            {"a known offer", "9001", "Give Crown pack to nm2?\n101003"},
            {"an unknown offer", "9002", ""},
    };
    HVRSafeObject<HVRGoldExchangeItem> offer(HVRGoldExchangeItem::create(Dictionary::create()));
    offer->id = "9001";
    offer->name = "crown_pack";
    // The picker looks the offer up by its gift id in this shared table. "9002" has no entry, so a
    // tap in the second case opens no confirmation.
    HVRGlobalData::shared()->goldExchange["9001"] = offer;
    server.setReply("al.rank", {{"list", players({"m2"})}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const size_t ranks = framesOf("al.rank").size();
        HVRAllianceInviteDlg* picker = HVRAllianceInviteDlg::create(0, 4, c.giftId, "");
        ASSERT_NE(picker, nullptr);
        HVRDialogController::getInstance()->addDialogInView(picker, true);
        ASSERT_TRUE(answered("al.rank", ranks + 1));
        pumpFrames(10);
        ASSERT_NE(cellOf(picker, 0), nullptr);
        cellOf(picker, 0)->onTapped();
        HVRYesNoDlg* confirm = shownDialog();
        if (std::string(c.message).empty()) {
            EXPECT_EQ(confirm, nullptr);
        } else {
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->getMessageLabel()->getString(), c.message);
            confirm->keyPressedBtnOk();
            step();
            // The picker is closed along with the confirmation, so no dialog is left.
            EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
        }
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // The shared table outlives the test, so the offer is taken out again.
    HVRGlobalData::shared()->goldExchange.erase("9001");
}

TEST_F(PickerRoadTest, ARecruitmentPostNeedsRankFourAndThePrice) {
    server.setReply("al.searchuser", {{"list", players({"p1"})}, {"total", 1}});
    data()->inviteCost = 300;
    data()->playerInfo.allianceInfo.name = "North";
    HVRAllianceInviteDlg* picker = open(0);
    ASSERT_NE(picker, nullptr);
    ASSERT_TRUE(picker->getInviteNode()->isVisible());
    // Chats are counted from here, so the checks depend only on what this test posts.
    const size_t sent = serverChats(server).size();
    struct Case {
        int rank;
        int gold;
        size_t chats;
    };
    // Rank 3 fails although the gold is plentiful, 299 is one short of the price of 300, and 300
    // is exactly enough. Only the last case adds a chat.
    for (const Case& c : {Case{3, 1000, 0}, Case{4, 299, 0}, Case{5, 300, 1}}) {
        // Rank and gold are packed into one number for the failure message: rank 4 with 299 gold
        // reads 40299.
        SCOPED_TRACE(c.rank * 10000 + c.gold);
        joinAlliance(c.rank);
        data()->playerInfo.gold = c.gold;
        picker->onInviteClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        HVRYesNoDlg* shown = shownDialog();
        ASSERT_NE(shown, nullptr);
        if (c.rank < 4) {
            EXPECT_EQ(shown->getMessageLabel()->getString(), "115272");
        } else {
            // The case with 299 gold gets this confirmation too, so the price is not what decides
            // whether it appears; the shortage shows only in that OK posts no chat.
            EXPECT_EQ(shown->getMessageLabel()->getString(), "115263");
            shown->keyPressedBtnOk();
        }
        EXPECT_EQ(serverChats(server).size(), sent + c.chats);
        HVRDialogController::getInstance()->goBackDialog(shownDialog());
        step();
    }
    ASSERT_EQ(serverChats(server).size(), sent + 1);
    EXPECT_EQ(serverChats(server).back(), (std::pair<std::string, int>{"115261", 0}));
}

TEST_F(PickerRoadTest, BadSearchRepliesListNothingAndKeepTheDialog) {
    // The first reply is a list whose entries all lack a usable uid, with a total that isn't a
    // number; the second has a text where the list belongs; the third is an error. Each must leave
    // the picker open and empty.
    for (const json& reply : {json{{"list", json::array({"x", 5, json::object(), {{"uid", ""}}})}, {"total", "many"}},
                              json{{"list", "none"}}, json{{"errorCode", "E1"}}}) {
        SCOPED_TRACE(reply.dump());
        const size_t before = framesOf("hvr.friend.search").size();
        server.setReply("hvr.friend.search", reply);
        HVRAllianceInviteDlg* picker = open(5);
        ASSERT_NE(picker, nullptr);
        ASSERT_TRUE(answered("hvr.friend.search", before + 1));
        EXPECT_TRUE(picker->getPlayers().empty());
        // The total "many" can't be read as a number and counts as 0, the same as a reply without
        // a total.
        EXPECT_EQ(picker->getTotal(), 0);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

}  // namespace
