// The seven-day sign-in with friends against the development server through the Java client: its
// calendar of day cells with their looks, the claim with its wait mark, the day's reward pop-up;
// the friend record and the selection of the panel; the friends panel fed by the social kit's
// lists through the real natives, the login and bind, and a finished request's feed record.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRWaitView.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGATrackingController.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRSettings.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRRewardController.h"
#include "controller/PortActController.h"
#include "jni/JvmEnvironment.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRGlobalData.h"
#include "net/CityRoadFixture.h"
#include "platform/JniHelper.h"
#include "support/EngineTest.h"
#include "support/HintCards.h"
#include "support/HostCalls.h"
#include "support/SocialKitCalls.h"
#include "view/dialog/HVRYesNoDlg.h"
#include "view/dialog/activity/DailyCell.h"
#include "view/dialog/activity/DailyFriendCell.h"
#include "view/dialog/activity/DailyRwdPop.h"
#include "view/dialog/activity/HVRDailyRwdDlg.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Each line is a text id, an equals sign and the words shown, with {0} standing for a number.
// Assertions further down compare the finished words: 111051 with 3 must read "Signed in 3 days",
// so a change here has to be carried into the tests that expect it.
const char* const kTexts =
    "111051=Signed in {0} days\n"
    "111058=Day {0}\n"
    "111055=Signed in\n"
    "111056=All seven days signed\n"
    "111067=No friends yet\n"
    "107078=Another account is bound\n"
    "111068=Stop sharing with friends?\n"
    "111066=Stop\n"
    "111065=Keep\n"
    "fs_crate=Wood crate\n"
    "fs_crate_des=Opens into wood\n"
    "E100001=Something went wrong\n";

// The item's name and description are themselves text ids, looked up in kTexts. That is why the
// pop-up shows "Wood crate" and "Opens into wood" for item 200001 rather than "fs_crate" and
// "fs_crate_des".
const char* const kDatabase =
    "<Database>"
    "<Group name=\"goods\">"
    "<ItemSpec id=\"200001\" name=\"fs_crate\" icon=\"fs_crate\" description=\"fs_crate_des\"/>"
    "</Group>"
    "</Database>";

