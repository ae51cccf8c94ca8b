/*
 * Tests the online-time boxes of the port and the dialog that shows them beside the sign-in page.
 * The shared state is the port controller singleton: the fixture purges it, feeds it step times
 * and a boxes reply, and rows, pages and dialogs are then built from it. Tests move the clock with
 * at() and run ticks with step(); a box is reached once the 1900 seconds held at kNow plus the
 * shift cover its minutes. After a change that should alter a chest or button, tests build or look
 * up the row again. The dialog tests add seven sign-in days on top of the same data.
 */
#include <ctime>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRGATrackingController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRParticleController.h"
#include "controller/HVRSceneController.h"
#include "controller/PortActController.h"
#include "logincommands/LoginCommandsFixture.h"
#include "net/CityRoadFixture.h"
#include "support/ParticleFiles.h"
#include "support/PostLog.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/HVRPortActDlg.h"
#include "view/dialog/activity/TimeExchangeCell.h"
#include "view/dialog/activity/TimeExchangeView.h"

using namespace engine;
using json = nlohmann::json;

namespace {

const char* const kOnlineBoxTexts =
    "105079=Port\n"
    "105081=Sign-in\n"
    "105086=Claim\n"
    "105087=Box {0}\n"
    "102192=Sign-in is closed\n"
    "E100001=Something went wrong\n";

// The item's name is a text id, so item 200001 reads "Claim" wherever its name is shown, as the
// bubble test expects.
const char* const kOnlineBoxDatabase =
    "<Database><Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"105086\" icon=\"item001\" color=\"2\"/>"
    "</Group></Database>";

// Boxes of 5, 30, 60, 120 and 240 minutes, two claimed (1800 s used), 1900 s online at kNow; each
// box an item 200001 x3 and 1200 of reward kind 0.
class OnlineBoxesTest : public CityRoadFixture {
protected:
    OnlineBoxesTest() : CityRoadFixture(kOnlineBoxTexts, kOnlineBoxDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The controller outlives a single test, so what an earlier one left there goes before new
        // data is fed in.
        PortActController::purgeData();
        // The effect files are written before the particle controller is initialised, so that they
        // are there for it to find.
        particlefiles::writeEffects(writableDir, {"QueueGlow_1", "QueueGlow_2"});
        HVRParticleController::initParticle();
        // frameOf() tells the pictures apart by frame name alone, so one image registered under
        // three names is enough.
        for (const char* frame : {TimeExchangeCell::kClaimedChest, TimeExchangeCell::kClosedChest,
                                  TimeExchangeCell::kHiddenReward})
            SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("chest.png", Rect(0, 0, 60, 60)), frame);
        // k1 to k5 are the minutes of boxes 1 to 5, while "use" and "online" in the replies are
        // seconds. Box 2 needs 30 * 60 = 1800, so a use of 1800 counts boxes 1 and 2 as claimed.
        port()->parseTimeDiv(makeReply({{"k1", "5"}, {"k2", "30"}, {"k3", "60"}, {"k4", "120"}, {"k5", "240"}}));
        port()->endGetExchangeData(makeReply(boxesReply({1, 2, 3, 4, 5})), 1);
    }
    void TearDown() override {
        // Dialogs close first, so no page is still on show when the data it was built from is
        // purged.
        HVRDialogController::getInstance()->removeAllDialog();
        PortActController::purgeData();
        CityRoadFixture::TearDown();
    }

