/*
 * Drives the login reward dialog with real taps, from the draw button through the request and its
 * reply to the reels standing still and the press that collects. Each test starts with an award
 * due and a complete reply for four reels, and changes the reply, the error or the silence before
 * it presses. The award flag in data() is cleared only by a draw that worked, so a failed one can
 * be repeated in the same dialog. The post log shows when the city is told to update its
 * resources.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>

#include "Ext/GUI/HVRClipNode.h"
#include "Ext/GUI/HVRFloatingText.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "net/CityRoadFixture.h"
#include "support/PostLog.h"
#include "view/dialog/activity/HVRLoginRewardDlg.h"
#include "view/dialog/activity/LotteryItem.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The four units belong to reels 0 to 3 in this order and stand behind the amount on a stopped
// item. The last text is looked up by the error code itself.
const char* const kLoginLotteryTexts =
    "102350=Login lottery\n"
    "102351=gold\n"
    "102352=silver\n"
    "102353=cards\n"
    "102354=times\n"
    "102355=Draw\n"
    "102356=Collect\n"
    "login_lottery_not_ready=You can not lottery now!\n"
    "E100001=Something went wrong\n";

constexpr const char* kLoginDraw = "loginAward.receive";

// Grades 2, 0, 4 and 1 ("type" is the grade + 1) and five amounts a reel.
const json kDrawReply = {{"1", {{"type", "3"}, {"values", {"100", "200", "300", "400", "500"}}, {"total", "1300"}}},
                         {"2", {{"type", "1"}, {"values", {"10", "20", "30", "40", "50"}}, {"total", "60"}}},
                         {"3", {{"type", "5"}, {"values", {"1", "2", "3", "4", "5"}}, {"gens", json::array()}}},
                         {"4", {{"type", "2"}, {"values", {"2", "3", "5", "10", "20"}}}}};

class LoginLotteryTest : public CityRoadFixture {
protected:
    LoginLotteryTest() : CityRoadFixture(kLoginLotteryTexts, nullptr) {}

    void SetUp() override {
        // The base comes first, as the server and the player data used below are its own.
        CityRoadFixture::SetUp();
        posts.observe(notice::kCityResourcesUpdate);
        server.setReply(kLoginDraw, kDrawReply);
        data()->loginAward = true;
    }
    void TearDown() override {
        // Undone here and not just in the tests, because a failed ASSERT leaves a test before its
        // own clean-up.
        server.useScriptedError(kLoginDraw, false);
        server.setSilent(kLoginDraw, false);
        CityRoadFixture::TearDown();
    }

    // Null once the dialog has left the scene, which is how the tests tell that it was closed.
    static HVRLoginRewardDlg* shown() {
        return dynamic_cast<HVRLoginRewardDlg*>(Director::getInstance()->getRunningScene()->getChildByTag(HVRLoginRewardDlg::kTag));
    }
    // Taps the draw button through the engine's dispatcher.
    void press(HVRLoginRewardDlg* dialog) {
        ControlButton* button = dialog->getLotteryButton();
        const Size size = button->getContentSize();
        // The tap needs world coordinates, so the middle of the button is converted from the
        // button's own space.
        view()->tap(button->convertToWorldSpace(Vec2(size.width / 2, size.height / 2)));
    }
    // The texts flown over the dialog, oldest first.
    static std::vector<std::string> flown(HVRLoginRewardDlg* dialog) {
        std::vector<std::string> texts;
        for (Node* child : dialog->getChildren())
            if (auto* text = dynamic_cast<HVRFloatingText*>(child)) texts.push_back(text->getText());
        return texts;
    }
    // Steps frames of 1/60 s until the reels stand; the most items of one reel in view meanwhile.
    static int spinToTheEnd(HVRLoginRewardDlg* dialog) {
        int most = 0;
        // 1200 frames are 20 seconds. The bound turns a reel that never stops into a failed check
        // on isRunning instead of a test that hangs.
        for (int frame = 0; frame < 1200 && dialog->isRunning(); ++frame) {
            Director::getInstance()->mainLoop(1 / 60.f);
            // Starts from zero in each frame. An item's type is the index of its reel, and only
            // items attached to the clip node are counted as in view.
            std::array<int, HVRLoginRewardDlg::kReels> inView{};
            for (Node* child : dialog->getClipNode()->getChildren())
                if (auto* item = dynamic_cast<LotteryItem*>(child)) ++inView[static_cast<size_t>(item->getType())];
            most = std::max(most, *std::max_element(inView.begin(), inView.end()));
        }
        return most;
    }

    PostLog posts;
};

TEST_F(LoginLotteryTest, ADrawStopsEveryReelOnTheServersGradeAndTheNextPressCollects) {
    HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
    ASSERT_EQ(shown(), dialog);
    for (int reel = 0; reel < HVRLoginRewardDlg::kReels; ++reel) {
        // Each reel gets one of four start delays, so the test accepts any of them and does not
        // expect a fixed one.
        const float delay = dialog->getReel(reel).delay;
        EXPECT_TRUE(delay == 0 || delay == 0.05f || delay == 0.10f || delay == 0.15f) << delay;
        // At rest, grade 0 waits one item height above the line at y 0 where a reel stops, and
        // grade 4 is attached as well.
        EXPECT_EQ(dialog->getItemByTypeAndColor(reel, 4)->getParent(), dialog->getClipNode());
        EXPECT_EQ(dialog->getItemByTypeAndColor(reel, 0)->getPositionY(), HVRLoginRewardDlg::kItemHeight);
    }

    press(dialog);
    // Disabled in the press itself, before the reply, so a second tap cannot send another draw.
    EXPECT_FALSE(dialog->getLotteryButton()->isEnabled()) << "waiting for the draw";
    ASSERT_TRUE(waitFor(kLoginDraw, 1));
    EXPECT_FALSE(data()->loginAward) << "a successful draw is not offered again";
    ASSERT_TRUE(dialog->isRunning());
    EXPECT_FALSE(dialog->getLotteryButton()->isEnabled());
    EXPECT_LE(spinToTheEnd(dialog), 3) << "at most three items of a reel are in view";
    ASSERT_FALSE(dialog->isRunning());

    struct Stop {
        int grade;
        std::string label;
    };
    // Reply key "1" is reel 0. Its type 3 means grade 2, and the amount is the one at that index,
    // 300 of 100 to 500. In the same way type 1 gives 10, type 5 gives 5 and type 2 gives 3.
    const Stop stops[] = {{2, "300 gold"}, {0, "10 silver"}, {4, "5 cards"}, {1, "3 times"}};
    for (int reel = 0; reel < HVRLoginRewardDlg::kReels; ++reel) {
        SCOPED_TRACE(reel);
        const Stop& stop = stops[reel];
        LotteryItem* item = dialog->getItemByTypeAndColor(reel, stop.grade);
        EXPECT_EQ(item->getParent(), dialog->getClipNode());
        // The winning item has to stand exactly on the line, not merely near it.
        EXPECT_EQ(item->getPositionY(), 0);
        EXPECT_FALSE(dialog->getReel(reel).spinning);
        EXPECT_EQ(item->getLabel()->getString(), stop.label);
        EXPECT_TRUE(item->getLabel()->isVisible());
    }
    EXPECT_TRUE(dialog->getLotteryButton()->isEnabled());
    EXPECT_EQ(dialog->getLotteryButton()->getTitleForState(Control::State::NORMAL), "Collect");
    // Nothing is announced while the prize is only shown; the post comes with the press that
    // collects.
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 0);

    press(dialog);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);
    EXPECT_EQ(framesOf(kLoginDraw).size(), 1u) << "one draw a dialog";
}

TEST_F(LoginLotteryTest, ARefusedOrLostDrawKeepsTheAwardAndMayBeDrawnAgain) {
    enum class Outcome { kError, kSilence };
    struct Case {
        const char* name;
        Outcome outcome;
        std::vector<std::string> flown;
    } cases[] = {{"an error shows its code's text", Outcome::kError, {"Something went wrong"}},
                 {"no answer shows nothing", Outcome::kSilence, {}}};
    size_t sent = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The repeated draw of the row before has taken the award, so it is given again.
        data()->loginAward = true;
        HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
        ASSERT_NE(dialog, nullptr);
        server.useScriptedError(kLoginDraw, c.outcome == Outcome::kError);
        server.setSilent(kLoginDraw, c.outcome == Outcome::kSilence);
        press(dialog);
        ASSERT_TRUE(server.waitForReceived(kLoginDraw, 5000));
        if (c.outcome == Outcome::kSilence) {
            pumpFrames(3);
            // Passes the reply limit by moving the monotonic clock, without a real wait.
            HVRClock::advanceMonotonic(61);
        }
        settleReplies();
        EXPECT_EQ(flown(dialog), c.flown);
        EXPECT_TRUE(dialog->getLotteryButton()->isEnabled());
        EXPECT_TRUE(data()->loginAward) << "the award waits for a draw that worked";
        EXPECT_FALSE(dialog->isRunning());
        // A target of -1 means that the reel has no grade from the server yet.
        EXPECT_EQ(dialog->getReel(0).target, -1);

        server.useScriptedError(kLoginDraw, false);
        server.setSilent(kLoginDraw, false);
        // The failed requests are in the log as well, so the next draw is awaited relative to what
        // is already there.
        sent = framesOf(kLoginDraw).size();
        press(dialog);
        ASSERT_TRUE(waitFor(kLoginDraw, sent + 1)) << "the next press draws again";
        EXPECT_TRUE(dialog->isRunning());
        EXPECT_FALSE(data()->loginAward);
        // Closes the dialog with its reels still turning, so that the next row starts with a new
        // one.
        HVRLoginRewardDlg::closeSelf();
    }
}

TEST_F(LoginLotteryTest, WithoutAnAwardThePressRefusesAndATouchBesideThePanelCloses) {
    data()->loginAward = false;
    HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
    press(dialog);
    pumpFrames(2);
    EXPECT_EQ(flown(dialog), std::vector<std::string>{"You can not lottery now!"});
    // The refusal is decided in the client, without asking the server.
    EXPECT_TRUE(framesOf(kLoginDraw).empty());
    dialog->keyBackClicked();
    EXPECT_EQ(shown(), nullptr) << "the back key closes while the reels stand";

    dialog = HVRLoginRewardDlg::create();
    view()->tap(Vec2(5, 5));
    EXPECT_EQ(shown(), nullptr);
    // Two dialogs have been closed by now, yet a single post is expected.
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1) << "closed with the award taken";
}

TEST_F(LoginLotteryTest, AReplyMissingAReelsGradeSpinsNothing) {
    json reply = kDrawReply;
    // Key "3" belongs to reel 2. The grades are taken over reel by reel, so reels 0 and 1 already
    // have theirs when the gap is met and no reel starts.
    reply.erase("3");
    server.setReply(kLoginDraw, reply);
    HVRLoginRewardDlg* dialog = HVRLoginRewardDlg::create();
    press(dialog);
    ASSERT_TRUE(waitFor(kLoginDraw, 1));
    EXPECT_FALSE(dialog->isRunning());
    EXPECT_EQ(dialog->getReel(1).target, 0) << "the reels before it keep their grades";
    EXPECT_EQ(dialog->getReel(2).target, -1);
    EXPECT_FALSE(dialog->getItemByTypeAndColor(0, 2)->getLabel()->isVisible());
    press(dialog);
    EXPECT_EQ(shown(), nullptr) << "reel 0 has its grade: the press closes";
}

}  // namespace