// Builds a reward list with one entry of type "7". The amount sits inside "value" and is passed as
// text, like the other numbers in these records. The brace depth matters: one level less and the
// JSON library would build another shape than an array holding an object.
json goods(const char* num) { return json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", num}}}}}); }

// Days 1 to count, goods 200001 "5" each, the day's multiple 2.
json days(int count) {
    // The multiple of 2 differs from 1 on purpose of the checks: a day cell must show the plain
    // "5", so a cell that multiplied its amount would show "10" and fail.
    json all = json::array();
    for (int day = 1; day <= count; ++day)
        all.push_back({{"day", std::to_string(day)}, {"multiple", "2"}, {"reward", goods("5")}});
    return all;
}

// A friend list text of `count` friends "<prefix><i>".
std::string friendList(const std::string& prefix, int count) {
    json all = json::array();
    // With the prefix "i", the fourth friend gets the id "i3" and the name "Ni3". A count of 0
    // gives no friends but still a valid text, since the value starts as an array: "[]".
    for (int i = 0; i < count; ++i) all.push_back({{"id", prefix + std::to_string(i)}, {"name", "N" + prefix + std::to_string(i)}});
    return all.dump();
}

// Fixture for the tests that need the dialog, the server and the Java side together. State that
// outlives a dialog, namely the port controller, the game data, the user store and the host
// settings, is put back around each test, because every test reads at least some of it.
class FriendsSignInTest : public CityRoadFixture {
protected:
    FriendsSignInTest() : CityRoadFixture(kTexts, kDatabase) {}

    void SetUp() override {
        CityRoadFixture::SetUp();
        // The port controller is a shared instance that holds the calendar, so days loaded by an
        // earlier test would otherwise show up in a test that loads none.
        PortActController::purgeData();
        SpriteFrameCache* frames = SpriteFrameCache::getInstance();
        // The frames are made 180 by 90 so that icon scaling can be checked on an uneven picture.
        // They are registered under the names that the dialog's cells and pop-up look for, without
        // loading real pictures.
        for (const char* name : {"fs_crate.png", "no_iconFlag.png", "kuang2.png"})
            frames->addSpriteFrame(SpriteFrame::create("friends-pictures", Rect(0, 0, 180, 90)), name);
        // A claim raises this flag, and a test that stops early could leave it up. Tests check it
        // both ways, so it has to start lowered.
        HVRGlobalData::shared()->outsideViewOpen = false;
        UserDefault* store = UserDefault::getInstance();
        // These values are kept in the user store beyond one dialog. A bound account left in
        // "facebookUserID" would, for instance, make a later login look like a second account.
        for (const char* key : {"facebookUserID", "tmpFaceBook_uid", "tmpFaceBook_Name", "FB_RequestId",
                                "installFriendsInfo", "inviteFriends"})
            store->setStringForKey(key, "");
        hostSettings("");
        // Discards the host calls recorded so far, so that a test that counts calls sees those it
        // caused itself.
        takeHostCalls();
    }
    void TearDown() override {
        // Dialogs go first and get a step to finish closing while the port controller still has
        // its data. Only then is that data purged and the base fixture taken down.
        HVRDialogController::getInstance()->removeAllDialog();
        removeHintCards();
        step();
        PortActController::purgeData();
        hostSettings("");
        CityRoadFixture::TearDown();
    }

    static PortActController* port() { return PortActController::getInstance(); }
    // Replaces the whole settings text and makes the Java side read it again. Lines do not add up
    // over calls: an empty text removes everything set before, which is how a test returns to "not
    // logged in".
    static void hostSettings(const char* lines) {
        {
            // The inner scope closes the stream, and so writes out its buffer, before Java is told
            // to reload. Without it the reload could read an empty or half-written file.
            std::ofstream out(jvmtest::settingsPath(), std::ios::trunc);
            out << lines;
        }
        JniHelper::callStaticVoidMethod("org/tarvel/ext/HostTest", "reloadSettings");
    }
    // The port's sign-in state as a "signIn.info" reply leaves it.
    static void loadDays(const json& records, int currentDay, int isValid, int isVipValid = 0) {
        // Call this before open(), as the dialog builds its cells from this state. The current day
        // is the last one signed: 3 gives the title "Signed in 3 days", and with nothing claimed
        // today the next one to claim is day 4.
        PortActController* controller = port();
        controller->dailyRwdMap.clear();
        for (const json& record : records) {
            auto* info = new DailyRwdInfo(makeReply(record));
            // Entries are keyed by the day read from the record, so a second record for the same
            // day would replace the first. The release gives up the reference that came with new,
            // leaving the record to the map.
            controller->dailyRwdMap[info->day] = info;
            info->release();
        }
        controller->currentDay = currentDay;
        controller->isValid = isValid;
        controller->isVipValid = isVipValid;
    }
    HVRDailyRwdDlg* open() {
        // Returns null when the dialog cannot be created, so callers assert on the result before
        // using it. The step lets the dialog enter the scene before anything is looked at.
        HVRDailyRwdDlg* dialog = HVRDailyRwdDlg::create();
        if (!dialog) return nullptr;
        HVRDialogController::getInstance()->addDialog(dialog, false, true);
        step();
        return dialog;
    }
    // Picks the day cells out of the list node by their type and keeps the order of the children,
    // which the tests rely on: index 3 is day 4. The vector holds plain pointers, so they must not
    // be used once the dialog is closed.
    static std::vector<DailyCell*> cellsOf(HVRDailyRwdDlg* dialog) {
        std::vector<DailyCell*> cells;
        for (Node* child : dialog->getListNode()->getChildren())
            if (auto* cell = dynamic_cast<DailyCell*>(child)) cells.push_back(cell);
        return cells;
    }
    // Works as cellsOf does, but on the friend node. An empty result means that the panel has not
    // been built or has no friends to show.
    static std::vector<DailyFriendCell*> friendCellsOf(HVRDailyRwdDlg* dialog) {
        std::vector<DailyFriendCell*> cells;
        for (Node* child : dialog->getFriendNode()->getChildren())
            if (auto* cell = dynamic_cast<DailyFriendCell*>(child)) cells.push_back(cell);
        return cells;
    }
    // Grayness is read from the name of the sprite's shader, not from its colour. A missing sprite
    // counts as not gray, which lets a cell without an icon be asked as well.
    static bool isGray(Sprite* sprite) {
        return sprite && sprite->getGLProgram() && sprite->getGLProgram()->getName() == GLProgram::SHADER_GRAY;
    }
    // Takes a point in the node's own coordinates and turns it into world space, so tests need not
    // know where the node lies. A negative x such as -10 is a point just left of the node. The
    // touch is autoreleased, so callers do not free it.
    static Touch* touchAt(Node* node, const Vec2& inside) {
        auto* touch = new Touch();
        touch->autorelease();
        touch->setTouchInfo(0, node->convertToWorldSpace(inside), true);
        return touch;
    }
    // Looks through all events sent so far, so it proves that a matching click was sent at least
    // once, not when or how often.
    static bool reported(const std::string& category) {
        for (const auto& event : HVRGATrackingController::sentCategoryEvents())
            if (event.category == category && event.action == "click" && event.value == 1 && event.label.empty())
                return true;
        return false;
    }
    static void sendInstalled(const std::string& list) {
        // The primitive arguments go in the first list and the texts in the second. A signature
        // that takes primitives has them ahead of its texts, so the two lists joined follow its
        // order.
        callSocialKit("nativeSendFriendsList", "(Ljava/lang/String;)V", {}, {list});
    }
    static void sendInvitable(const std::string& list) {
        callSocialKit("nativeSendInviteFriendsList", "(Ljava/lang/String;)V", {}, {list});
    }
    static void requestEnded(const std::string& id) {
        jvalue result{};
        result.i = 0;
        callSocialKit("nativeSetRequestResult", "(ILjava/lang/String;)V", {result}, {id});
    }
    // The player logged in to the social network with a bound account: the dialog asks for lists.
    static void loggedIn() {
        // Both halves are needed: the host must report a login and the store must name a bound
        // account. With either one alone the dialog asks for no lists. This has to run before
        // open(), where the asking happens.
        hostSettings("fbLoggedIn=true\n");
        UserDefault::getInstance()->setStringForKey("facebookUserID", "fb-7");
    }
};

// --- the calendar ---

TEST_F(FriendsSignInTest, DaysArePlacedInTwoRowsWithTheirLooks) {
    // Three days are signed and today is unclaimed, so days 1 to 3 must look done, day 4 must glow
    // and days 5 to 7 must show neither mark.
    loadDays(days(7), 3, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getHighlightDay(), 4);
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Signed in 3 days");
    // The two side pictures follow the title's drawn width, scale included, with a gap of 10. A
    // title 200 wide at scale 0.5 has a half of 50, which puts them at -60 and 60.
    const float half = dialog->getTitleLabel()->getContentSize().width * dialog->getTitleLabel()->getScaleX() / 2;
    EXPECT_FLOAT_EQ(dialog->getLeftSpr()->getPositionX(), -half - 10);
    EXPECT_FLOAT_EQ(dialog->getRightSpr()->getPositionX(), half + 10);
    EXPECT_TRUE(dialog->getRwdBtn()->isEnabled());
    EXPECT_FALSE(dialog->getFriendNode()->isVisible());

    const std::vector<DailyCell*> cells = cellsOf(dialog);
    ASSERT_EQ(cells.size(), 7u);
    // Four cells in the upper row and three in the lower, 140 apart across and 170 apart down.
    // With cells of 114 by 137 this leaves gaps of 26 and 33.
    const Vec2 places[] = {{15, 190}, {155, 190}, {295, 190}, {435, 190}, {90, 20}, {230, 20}, {370, 20}};
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i + 1);
        DailyCell* cell = cells[i];
        const int day = static_cast<int>(i) + 1;
        EXPECT_EQ(cell->getDay(), day);
        EXPECT_EQ(cell->getPosition(), places[i]);
        EXPECT_EQ(cell->getContentSize(), Size(114, 137));
        EXPECT_EQ(cell->getDayLabel()->getString(), "Day " + std::to_string(day));
        EXPECT_EQ(cell->getNumLabel()->getString(), "5");
        EXPECT_FLOAT_EQ(cell->getIcon()->getScale(), 0.5f) << "the larger side is 90";
        EXPECT_EQ(isGray(cell->getIcon()), day <= 3);
        EXPECT_EQ(isGray(cell->getBgSpr()), day <= 3);
        EXPECT_EQ(cell->getFlashSpr()->isVisible(), day <= 3);
        EXPECT_EQ(cell->getParticleNode()->isVisible(), day == 4);
        // No cell has been tapped here, so the report for each day must come from opening the
        // dialog.
        EXPECT_TRUE(reported("7daybox" + std::to_string(day)));
    }
}