    static PortActController* port() { return PortActController::getInstance(); }
    // The two entries differ in shape: an item carries a dictionary with id and count, while kind
    // 0 carries its amount as a plain value. They fill slots 0 and 1 of a row in this order.
    static json boxReward() {
        return json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}}, {{"type", "0"}, {"value", "1200"}}});
    }
    // A box that is not listed gets no "rewardID" entry at all, which is how a test makes a gap in
    // the boxes. The two times are in seconds and default to the state described above the class.
    static json boxesReply(const std::vector<int>& boxes, int use = 1800, int online = 1900) {
        json xml = {{"castleLV", std::to_string(HVRBuildingController::getInstance()->getMainCityLv())}};
        for (int box : boxes) xml["rewardID" + std::to_string(box)] = boxReward();
        return {{"onlineReward", {{"use", std::to_string(use)}, {"online", std::to_string(online)}}}, {"xml", xml}};
    }
    static Node* level() { return HVRSceneController::getInstance()->getLevelNode(4); }
    // The server clock that many seconds after kNow.
    static void at(int seconds) {
        // The time is set from kNow, not added to the current one, so calls do not pile up:
        // at(1699) followed by at(1700) is one second apart.
        HVRClock::setDeviceTime(kNow + seconds);
    }
    // Builds a new row from what the controller holds and the clock says at this moment. Tests
    // call it again after a change instead of expecting an older row to follow.
    static TimeExchangeCell* cell(int box) {
        TimeExchangeCell* row = TimeExchangeCell::create(box);
        level()->addChild(row);
        return row;
    }
    // Returns the name of the first direct child sprite whose frame has a name. Unnamed sprites
    // are passed over, and a null or bare holder gives an empty string, so a missing picture fails
    // a comparison instead of crashing.
    static std::string frameOf(Node* holder) {
        if (!holder) return "";
        for (Node* child : holder->getChildren())
            if (auto* sprite = dynamic_cast<Sprite*>(child))
                if (sprite->getSpriteFrame() && !sprite->getSpriteFrame()->getName().empty())
                    return sprite->getSpriteFrame()->getName();
        return "";
    }
    // Collects the rows at whatever depth the page keeps them, parents before their children. The
    // pointers are not retained, so they are good only until the page rebuilds its rows.
    static std::vector<TimeExchangeCell*> rowsOf(Node* root) {
        std::vector<TimeExchangeCell*> rows;
        // The walk calls itself, which a lambda held by auto could not do by its own name; hence
        // the std::function captured by reference.
        std::function<void(Node*)> walk = [&](Node* node) {
            if (auto* row = dynamic_cast<TimeExchangeCell*>(node)) rows.push_back(row);
            for (Node* child : node->getChildren()) walk(child);
        };
        walk(root);
        return rows;
    }
    // Null when the box has no row under the root, so callers assert on the result before using
    // it.
    static TimeExchangeCell* rowOf(Node* root, int box) {
        for (TimeExchangeCell* row : rowsOf(root))
            if (row->getBox() == box) return row;
        return nullptr;
    }
    // Seconds from kNow to the next local midnight.
    static int toMidnight() {
        // Midnight is taken in the local time zone of the machine. At 23:59:50 the seconds passed
        // are 82800 + 3540 + 50 = 86390, which leaves 10; at midnight itself the result is a full
        // 86400, not 0.
        const time_t now = kNow;
        std::tm local{};
        localtime_r(&now, &local);
        return 86400 - (local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
    }
    // Reads the text of the yes/no dialog on top. Another kind of dialog, or none, gives an empty
    // string.
    static std::string shownNotice() {
        auto* dialog = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        return dialog && dialog->getMessageLabel() ? dialog->getMessageLabel()->getString() : std::string();
    }

    PostLog posts;
};

TEST_F(OnlineBoxesTest, BoxesShowClaimedNextAndLaterStates) {
    struct Case {
        int box;
        const char* chest;
        const char* time;
        bool button;
        int glows;
        const char* reward;  // slot 0's frame: the hidden picture, or empty for the item's own
    };
    // The times are box minutes less the 1900 seconds online. Box 3: 3600 - 1900 = 1700, or 28:20;
    // box 4: 7200 - 1900 = 5300, or 1:28:20; box 5: 14400 - 1900 = 12500, or 3:28:20. Box 3 is the
    // next to claim, so it alone has a button and glows.
    const Case cases[] = {
        {1, TimeExchangeCell::kClaimedChest, "--:--:--", false, 0, ""},
        {2, TimeExchangeCell::kClaimedChest, "--:--:--", false, 0, ""},
        {3, TimeExchangeCell::kClosedChest, "00:28:20", true, 2, ""},
        {4, TimeExchangeCell::kClosedChest, "01:28:20", false, 0, ""},
        {5, TimeExchangeCell::kClosedChest, "03:28:20", false, 0, TimeExchangeCell::kHiddenReward},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        TimeExchangeCell* row = cell(c.box);
        EXPECT_EQ(frameOf(row->getChestNode()), c.chest);
        EXPECT_EQ(row->getTimeLabel()->getString(), c.time);
        EXPECT_EQ(row->getRwdBtn()->isVisible(), c.button);
        EXPECT_FALSE(row->getRwdBtn()->isEnabled()) << "no box is reached beyond the two claimed";
        EXPECT_EQ(row->getGlowCount(), c.glows);
        EXPECT_EQ(row->getNameLabel()->getString(), "Box " + std::to_string(c.box));
        // The first character of the expected name is zero for an empty string, so this asks
        // whether a hidden picture is expected and compares that with what the slot shows.
        EXPECT_EQ(frameOf(row->getPicNode(0)) == TimeExchangeCell::kHiddenReward, *c.reward != 0);
        EXPECT_EQ(row->getNumLabel(0)->getString(), *c.reward ? "" : "3");
        EXPECT_EQ(row->getNumLabel(1)->getString(), *c.reward ? "" : "1,200");
    }
}

