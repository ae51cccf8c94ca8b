// The research detail dialog: requirement rows and prices, the research time after the research
// speed, the research, instant and speed-up actions, and bad records.
#include <gtest/gtest.h>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRQueueController.h"
#include "model/HVRDictReader.h"
#include "buildingdialogs/ResearchFixture.h"
#include "view/dialog/HVRBuyResConfirmDlg.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRScienceView.h"
#include "view/dialog/building/HVRUpgradeBuildingDlg.h"

using namespace engine;

namespace {

// The detail cases run against one free research queue, because a detail without one shows a queue
// row and refuses to start. A case that needs the queue missing or busy clears or overwrites it
// before it creates the dialog, since the rows and prices are compared right after creation.
class ResearchDetailTest : public ResearchTest {
protected:
    // The base set-up has to come first: it prepares the shared data and the clock, and the queue
    // is written into that same shared data.
    void SetUp() override {
        ResearchTest::SetUp();
        putQueue(1601, 6, 0, "");  // a free research queue
    }
    // EXPECT is used rather than ASSERT because a gtest ASSERT returns without a value and so
    // cannot stand in a function that returns a pointer. On a failed creation the caller gets
    // null, and nothing is added to the dialog controller.
    HVRScienceDlg* openDetail(int scienceId = 700200) {
        HVRScienceDlg* dialog = HVRScienceDlg::create(scienceId);
        EXPECT_NE(dialog, nullptr);
        if (dialog) dialogs()->addDialog(dialog, false, true);
        return dialog;
    }
    // Reduces the rows to their type numbers in display order, so one comparison checks the kind,
    // the count and the order of the requirements.
    static std::vector<int> rowKinds(const HVRScienceDlg* dialog) {
        std::vector<int> kinds;
        for (UpgradeCell* row : dialog->getRows()) kinds.push_back(row->getType());
        return kinds;
    }
};

// Needs are "type;amount" entries joined by "|". With 500 wood, 100 iron and 400 food in stock,
// food lacks 1000 - 400 = 600, wood 500 - 500 = 0 and iron 300 - 100 = 200. Wood keeps its row
// although nothing is missing, while the entry with amount 0 gets none, hence three rows.
TEST_F(ResearchDetailTest, MissingResourcesArePricedAndTheConfirmationAsksExactlyForThem) {
    HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
    science.researchNeed = "3;1000|0;500|2;300|1;0";
    science.researchTime = 600;
    setStock(500, 0, 100, 400);
    HVRScienceDlg* dialog = openDetail();
    EXPECT_EQ(rowKinds(dialog), (std::vector<int>{0, 0, 0})) << "an amount of 0 asks nothing";
    EXPECT_EQ(dialog->getLackFood(), 600);
    EXPECT_EQ(dialog->getLackWood(), 0);
    EXPECT_EQ(dialog->getLackIron(), 200);
    EXPECT_EQ(dialog->getLackStone(), 0);
    // The expected price comes from the same helpers the game uses, so the case checks which
    // amounts are priced and how they are added up, not the price tables themselves.
    const int resourceGold = HVRCommonUtils::getResGlodByType(3, 600) + HVRCommonUtils::getResGlodByType(2, 200);
    // With a price of 0 the comparisons below could pass without any pricing taking place, so the
    // case stops here if the tables yield nothing.
    ASSERT_GT(resourceGold, 0);
    EXPECT_EQ(dialog->getResGold(), resourceGold);
    // The instant price covers both the 600 seconds and the missing resources. The normal research
    // further down asks for the resource part alone, because the player still waits out the time.
    EXPECT_EQ(dialog->getGoldCost(), HVRCommonUtils::getGoldByTime(600) + resourceGold);
    EXPECT_EQ(label(dialog->getMember("m_inBtnGoldNum")), std::to_string(dialog->getGoldCost()));

    dialog->onResearchBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    auto* confirm = dynamic_cast<HVRBuyResConfirmDlg*>(dialogs()->getCurrentDialog());
    ASSERT_NE(confirm, nullptr);
    EXPECT_EQ(label(confirm->getGoldLabel()), CC_CMDITOA(resourceGold));
    EXPECT_TRUE(sentNames().empty()) << "nothing before the confirmation";
    // Confirming queues the command, and the gold it carries must equal the amount the
    // confirmation displayed.
    confirm->keyPressedBtnOk();
    ASSERT_EQ(sentNames(), (std::vector<std::string>{"science.research"}));
    Dictionary* params = sent()[0]->getData();
    EXPECT_EQ(HVRDictReader::getString(params, "itemId"), "700200");
    EXPECT_EQ(HVRDictReader::getInt(params, "gold"), resourceGold);
    // The return flag is static and shared by all trees. It must be false after a research action,
    // otherwise going back from the tree would open the category list again.
    EXPECT_FALSE(HVRScienceView::isReturn());
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"SC3_700200_research"});
}

