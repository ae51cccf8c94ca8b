/*
 * Opens the gold mine dialog on prepared mine and friend states and checks what it draws and what
 * its buttons send. A test sets the run first, then the friends through a server reply, and opens
 * the dialog last, so that it draws from complete data. Both states live in one shared controller,
 * which outlasts a single dialog; tables of cases therefore purge it or overwrite both states in
 * each round. Buttons are pressed by calling the dialog's handlers, and the result is read from
 * the frames sent, the open dialogs and the redrawn nodes.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMarkupLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRTextHelpers.h"
#include "goldmine/GoldMineFixture.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/alliance/HVRAllianceInviteDlg.h"
#include "view/dialog/goldmine/HVRGoldMineDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class GoldMineDlgTest : public GoldMineFixture {
protected:
    // The friend list of the contacts, applied through the server's reply.
    void friendsAre(const json& contacts, const json& extra = json::object()) {
        json params = extra;
        // The contacts join the other fields of the reply, such as nu or callbackts, so one answer
        // sets both.
        params["contactList"] = contacts;
        answer("hvr.friend.get", params, [] { mine()->startGetFriendsData(); });
    }
    // `count` friends of that mine state, off line since `offLineSeconds` ago.
    static json friendsOf(int count, int state, const std::string& prefix = "f", long long offLineSeconds = 0) {
        // Uids are the prefix and a number from 1, so two friends with the prefix "r" are r1 and
        // r2. The off-line time is sent in milliseconds.
        json list = json::array();
        for (int n = 1; n <= count; ++n)
            list.push_back({{"uid", prefix + std::to_string(n)},
                            {"name", prefix + std::to_string(n)},
                            {"stat", "1"},
                            {"state", std::to_string(state)},
                            {"offLineTime", std::to_string((kNow - offLineSeconds) * 1000)}});
        return list;
    }
    HVRGoldMineDlg* open() {
        HVRGoldMineDlg* dialog = HVRGoldMineDlg::create();
        EXPECT_NE(dialog, nullptr);
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialogInView(dialog, true, false);
        // The tests read rows and labels right after this call, so a frame is run first.
        step();
        return dialog;
    }
    // Writes each named child as name@x, with x cut to a whole number. The background has no name
    // and is left out, which is why the node's child count is one higher than this list.
    static std::vector<std::string> barParts(HVRGoldMineDlg* dialog) {
        std::vector<std::string> parts;
        for (Node* child : dialog->getProgressNode()->getChildren())
            if (!child->getName().empty()) parts.push_back(child->getName() + "@" + std::to_string(static_cast<int>(child->getPositionX())));
        return parts;
    }
    // Gives the message of the top dialog if that is a yes/no box, and an empty string otherwise,
    // so a case can compare it without a null check.
    static std::string topNotice() {
        auto* notice = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return notice && notice->getMessageLabel() ? notice->getMessageLabel()->getString() : std::string();
    }
};

TEST_F(GoldMineDlgTest, ThePlacesAndTheBarFollowTheWorkers) {
    struct Case {
        const char* name;
        std::vector<std::string> workers;  ///< empty: the mine idle
        std::vector<std::string> places;
        std::vector<std::string> bar;
    };
    // The player comes first, then the friends at work, and addfriend fills up to five places. Bar
    // pieces stand 90 apart from x = 2: three workers fill 2, 92 and 182, and the marker takes the
    // next spot, 272. With five at work the last piece stands at 362 and there is no marker.
    const Case cases[] = {
        {"idle", {}, {"addfriend", "addfriend", "addfriend", "addfriend", "addfriend"}, {}},
        {"three at work", {"f1", "f2"}, {"me", "f1", "f2", "addfriend", "addfriend"},
         {"goldMineProgress1.png@2", "goldMineProgress2.png@92", "goldMineProgress3.png@182", "kugong_current.png@272"}},
        {"five at work", {"f1", "f2", "f3", "f4"}, {"me", "f1", "f2", "f3", "f4"},
         {"goldMineProgress1.png@2", "goldMineProgress2.png@92", "goldMineProgress3.png@182",
          "goldMineProgress4.png@272", "goldMineProgress5.png@362"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The purge drops the previous case's run and friends, and the switches with them, so both
        // must be turned on again before anything is parsed.
        HVRGoldMineController::purgeData();
        mine()->friendSwitch = mine()->goldMineSwitch = true;
        json contacts = json::array();
        for (const std::string& uid : c.workers) contacts.push_back({{"uid", uid}, {"stat", "1"}, {"state", "1"}});
        // An idle mine is given as a run whose end lies 10 s back; a working one ends 500 s ahead.
        if (c.workers.empty()) mine()->parseGoldMine(run(kNow - 100, kNow - 10, true));
        else mine()->parseGoldMine(run(kNow - 100, kNow + 500));
        friendsAre(contacts);
        HVRGoldMineDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getPlaces(), c.places);
        EXPECT_EQ(barParts(dialog), c.bar);
        EXPECT_EQ(dialog->getProgressNode()->getChildrenCount(), c.bar.size() + 1) << "the background";
        EXPECT_EQ(dialog->getClosedBox()->isVisible(), c.workers.empty());
        auto* last = dynamic_cast<HVRGoldMineCell*>(dialog->getRow()->cellAtIndex(4));
        ASSERT_NE(last, nullptr);
        // The drawn cell is compared with the reported places, so the two cannot drift apart
        // unnoticed.
        EXPECT_EQ(last->getUid(), c.places.back());
        HVRDialogController::getInstance()->removeAllDialog();
    }
}

TEST_F(GoldMineDlgTest, TheFirstMineShowsItsScriptedWorkersAndCountdown) {
    mine()->parseGoldMine(run(kNow - 100, kNow + 3725));
    // With nu set to 1 the row shows five fixed workers, although the friend list is empty and the
    // player would otherwise be first.
    friendsAre(json::array(), {{"nu", "1"}});
    HVRGoldMineDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getPlaces(), (std::vector<std::string>{"71000010", "71000011", "71000012", "71000013", "71000014"}));
    auto* first = dynamic_cast<HVRGoldMineCell*>(dialog->getRow()->cellAtIndex(0));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getNameLabel()->getString(), "Worker A");
    EXPECT_EQ(first->getFacePicture(), HVRCommonUtils::getUserHeadPic("g026"));
    // 3725 s is 3600 + 2 * 60 + 5, hence one hour, two minutes and five seconds.
    EXPECT_EQ(first->getCountdownLabel()->getString(), "01:02:05");
    EXPECT_TRUE(first->getTimeNode()->isVisible());
}

TEST_F(GoldMineDlgTest, GoStartsOrAsksAndHelpTakesOnlyTheHelpLeft) {
    struct Case {
        const char* name;
        bool working;
        int helps, free;
        const char* command;  ///< sent at once; "" none
        // Null where no command is expected; the loop does not read it then.
        json uids;
        bool asks;
    };
    // An idle mine with two free friends asks before starting, and with five it starts at once. In
    // a running one, 2 of 5 helps are used up, so three remain and the request names the first
    // three of the six free friends.
    const Case cases[] = {
        {"idle, two free", false, 0, 2, "", nullptr, true},
        {"idle, five free", false, 0, 5, "hvr.friend.work", "f1|f2|f3|f4|f5", false},
        {"working, help 2 of 5, six free", true, 2, 6, "hvr.friend.help", "f1|f2|f3", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A question left open by the case before would still be the top dialog and be taken for
        // this case's answer.
        HVRDialogController::getInstance()->removeAllDialog();
        if (c.working) mine()->parseGoldMine(run(kNow - 100, kNow + 500, false, c.helps));
        else mine()->parseGoldMine(run(kNow - 100, kNow - 10, true));
        friendsAre(friendsOf(c.free, HVRFriendInfo::kFree));
        HVRGoldMineDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Both counts are taken before the click, because frames of earlier cases stay in the log.
        const size_t works = framesOf("hvr.friend.work").size(), helps = framesOf("hvr.friend.help").size();
        dialog->onGoClick();
        // Go is disabled by the click in all three cases, even when it leads to a question and not
        // to a request.
        EXPECT_FALSE(dialog->getGoButton()->isEnabled());
        if (*c.command) {
            ASSERT_TRUE(waitFor(c.command, (c.working ? helps : works) + 1));
            EXPECT_EQ(lastSent(c.command), (json{{"uids", c.uids}}));
        } else {
            // There is no frame to wait for, so pending traffic is settled first; otherwise a late
            // request would go unnoticed.
            settleReplies();
            EXPECT_EQ(framesOf("hvr.friend.work").size(), works);
        }
        EXPECT_EQ(topNotice() == "Start with fewer than five?", c.asks);
    }
}

// Outside a guide two free friends bring up the question, as the table above shows. During one the
// run starts directly, each step is announced and no dialog stays open.
TEST_F(GoldMineDlgTest, DuringAGuideGoIsTheArrowsTargetAndStartsAtOnce) {
    PostLog posts({notice::kGuideIndexChange});
    HVRGuideController::getInstance()->setCurrentStepId("3000100");
    HVRGuideController::getInstance()->setNewGuide(true);
    mine()->parseGoldMine(run(kNow - 100, kNow - 10, true));
    friendsAre(friendsOf(2, HVRFriendInfo::kFree));
    HVRGoldMineDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"goldmine"});
    EXPECT_EQ(dialog->getGuideTargetNode("goldmine_go"), dialog->getGoButton());
    EXPECT_EQ(dialog->getGuideTargetNode("other"), nullptr);
    // The click leaves no dialog open, so this one is held while its handler runs.
    HVRSafeObject<HVRGoldMineDlg> keep(dialog);
    dialog->onGoClick();
    ASSERT_TRUE(waitFor("hvr.friend.work", 1)) << "two free friends start at once during the guide";
    EXPECT_EQ(lastSent("hvr.friend.work"), (json{{"uids", "f1|f2"}}));
    // The first entry comes from opening the dialog and the second from the click, so their order
    // matters here.
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), (std::vector<std::string>{"goldmine", "goldmine_go"}));
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    HVRGuideController::getInstance()->setCurrentStepId("");
}

TEST_F(GoldMineDlgTest, AStartedRunMovesTheBoxToItsButtonWhichShowsTheRewardBubble) {
    mine()->parseGoldMine(run(kNow - 100, kNow - 10, true));
    friendsAre(friendsOf(5, HVRFriendInfo::kFree));
    HVRGoldMineDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // An idle mine shows the closed box and hides the reward button; a started run swaps the two,
    // so the starting state is checked before the click.
    ASSERT_TRUE(dialog->getClosedBox()->isVisible());
    EXPECT_FALSE(dialog->getRewardButton()->isVisible());
    dialog->onGoClick();
    ASSERT_TRUE(waitFor("hvr.friend.work", 1));
    // Two steps of a quarter second let the swap finish before the nodes are read.
    step(0.25f, 2);
    EXPECT_TRUE(dialog->getRewardButton()->isVisible());
    EXPECT_FALSE(dialog->getClosedBox()->isVisible());
    EXPECT_EQ(dialog->getPlaces().front(), "me");
    // The open box shows its bubble for three seconds.
    dialog->onBoxClick();
    step(0.2f);
    EXPECT_TRUE(dialog->getRewardBubble()->isVisible());
    // Four more seconds go well past the bubble's three.
    step(1.0f, 4);
    EXPECT_FALSE(dialog->getRewardBubble()->isVisible());
}

TEST_F(GoldMineDlgTest, GoAndCallBackButtonsFollowFreeAndRestingFriends) {
    struct Case {
        const char* name;
        bool working;
        json contacts;
        json extra;
        bool goShown, goEnabled, callBackShown;
    };
    // With a run on and no free friend, Go either stays visible but disabled or gives way to the
    // call-back. The call-back needs friends who have been off line long enough, with the limit
    // between 23 and 25 hours, and no cool-down still ahead, as the one 600 s in the future is.
    const Case cases[] = {
        {"idle", false, json::array(), json::object(), true, true, false},
        {"working, a free friend", true, friendsOf(1, HVRFriendInfo::kFree), json::object(), true, true, false},
        {"working, resting friends off line 25 h", true, friendsOf(2, HVRFriendInfo::kNotSelectable, "r", 25 * 3600),
         json::object(), false, false, true},
        {"working, resting friends off line 23 h", true, friendsOf(2, HVRFriendInfo::kNotSelectable, "r", 23 * 3600),
         json::object(), true, false, false},
        {"working, call-back cooling down", true, friendsOf(2, HVRFriendInfo::kNotSelectable, "r", 25 * 3600),
         {{"callbackts", std::to_string(kNow + 600)}}, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The idle case parses no run at all, so it depends on this purge having removed the one
        // before.
        HVRGoldMineController::purgeData();
        mine()->friendSwitch = mine()->goldMineSwitch = true;
        if (c.working) mine()->parseGoldMine(run(kNow - 100, kNow + 500));
        friendsAre(c.contacts, c.extra);
        HVRGoldMineDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getGoButton()->isVisible(), c.goShown);
        EXPECT_EQ(dialog->getGoButton()->isEnabled(), c.goEnabled);
        EXPECT_EQ(dialog->getCallBackButton()->isVisible(), c.callBackShown);
        HVRDialogController::getInstance()->removeAllDialog();
    }
    // The call-back is sent once and redraws with the cool-down.
    mine()->parseGoldMine(run(kNow - 100, kNow + 500));
    friendsAre(friendsOf(2, HVRFriendInfo::kNotSelectable, "r", 25 * 3600));
    HVRGoldMineDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onCallBackClick();
    ASSERT_TRUE(waitFor("hvr.friend.call.back", 1));
    EXPECT_EQ(shownHintText(), "Called back");
    // After the reply the buttons are in the state the table expects while the call-back is
    // cooling down.
    EXPECT_FALSE(dialog->getCallBackButton()->isVisible());
    EXPECT_FALSE(dialog->getGoButton()->isEnabled());
}

TEST_F(GoldMineDlgTest, TheDescriptionTheAddFriendPlaceAndTheEndOfTheRun) {
    mine()->parseGoldMine(run(kNow - 100, kNow + 2, false, 3));
    friendsAre(json::array());
    HVRGoldMineDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The label's string still contains its colour tags, so they belong to the comparison. Three
    // helps count as 300 s saved, formatted here through CC_SECTOA.
    EXPECT_EQ(dialog->getDescriptionLabel()->getString(),
              "[color=ff00ff00]3[/color] helped, [color=ff00ff00]" + std::string(CC_SECTOA(300)) + "[/color] saved");
    auto* place = dynamic_cast<HVRGoldMineCell*>(dialog->getRow()->cellAtIndex(4));
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(place->getNameLabel()->getString(), "Add");
    // A place without a worker has no countdown, even though the run itself is still on.
    EXPECT_FALSE(place->getTimeNode()->isVisible());
    // The run ends while it is open: every dialog closes within a second.
    data()->setWorldTime(kNow + 3, 0);
    // The run ended at kNow + 2 and the time now stands one second later; two steps of a second
    // give the dialog time to notice.
    step(1.0f, 2);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrDlgCount(), 0);
    // The friends button opens the player search in its add-a-friend mode.
    mine()->parseGoldMine(run(kNow - 100, kNow - 10, true));
    // The dialog opened above was closed with the run, so its pointer must not be used again and a
    // new one is opened on an idle mine.
    dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onFriendClick();
    step();
    EXPECT_NE(dynamic_cast<HVRAllianceInviteDlg*>(HVRDialogController::getInstance()->getCurrentDialog()), nullptr);
}

}  // namespace