// The two flags together choose the highlighted day. With neither set it is the day after the
// current one, here 4; with either set it stays at 3. Only isValid switches the button off, so a
// day claimed as VIP alone can still be claimed and keeps its glow instead of the done look.
TEST_F(FriendsSignInTest, TodayClaimedOnlyAsVipStillGlows) {
    struct Case {
        const char* label;
        int isValid;
        int isVipValid;
        bool todayGlows;     ///< day 3, the current day
        bool nextGlows;      ///< day 4
        int highlight;
        bool enabled;
    };
    const Case cases[] = {
        {"VIP claimed only", 0, 1, true, false, 3, true},
        {"claimed", 1, 0, false, false, 3, false},
        {"both claimed", 1, 1, false, false, 3, false},
        {"nothing claimed", 0, 0, false, true, 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        loadDays(days(7), 3, c.isValid, c.isVipValid);
        HVRDailyRwdDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        const std::vector<DailyCell*> cells = cellsOf(dialog);
        ASSERT_EQ(cells.size(), 7u);
        EXPECT_EQ(cells[2]->getParticleNode()->isVisible(), c.todayGlows);
        // For the current day the glow and the done look exclude each other, so one expected flag
        // serves for the particles, the flash and the gray icon.
        EXPECT_EQ(cells[2]->getFlashSpr()->isVisible(), !c.todayGlows);
        EXPECT_EQ(isGray(cells[2]->getIcon()), !c.todayGlows);
        EXPECT_EQ(cells[3]->getParticleNode()->isVisible(), c.nextGlows);
        EXPECT_EQ(dialog->getHighlightDay(), c.highlight);
        EXPECT_EQ(dialog->getRwdBtn()->isEnabled(), c.enabled);
        // The looks are checked on a freshly opened dialog, so each case closes its own before the
        // next one loads other flags.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(FriendsSignInTest, AClaimWaitsForItsReplyAndMarksTheDay) {
    // The reply's day is what moves the calendar on: the port stood at 3, and "4" must turn into
    // the new title and mark the cell of day 4.
    server.setReply("signIn.reward", {{"day", "4"}, {"reward", json::array({{{"type", "5"}, {"total", "10"}}})}});
    loadDays(days(7), 3, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onClickRwdBtn();
    EXPECT_TRUE(HVRGlobalData::shared()->outsideViewOpen) << "a return from the background keeps the dialog";
    // Checked before the server's answer is pumped through, as the wait mark is there only between
    // the click and the reply.
    EXPECT_NE(dialog->getWaitView(), nullptr);
    EXPECT_TRUE(reported("7dayGet"));
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    pumpFrames(2);
    // The whole object is compared, so a key added to the claim or left out of it fails here just
    // as a wrong number does.
    EXPECT_EQ(lastSent("signIn.reward"), (json{{"vip", 0}, {"num", 0}, {"newNum", 0}, {"oldNum", 0}}));
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    EXPECT_FALSE(dialog->getRwdBtn()->isEnabled());
    EXPECT_EQ(dialog->getTitleLabel()->getString(), "Signed in 4 days");
    // Index 3 is day 4, the day just claimed. The cell after it is checked too, to show that the
    // claim marks one day and not the rest of the row.
    DailyCell* today = cellsOf(dialog)[3];
    EXPECT_TRUE(today->getFlashSpr()->isVisible());
    EXPECT_TRUE(isGray(today->getIcon()));
    EXPECT_FALSE(today->getParticleNode()->isVisible());
    EXPECT_FALSE(cellsOf(dialog)[4]->getFlashSpr()->isVisible());

    HVRDialogController::getInstance()->removeAllDialog();
    step();
    EXPECT_FALSE(HVRGlobalData::shared()->outsideViewOpen) << "closing clears the paying flag";
}

TEST_F(FriendsSignInTest, ARefusalEndsTheClaimAndAClaimedDaySendsNothing) {
    // The server now answers the claim with an error, whose shown words come from the entry
    // E100001 in kTexts. It is switched off again below, before the second half of the test.
    ASSERT_TRUE(server.useScriptedError("signIn.reward", true));
    loadDays(days(7), 3, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    dialog->onClickRwdBtn();
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    pumpFrames(2);
    EXPECT_EQ(dialog->getWaitView(), nullptr) << "the wait mark goes with the refusal";
    EXPECT_TRUE(dialog->getRwdBtn()->isEnabled());
    EXPECT_FALSE(cellsOf(dialog)[3]->getFlashSpr()->isVisible());
    EXPECT_EQ(shownHintText(), "Something went wrong");
    server.useScriptedError("signIn.reward", false);

    // The flag is changed under the open dialog, and the handler is called directly although the
    // button still looks enabled. This shows that the claim checks the port's state at the click
    // rather than the state it was opened with.
    port()->isValid = 1;
    dialog->onClickRwdBtn();
    EXPECT_EQ(dialog->getWaitView(), nullptr) << "a claimed day removes its own wait mark";
    pumpFrames(3);
    // The one frame counted is the refused claim from the first half. The frames pumped just
    // before give a wrong second claim time to be sent.
    EXPECT_EQ(framesOf("signIn.reward").size(), 1u);
}

TEST_F(FriendsSignInTest, ShortAndBrokenCalendars) {
    json noReward = days(7);
    // Index 1 is day 2, so in each of these three copies one day in the middle is broken while its
    // neighbours stay whole. That shows that a bad record spoils its own cell only.
    noReward[1].erase("reward");
    json valueText = days(7);
    valueText[1]["reward"] = json::array({{{"type", "7"}, {"value", "200001"}}});
    json emptyRewards = days(7);
    emptyRewards[1]["reward"] = json::array();
    struct Case {
        const char* label;
        json records;
        size_t cells;
        int bareIndex;  ///< a cell with its bare layout; -1 none
    };
    const Case cases[] = {
        {"no days", json::array(), 0, -1},
        {"five days", days(5), 5, -1},
        {"a day without rewards", noReward, 7, 1},
        {"an item whose value is no dictionary", valueText, 7, 1},
        {"an empty reward list", emptyRewards, 7, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        loadDays(c.records, 2, 0);
        HVRDailyRwdDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        const std::vector<DailyCell*> cells = cellsOf(dialog);
        EXPECT_EQ(cells.size(), c.cells);
        // With the current day at 2 and nothing claimed, the highlight moves on to 3 when there
        // are days to show. With an empty calendar it stays at 2.
        EXPECT_EQ(dialog->getHighlightDay(), c.cells > 2 ? 3 : 2) << "no days: the highlighted day stays";
        if (c.bareIndex >= 0) {
            // A day with an unreadable reward still takes its place, so the cell count stays at 7,
            // but it stops short of its icon, amount and day texts.
            DailyCell* bare = cells[static_cast<size_t>(c.bareIndex)];
            EXPECT_EQ(bare->getIcon(), nullptr);
            EXPECT_EQ(bare->getNumLabel()->getString(), "");
            EXPECT_EQ(bare->getDayLabel()->getString(), "");
            EXPECT_FALSE(bare->getFlashSpr()->isVisible());
        }
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(FriendsSignInTest, ATapOnADayOpensItsRewardAndADragDoesNot) {
    loadDays(days(7), 0, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // The touch handlers are called directly on the cell, with points taken from its touch node.
    // The centre is used so that the small moves below stay clear of the edges.
    DailyCell* first = cellsOf(dialog)[0];
    Node* area = first->getTouchNode();
    const Size size = area->getContentSize();
    const Vec2 centre(size.width / 2, size.height / 2);

    // A drag of more than 10 points opens nothing.
    ASSERT_TRUE(first->onTouchBegan(touchAt(area, centre), nullptr));
    // The move of 12 is past the limit of 10. The tap further down moves by (4, 3), which is a
    // distance of 5, and so still counts as a tap.
    first->onTouchEnded(touchAt(area, centre + Vec2(12, 0)), nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), dialog);

    // Hidden, the scroll area takes no touches.
    dialog->getScNode()->setVisible(false);
    EXPECT_FALSE(first->onTouchBegan(touchAt(area, centre), nullptr));
    dialog->getScNode()->setVisible(true);

    ASSERT_TRUE(first->onTouchBegan(touchAt(area, centre), nullptr));
    first->onTouchEnded(touchAt(area, centre + Vec2(4, 3)), nullptr);
    step();
    auto* pop = dynamic_cast<DailyRwdPop*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(pop, nullptr);
    EXPECT_EQ(pop->getDay(), 1);
    // The amount follows the name after three spaces and an "X". The pop-up finds its record by
    // the day in the port's map, so this is the "5" loaded for day 1.
    EXPECT_EQ(pop->getNameLabel()->getString(), "Wood crate   X5");
    EXPECT_EQ(pop->getDesLabel()->getString(), "Opens into wood");
    ASSERT_EQ(pop->getBgNode()->getChildrenCount(), 1u);
    EXPECT_EQ(dynamic_cast<Sprite*>(pop->getBgNode()->getChildren().front())->getDisplayName(), "kuang2.png");

    // A touch inside the panel keeps it; outside closes it.
    HVRSafeObject<DailyRwdPop> keep(pop);
    Node* panel = pop->getTouchNode();
    ASSERT_TRUE(pop->onTouchBegan(touchAt(panel, Vec2(10, 10)), nullptr));
    pop->onTouchEnded(touchAt(panel, Vec2(10, 10)), nullptr);
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), pop);
    // This end has no new beginning before it, and its point lies 10 to the left of the panel. It
    // is the place where the touch ends that decides whether the pop-up closes.
    pop->onTouchEnded(touchAt(panel, Vec2(-10, 10)), nullptr);
    // Thirty steps of 1/48 make 0.625 seconds, which gives the closing time to finish before the
    // current dialog is read.
    step(1.0f / 48, 30);
    EXPECT_NE(HVRDialogController::getInstance()->getCurrentDialog(), pop);
}

TEST_F(FriendsSignInTest, ThePopUpReadsItsDayByType) {
    json records = days(7);
    records[0]["reward"] = goods("1");
    // The entry carries two amounts, 3 outside and 9 inside "value", so the shown "X3" proves
    // which one is used for this type. Goods of type "7" take theirs from inside "value" instead.
    records[1]["reward"] = json::array({{{"type", "14"}, {"num", "3"}, {"value", {{"id", "200001"}, {"num", "9"}}}}});
    records[2]["reward"] = json::array({{{"type", "5"}, {"num", "200"}, {"value", "200"}}});
    loadDays(records, 0, 0);
    // Names chosen by type are asked from the same controller the game uses, so the test checks
    // the joining of name and amount without repeating the name texts.
    HVRRewardController* rewards = HVRRewardController::getInstance();
    const struct {
        int day;
        std::string name;
        const char* des;
    } cases[] = {
        {1, "Wood crate", "Opens into wood"},  // an amount of 1 shows no "X"
        {2, rewards->getNameByType(14, 0) + "   X3", ""},  // equipment: by type, the entry's "num"
        {3, rewards->getNameByType(5, 0) + "   X200", ""},
        {9, "", ""},  // no such day: the bare layout
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day);
        // Creation succeeds even for day 9, which has no record. The result is a pop-up with empty
        // texts and no picture, so callers cannot take a non-null pop-up as proof that the day
        // exists.
        HVRSafeObject<DailyRwdPop> pop(DailyRwdPop::create(c.day));
        ASSERT_NE(pop.get(), nullptr);
        EXPECT_EQ(pop->getNameLabel()->getString(), c.name);
        EXPECT_EQ(pop->getDesLabel()->getString(), c.des);
        EXPECT_EQ(pop->getPicNode()->getChildrenCount(), c.day == 9 ? 0u : 1u);
    }
}

TEST_F(FriendsSignInTest, TheTickGoesOnlyAfterAYes) {
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(dialog->getSelectSpr()->isVisible()) << "ticked at the start";
    // The order matters: "no" leaves the tick in place, so the round with "yes" starts from the
    // same ticked state. Turned round, the second click would bring the tick back without asking.
    for (bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        dialog->onSelectClick();
        step();
        auto* ask = dynamic_cast<HVRYesNoDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
        ASSERT_NE(ask, nullptr);
        EXPECT_EQ(ask->getMessageLabel()->getString(), "Stop sharing with friends?");
        EXPECT_EQ(ask->getBtnOK()->getTitleForState(Control::State::NORMAL), "Stop");
        EXPECT_EQ(ask->getBtnCancel()->getTitleForState(Control::State::NORMAL), "Keep");
        EXPECT_TRUE(ask->getBtnCancel()->isVisible());
        if (yes) ask->keyPressedBtnOk();
        else ask->keypressedBtnCancel();
        // The answer is given 0.625 seconds to take effect and the question to close, so that the
        // next click starts from the sign-in dialog again.
        step(1.0f / 48, 30);
        EXPECT_EQ(dialog->getSelectSpr()->isVisible(), !yes);
    }
    dialog->onSelectClick();
    EXPECT_TRUE(dialog->getSelectSpr()->isVisible()) << "a tick comes back without a question";
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), dialog);
}

// --- the friend record and the selection ---

class FBFriendInfoTest : public EngineTest {};

// An item is kept only when its id is a text that is not empty or a whole number, which is turned
// into text: 77 becomes "77". A bad item is skipped without losing the ones after it, while a text
// that is no array gives an empty list.
TEST_F(FBFriendInfoTest, ListsKeepOnlyFriendsWithAnId) {
    const struct {
        const char* label;
        const char* text;
        std::vector<std::string> ids;
    } cases[] = {
        {"two friends", R"([{"id": "11", "name": "Ann"}, {"id": "12", "name": "Bo"}])", {"11", "12"}},
        {"a numeric id", R"([{"id": 77, "name": "Cy"}])", {"77"}},
        {"items without an id or no object", R"([{"name": "x"}, {"id": ""}, {"id": [1]}, 5, "y", {"id": "9"}])", {"9"}},
        {"no array", R"({"id": "1"})", {}},
        {"no JSON", "[{\"id\": ", {}},
        {"empty", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::vector<std::string> ids;
        for (const auto& friendInfo : HVRFBFriendInfo::parseList(c.text)) {
            ids.push_back(friendInfo->id);
            EXPECT_TRUE(friendInfo->selected) << "every friend read starts ticked";
            EXPECT_FALSE(friendInfo->placeholder);
        }
        EXPECT_EQ(ids, c.ids);
    }
    const HVRFBFriendInfo::List two = HVRFBFriendInfo::parseList(R"([{"id": "11", "name": "Ann"}])");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0]->name, "Ann");
    EXPECT_EQ(two[0]->picture, "https://graph.facebook.com/11/picture?type=square");

    // A record made by create() starts blank and unticked, unlike one read from a list. Code that
    // builds records by hand has to set the tick itself.
    HVRSafeObject<HVRFBFriendInfo> empty(HVRFBFriendInfo::create());
    EXPECT_TRUE(empty->id.empty() && empty->name.empty() && empty->gameUid.empty() && empty->picture.empty());
    EXPECT_EQ(empty->serverId, 0);
    EXPECT_EQ(empty->askingHelp, 0);
    EXPECT_FALSE(empty->selected || empty->working || empty->placeholder);
}

// The list is read as it is parsed: what it finds is what a parsed document's look-ups find (the
// last of a repeated key, an id only of a text or a whole number, a name only of a text, values
// nested under other keys and elements passed over), and it refuses what the parser refuses.
TEST_F(FBFriendInfoTest, AListReadsAsItsParsedDocumentReads) {
    // Some cases traced: in the first the later id wins, giving "2". In the second the last id is
    // an object, so the friend is dropped although "1" came earlier. Of the numbers, 5, -4 and the
    // largest unsigned one are kept and 1.5 is not. A trailing comma, a second value after the
    // list and a byte that is not valid UTF-8 make the whole text refused.
    const char* const texts[] = {
        R"([{"id": "1", "name": "A", "id": "2"}])",
        R"([{"id": "1", "id": {"id": "3"}, "name": "B"}])",
        R"([{"id": 5, "name": 7}, {"id": -4, "name": null}, {"id": 1.5, "name": "F"}, {"id": 18446744073709551615}])",
        R"([{"name": "N", "x": {"id": "9", "name": "inner"}, "id": "8"}])",
        R"([[{"id": "1"}], {"y": [{"id": "2"}], "id": "3", "name": ["a"]}, {"id": "4", "name": "D", "name": {}}])",
        R"([{"id": "\u00e9\n", "name": "caf\u00e9 \"q\""}, {"id": true}, {"id": "10", "name": false}])",
        R"([{"id": "1"},])",
        R"([{"id": "1"}] [])",
        R"(["a", 1, null, {"id": "2"}])",
        R"(  [ { "id" : "7" , "name" : "sp" } ]  )",
        "[{\"id\": \"1\", \"name\": \"\xff\"}]",
        R"({"id": "1"})",
        R"("text")",
        "[]",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        // The look-ups of a parsed document.
        std::vector<std::pair<std::string, std::string>> expected;
        // With exceptions switched off, a broken text gives a discarded value instead of a throw.
        // That value is no array, so broken texts and valid texts of another kind both expect a
        // refusal.
        const nlohmann::json document = nlohmann::json::parse(text, nullptr, false);
        const bool isList = document.is_array();
        if (isList)
            for (const nlohmann::json& item : document) {
                if (!item.is_object()) continue;
                const auto id = item.find("id");
                std::string idText;
                // Only the last of repeated keys is left in the parsed object, so this look-up
                // sets the rule for duplicates. The integer test is also true for unsigned
                // numbers, and dump() writes them without quotes.
                if (id != item.end() && id->is_string()) idText = id->get<std::string>();
                else if (id != item.end() && id->is_number_integer()) idText = id->dump();
                const auto name = item.find("name");
                if (!idText.empty())
                    expected.emplace_back(idText, name != item.end() && name->is_string() ? name->get<std::string>() : "");
            }
        HVRFBFriendInfo::List friends;
        // The blank friend put in beforehand tells two outcomes apart. For "[]" the read succeeds
        // and must remove it, giving an empty list, while a refused text must leave it where it
        // was.
        friends.emplace_back(HVRFBFriendInfo::create());  // left as it is for a text that is no list
        const bool read = HVRFBFriendInfo::parseList(text, friends, HVRFBFriendInfo::PictureRule::Encoded);
        EXPECT_EQ(read, isList);
        std::vector<std::pair<std::string, std::string>> found;
        for (const auto& info : friends) found.emplace_back(info->id, info->name);
        if (isList) EXPECT_EQ(found, expected);
        else EXPECT_EQ(found, (std::vector<std::pair<std::string, std::string>>{{"", ""}}));
    }
}