TEST_F(OnlineBoxesTest, CountdownStopsAtZeroAndTheNextBoxOpensWithThePage) {
    TimeExchangeView* page = TimeExchangeView::create();
    level()->addChild(page);
    // The page's rows are looked up after a step has run, not straight after the page is added.
    step();
    TimeExchangeCell* third = rowOf(page, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_FALSE(third->getRwdBtn()->isEnabled());

    // 1900 + 1699 = 3599 seconds online, one short of the 3600 that box 3 needs.
    at(1699);
    step(1.0f);
    EXPECT_EQ(third->getTimeLabel()->getString(), "00:00:01");
    at(1700);  // 3600 s online
    step(1.0f);
    // The rebuild replaces the row objects, so the pointer from before the step must not be used
    // again.
    third = rowOf(page, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getTimeLabel()->getString(), "00:00:00");
    EXPECT_FALSE(third->isCounting());
    EXPECT_TRUE(third->getRwdBtn()->isEnabled()) << "the one-second check rebuilt the rows";

    // A later box glows only once its own time is reached.
    at(7199 - 1900);
    EXPECT_EQ(cell(4)->getGlowCount(), 0);
    // 5300 seconds after kNow makes 7200 online, exactly the 120 minutes of box 4; the line of
    // checks above stood one second before it.
    at(7200 - 1900);
    EXPECT_EQ(cell(4)->getGlowCount(), 2);
    // Box 3 is still unclaimed, so box 4 is reached but not next in turn, and gets no button.
    EXPECT_FALSE(cell(4)->getRwdBtn()->isVisible());
}

TEST_F(OnlineBoxesTest, ClaimSendsTheBoxMinutesAndTheOnlineTimeNow) {
    server.setReply("online.reward", {{"errorCode", "E100001"}, {"online", "4000"}, {"use", "3600"}});
    // The observer is registered before the claim, so the post that comes with the reply is
    // counted.
    posts.observe(notice::kPortTimeExchange);
    TimeExchangeCell* early = cell(3);
    early->onClickRwdBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // Frames run before the check, so that a request sent by mistake would have had time to
    // arrive.
    pumpFrames(5);
    EXPECT_TRUE(framesOf("online.reward").empty()) << "box 3 is not reached yet";

    at(1800);  // 3700 s online
    // A new row is needed because the early one was built before the box was reached. The handler
    // takes the press directly, without the button.
    cell(3)->onClickRwdBtn(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    ASSERT_TRUE(waitFor("online.reward", 1));
    // "online" is the box's step in minutes and "time" the seconds online now, 1900 + 1800. The
    // two fields use different units.
    EXPECT_EQ(lastSent("online.reward"), json({{"online", 60}, {"time", 3700}}));
    // The error reply still carries the times, and they are taken.
    EXPECT_EQ(port()->use, 3600);
    EXPECT_EQ(port()->online, 4000);
    EXPECT_EQ(posts.count(notice::kPortTimeExchange), 1);
    // The reply's use of 3600 equals the 60 minutes of box 3, so a row built now shows it as
    // claimed.
    EXPECT_EQ(frameOf(cell(3)->getChestNode()), TimeExchangeCell::kClaimedChest);
}

TEST_F(OnlineBoxesTest, RowsAreTheBoxesHeldAndBadRewardsLeaveBareSlots) {
    json reply = boxesReply({1, 3, 4, 5});  // box 2 has no "rewardID2"
    // Both entries are malformed in their own way: an item whose value is plain text, and an entry
    // that is a string. The row must still be built, with slots 0 and 1 left empty.
    reply["xml"]["rewardID3"] = json::array({{{"type", "7"}, {"value", "text"}}, "not a reward"});
    port()->endGetExchangeData(makeReply(reply), 1);
    TimeExchangeView* page = TimeExchangeView::create();
    level()->addChild(page);
    step();
    // Box 2 was held since SetUp, so its absence shows that a reply replaces the boxes instead of
    // merging into them.
    EXPECT_EQ(page->getBoxes(), (std::vector<int>{1, 3, 4, 5}));
    for (TimeExchangeCell* row : rowsOf(page)) EXPECT_EQ(port()->timeExMap.count(row->getBox()), 1u) << row->getBox();

    TimeExchangeCell* third = cell(3);
    EXPECT_EQ(third->getNumLabel(0)->getString(), "") << "an item without its dictionary leaves the slot bare";
    EXPECT_TRUE(third->getPicNode(0)->getChildren().empty());
    EXPECT_EQ(third->getNumLabel(1)->getString(), "") << "an entry that is no dictionary is skipped";
    // A box the steps no longer reach shows no countdown.
    port()->parseTimeDiv(makeReply({{"k1", "5"}}));
    // The new steps hold k1 alone and take the place of the old five, so box 4 still has its
    // reward but no time to count to.
    EXPECT_EQ(cell(4)->getTimeLabel()->getString(), TimeExchangeCell::kNoTime);
    EXPECT_FALSE(cell(4)->isCounting());
}

TEST_F(OnlineBoxesTest, TouchingAnItemShowsItsBubbleAndOtherKindsShowNone) {
    TimeExchangeCell* row = cell(3);
    TimeExchangeCell* other = cell(4);
    // Makes a touch at the centre of a node in world coordinates, the space in which rows compare
    // touches with their slots. It is autoreleased, so it serves for the call it is made for and
    // no longer.
    auto touchAt = [](Node* node) {
        Touch* touch = new Touch();
        touch->autorelease();
        const Vec2 at = node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
        touch->setTouchInfo(0, at, true);
        return touch;
    };
    other->cellTouchEnded(touchAt(other->getTouchNode(0)));
    EXPECT_TRUE(other->getDesNode()->isVisible());
    // The touch goes to this row alone, yet the bubble of the other row must close too, so at most
    // one of the two stays open.
    row->cellTouchEnded(touchAt(row->getTouchNode(1)));
    EXPECT_FALSE(row->getDesNode()->isVisible()) << "kind 0 is no item";
    EXPECT_FALSE(other->getDesNode()->isVisible()) << "a touch elsewhere hides the other bubble";
    row->cellTouchEnded(touchAt(row->getTouchNode(0)));
    EXPECT_TRUE(row->getDesNode()->isVisible());
    EXPECT_FLOAT_EQ(row->getDesNode()->getPositionX(), 160);
    EXPECT_EQ(row->getDesName()->getString(), "Claim");
    // Box 5 still hides its reward, so its first slot must not give the item away through a
    // bubble, although the item is there in the data.
    TimeExchangeCell* hidden = cell(5);
    hidden->cellTouchEnded(touchAt(hidden->getTouchNode(0)));
    EXPECT_FALSE(hidden->getDesNode()->isVisible());
}

TEST_F(OnlineBoxesTest, CrossingMidnightAsksForTheBoxesOnce) {
    // With the reply held back the page stays in its waiting state, which is what lets the test
    // look for a second request.
    server.setSilent("online.info", true);
    TimeExchangeView* page = TimeExchangeView::create();
    level()->addChild(page);
    step(1.0f);
    at(toMidnight() - 2);
    step(1.0f);
    pumpFrames(5);
    EXPECT_TRUE(framesOf("online.info").empty());
    at(toMidnight() + 1);
    // Several ticks pass after midnight, so a page that asked on each tick would show up as more
    // than one request.
    for (int second = 0; second < 4; ++second) step(1.0f);
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("online.info").empty(); }));
    pumpFrames(5);
    for (int second = 0; second < 3; ++second) step(1.0f);
    pumpFrames(5);
    EXPECT_EQ(framesOf("online.info").size(), 1u) << "no second request while the first is unanswered";
    EXPECT_FALSE(page->isDataValid());
    // The reply (type 1) rebuilds the page.
    port()->endGetExchangeData(makeReply(boxesReply({1, 2})), 1);
    EXPECT_TRUE(page->isDataValid());
    EXPECT_EQ(page->getBoxes(), (std::vector<int>{1, 2}));
}

