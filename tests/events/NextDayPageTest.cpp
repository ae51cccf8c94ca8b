/*
 * Drives the next-day reward page on a scene, with a scripted server and a clock that the tests
 * move by hand. A test writes the reward time into the player data, opens the page from it and
 * reads the outcome from the button: its title, highlight and enabled flag, plus whether the
 * countdown runs. Taps call the page's handler directly, so the handler itself is tested even
 * where the button is disabled. Claims are counted from the frames the server received, which
 * works while its answer is held back.
 */
#include <string>

#include "Ext/GUI/HVRLabel.h"
#include "events/HubPagesFixture.h"
#include "view/dialog/activity/NextDayReward.h"
#include "view/dialog/activity/NextDayRewardCell.h"

using namespace engine;

namespace {

class NextDayPageTest : public HubPagesFixture {
protected:
    // Answers are switched back on here rather than at the end of the test that silenced them, so
    // an assertion that leaves that test early cannot skip it.
    void TearDown() override {
        server.setSilent("nextday.reward", false);
        HubPagesFixture::TearDown();
    }
    // The page, on the scene, for a reward time that many seconds from now (or a fixed value).
    NextDayReward* open(int rewardTime) {
        // The time is written before create(), so the page finds it both when it is built and when
        // it enters the scene.
        data()->playerInfo.ndr = rewardTime;
        return place(NextDayReward::create());
    }
    static std::string title(NextDayReward* page) {
        return page->getOkButton()->getTitleForState(Control::State::NORMAL);
    }
    size_t claims() const { return framesOf("nextday.reward").size(); }
};

TEST_F(NextDayPageTest, WithoutAnOpenRewardTheButtonIsDisabledAndDoesNothing) {
    // None, claimed, and a value that is no time.
    for (int t : {0, 1, -5}) {
        SCOPED_TRACE(t);
        NextDayReward* page = open(t);
        ASSERT_NE(page, nullptr);
        EXPECT_FALSE(page->getOkButton()->isEnabled());
        EXPECT_FALSE(page->isCounting());
        page->onClickOkBtn();
        // Without this wait a wrongly sent claim could still be on its way, and the zero count
        // would prove nothing.
        settleReplies();
        EXPECT_EQ(claims(), 0u);
        EXPECT_EQ(shownHintText(), "");
        page->removeFromParent();
    }
}

TEST_F(NextDayPageTest, TheButtonCountsDownAndClaimsFromTheSecondTheTimeIsReached) {
    // A silenced request still arrives and is counted by claims(), but no answer comes back to
    // change the page under test.
    server.setSilent("nextday.reward", true);
    NextDayReward* page = open(data()->getTimeStamp() + 3600);
    EXPECT_TRUE(page->getOkButton()->isHighlighted());
    EXPECT_EQ(title(page), "01:00:00");
    passSeconds(1);
    EXPECT_EQ(title(page), "00:59:59");

    // Ahead of the time a tap only says so.
    page->onClickOkBtn();
    EXPECT_EQ(shownHintText(), "Not yet");
    EXPECT_TRUE(page->getOkButton()->isHighlighted());
    settleReplies();
    EXPECT_EQ(claims(), 0u);
    removeHintCards();

    // At the time itself: the claim text, and a tap claims.
    HVRClock::advanceDeviceTime(3599);
    pumpFrames(61);
    ASSERT_EQ(data()->getTimeStamp(), data()->playerInfo.ndr);
    EXPECT_EQ(title(page), "Claim now");
    EXPECT_FALSE(page->getOkButton()->isHighlighted());
    EXPECT_FALSE(page->isCounting());
    page->onClickOkBtn();
    EXPECT_TRUE(pumpUntil([&] { return claims() == 1; }));
    EXPECT_EQ(shownHintText(), "");
}

// The hub takes the page off the scene and puts it back: the countdown goes on from where the
// clock is, or the claim text shows when its time came meanwhile.
TEST_F(NextDayPageTest, ThePageBackOnTheSceneCountsDownAgain) {
    NextDayReward* page = open(data()->getTimeStamp() + 3600);
    ASSERT_NE(page, nullptr);
    // Removal from the scene drops the parent's reference; this one keeps the page alive until it
    // is added again.
    HVRSafeObject<NextDayReward> held(page);
    Node* parent = page->getParent();
    ASSERT_NE(parent, nullptr);
    page->removeFromParentAndCleanup(false);
    EXPECT_FALSE(page->isCounting());
    HVRClock::advanceDeviceTime(60);
    parent->addChild(page);
    EXPECT_TRUE(page->isCounting());
    // 3600 - 60 leaves 3540 seconds. No tick ran in between, so entering the scene must refresh
    // the title by itself.
    EXPECT_EQ(title(page), "00:59:00");
    passSeconds(1);
    EXPECT_EQ(title(page), "00:58:59");

    page->removeFromParentAndCleanup(false);
    // 3539 seconds were left, so the reward time is now 61 seconds in the past.
    HVRClock::advanceDeviceTime(3600);
    parent->addChild(page);
    EXPECT_FALSE(page->isCounting());
    EXPECT_EQ(title(page), "Claim now");
}

TEST_F(NextDayPageTest, AnOpenRewardShowsTheClaimTextAtOnce) {
    NextDayReward* page = open(data()->getTimeStamp());
    EXPECT_EQ(title(page), "Claim now");
    EXPECT_TRUE(page->getOkButton()->isEnabled());
    EXPECT_FALSE(page->getOkButton()->isHighlighted());
    EXPECT_FALSE(page->isCounting());
}

TEST_F(NextDayPageTest, SixRowsShowTheRewardItemsOnTheirQualityBackground) {
    for (const char* frame : {"tool_1.png", "tool_3.png", "item101.png"}) addFrame(frame);
    NextDayReward* page = open(0);
    EXPECT_EQ(page->getRewardIds(), (std::vector<std::string>{"12000001", "12000002", "12000003", "12000004",
                                                              "12000005", "12000006"}));
    TableView* table = page->getTable();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(page->numberOfCellsInTableView(table), 6);
    EXPECT_EQ(page->tableCellSizeForIndex(table, 0), Size(550, 90));
    EXPECT_EQ(page->tableCellSizeForIndex(table, 6), Size::ZERO);
    EXPECT_EQ(table->getViewSize(), page->getListNode()->getContentSize());

    struct Case {
        int index;
        const char* background;
        const char* num;
    } cases[] = {{0, "tool_3.png", "5"}, {5, "tool_1.png", "6"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto* cell = dynamic_cast<NextDayRewardCell*>(page->tableCellAtIndex(table, c.index));
        ASSERT_NE(cell, nullptr);
        // The background is child 0, so it lies beneath the icon that is added after it.
        ASSERT_EQ(cell->getIconNode()->getChildrenCount(), 2u);
        auto* background = dynamic_cast<Sprite*>(cell->getIconNode()->getChildren().at(0));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getSpriteFrame(), SpriteFrameCache::getInstance()->getSpriteFrameByName(c.background));
        EXPECT_FLOAT_EQ(background->getScale(), 0.8f);
        EXPECT_EQ(cell->getNameLabel()->getString(), "Speed-up");
        EXPECT_EQ(cell->getNumLabel()->getString(), c.num);
    }
    // A refill of a reused row empties its icons first.
    auto* cell = NextDayRewardCell::create("12000001");
    // create() has already filled the row, so icons left behind would make four children here
    // instead of two.
    cell->setData("12000002");
    EXPECT_EQ(cell->getIconNode()->getChildrenCount(), 2u);
    cell->setData("nothing");
    EXPECT_EQ(cell->getIconNode()->getChildrenCount(), 0u);
    EXPECT_EQ(cell->getNameLabel()->getString(), "");
}

}  // namespace