// Letters, digits, "-" and "_" pass unchanged, while the characters that have a meaning in an
// address are written as percent codes. The dots are coded too, since ".." would otherwise step up
// a level and the address would name something other than this friend.
TEST_F(FBFriendInfoTest, AnIdStaysOneStepOfThePictureAddress) {
    EXPECT_EQ(HVRFBFriendInfo::pictureAddress("a-b_9"), "https://graph.facebook.com/a-b_9/picture?type=square");
    EXPECT_EQ(HVRFBFriendInfo::pictureAddress("../me?x=1#"),
              "https://graph.facebook.com/%2E%2E%2Fme%3Fx%3D1%23/picture?type=square");
    HVRSettings::set("socialGraphHost", "https://graph.example");
    EXPECT_EQ(HVRFBFriendInfo::pictureAddress("5"), "https://graph.example/5/picture?type=square");
    // Reads the settings afresh so that the host set above does not reach the tests that follow.
    HVRSettings::reload();
}

// Goes through the list reader instead of filling records by hand, so the friends are ticked and
// have the same form as those that arrive from the social kit.
HVRFBFriendInfo::List friendsOf(const std::vector<std::string>& ids) {
    json all = json::array();
    for (const std::string& id : ids) all.push_back({{"id", id}, {"name", "n" + id}});
    return HVRFBFriendInfo::parseList(all.dump());
}