// The need of 100 food is covered by the 400 in stock, so the click goes straight to the command
// with 0 gold and closes the detail, with no purchase dialog in between.
TEST_F(ResearchDetailTest, WithNothingMissingTheResearchStartsWithoutAConfirmation) {
    HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
    science.researchNeed = "3;100";
    setStock(0, 0, 0, 400);
    HVRScienceDlg* dialog = openDetail();
    dialog->onResearchBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"science.research"}));
    EXPECT_EQ(HVRDictReader::getInt(sent()[0]->getData(), "gold"), 0);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "the detail closed";
}

// The expected times fit time / (1 + effect / 100): 3600 / 2 = 1800 for an effect of 100 and 3600
// / 1.5 = 2400 for 50. Negative effects leave the time alone. By that formula -100 would divide by
// zero and -300 would give -1800 seconds.
TEST_F(ResearchDetailTest, TheResearchSpeedShortensTheTimeAndItsPrice) {
    struct Case {
        float effect;
        int seconds;
    } cases[] = {{0, 3600}, {100, 1800}, {50, 2400}, {-100, 3600}, {-300, 3600}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.effect);
        // The effect and the record are both in place before the dialog is created, and each round
        // creates a new dialog, so no round reads a time worked out for the previous effect.
        data()->effects[HVRScienceDlg::kResearchSpeedEffect] = c.effect;
        putScience(700200, 1, 2, 1, 5).researchTime = 3600;
        HVRSafeObject<HVRScienceDlg> dialog(HVRScienceDlg::create(700200));
        EXPECT_EQ(dialog->getResearchSeconds(), c.seconds);
        // The price follows the shortened time, not the 3600 seconds of the record: at an effect
        // of 100 it is the price of 1800 seconds.
        EXPECT_EQ(dialog->getGoldCost(), HVRCommonUtils::getGoldByTime(c.seconds));
        EXPECT_EQ(label(dialog->getMember("m_timeLabel")), CC_SECTOA(c.seconds));
    }
}

TEST_F(ResearchDetailTest, NoFreeResearchQueueShowsTheQueueRowAndTheResearchSendsNothing) {
    // Drops the free queue that the set-up added, so the search for a research queue finds
    // nothing.
    data()->queues.clear();
    putScience(700200, 1, 2, 1, 5).researchTime = 60;
    HVRScienceDlg* dialog = openDetail();
    EXPECT_EQ(rowKinds(dialog), std::vector<int>{UpgradeCell::kQueue});
    // The click is still accepted without a queue, but it ends in a notice instead of a command.
    dialog->onResearchBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
    EXPECT_EQ(noticeInFront(), "No research queue free");
}

