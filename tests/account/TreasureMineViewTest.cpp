/*
 * Exercises the treasure mine dialog from its opening to its refusals: the friend strip, the
 * polling for the stored friend list, the call for help, the invite picker, the box states and the
 * account check. Friend data enters as JSON written to the user store, the view picks it up on a
 * later timer tick, asks the server about it and orders the strip from the answer. Results are
 * read from the strip's ids, labels, open dialogs, frames sent to the server and calls recorded by
 * the host. Server replies have to be registered before game time runs, because the view sends its
 * requests while frames are stepped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "account/TreasureMineFixture.h"
#include "command/WorldTilePushes.h"
#include "controller/HVRDialogController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "view/dialog/facebook/FacebookInviteView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class TreasureMineViewTest : public TreasureMineFixture {
protected:
    // The view with the friend list already stored, once the server's "mine.friend" reply is in.
    // The view opened, then the friends who play as the social kit stores them, until the server's
    // "mine.friend" reply is in.
    BaoZangView* openWithFriends(const json& list, const json& friendReply) {
        // The list is stored after the opening, so a polling tick has to find it. The 1.1 s then
        // step 66 frames, enough for one poll, and the wait ends when the request built from the
        // list has been answered.
        server.setReply("mine.friend", friendReply);
        BaoZangView* view = openMine();
        storeFriends(list);
        advance(1.1f);
        EXPECT_TRUE(settled("mine.friend", 1));
        return view;
    }
    // Gives "?" when the member is missing or is no label, so a wrong name shows up as a failed
    // comparison instead of a null access.
    static std::string labelText(BaoZangView* view, const char* member) {
        auto* label = dynamic_cast<HVRLabel*>(view->member(member));
        return label ? label->getString() : "?";
    }
};

// Invite tiles fill the strip up to five rows, and one tile stays even when the friends alone
// exceed five: none gives 5 tiles, two give 3, seven give 1. Tile ids count up from 12241111. An
// entry without an id gets no row.
TEST_F(TreasureMineViewTest, StripShowsFriendsThenInviteTiles) {
    struct Case {
        const char* name;
        json list;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"no friends who play", json::array(), {"12241111", "12241112", "12241113", "12241114", "12241115"}},
        {"a list that is no JSON array", "not a list", {"12241111", "12241112", "12241113", "12241114", "12241115"}},
        {"two friends and one without an id",
         json::array({{{"id", "100"}, {"name", "A"}}, {{"name", "nobody"}}, {{"id", "101"}, {"name", "B"}}}),
         {"100", "101", "12241111", "12241112", "12241113"}},
        {"seven friends", friends(7), {"100", "101", "102", "103", "104", "105", "106", "12241111"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BaoZangView* view = openMine();
        ASSERT_NE(view, nullptr);
        // A string case is stored raw. Dumping it would add quotes and turn it into valid JSON,
        // and the unparsable input would go untested.
        store()->setStringForKey("installFriendsInfo", c.list.is_string() ? c.list.get<std::string>() : c.list.dump());
        advance(1.1f);
        settleReplies();
        EXPECT_EQ(stripIds(view), c.ids);
        EXPECT_EQ(view->numberOfCellsInTableView(view->getFriendTable()), static_cast<ssize_t>(c.ids.size()));
        // The next case needs a new view with its own polling. The stored list outlives this one
        // and is replaced only after the next opening.
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(TreasureMineViewTest, ServerAnswerFillsTheFriendsAndPutsAskingOnesFirst) {
    const json list = json::array({{{"id", "1"}, {"name", "A"}}, {{"id", "2"}, {"name", "B"}},
                                   {{"id", "3"}, {"name", "C"}}, {{"id", "4"}, {"name", "D"}}});
    // The numbers arrive as strings and end up as integers in the friend record. The entry without
    // an fId matches no friend, so its help flag must not disturb the order.
    const json reply = {{"friendList", json::array({{{"fId", "1"}, {"gUid", "gA"}, {"server", "3"}, {"help", "0"}},
                                                    {{"fId", "2"}, {"gUid", "gB"}, {"server", "4"}, {"help", "1"}},
                                                    {{"gUid", "stray"}, {"help", "1"}},
                                                    {{"fId", "3"}, {"gUid", "gC"}, {"server", "5"}, {"help", "0"}},
                                                    {{"fId", "4"}, {"gUid", "gD"}, {"server", "6"}, {"help", "1"}}})}};
    BaoZangView* view = openWithFriends(list, reply);
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(lastSent("mine.friend")["ids"], "1,2,3,4");
    // Friends 2 and 4 ask for help. The order is what swapping each asking friend into the next
    // front place gives: 1 2 3 4 becomes 2 1 3 4, then 2 4 3 1. That is why 3 stands before 1 at
    // the end.
    EXPECT_EQ(stripIds(view), (std::vector<std::string>{"2", "4", "3", "1", "12241111"}));
    HVRFBFriendInfo* b = friendWithId(view, "2");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::make_tuple(b->gameUid, b->serverId, b->askingHelp), std::make_tuple(std::string("gB"), 4, 1));
    // The stored list has no picture for this friend; the address is made from the graph host set
    // by the fixture and the friend's id.
    EXPECT_EQ(b->picture, "https://127.0.0.1:9/2/picture?type=square");

    // The list was in: the polling stopped, and the same list is not asked about again.
    EXPECT_FALSE(view->isPollingFriends());
    // Calls the polling step by hand, as a late tick would; the unchanged list must not lead to a
    // second request.
    view->checkFriendsData(0);
    advance(3);
    EXPECT_EQ(framesOf("mine.friend").size(), 1u);

    // A call for help from a friend marks him; the strip is ordered again from the list.
    MineCallHelpPush::handleResponse(makeReply({{"cmd", "mine.call.push"}, {"params", {{"fId", "3"}, {"fbName", "C"}}}}));
    EXPECT_EQ(friendWithId(view, "3")->askingHelp, 1);
    // Ordering starts again from 1 2 3 4, not from the strip's last order: swapping 2, 3 and 4
    // forward in turn leaves 1 behind them.
    EXPECT_EQ(stripIds(view), (std::vector<std::string>{"2", "3", "4", "1", "12241111"}));
    MineCallHelpPush::handleResponse(makeReply({{"cmd", "mine.call.push"}, {"params", {{"fId", "1"}}}}));
    EXPECT_EQ(stripIds(view), (std::vector<std::string>{"1", "2", "3", "4", "12241111"})) << "everyone asks";
}

TEST_F(TreasureMineViewTest, PollingRunsOnceAndGivesUpWithoutAList) {
    BaoZangView* view = openMine();
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->isPollingFriends());
    // The linked account asked the social network for both lists once.
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "getFriendsList").size(), 1u);
    EXPECT_EQ(callsOf(calls, "inviteFriends").size(), 1u);

    // A second confirmation restarts the one timer rather than adding one.
    view->bindSuccess(nullptr);
    advance(10);
    // A poll comes about once a second, so ten seconds of one timer stay within 12, while two
    // timers running side by side would go well past it.
    EXPECT_LE(view->getFriendPolls(), 12);
    EXPECT_TRUE(view->isPollingFriends());
    // With the 10 s before, this makes 35 s, beyond the limit; the count must then stand exactly
    // at the limit.
    advance(25);
    EXPECT_FALSE(view->isPollingFriends()) << "after 30 s the polling ends";
    EXPECT_EQ(view->getFriendPolls(), BaoZangView::kFriendPollLimit);

    // A list arriving later comes with the next restart, and is asked about once.
    storeFriends(friends(2));
    view->startFriendPolling();
    ASSERT_TRUE(settled("mine.friend", 1));
    advance(3);
    // Restarting the polling does not forget which list was already asked about, so the count of
    // requests stays at one.
    view->startFriendPolling();
    advance(2);
    EXPECT_EQ(framesOf("mine.friend").size(), 1u);
    EXPECT_EQ(stripIds(view), (std::vector<std::string>{"100", "101", "12241111", "12241112", "12241113"}));
}

TEST_F(TreasureMineViewTest, CallForHelpOpensThePickerEachTimeAndAsksTheServerOnce) {
    // The reply covers two of the three friends. The third, 102, still appears in the picker but
    // has no game account to put into the server request.
    const json reply = {{"friendList", json::array({{{"fId", "100"}, {"gUid", "g1"}, {"server", "3"}, {"help", "0"}},
                                                    {{"fId", "101"}, {"gUid", "g2"}, {"server", "4"}, {"help", "0"}}})}};
    BaoZangView* view = openWithFriends(friends(3), reply);
    ASSERT_NE(view, nullptr);
    for (int call = 0; call < 2; ++call) {
        view->onCallHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        auto* picker = dynamic_cast<FacebookInviteView*>(HVRDialogController::getInstance()->getCurrentDialog());
        ASSERT_NE(picker, nullptr);
        EXPECT_EQ(picker->getType(), "2");
        ASSERT_NE(picker->getFriends(), nullptr);
        EXPECT_EQ(picker->getFriends()->count(), 3u) << "the friends who play, flagged";
        // Closing the picker lets the second round prove that a new one opens, rather than finding
        // the first again.
        HVRDialogController::getInstance()->removeDialog(picker);
        pumpFrames(2);
    }
    ASSERT_TRUE(settled("mine.callHelp", 1));
    // Leaves time for a wrongly repeated request to reach the server before the frames are
    // counted.
    advance(1);
    EXPECT_EQ(framesOf("mine.callHelp").size(), 1u);
    const json params = lastSent("mine.callHelp");
    // Ids and servers are joined with bars in the same order, so g1 belongs to server 3 and g2 to
    // server 4.
    EXPECT_EQ(params, (json{{"uids", "g1|g2"}, {"servers", "3|4"}, {"fbName", "Me"}}));
    EXPECT_FALSE(data()->outsideViewOpen) << "the mine and the picker clear it when they leave";
}

TEST_F(TreasureMineViewTest, CallForHelpWithoutAnyRowSendsTheNetworksOwnRequest) {
    BaoZangView* view = openMine();
    ASSERT_NE(view, nullptr);
    // Drops the calls made during the opening, so that what follows comes from the click alone.
    takeHostCalls();
    view->onCallHelpClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    const std::vector<std::string> requests = callsOf(takeHostCalls(), "sendFriendRequest");
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0], "sendFriendRequest|java.util.ArrayList||[107077]|0");
    EXPECT_EQ(dynamic_cast<FacebookInviteView*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
}

TEST_F(TreasureMineViewTest, InvitableFriendsJoinThePickerAndSharingIsRecorded) {
    BaoZangView* view = openMine();
    ASSERT_NE(view, nullptr);
    store()->setStringForKey("inviteFriends",
                             json::array({{{"id", "9"}, {"name", "Z"}, {"picture", {{"data", {{"url", "https://p/9"}}}}}},
                                          {{"name", "no id"}},
                                          {{"id", "8"}, {"name", "Y"}}})
                                 .dump());
    view->getInviteFriends(nullptr);
    advance(0.3f);
    ASSERT_EQ(view->getInviteRows()->count(), 2u);
    auto* row = dynamic_cast<Dictionary*>(view->getInviteRows()->objectAtIndex(0));
    // The nested picture address is flattened into one field, and the flag "0" marks a friend who
    // can be invited. The entry without an id is left out, which makes two rows of three.
    EXPECT_EQ(engineValueToJson(row), (json{{"id", "9"}, {"name", "Z"}, {"picture", "https://p/9"}, {"flag", "0"}}));

    jvalue sent{};
    // The value goes into the int member because the native method's signature takes an int.
    sent.i = 1;
    callSocialKit("nativeSetAskForHelpResult", "(I)V", {sent});
    EXPECT_EQ(shownHintText(), "[107081]");
    ASSERT_TRUE(settled("stat.log", 1));
    const json params = lastSent("stat.log");
    EXPECT_EQ(params, (json{{"type", 17}}));
}

TEST_F(TreasureMineViewTest, BoxCheckShowsGatheringReadyAndLocked) {
    struct Case {
        const char* name;
        int miner, needed, lockSeconds;
        bool lockShown, openShown, callShown;
        std::string lvText, helpText;
    };
    // The help text counts the miners still missing, 5 - 2 = 3. Surplus miners are cut to the
    // need, so 7 of 5 reads "5/5". A running lock hides both the open box and the call button.
    const Case cases[] = {
        {"gathering", 2, 5, 0, false, false, true, "2/5", "[107056 3]"},
        {"ready", 5, 5, 0, false, true, false, "5/5", "[107058]"},
        {"more than needed", 7, 5, 0, false, true, false, "5/5", "[107058]"},
        {"locked", 0, 5, 90, true, false, false, "0/5", "[107056 5]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setMine(c.miner, c.needed);
        // The lock is kept as the world time at which it ends. It has to be set after setMine,
        // which clears it, and before the opening, which reads it.
        if (c.lockSeconds) mine()->mineTime = data()->getWorldTime() + c.lockSeconds;
        BaoZangView* view = openMine();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->member("m_lockNode")->isVisible(), c.lockShown);
        EXPECT_EQ(view->member("m_boxOpen")->isVisible(), c.openShown);
        EXPECT_EQ(view->member("m_btnCallHelp")->isVisible(), c.callShown);
        EXPECT_EQ(labelText(view, "m_lvTxt"), c.lvText);
        EXPECT_EQ(labelText(view, "m_helpDesc"), c.helpText);
        if (c.lockSeconds) {
            EXPECT_EQ(labelText(view, "m_timeTxt"), "00:01:30");
        }
        EXPECT_FALSE(view->member("m_fbLoginNode")->isVisible());
        HVRDialogController::getInstance()->removeAllDialog();
        pumpFrames(2);
    }
}

TEST_F(TreasureMineViewTest, AnotherSocialAccountIsRefused) {
    // Opened by hand because openMine would confirm the linked id "fb1" itself.
    BaoZangView* view = BaoZangView::create();
    ASSERT_NE(view, nullptr);
    HVRDialogController::getInstance()->addDialogInView(view, true);
    step(0.05f, 4);
    takeHostCalls();
    callSocialKit("nativeSetFBUID", "(Ljava/lang/String;)V", {}, {"someone-else"});
    // Half a second covers the delayed profile check, which compares the reported id with the
    // linked one.
    step(0.05f, 10);
    EXPECT_EQ(shownHintText(), "[107078]");
    EXPECT_EQ(callsOf(takeHostCalls(), "callFacebookLogout").size(), 1u);
    EXPECT_FALSE(view->member("m_helpNode")->isVisible());
}

}  // namespace