// The prefix marks which list a friend came from, "i" for installed and "v" for invitable, and the
// selection tests read it back from the id's first letter.
std::vector<std::string> numbered(const std::string& prefix, int count) {
    std::vector<std::string> ids;
    for (int i = 0; i < count; ++i) ids.push_back(prefix + std::to_string(i));
    return ids;
}

// Up to 14 installed and 6 invitable friends are drawn, then the list with friends left fills the
// gap to 20. With 30 and 3 the draw gives 14 + 3 = 17, so 3 more installed ones make 17 and 3.
// With 3 and 30 it gives 3 + 6 = 9, so 11 more invitable ones make 3 and 17. With 10 and 4 both
// run out at 14.
TEST_F(FBFriendInfoTest, DrawsFourteenAndSixThenTopsUpToTwenty) {
    struct Case {
        const char* label;
        int installed;
        int invitable;
        size_t selected;
        int oldNum;
        int newNum;
        size_t inOrderFrom;  ///< the top-up's first index in the selection; 0 none
        bool topUpInstalled;
    };
    const Case cases[] = {
        {"14 and 6", 14, 6, 20, 14, 6, 0, false},
        {"30 and 3", 30, 3, 20, 17, 3, 17, true},
        {"3 and 30", 3, 30, 20, 3, 17, 9, false},
        {"30 and 30", 30, 30, 20, 14, 6, 0, false},
        {"10 and 4", 10, 4, 14, 10, 4, 0, false},
        {"none", 0, 0, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HVRDailyRwdDlg::Friends friends;
        friends.installed = friendsOf(numbered("i", c.installed));
        friends.invitable = friendsOf(numbered("v", c.invitable));
        friends.addFriends();
        EXPECT_EQ(friends.selection.size(), c.selected);
        EXPECT_EQ(friends.oldNum, c.oldNum);
        EXPECT_EQ(friends.newNum, c.newNum);
        std::set<std::string> ids;
        int installedShown = 0;
        for (const auto& friendInfo : friends.selection) {
            ids.insert(friendInfo->id);
            // Adds 1 for each id that starts with "i", which counts the installed friends in the
            // selection independently of oldNum.
            installedShown += friendInfo->id[0] == 'i';
        }
        EXPECT_EQ(ids.size(), friends.selection.size()) << "no friend twice";
        EXPECT_EQ(installedShown, c.oldNum);
        if (c.inOrderFrom == 0) continue;
        // The top-up walks its list in order past the drawn friends.
        const HVRFBFriendInfo::List& list = c.topUpInstalled ? friends.installed : friends.invitable;
        // Which friends are drawn is not fixed by the test, so they are collected from the front
        // of the selection. Only what follows them has a known order.
        std::set<std::string> drawn;
        for (size_t i = 0; i < c.inOrderFrom; ++i) drawn.insert(friends.selection[i]->id);
        size_t next = c.inOrderFrom;
        for (const auto& friendInfo : list) {
            if (next == friends.selection.size()) break;
            // A drawn friend is passed over without moving on in the selection, so the friends
            // from inOrderFrom onwards must be the undrawn ones in list order.
            if (drawn.count(friendInfo->id)) continue;
            EXPECT_EQ(friends.selection[next]->id, friendInfo->id) << next;
            ++next;
        }
    }
}

TEST_F(FBFriendInfoTest, AnIdInsideAnotherIdIsAFriendOfItsOwn) {
    // "1" lies inside "12" and "123": a text search would take them for picked.
    HVRDailyRwdDlg::Friends friends;
    // There are 15 friends, one more than the draw of 14, so both the draw and the top-up have to
    // tell the ids apart. The count reaches 15 only if whole ids are compared.
    friends.installed = friendsOf({"123", "12", "1", "1234", "23", "2", "3", "34", "4", "45", "5", "56", "6", "67", "7"});
    friends.addFriends();
    EXPECT_EQ(friends.selection.size(), 15u);
    EXPECT_EQ(friends.oldNum, 15);

    // One id listed many times is one friend.
    friends.installed = friendsOf(std::vector<std::string>(20, "7"));
    // The same object is filled a second time, and the result must be 1 and not 16: each call
    // starts the selection and its counts anew.
    friends.addFriends();
    EXPECT_EQ(friends.selection.size(), 1u);
    EXPECT_EQ(friends.oldNum, 1);
}

// --- the friends panel ---

TEST_F(FriendsSignInTest, ThePanelIsBuiltOnceBothListsArrived) {
    loggedIn();
    loadDays(days(7), 1, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Taken right after opening, so the two requests counted here were made by the dialog itself.
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "getFriendsList").size(), 1u);
    EXPECT_EQ(callsOf(calls, "inviteFriends").size(), 1u);
    EXPECT_TRUE(dialog->getInfoNode()->isVisible());

    const std::string installed = friendList("i", 14);
    sendInstalled(installed);
    // The same two steps are enough to build the panel after the second list, so an empty panel
    // here is due to the missing list and not to too little time.
    step(0.5f, 2);
    EXPECT_EQ(dialog->getListsReceived(), 1);
    EXPECT_TRUE(friendCellsOf(dialog).empty()) << "the panel waits for the second list";
    EXPECT_EQ(HVRGlobalData::shared()->friendsData, installed) << "the installed text is kept in the game data";
    sendInvitable(friendList("v", 6));
    step(0.5f, 2);
    EXPECT_EQ(dialog->getFriends().oldNum, 14);
    EXPECT_EQ(dialog->getFriends().newNum, 6);

    const std::vector<DailyFriendCell*> cells = friendCellsOf(dialog);
    ASSERT_EQ(cells.size(), 20u);
    for (size_t i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        // Two columns, filled row by row: even indexes at x 20, odd ones at 320, with the row
        // taken by whole division. Index 5 is in row 2, so it lies at (320, 319 - 72) = (320,
        // 247).
        EXPECT_EQ(cells[i]->getPosition(), Vec2(i % 2 ? 320 : 20, 319 - 36 * static_cast<float>(i / 2)));
        // The pointers themselves are compared: a cell shows the selection's own record, so a tick
        // in the cell changes what the dialog has selected.
        EXPECT_EQ(cells[i]->getFriend(), dialog->getFriends().selection[i].get());
        EXPECT_EQ(cells[i]->getNameTxt()->getString(), cells[i]->getFriend()->name);
        EXPECT_TRUE(cells[i]->getSelectSpr()->isVisible());
    }
    EXPECT_FALSE(dialog->getTipTxt3()->isVisible());

    // The friends button switches between the panel and the calendar.
    dialog->onFriendClick();
    EXPECT_TRUE(dialog->getFriendNode()->isVisible());
    EXPECT_FALSE(dialog->getListNode()->isVisible());
    // A tick flips the friend's flag; hidden, the scroll area makes it do nothing.
    cells[0]->onSelectClick();
    EXPECT_FALSE(cells[0]->getFriend()->selected);
    EXPECT_FALSE(cells[0]->getSelectSpr()->isVisible());
    dialog->getScNode()->setVisible(false);
    // The flag is already off, so a click that got through would turn it on again. That it stays
    // off shows that the click was ignored.
    cells[0]->onSelectClick();
    EXPECT_FALSE(cells[0]->getFriend()->selected);
    dialog->getScNode()->setVisible(true);
    dialog->onFriendClick();
    EXPECT_FALSE(dialog->getFriendNode()->isVisible());
    EXPECT_TRUE(dialog->getListNode()->isVisible());

    // Later lists change the selection, not the cells on screen; claims still send no counts.
    sendInstalled(friendList("j", 3));
    step(0.5f, 2);
    EXPECT_EQ(friendCellsOf(dialog).size(), 20u);
    // Made with a filled panel and a changed selection, so the zeros compared below show that the
    // friend counts stay out of the claim even when there are some.
    dialog->onClickRwdBtn();
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    EXPECT_EQ(lastSent("signIn.reward"), (json{{"vip", 0}, {"num", 0}, {"newNum", 0}, {"oldNum", 0}}));
}