// The four modes come from the level, the science condition and the finish time. "700105" asks for
// science 700100 at level 5, and that science has no record here, so the condition counts as
// unmet. The big panel goes with the two modes that are not running and not finished; at the
// maximum the next-level part disappears as well.
TEST_F(ResearchDetailTest, ModesChooseThePanelAndTheActions) {
    struct Case {
        const char* name;
        int level, maxLevel;
        const char* condition;
        double finishIn;
        int mode;
        bool big, speedShown, nextShown, upEnabled;
        const char* maxText;
    } cases[] = {
        {"researchable", 1, 5, "", 0, HVRScienceDlg::kResearchable, true, false, true, true, ""},
        {"locked by a science", 0, 5, "700105", 0, HVRScienceDlg::kLocked, true, false, true, false, ""},
        {"researching", 1, 5, "", 90, HVRScienceDlg::kResearching, false, true, true, true, ""},
        {"at the maximum", 5, 5, "", 0, HVRScienceDlg::kMaximum, false, false, false, true, "Highest level"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRScienceItemInfo& science = putScience(700200, 1, 2, c.level, c.maxLevel);
        science.scienceCondition = c.condition;
        // The same record serves all rows of the table, so the finish time is written in each
        // round. Without the 0, the row at the maximum would inherit the finish time of the
        // researching row before it.
        science.cdTime = c.finishIn > 0 ? kNow + c.finishIn : 0;
        science.researchTime = 100;
        HVRSafeObject<HVRScienceDlg> dialog(HVRScienceDlg::create(700200));
        EXPECT_EQ(dialog->getMode(), c.mode);
        EXPECT_EQ(dialog->getMember("m_bigBG")->isVisible(), c.big);
        EXPECT_EQ(dialog->getMember("m_smallBG")->isVisible(), !c.big);
        EXPECT_FLOAT_EQ(dialog->getMember("m_moveNode")->getPositionY(), c.big ? 315 : 200);
        EXPECT_EQ(dialog->getMember("m_speedNode")->isVisible(), c.speedShown);
        EXPECT_EQ(dialog->getMember("m_upNode")->isVisible(), c.big);
        EXPECT_EQ(dialog->getMember("m_nextNode")->isVisible(), c.nextShown);
        // Only the locked row disables the button. While researching and at the maximum it stays
        // enabled, and m_upNode is hidden instead.
        EXPECT_EQ(dialog->getUpButton()->isEnabled(), c.upEnabled);
        EXPECT_EQ(label(dialog->getMember("m_maxMsgLabel")), c.maxText);
        EXPECT_EQ(label(dialog->getMember("m_barLabel")), std::to_string(c.level) + "/5");
        if (c.mode == HVRScienceDlg::kMaximum) {
            EXPECT_TRUE(dialog->getRows().empty()) << "no requirements";
        }
    }
}

// The frames are fed by hand while the clock of the fixture stands still, so the countdown has to
// come from the calls themselves. The label shows the seconds before a tick takes one away, which
// is why label and remaining time differ by one.
TEST_F(ResearchDetailTest, TheCountdownTicksDownAndClosesTheDialogWhenItRunsOut) {
    HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
    science.researchTime = 4;
    science.cdTime = kNow + 2;
    HVRScienceDlg* dialog = openDetail();
    // The opening drew the first tick: 2 shown, 1 left.
    EXPECT_EQ(label(dialog->getMember("m_timeLabel")), CC_SECTOA(2));
    EXPECT_EQ(dialog->getRemaining(), 1);
    dialog->onEnterFrame(1);
    EXPECT_EQ(label(dialog->getMember("m_timeLabel")), CC_SECTOA(1));
    // The label still reads 1 here but the bar is full, which fits the 0 seconds left after this
    // tick: (4 - 0) / 4 = 1.
    EXPECT_FLOAT_EQ(dialog->getMember("m_timeBar")->getScaleX(), 1.0f);
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 1);
    dialog->onEnterFrame(1);
    // Asks the controller and not the dialog, because the dialog may no longer exist once it has
    // closed itself.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "closed once it ran out";
}