// --- the port dialog ---

class PortActDialogTest : public OnlineBoxesTest {
protected:
    // The base SetUp must come first, as it purges the controller and would take the sign-in days
    // with it.
    void SetUp() override {
        OnlineBoxesTest::SetUp();
        data()->facebookGift = 1;
        for (int day = 1; day <= 7; ++day) {
            auto* info = new DailyRwdInfo(makeReply({{"day", std::to_string(day)}}));
            port()->dailyRwdMap[day] = info;
            // The new object starts with one reference; it is given back once the map has taken
            // the object.
            info->release();
        }
    }
    // Shows the dialog through the dialog controller and runs one step. The pointer is not
    // retained, so a test that goes on after the dialog may close holds its own reference.
    HVRPortActDlg* open(int kind) {
        HVRPortActDlg* dialog = HVRPortActDlg::create(kind, false);
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        step();
        return dialog;
    }
};

TEST_F(PortActDialogTest, AllDataHeldShowsTheBoxesAtOnce) {
    HVRPortActDlg* dialog = open(0);
    ASSERT_NE(dialog->getTimePage(), nullptr);
    ASSERT_NE(dialog->getDailyPage(), nullptr);
    EXPECT_TRUE(dialog->getTimePage()->isVisible());
    EXPECT_FALSE(dialog->getDailyPage()->isVisible());
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    // The tab of the page on show is the disabled one, so the two buttons swap states when the
    // page changes.
    EXPECT_FALSE(dialog->getTimeRwdBtn()->isEnabled());
    EXPECT_TRUE(dialog->getDailyRwdBtn()->isEnabled());
    EXPECT_EQ(dialog->getTitle(), "Port");
    pumpFrames(5);
    EXPECT_TRUE(framesOf("online.info").empty());
    EXPECT_TRUE(framesOf("signIn.info").empty());

    // The sign-in tab needs the game data's switch.
    data()->facebookGift = 0;
    dialog->onClickDailyRwdBtn();
    EXPECT_EQ(shownNotice(), "Sign-in is closed");
    EXPECT_TRUE(dialog->getTimePage()->isVisible());
    // The notice is the current dialog at this point and is removed, so that the port dialog is in
    // front again for the second try.
    HVRDialogController::getInstance()->removeDialog(HVRDialogController::getInstance()->getCurrentDialog(), false);
    data()->facebookGift = 1;
    dialog->onClickDailyRwdBtn();
    EXPECT_FALSE(dialog->getTimePage()->isVisible());
    EXPECT_TRUE(dialog->getDailyPage()->isVisible());
    EXPECT_TRUE(dialog->getTimeRwdBtn()->isEnabled());
    EXPECT_FALSE(dialog->getDailyRwdBtn()->isEnabled());
    EXPECT_EQ(port()->lastDayShown, 1);
}