TEST_F(FriendsSignInTest, EmptyBrokenAndLateLists) {
    struct Case {
        const char* label;
        const char* installed;
        const char* invitable;
        size_t cells;
    };
    // A list that is empty or unreadable still counts as received. Otherwise the dialog would wait
    // for ever instead of showing its tip that there are no friends.
    const Case cases[] = {
        {"no friends", "[]", "[]", 0},
        {"no JSON", "not json", "{\"id\": \"1\"}", 0},
        {"items without an id", R"([{"name": "a"}, {"id": "1", "name": "b"}])", R"([{"id": ""}])", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        loggedIn();
        loadDays(days(7), 1, 0);
        HVRDailyRwdDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        sendInstalled(c.installed);
        sendInvitable(c.invitable);
        step(0.5f, 2);
        EXPECT_EQ(dialog->getListsReceived(), 2);
        EXPECT_EQ(friendCellsOf(dialog).size(), c.cells);
        EXPECT_EQ(dialog->getTipTxt3()->isVisible(), c.cells == 0);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }

    // Without a parent the invitable list is ignored: the panel waits for a second list.
    loggedIn();
    // The dialog is created but never added to the scene, so it has no parent, and the safe object
    // is what keeps it alive for the checks.
    HVRSafeObject<HVRDailyRwdDlg> apart(HVRDailyRwdDlg::create());
    ASSERT_NE(apart.get(), nullptr);
    sendInvitable(friendList("v", 6));
    EXPECT_EQ(apart->getListsReceived(), 0);
    EXPECT_TRUE(apart->getFriends().invitable.empty());
}

TEST_F(FriendsSignInTest, WithoutASocialLoginNoListIsAskedFor) {
    // Each case meets one of the two conditions and misses the other, so neither a login nor a
    // stored account is enough by itself.
    const struct {
        const char* label;
        const char* host;
        const char* bound;
    } cases[] = {
        {"not logged in", "", "fb-7"},
        {"logged in, nothing bound", "fbLoggedIn=true\n", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        hostSettings(c.host);
        UserDefault::getInstance()->setStringForKey("facebookUserID", c.bound);
        // Clears the record after the settings were changed, so what is read after opening comes
        // from the dialog alone.
        takeHostCalls();
        HVRDailyRwdDlg* dialog = open();
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->getInfoNode()->isVisible());
        const std::vector<std::string> calls = takeHostCalls();
        EXPECT_TRUE(callsOf(calls, "getFriendsList").empty());
        EXPECT_TRUE(callsOf(calls, "inviteFriends").empty());
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(FriendsSignInTest, ALoginBindsItsAccountOrLogsOutAnother) {
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    UserDefault* store = UserDefault::getInstance();

    // Another account is bound: a hint, a logout and the stored lists emptied; nothing is bound.
    store->setStringForKey("facebookUserID", "fb-7");
    store->setStringForKey("installFriendsInfo", friendList("i", 2));
    store->setStringForKey("inviteFriends", friendList("v", 2));
    takeHostCalls();
    jvalue yes{};
    yes.z = JNI_TRUE;
    // The store names "fb-7" while the login reports "fb-42". This mismatch, and not the login
    // itself, leads to the logout.
    callSocialKit("nativeSetIsLogin", "(ZLjava/lang/String;Ljava/lang/String;)V", {yes}, {"fb-42", "Ann"});
    EXPECT_EQ(shownHintText(), "Another account is bound");
    EXPECT_EQ(callsOf(takeHostCalls(), "callFacebookLogout").size(), 1u);
    EXPECT_EQ(store->getStringForKey("installFriendsInfo"), "");
    EXPECT_EQ(store->getStringForKey("inviteFriends"), "");
    // Frames are pumped before the check that no bind was sent, as a bind sent by mistake might
    // otherwise not have arrived yet.
    pumpFrames(3);
    EXPECT_TRUE(framesOf("user.bind").empty());
    removeHintCards();

    // Nothing bound: the account is bound; the bind's success asks for both lists again.
    store->setStringForKey("facebookUserID", "");
    // The same login as before, now with an empty stored account, so the different outcome depends
    // on the store only.
    callSocialKit("nativeSetIsLogin", "(ZLjava/lang/String;Ljava/lang/String;)V", {yes}, {"fb-42", "Ann"});
    ASSERT_TRUE(waitFor("user.bind", 1));
    const json bind = lastSent("user.bind");
    EXPECT_EQ(bind["facebook"], "fb-42");
    EXPECT_EQ(bind["facebookAccountName"], "Ann");
    EXPECT_EQ(bind["optType"], 1);
    EXPECT_EQ(bind["googlePlay"], "");
    // The lists are asked for when the bind's reply is handled, not when it is sent, so the
    // replies have to be worked off before the calls are read. The earlier calls were already
    // taken in the first half, and the count of one belongs to the bind.
    settleReplies();
    const std::vector<std::string> calls = takeHostCalls();
    EXPECT_EQ(callsOf(calls, "getFriendsList").size(), 1u);
    EXPECT_EQ(callsOf(calls, "inviteFriends").size(), 1u);
}

TEST_F(FriendsSignInTest, AFinishedRequestIsRecordedThenClaims) {
    loadDays(days(7), 2, 0);
    HVRDailyRwdDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);

    // An empty id stops the whole chain, both the record and the claim, so a caller cannot use it
    // to claim without a request.
    requestEnded("");
    pumpFrames(3);
    EXPECT_TRUE(framesOf("feed.record").empty()) << "an empty id sends nothing";
    EXPECT_TRUE(framesOf("signIn.reward").empty()) << "and claims nothing";
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("FB_RequestResult"), -1);

    // The reply holds a day and no reward, and the claim must still end normally, with the wait
    // mark gone and the button off.
    server.setReply("signIn.reward", {{"day", "3"}});
    requestEnded("req-9");
    // This is where the claim differs from one made with the button, which raises the flag at
    // once.
    EXPECT_FALSE(HVRGlobalData::shared()->outsideViewOpen) << "no paying flag for the request's claim";
    ASSERT_TRUE(waitFor("signIn.reward", 1));
    ASSERT_EQ(framesOf("feed.record").size(), 1u);
    EXPECT_EQ(lastSent("feed.record"), (json{{"key", "req-9"}}));
    const std::vector<json> frames = server.received();
    // Finds the first frame with a given command; a frame without one reads as an empty text and
    // never matches. Both results point into the same vector, so comparing them compares the order
    // in which the server received the frames.
    const auto at = [&frames](const char* cmd) {
        return std::find_if(frames.begin(), frames.end(), [cmd](const json& f) { return f.value("cmd", "") == cmd; });
    };
    EXPECT_LT(at("feed.record"), at("signIn.reward")) << "the record goes first";
    // The kit passed 0 as the result, yet the stored value reads -1 once the request has been
    // handled, just as it does after the empty id.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("FB_RequestResult"), -1);
    pumpFrames(2);
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    EXPECT_FALSE(dialog->getRwdBtn()->isEnabled());
}

TEST_F(FriendsSignInTest, ANewAccountsDataEmptiesTheStoredFriendLists) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("installFriendsInfo", friendList("i", 2));
    store->setStringForKey("inviteFriends", friendList("v", 2));
    // The friend list is held in two places, the user store and the game data in memory. Both are
    // filled first, so the empty values below can only come from the reset, and a reset that
    // missed one would leave the former account's friends in use.
    HVRGlobalData::shared()->friendsData = "x";
    HVRCommonUtils::resetData(nullptr);
    EXPECT_EQ(store->getStringForKey("installFriendsInfo"), "");
    EXPECT_EQ(store->getStringForKey("inviteFriends"), "");
    EXPECT_EQ(HVRGlobalData::shared()->friendsData, "");
}

}  // namespace
