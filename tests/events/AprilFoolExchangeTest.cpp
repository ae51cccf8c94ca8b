/*
 * Drives the token exchange event from the controller's parsing to the rows on screen, and at the
 * end checks the Christmas pop-up's pictures. Cases put levels into the shared controller with
 * hold() or through scripted server replies, open the dialog, then tap a row or post a refresh
 * notification. They judge the outcome by four things: the controller's state, the token count,
 * the frames sent and the posted objects. Controller, tool counts and server script are shared
 * state, so SetUp and TearDown reset them around each case. In a refresh post, object "0" means
 * redraw in place and "1" means new event data.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVREventNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRAprilFoolActController.h"
#include "controller/HVRToolController.h"
#include "events/EventsFixture.h"
#include "Ext/HVRTextHelpers.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/activity/AprilFoolActCell.h"
#include "view/dialog/activity/HVRActivityChristmasDlg.h"
#include "view/dialog/activity/HVRAprilFoolActDlg.h"

using namespace engine;
using json = nlohmann::json;
using HVRRecordHelpers::text;

namespace {

constexpr int kAprilFoolToken = HVRAprilFoolActController::kTokenItem;

// The fixture is handed this string's c_str(), so the string lives at namespace scope and outlasts
// every case.
const std::string kAprilFoolTexts = std::string(kEventTexts) +
                           "102198=Too few tokens\n"
                           "133070=Exchanged\n"
                           "133073=Refresh in\n"
                           "170055=Christmas\n";

// Levels 1..count, level n costing 10 n tokens for n of item 200001.
json aprilFoolLevels(int count) {
    json all = json::array();
    // Every number is written as text, so parsing strings is covered too. For n = 3 the entry has
    // needNum "30" and one reward with num "3".
    for (int n = 1; n <= count; ++n)
        all.push_back({{"level", std::to_string(n)},
                       {"needNum", std::to_string(10 * n)},
                       {"rewardId", "r" + std::to_string(n)},
                       {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", std::to_string(n)}}}}})}});
    return all;
}

class AprilFoolExchangeTest : public EventsFixture {
protected:
    AprilFoolExchangeTest() : EventsFixture(kAprilFoolTexts.c_str()) {}
    // The base set-up runs first, then both controllers are dropped so a case starts with no
    // levels and no tool counts. Both event notifications are logged from here on, including those
    // a case's own hold() causes.
    void SetUp() override {
        EventsFixture::SetUp();
        HVRAprilFoolActController::purgeData();
        HVRToolController::purgeData();
        posts.observe(notice::kAprilFoolGenerateData);
        posts.observe(notice::kAprilFoolRefreshData);
    }
    // Runs in the reverse order of SetUp: dialogs close and two frames pass while the controllers
    // still exist, and the base goes last.
    void TearDown() override {
        // Only the refusal case turns this on. Clearing it here also covers a case that left early
        // at a failed ASSERT.
        server.useScriptedError("activity.exchange.reward", false);
        closeNotices();
        pumpFrames(2);
        HVRAprilFoolActController::purgeData();
        HVRToolController::purgeData();
        EventsFixture::TearDown();
    }
    // Fetched anew on each call, because purgeData() drops the instance and a kept pointer would
    // not survive it.
    static HVRAprilFoolActController* event() { return HVRAprilFoolActController::shared(); }
    // refreshIn is in seconds from kNow and goes out as milliseconds. A negative value gives a
    // refresh time that has already passed.
    static json activity(int claimed, int count, int64_t refreshIn = 3600) {
        return {{"level", std::to_string(claimed)}, {"refreshTime", ms(kNow + refreshIn)}, {"rewards", aprilFoolLevels(count)}};
    }
    // The controller holding the event: open, `claimed` of `count` levels exchanged.
    void hold(int claimed, int count, int64_t refreshIn = 3600) {
        event()->setIsAprilFoolActOpen(1);
        event()->parseData(dict({{"activity", activity(claimed, count, refreshIn)}}));
    }
    // The cases rely on addTool replacing the count, not adding to it: after setTokens(29),
    // setTokens(30) must leave 30.
    static void setTokens(int count) { HVRToolController::getInstance()->addTool(kAprilFoolToken, count, ""); }
    static int tokens() { return HVRToolController::getInstance()->getToolInfoById(kAprilFoolToken)->getCNT(); }
    // Pumps two frames so the view is laid out and its rows exist before a case reaches for them.
    // Returns null when creation fails, so callers assert on it.
    HVRAprilFoolActDlg* open() {
        HVRAprilFoolActDlg* dialog = HVRAprilFoolActDlg::create();
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
        pumpFrames(2);
        return dialog;
    }
    // Indexes start at 0, so level n sits at index n - 1. Returns null when there is no table or
    // no cell of this kind at the index.
    static AprilFoolActCell* rowOf(HVRAprilFoolActDlg* dialog, int index) {
        TableView* table = dialog->getTable();
        return table ? dynamic_cast<AprilFoolActCell*>(table->cellAtIndex(index)) : nullptr;
    }
};

TEST_F(AprilFoolExchangeTest, EventDataIsReadOnlyFromAnActivityAndBadEntriesApplyNothing) {
    event()->parseData(dict({{"level", "2"}, {"rewards", aprilFoolLevels(3)}}));
    EXPECT_EQ(event()->getLevel(), -1) << "no \"activity\": nothing read";
    EXPECT_EQ(posts.count(), 0);

    // Two good levels followed by three odd entries. The plain string is dropped, while levels 3
    // and 4 are kept with their unreadable fields blanked, which makes four in the map, not five.
    json rewards = aprilFoolLevels(2);
    rewards.push_back("not a dictionary");
    rewards.push_back({{"level", "3"}, {"needNum", "-5"}, {"reward", json::array()}});
    rewards.push_back({{"level", "4"}, {"needNum", "7"}, {"reward", json::array({"text"})}});
    event()->parseData(dict({{"activity", {{"level", "-3"}, {"refreshTime", ms(kNow + 90)}, {"rewards", rewards}}}}));
    EXPECT_EQ(event()->getLevel(), 0) << "a negative level reads as none exchanged";
    EXPECT_EQ(event()->getRefreshTime(), kNow + 90);
    ASSERT_EQ(event()->rewardMap.size(), 4u);
    EXPECT_EQ(event()->infoOf(2)->needNum, 20);
    EXPECT_EQ(HVRDictReader::getString(event()->infoOf(2)->reward.get(), "type"), "7");
    EXPECT_EQ(event()->infoOf(3)->needNum, 0);
    EXPECT_EQ(event()->infoOf(3)->reward, nullptr) << "an empty reward list";
    EXPECT_EQ(event()->infoOf(4)->reward, nullptr) << "a reward that is no dictionary";
    // One post for two parseData calls: the first, without "activity", stays silent.
    EXPECT_EQ(posts.count(notice::kAprilFoolGenerateData), 1);

    // Level goes back to -1, which means nothing read, as distinct from 0, nothing exchanged.
    event()->purge();
    EXPECT_EQ(event()->getIsAprilFoolActOpen(), 0);
    EXPECT_EQ(event()->getLevel(), -1);
    EXPECT_EQ(event()->getRefreshTime(), 0);
    EXPECT_TRUE(event()->rewardMap.empty());
}

TEST_F(AprilFoolExchangeTest, ExchangeRepliesSetLevelTokensAndPostByWhatTheyCarry) {
    struct Case {
        const char* name;
        bool open;
        json reply;
        int level;
        int tokens;
        size_t levels;
        std::vector<std::string> posted;
    };
    // Each case starts from level 2 of 5 with 50 tokens. In the third, the activity's own level 4
    // wins over the reply's 3, and its six levels replace the five. In the last, the level still
    // moves to 4, but the five held levels stay and nothing is posted.
    const Case cases[] = {
        {"level and num", true, {{"level", "3"}, {"num", "12"}}, 3, 12, 5, {"0"}},
        {"a negative num", true, {{"num", "-4"}}, 2, 0, 5, {"0"}},
        {"new event data", true, {{"level", "3"}, {"activity", activity(4, 6)}}, 4, 50, 6, {"1"}},
        {"new data while closed", false, {{"activity", activity(4, 6)}}, 4, 50, 5, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hold(2, 5);
        // Lowered only after hold(), which itself opens the event to load the levels.
        event()->setIsAprilFoolActOpen(c.open ? 1 : 0);
        setTokens(50);
        // Drops what the set-up and the previous case posted, so only this reply's posts are
        // compared.
        posts.names.clear();
        posts.objects.clear();
        event()->exchangeRewardBack(dict(c.reply));
        EXPECT_EQ(event()->getLevel(), c.level);
        EXPECT_EQ(tokens(), c.tokens);
        EXPECT_EQ(event()->rewardMap.size(), c.levels);
        EXPECT_EQ(posts.objectsOf(notice::kAprilFoolRefreshData), c.posted);
    }
}

TEST_F(AprilFoolExchangeTest, RowsShowExchangedNextAndLaterLevels) {
    hold(2, 5);
    HVRAprilFoolActDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(framesOf("activity.exchange.info").size(), 0u) << "held levels are shown at once";
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    ASSERT_EQ(dialog->getRows()->count(), 5u);
    struct Row {
        bool buttonNode;
        bool enabled;
        std::string title;
        std::string need;
    };
    // With two levels exchanged, level 3 is the next and the only one enabled. It is enabled
    // although this case hands out no tokens: a shortfall is caught at the tap, not in the
    // drawing.
    const Row rows[] = {
        {false, false, text("133070"), ""}, {false, false, text("133070"), ""}, {true, true, "", "30"},
        {true, false, "", "40"},            {true, false, "", "50"},
    };
    for (int level = 1; level <= 5; ++level) {
        SCOPED_TRACE(level);
        // Built straight from the level number, outside any table; the cell takes its content from
        // the shared controller.
        AprilFoolActCell* cell = AprilFoolActCell::create(level);
        ASSERT_NE(cell, nullptr);
        const Row& row = rows[level - 1];
        EXPECT_EQ(cell->getButtonNode()->isVisible(), row.buttonNode);
        EXPECT_EQ(cell->getRewardButton()->isEnabled(), row.enabled);
        EXPECT_EQ(cell->getRewardButton()->getTitleForState(Control::State::NORMAL), row.title);
        if (row.buttonNode) {
            EXPECT_EQ(cell->getNeedText()->getString(), row.need);
        }
        EXPECT_EQ(cell->getCountText()->getString(), std::to_string(level));
        EXPECT_EQ(cell->getPicture()->getChildByTag(AprilFoolActCell::kPictureTag) != nullptr, true);
    }
    AprilFoolActCell* missing = AprilFoolActCell::create(9);
    EXPECT_FALSE(missing->getButtonNode()->isVisible()) << "a level the controller lacks is empty";
    EXPECT_FALSE(missing->getRewardButton()->isEnabled());
    EXPECT_TRUE(missing->getPicture()->getChildren().empty());
    EXPECT_EQ(missing->getCountText()->getString(), "");
}

TEST_F(AprilFoolExchangeTest, AnExchangeWaitsForTheServerToTakeTheTokens) {
    hold(2, 5);
    setTokens(30);
    HVRAprilFoolActDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    // Level 3 costs 30, exactly the tokens held, so this also checks that an equal count is
    // enough.
    AprilFoolActCell* row = rowOf(dialog, 2);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->getLevel(), 3);
    server.setReply("activity.exchange.reward", {{"level", "3"}, {"num", "0"}});
    row->onRewardBtnClick();
    EXPECT_EQ(tokens(), 30) << "nothing taken at the tap";
    // The button is off while the request is under way, so a second tap cannot send another.
    EXPECT_FALSE(row->getRewardButton()->isEnabled());
    ASSERT_TRUE(waitFor("activity.exchange.reward", 1));
    EXPECT_EQ(lastSent("activity.exchange.reward"), (json{{"type", 5}, {"level", 3}}));
    EXPECT_EQ(tokens(), 0) << "the reply's count";
    EXPECT_EQ(posts.objectsOf(notice::kAprilFoolRefreshData), std::vector<std::string>{"0"});
    EXPECT_EQ(dialog->getNumText()->getString(), "0");
    // Looked up again, since the refresh may have put a different cell at this index.
    AprilFoolActCell* now = rowOf(dialog, 2);
    ASSERT_NE(now, nullptr);
    EXPECT_FALSE(now->getButtonNode()->isVisible()) << "level 3 is exchanged";
    EXPECT_EQ(now->getWaitView(), nullptr);
    EXPECT_TRUE(rowOf(dialog, 3)->getRewardButton()->isEnabled()) << "level 4 is next";
}

TEST_F(AprilFoolExchangeTest, TooFewTokensOrARefusalLeaveEverythingAsItWas) {
    hold(2, 5);
    // One short of the 30 that level 3 costs, so the tap must end in a notice with no request
    // sent.
    setTokens(29);
    HVRAprilFoolActDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    rowOf(dialog, 2)->onRewardBtnClick();
    pumpFrames(3);
    EXPECT_EQ(shownNotice(), text("102198"));
    EXPECT_EQ(framesOf("activity.exchange.reward").size(), 0u);
    // Takes the notice off the top so that the event dialog below can be used for the second half.
    HVRDialogController::getInstance()->removeDialog(HVRDialogController::getInstance()->getCurrentDialog());
    pumpFrames(2);

    setTokens(30);
    ASSERT_TRUE(server.useScriptedError("activity.exchange.reward", true));
    rowOf(dialog, 2)->onRewardBtnClick();
    ASSERT_TRUE(waitFor("activity.exchange.reward", 1));
    EXPECT_EQ(posts.objectsOf(notice::kAprilFoolRefreshData), std::vector<std::string>{"0"}) << "the refusal redraws";
    EXPECT_EQ(tokens(), 30);
    EXPECT_EQ(event()->getLevel(), 2);
    AprilFoolActCell* row = rowOf(dialog, 2);
    EXPECT_TRUE(row->getRewardButton()->isEnabled()) << "the level can be tried again";
    EXPECT_EQ(row->getWaitView(), nullptr);
}

TEST_F(AprilFoolExchangeTest, WithoutDataTheViewAsksAndAnExchangeNamesLevelZero) {
    event()->setIsAprilFoolActOpen(1);
    server.setReply("activity.exchange.info", {{"activity", activity(0, 3)}});
    // Not opened through open(), whose two frames could already bring the answer and remove the
    // spinner checked below.
    HVRAprilFoolActDlg* dialog = HVRAprilFoolActDlg::create();
    ASSERT_NE(dialog, nullptr);
    HVRDialogController::getInstance()->addDialogInView(dialog, true, false, false);
    EXPECT_NE(dialog->getWaitView(), nullptr) << "a spinner until the data come";
    EXPECT_EQ(dialog->getTimeText()->getString(), "");
    ASSERT_TRUE(waitFor("activity.exchange.info", 1));
    EXPECT_EQ(lastSent("activity.exchange.info"), (json{{"type", 5}}));
    EXPECT_EQ(dialog->getWaitView(), nullptr);
    EXPECT_EQ(dialog->getRows()->count(), 3u);
    EXPECT_EQ(dialog->getTimeText()->getString(), text("133073") + "  " + CC_SECTOA(3600));

    HVRAprilFoolActController::purgeData();
    // With a fresh controller the level is -1, and the request names the one after it, 0, just as
    // level 2 leads to a request for 3.
    event()->exchangeReward();
    ASSERT_TRUE(waitFor("activity.exchange.reward", 1));
    EXPECT_EQ(lastSent("activity.exchange.reward"), (json{{"type", 5}, {"level", 0}}));
}

TEST_F(AprilFoolExchangeTest, OnlyNewEventDataScrollsTheListBackToTheTop) {
    hold(0, 8);
    HVRAprilFoolActDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    TableView* table = dialog->getTable();
    ASSERT_NE(table, nullptr);
    const Vec2 top = table->getContentOffset();
    // Any offset other than the top would do; it only has to differ so that a jump back shows.
    const Vec2 scrolled(top.x, top.y + 175);
    table->setContentOffset(scrolled);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kAprilFoolRefreshData, String::create("0"));
    EXPECT_EQ(table->getContentOffset(), scrolled);
    centre->postNotification(notice::kAprilFoolRefreshData, String::create("1"));
    EXPECT_EQ(table->getContentOffset(), top);
}

TEST_F(AprilFoolExchangeTest, APassedRefreshAsksAgainWhileOpenAndStopsWhenClosed) {
    hold(1, 3, 2);
    HVRAprilFoolActDlg* dialog = open();
    ASSERT_NE(dialog, nullptr);
    server.setReply("activity.exchange.info", {{"activity", activity(1, 4, 600)}});
    // Both clocks move to 3 seconds past kNow, one second beyond the refresh time of 2.
    HVRClock::setDeviceTime(kNow + 3);
    data()->setWorldTime(kNow + 3, 0);
    // The first tick past the refresh time empties the levels; the request is looked for after the
    // second.
    dialog->onGameTick(1);
    EXPECT_TRUE(event()->rewardMap.empty()) << "the old levels go";
    dialog->onGameTick(1);
    ASSERT_TRUE(waitFor("activity.exchange.info", 1));
    EXPECT_EQ(framesOf("activity.exchange.info").size(), 1u) << "asked once";
    EXPECT_EQ(dialog->getRows()->count(), 4u) << "the answer rebuilds the list";

    event()->setIsAprilFoolActOpen(0);
    event()->parseData(dict({{"activity", activity(1, 3, -10)}}));
    EXPECT_EQ(event()->rewardMap.size(), 3u) << "closed: the levels stay and nothing is asked";
    // With the clock at kNow + 3, a countdown still running would show 900 - 3 = 897 seconds, the
    // text that must not appear.
    event()->setRefreshTime(kNow + 900);
    pumpFrames(90);
    EXPECT_NE(dialog->getTimeText()->getString(), text("133073") + "  " + CC_SECTOA(897)) << "the countdown stopped";
    EXPECT_EQ(framesOf("activity.exchange.info").size(), 1u);
}

TEST_F(AprilFoolExchangeTest, ChristmasPopUpShowsTheFirstRewardsPictures) {
    // Frames of the pictures for this case only: later cases measure the shipped ones.
    struct Frames {
        const std::vector<std::string> names{"item001.png", "ui_gold.png", "icon_kuang.png"};
        // Each name gets a 4 by 4 piece of one picture, enough for a sprite to be found by name.
        Frames() {
            for (const std::string& name : names)
                SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("Common_506.png", Rect(0, 0, 4, 4)), name);
        }
        ~Frames() {
            for (const std::string& name : names) SpriteFrameCache::getInstance()->removeSpriteFrameByName(name);
        }
    } frames;
    HVRActivityEventObj* christmas = HVRActivityEventObj::create();
    christmas->type = 8;
    // Two rewards for three icons: the first two get a frame and a picture each, and the third
    // must stay empty.
    christmas->setReward(list(json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", "9"}}}},
                                           {{"type", "5"}, {"value", "100"}}})));
    HVRActivityChristmasDlg* dialog = HVRActivityChristmasDlg::create(christmas);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getEvent(), christmas);
    EXPECT_EQ(dialog->getTitleText()->getString(), text("170055"));
    ASSERT_EQ(dialog->getRewardIcon(0)->getChildrenCount(), 2u);
    ASSERT_EQ(dialog->getRewardIcon(1)->getChildrenCount(), 2u);
    EXPECT_EQ(dialog->getRewardIcon(2)->getChildrenCount(), 0u);
    // The picture is the last child and its frame the first. A last child that is no sprite gives
    // an empty name, so the comparison fails instead of crashing.
    auto picture = [&](int icon) {
        auto* sprite = dynamic_cast<Sprite*>(dialog->getRewardIcon(icon)->getChildren().back());
        return sprite ? sprite->getDisplayName() : std::string();
    };
    EXPECT_EQ(picture(0), "item001.png") << "the item's picture by its id";
    EXPECT_EQ(picture(1), "ui_gold.png");
    auto* frame = dynamic_cast<Sprite*>(dialog->getRewardIcon(0)->getChildren().front());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->getDisplayName(), "icon_kuang.png");
}

}  // namespace