TEST_F(PortActDialogTest, SevenDayKindShowsTheSignInAloneAndReportsItsPopup) {
    // The list of sent events is static and keeps growing, so the test measures from its present
    // size instead of expecting one entry.
    const size_t before = HVRGATrackingController::sentCategoryEvents().size();
    HVRPortActDlg* dialog = open(HVRPortActDlg::kSevenDayKind);
    EXPECT_FALSE(dialog->getMainNode()->isVisible());
    EXPECT_FALSE(dialog->getTimeRwdBtn()->isEnabled());
    EXPECT_FALSE(dialog->getDailyRwdBtn()->isEnabled());
    // In this kind the boxes page is not even created, although its data is held.
    EXPECT_EQ(dialog->getTimePage(), nullptr);
    ASSERT_NE(dialog->getDailyPage(), nullptr);
    EXPECT_TRUE(dialog->getDailyPage()->isVisible());
    EXPECT_EQ(dialog->getTitle(), "Sign-in");
    const auto& events = HVRGATrackingController::sentCategoryEvents();
    ASSERT_EQ(events.size(), before + 1);
    EXPECT_EQ(events.back().category, "7dayReward");
    EXPECT_EQ(events.back().action, "popup");
    EXPECT_EQ(events.back().value, 1);
}

TEST_F(PortActDialogTest, MissingDataIsAskedForAndThePagesComeWithTheReplies) {
    // SetUp has filled both maps; emptying them is what makes the dialog ask for the two kinds of
    // data.
    port()->timeExMap.clear();
    port()->dailyRwdMap.clear();
    server.setReply("online.info", boxesReply({1, 2, 3}));
    server.setReply("signIn.info", {{"currentDay", "2"}, {"isValid", "0"},
                                    {"loginReward", json::array({{{"day", "1"}}, {{"day", "2"}}})}});
    // Seen waiting before its first frame: a quick answer may arrive within that frame.
    HVRPortActDlg* dialog = HVRPortActDlg::create(0, false);
    // The dialog is used after many frames, during which it could be closed, so the test holds a
    // reference of its own.
    HVRSafeObject<HVRPortActDlg> keep(dialog);
    HVRDialogController::getInstance()->addDialog(dialog, false, true);
    EXPECT_NE(dialog->getWaitView(), nullptr);
    ASSERT_TRUE(waitFor("online.info", 1));
    ASSERT_TRUE(waitFor("signIn.info", 1));
    settleReplies();
    ASSERT_NE(dialog->getTimePage(), nullptr);
    ASSERT_NE(dialog->getDailyPage(), nullptr) << "the sign-in page comes with its data";
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    EXPECT_TRUE(dialog->getTimePage()->isVisible());
    EXPECT_EQ(dialog->getTimePage()->getBoxes(), (std::vector<int>{1, 2, 3}));
}