// The speed-up finds its queue through the key made of the science id and the queue type 6. In the
// second round the record still counts as researching but no queue matches: the dialog closes just
// the same, and no command is queued.
TEST_F(ResearchDetailTest, ASpeedUpSendsTheResearchQueuesCcdAndNothingOnceTheQueueIsGone) {
    for (bool queueThere : {true, false}) {
        SCOPED_TRACE(queueThere);
        // Starts each round with an empty command list; otherwise the command of the first round
        // would be counted in the second.
        HVRNetController::purgeShared();
        data()->queues.clear();
        if (queueThere) putQueue(1601, 6, kNow + 300, HVRQueueController::getKey(700200, 6));
        HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
        science.researchTime = 600;
        science.cdTime = kNow + 300;
        HVRScienceDlg* dialog = openDetail();
        ASSERT_TRUE(dialog->isResearching());
        // Read before the speed-up, which closes the dialog. Opening has already used one tick, so
        // with 300 seconds to go the price is worked out for 299.
        const int remaining = dialog->getRemaining();
        dialog->onOKCostCD();
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
        EXPECT_FALSE(HVRScienceView::isReturn());
        if (!queueThere) {
            EXPECT_TRUE(sentNames().empty());
            continue;
        }
        ASSERT_EQ(sentNames(), std::vector<std::string>{"queue.ccd"});
        Dictionary* params = sent()[0]->getData();
        EXPECT_EQ(HVRDictReader::getString(params, "qUUID"), "q-1601");
        EXPECT_EQ(HVRDictReader::getInt(params, "isGold"), HVRCommonUtils::getGoldByTime(remaining));
        EXPECT_EQ(HVRDictReader::getInt(params, "count"), 1);
    }
}

// The question appears whether or not the player can pay. The gold is compared after the
// confirmation, so with 0 gold the confirmed research queues nothing, and with 1000000 it queues
// one command.
TEST_F(ResearchDetailTest, AnInstantResearchBeyondThePlayersGoldAsksForTheStoreAndSendsNothing) {
    for (int gold : {0, 1000000}) {
        SCOPED_TRACE(gold);
        HVRNetController::purgeShared();
        data()->playerInfo.gold = gold;
        putScience(700200, 1, 2, 1, 5).researchTime = 3600;
        HVRSafeObject<HVRScienceDlg> dialog(HVRScienceDlg::create(700200));
        // A cost of 0 could be paid with 0 gold, and the first round would then prove nothing.
        ASSERT_GT(dialog->getGoldCost(), 0);
        dialog->onInstantClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
        EXPECT_EQ(noticeInFront(), "Research at once?");
        EXPECT_TRUE(sentNames().empty()) << "nothing before the confirmation";
        dialog->onOKInstantResearch();
        EXPECT_EQ(sentNames(), gold > 0 ? std::vector<std::string>{"science.directly"} : std::vector<std::string>{});
        // Clears the dialogs of this round, so the notice read in the next round is a new one.
        dialogs()->removeAllDialog();
    }
}

TEST_F(ResearchDetailTest, BadRecordsLeaveTheDialogUsableAndSendNothing) {
    // A science the table lacks: empty, no research.
    HVRScienceDlg* missing = openDetail(123400);
    ASSERT_NE(missing, nullptr);
    EXPECT_FALSE(missing->getUpButton()->isEnabled());
    missing->onResearchBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_TRUE(sentNames().empty());
    // Reading a map with operator[] inserts a default record for an unknown key, so this shows
    // that the dialog looked the science up without creating it.
    EXPECT_EQ(data()->science.scienceMap.count(123400), 0u) << "no empty record added";
    dialogs()->removeAllDialog();

    // Needs and conditions without their two parts or numbers ask nothing.
    HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
    // In order: a single part, a type that is no number, an empty type, three parts, an amount
    // that is no number, and a negative type. Each must be dropped on its own, without a row, a
    // price or a lock on the button.
    science.researchNeed = "3|x;5|;7|3;100;2|3;abc|-1;50";
    science.buildingCondition = "|abc|";
    HVRScienceDlg* dialog = openDetail();
    EXPECT_TRUE(dialog->getRows().empty());
    EXPECT_TRUE(dialog->getUpButton()->isEnabled());
    EXPECT_EQ(dialog->getResGold(), 0);
    dialogs()->removeAllDialog();
    // The reference points into the science table, so this changes the stored record, and the
    // dialog opened next reads it.
    science.level = 0;
    science.scienceCondition = "x;;0";
    EXPECT_TRUE(openDetail()->getRows().empty()) << "no row for a condition that names no science";
}

}  // namespace