// With the cargo on, or only the sign-in day changed, the dialog asks for the sign-in alone: its
// days take the spinner away and bring the page.
TEST_F(PortActDialogTest, ASignInAskedAloneEndsTheWaitWithItsDays) {
    for (bool cargo : {true, false}) {
        SCOPED_TRACE(cargo ? "cargo on" : "sign-in day changed");
        port()->cargoOn = cargo;
        port()->dayChanged = true;
        server.setReply("signIn.info", {{"currentDay", "2"}, {"isValid", "0"},
                                        {"loginReward", json::array({{{"day", "1"}}, {{"day", "2"}}})}});
        // Frames from the first pass are still in the log, so the second pass waits for one more
        // than were there before.
        const size_t before = framesOf("signIn.info").size();
        HVRPortActDlg* dialog = open(0);
        HVRSafeObject<HVRPortActDlg> keep(dialog);
        ASSERT_TRUE(waitFor("signIn.info", before + 1));
        settleReplies();
        EXPECT_TRUE(framesOf("online.info").empty()) << "the boxes are held";
        EXPECT_EQ(dialog->getWaitView(), nullptr);
        ASSERT_NE(dialog->getDailyPage(), nullptr);
        // The dialog leaves the scene before the next pass changes the switches and opens another.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
    // The switch lives on the controller and not on the dialog, so closing the dialog does not put
    // it back.
    port()->cargoOn = false;
}

TEST_F(PortActDialogTest, ANewDaySinceTheBoxesAsksForThemAgain) {
    // The boxes were received at kNow, so one second past the next midnight they belong to the day
    // before.
    at(toMidnight() + 1);
    server.setSilent("online.info", true);
    HVRPortActDlg* dialog = open(0);
    ASSERT_TRUE(pumpUntil([&] { return !framesOf("online.info").empty(); }));
    EXPECT_TRUE(framesOf("signIn.info").empty());
    EXPECT_NE(dialog->getWaitView(), nullptr);
    EXPECT_EQ(dialog->getTimePage(), nullptr);
    // The sign-in days are still held, so that page is built at once, but it stays hidden while
    // the boxes are awaited.
    ASSERT_NE(dialog->getDailyPage(), nullptr);
    EXPECT_FALSE(dialog->getDailyPage()->isVisible());
}

TEST_F(PortActDialogTest, ATouchOutsideThePagesClosesAndEveryTouchIsSwallowed) {
    HVRPortActDlg* dialog = open(0);
    // The reference keeps the closed dialog's address from being reused, which the last comparison
    // relies on.
    HVRSafeObject<HVRPortActDlg> keep(dialog);
    auto touchAt = [](const Vec2& at) {
        Touch* touch = new Touch();
        touch->autorelease();
        touch->setTouchInfo(0, at, true);
        return touch;
    };
    Node* pages = dialog->getActNode();
    const Vec2 inside = pages->convertToWorldSpace(Vec2(pages->getContentSize().width / 2, pages->getContentSize().height / 2));
    // A return of true claims the touch, so nothing beneath the dialog gets it. It is expected for
    // the touch that closes the dialog as well.
    EXPECT_TRUE(dialog->onTouchBegan(touchAt(inside), nullptr));
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), dialog);
    EXPECT_TRUE(dialog->onTouchBegan(touchAt(Vec2(-5000, -5000)), nullptr));
    // The closing is checked after a step, not straight after the touch.
    step();
    EXPECT_NE(HVRDialogController::getInstance()->getCurrentDialog(), dialog);
}

}  // namespace
