// The achievement dialog and the medal wall: shelves of three, stars and the "X" levels, the
// selected medal saved on leaving, the claim button and the scroll to the first claimable row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "achievements/AchievementsFixture.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "view/dialog/achievement/HVRAchievementCell.h"
#include "view/dialog/achievement/HVRAchievementDlg.h"
#include "view/dialog/achievement/HVRAchievementNode.h"
#include "view/dialog/achievement/HVRMedalCell.h"
#include "view/dialog/achievement/HVRMedalDlg.h"
#include "view/dialog/achievement/HVRMedalNode.h"
#include "view/dialog/achievement/HVRMedalNodeCell.h"

using namespace engine;
using nlohmann::json;

namespace {

// Cells and walls are built directly on the shared achievement controller, which keeps its records
// until it is purged. Tests that show several states of one series therefore purge it in between.
class AchievementScreensTest : public achievements::ScreensTest {
protected:
    // The own wall from "medal.list" entries.
    static void ownMedals(const json& entries) { achievements()->initMedalInfo(achievements::array(entries)); }
    // The star frames of a cell's star node, "1" for a lit star and "0" for a dark one.
    static std::string stars(Node* starNode) {
        // Reads at most five children. A missing star shortens the string and a child that is no
        // sprite counts as dark, so both make the comparison with an expected string of five fail.
        std::string out;
        for (size_t i = 0; i < 5 && i < starNode->getChildren().size(); ++i) {
            auto* star = dynamic_cast<Sprite*>(starNode->getChildren()[i]);
            out += star && star->getDisplayName() == "icon_xingxing01.png" ? "1" : "0";
        }
        return out;
    }
    // Mode 0 is the own wall, mode 1 another player's. The wall is put into the running scene so
    // that taking it out again counts as leaving it.
    HVRMedalNode* showWall(int mode) {
        HVRMedalNode* wall = HVRMedalNode::create(mode);
        scene()->addChild(wall);
        return wall;
    }
    // The shown achievement list of one series' record.
    static HVRAchievementCell* cellOf(const json& record) {
        // The record goes through the controller, as a server list would, and is fetched back by
        // its series key. The cell gets no holder here, so these cells serve for looking at and
        // not for tapping.
        achievements()->updateAchievement(achievements::array(json::array({record})));
        const std::string key = HVRAchievementController::getKeyByItemId(record["id"].get<std::string>());
        return HVRAchievementCell::create(*achievements()->getAchievement(key), nullptr);
    }
};

TEST_F(AchievementScreensTest, TheWallShelvesMedalsThreeToARowAndHidesTheEmptySlots) {
    ownMedals(json::array());
    HVRMedalNode* wall = showWall(0);
    // All seven medals are listed although none is obtained, and seven medals at three to a shelf
    // need three shelves.
    ASSERT_EQ(wall->getIds().size(), 7u);
    EXPECT_EQ(wall->numberOfCellsInTableView(wall->getTable()), 3);
    EXPECT_EQ(wall->getTable()->getTag(), HVRMedalNode::kTableTag);
    std::vector<std::string> shelves;
    for (ssize_t row = 0; row < 3; ++row) {
        auto* shelf = dynamic_cast<HVRMedalNodeCell*>(wall->getTable()->cellAtIndex(row));
        ASSERT_NE(shelf, nullptr) << row;
        std::string slots;
        for (int slot = 0; slot < 3; ++slot) {
            HVRMedalCell* medal = shelf->getSlot(slot);
            // A hidden slot is written as "-", so the last shelf, which holds medal 507 alone,
            // reads "507 - -".
            slots += medal && medal->isVisible() ? medal->getMedalId() : "-";
            slots += slot < 2 ? " " : "";
        }
        shelves.push_back(slots);
    }
    EXPECT_EQ(shelves, (std::vector<std::string>{"501 502 503", "504 505 506", "507 - -"}));
    // Rows count from 0, so index 3 is the first one past the end.
    EXPECT_EQ(wall->tableCellSizeForIndex(wall->getTable(), 3).height, 0) << "no row past the list";

    // Another player's wall holds only what their profile listed as obtained.
    achievements()->getOtherMedalInfo(achievements::array({{{"id", "502"}, {"level", "2"}}}));
    HVRMedalNode* other = showWall(1);
    EXPECT_EQ(other->numberOfCellsInTableView(other->getTable()), 3) << "every medal of the database, shown grey";
    // Another player's wall gets a taller list area than the own one.
    EXPECT_GT(other->getListNode()->getContentSize().height, wall->getListNode()->getContentSize().height);
}

TEST_F(AchievementScreensTest, AMedalShowsItsLevelAsStarsOrAsXFromLevelSix) {
    struct Case {
        const char* name;
        json entry;  // null: not obtained
        const char* stars;
        const char* special;  // null: the stars are shown
        const char* label;
        // Five stars are the most the row can show, so level 7 switches to the special node with
        // "X7". A medal not obtained keeps its icon and changes its name to "Locked".
        const char* icon;
    } cases[] = {
        {"obtained at level 3", {{"id", "501"}, {"level", "3"}}, "11100", nullptr, "Iron", "medal_iron.png"},
        {"not obtained", nullptr, "00000", nullptr, "Locked", "medal_iron.png"},
        {"level 7", {{"id", "501"}, {"level", "7"}}, nullptr, "X7", "Iron", "medal_iron.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ownMedals(c.entry.is_null() ? json::array() : json::array({c.entry}));
        HVRMedalCell* cell = HVRMedalCell::create("501", 0, nullptr);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), c.label);
        EXPECT_EQ(cell->getMedalIcon()->getDisplayName(), c.icon);
        EXPECT_EQ(cell->getStarNode()->isVisible(), c.special == nullptr);
        EXPECT_EQ(cell->getSpecialStarNode()->isVisible(), c.special != nullptr);
        // The expectation a case doesn't use is a null pointer, which must not be compared with a
        // string; the same field decides which of the two nodes is visible.
        if (c.special) EXPECT_EQ(cell->getSpecialStarLabel()->getString(), c.special);
        else EXPECT_EQ(stars(cell->getStarNode()), c.stars);
    }
    // A medal without a loaded picture falls back to the first medal's.
    ownMedals(json::array());
    // Medal 503 has no picture of its own among the loaded frames, so this checks the substitute
    // and not an icon from the database.
    EXPECT_EQ(HVRMedalCell::create("503", 0, nullptr)->getMedalIcon()->getDisplayName(), "medal_1.png");
}

TEST_F(AchievementScreensTest, AnObtainedMedalGlowsInTheColoursOfItsGrade) {
    // The effect files have to exist before the particle controller is initialised, since the
    // cell's glow is built from what it loaded.
    particlefiles::writeEffects(writableDir, {"Achievement_1", "Achievement_2"});
    HVRParticleController::initParticle();
    ownMedals({{{"id", "501"}, {"level", "3"}}});
    HVRMedalCell* obtained = HVRMedalCell::create("501", 0, nullptr);
    // Both effects hang on the touch node. The first child is the one whose colours, scale and
    // place are checked below.
    ASSERT_EQ(obtained->getTouchNode()->getChildrenCount(), 2u);
    auto* first = dynamic_cast<ParticleSystem*>(obtained->getTouchNode()->getChildren()[0]);
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->getStartColor().g, 150) << "grade 1's first set";
    EXPECT_FLOAT_EQ(first->getEndColor().b, 5);
    EXPECT_FLOAT_EQ(first->getScale(), 1.3f);
    const Size area = obtained->getTouchNode()->getContentSize();
    // The effect sits in the middle of the touch node, so it follows the node's size rather than a
    // fixed point.
    EXPECT_EQ(first->getPosition(), Vec2(area.width / 2, area.height / 2));
    // The same node stays empty for a medal not obtained, so the glow is tied to ownership and not
    // to the cell.
    EXPECT_EQ(HVRMedalCell::create("503", 0, nullptr)->getTouchNode()->getChildrenCount(), 0u) << "not obtained";
}

TEST_F(AchievementScreensTest, LeavingTheOwnWallSavesANewlyTappedMedalOnly) {
    ownMedals({{{"id", "501"}, {"level", "3"}}, {{"id", "502"}, {"level", "4"}}});
    // Medal 501 counts as the one already shown. It is what a tap is compared with on leaving, and
    // it must still be 501 after each case.
    HVRGlobalData::shared()->medalId = "501";
    struct Case {
        const char* name;
        const char* medal;  // null: no tap
        Vec2 drift;
        const char* hint;
        size_t saves;
    } cases[] = {
        {"no tap", nullptr, Vec2::ZERO, "", 0},
        {"the medal already shown", "501", Vec2::ZERO, "Showing Iron", 0},
        {"a drag of more than 10 points", "502", Vec2(0, 11), "", 0},
        {"another obtained medal", "502", Vec2(6, 6), "Showing Bronze", 1},
        {"a medal not obtained", "503", Vec2::ZERO, "Earn it in ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        removeHintCards();
        // Queued commands pile up over the cases, so each one compares the count with its own
        // starting value.
        const size_t before = queuedCount("medal.save");
        HVRMedalNode* wall = showWall(0);
        step();
        if (c.medal) {
            HVRMedalCell* target = nullptr;
            // All medals that the cases tap, 501 to 503, are on the first shelf.
            auto* shelf = dynamic_cast<HVRMedalNodeCell*>(wall->getTable()->cellAtIndex(0));
            ASSERT_NE(shelf, nullptr);
            for (int slot = 0; slot < 3; ++slot)
                if (shelf->getSlot(slot)->getMedalId() == c.medal) target = shelf->getSlot(slot);
            ASSERT_NE(target, nullptr);
            tap(target, target->getTouchNode(), c.drift);
            // This is the one case in which the selection moves. Slot 0 holds 501, whose frame has
            // to go when 502 gets its own.
            if (std::string(c.hint) == "Showing Bronze") {
                EXPECT_TRUE(target->getSelectionFrame()->isVisible());
                EXPECT_FALSE(shelf->getSlot(0)->getSelectionFrame()->isVisible()) << "the old frame goes";
            }
        }
        EXPECT_EQ(shownHintText(), c.hint);
        // Leaving the wall is what sends the save, not the tap, so the count is taken after the
        // removal.
        wall->removeFromParent();
        EXPECT_EQ(queuedCount("medal.save") - before, c.saves);
        EXPECT_EQ(HVRGlobalData::shared()->medalId, "501") << "the shown medal waits for the server's yes";
    }
}

// The cell counts the level reached, not the one being worked on. Level 7 in progress means 6
// reached and shows "X6"; once claimed it shows "X7". Level 6 in progress is 5 reached and keeps
// five stars. In series 2 a level whose target is met counts before it is claimed: 10 of 10 on
// level 3 gives three stars, 4 of 10 gives two.
TEST_F(AchievementScreensTest, SeriesOneAndTwoCountHighLevelsWithXAndTheLevelReached) {
    struct Case {
        const char* name;
        json record;
        const char* special;  // null: stars
        const char* stars;
    } cases[] = {
        {"series 1 level 7 in progress", {{"id", "9107"}, {"state", "0"}}, "X6", nullptr},
        {"series 1 level 7 claimed", {{"id", "9107"}, {"state", "2"}}, "X7", nullptr},
        {"series 1 level 6 in progress keeps its stars", {{"id", "9106"}, {"state", "0"}}, nullptr, "11111"},
        {"series 1 level 6 claimed", {{"id", "9106"}, {"state", "2"}}, "X6", nullptr},
        {"series 2 level 3 claimable", {{"id", "9203"}, {"num", "10"}, {"state", "0"}}, nullptr, "11100"},
        {"series 2 level 3 in progress", {{"id", "9203"}, {"num", "4"}, {"state", "0"}}, nullptr, "11000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the record of the case before would still be in the controller, and a
        // claimed level could mix with the same level in progress.
        HVRAchievementController::purgeData();
        HVRAchievementCell* cell = cellOf(c.record);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getSpecialStarNode()->isVisible(), c.special != nullptr);
        EXPECT_EQ(cell->getStarNode()->isVisible(), c.special == nullptr);
        if (c.special) EXPECT_EQ(cell->getSpecialStarLabel()->getString(), c.special);
        else EXPECT_EQ(stars(cell->getStarNode()), c.stars);
    }
}

TEST_F(AchievementScreensTest, ACellShowsProgressRewardsOrDoneByState) {
    // State "0" covers both an unfinished and a claimable achievement; the progress against the
    // target tells them apart. The progress 1234.7 is far above the target of 10, so text and bar
    // must both stop at full.
    HVRAchievementCell* open = cellOf({{"id", "9203"},
                                       {"num", "1234.7"},
                                       {"state", "0"},
                                       {"reward", {{{"type", "7"}, {"value", {{"id", "200"}, {"num", "4"}}}},
                                                   {{"type", "0"}, {"value", "1500"}},
                                                   {{"type", "1"}, {"value", "9"}}}}});
    EXPECT_EQ(open->getTitleLabel()->getString(), "Fighter III");
    EXPECT_EQ(open->getProgressLabel()->getString(), "10/10") << "the progress stops at the target";
    EXPECT_FLOAT_EQ(open->getProgressBar()->getScaleX(), 1);
    EXPECT_TRUE(open->getRewardButton()->isVisible()) << "at the target: claimable";
    Node* slots = open->getRewardSlots();
    // The reward slots are found by their tags, 11 for the first and 12 for the second. The record
    // lists three rewards, one more than there are slots.
    ASSERT_TRUE(slots->getChildByTag(11)->isVisible());
    // The second child of a slot is the label with the amount. For the item reward it multiplies
    // the item's own para, 3, by the number given, 4.
    auto* goods = dynamic_cast<Label*>(slots->getChildByTag(11)->getChildren()[1]);
    EXPECT_EQ(goods->getString(), "12 units") << "the item's para 3 times 4";
    EXPECT_TRUE(slots->getChildByTag(12)->isVisible()) << "two slots, the third reward is not shown";

    HVRAchievementController::purgeData();
    HVRAchievementCell* started = cellOf({{"id", "9301"}, {"num", "2500"}, {"state", "0"}});
    EXPECT_EQ(started->getProgressLabel()->getString(), "10/10");
    HVRAchievementController::purgeData();
    started = cellOf({{"id", "9108"}, {"num", "1250"}, {"state", "0"}});
    EXPECT_EQ(started->getProgressLabel()->getString(), "300/300");
    HVRAchievementController::purgeData();
    started = cellOf({{"id", "9108"}, {"num", "75"}, {"state", "0"}});
    EXPECT_EQ(started->getProgressLabel()->getString(), "75/300");
    // 75 of 300 is a quarter, and the bar shows it through its horizontal scale. Below the target
    // the progress stays visible and the claim button hidden.
    EXPECT_FLOAT_EQ(started->getProgressBar()->getScaleX(), 0.25f);
    EXPECT_TRUE(started->getProgressNode()->isVisible());
    EXPECT_FALSE(started->getRewardButton()->isVisible());

    HVRAchievementController::purgeData();
    // The claimed record still carries a reward, so the hidden slot proves that the state decides
    // and not an empty reward list.
    HVRAchievementCell* done =
        cellOf({{"id", "9301"}, {"state", "2"}, {"reward", {{{"type", "0"}, {"value", "5"}}}}});
    EXPECT_TRUE(done->getCompletedLabel()->isVisible());
    EXPECT_EQ(done->getCompletedLabel()->getString(), "Done");
    EXPECT_FALSE(done->getRewardNode(0)->isVisible());
    EXPECT_FALSE(done->getRewardSlots()->getChildByTag(11)->isVisible()) << "a claimed achievement shows no rewards";
}

TEST_F(AchievementScreensTest, OpeningScrollsTheFirstClaimableSeriesToTheTopAndChangesKeepTheScroll) {
    // Series 1 to 6 visible; the third (series 3) is the first claimable one.
    achievements()->updateAchievement(achievements::array({{{"id", "9107"}, {"state", "0"}},
                                                           {{"id", "9203"}, {"num", "1"}, {"state", "0"}},
                                                           {{"id", "9301"}, {"num", "10"}, {"state", "0"}},
                                                           {{"id", "9401"}, {"num", "10"}, {"state", "0"}},
                                                           {{"id", "9501"}, {"state", "0"}},
                                                           {{"id", "9601"}, {"state", "0"}}}));
    achievements()->setDataReady(true);
    // Opened on tab 0 with the list marked as ready beforehand; without that mark the opening
    // would request the list.
    HVRAchievementDlg* dialog = HVRAchievementDlg::create(0);
    ASSERT_NE(dialog, nullptr);
    // addDialog answers with a negative number when the dialog was not added.
    ASSERT_GE(dialogs()->addDialog(dialog, false, true), 0);
    step();
    EXPECT_TRUE(queued().empty()) << "the list is here: nothing is requested";
    HVRAchievementNode* list = dialog->getAchievementNode();
    ASSERT_EQ(list->getKeys().size(), 6u);
    const float height = list->getHolder()->getContentSize().height;
    // A row is 350 high and the offset is measured from the bottom. With six rows, row 2 at the
    // top leaves rows 2 to 5 below the upper edge, four rows or 1400 points. Series 4 is claimable
    // too, but the first one wins.
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, height - 4 * 350) << "row 2 at the top";
    EXPECT_NE(list->getTable()->cellAtIndex(2), nullptr);
    // The button of the open tab is the disabled one, so the achievement button is off and the
    // medal button can be pressed.
    EXPECT_FALSE(dialog->getAchieveButton()->isEnabled());
    EXPECT_TRUE(dialog->getMedalButton()->isEnabled());
    EXPECT_FALSE(dialog->getMedalNode()->isVisible());

    // A state change redraws in place.
    list->getTable()->setContentOffset(Vec2(0, height - 5 * 350));
    // Claiming series 3 makes series 4 the first claimable one. The redraw must not jump there and
    // has to leave the offset as it was.
    achievements()->updateAchievement(achievements::dict({{"id", "9301"}, {"state", "2"}}), true);
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, height - 5 * 350);

    // The tab buttons only explain.
    dialog->onSelectBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The handler shows a tip and leaves the tab as it is, so a press does not switch the content.
    EXPECT_EQ(tipText(), "Not yet");
    EXPECT_EQ(dialog->getTab(), 0);
}

TEST_F(AchievementScreensTest, OpeningWithoutTheListAsksForItAndTheFirstRowClaimableKeepsTheTop) {
    // Created while the data is not ready, so the list is requested once.
    HVRAchievementNode* waiting = HVRAchievementNode::create();
    ASSERT_NE(waiting, nullptr);
    EXPECT_EQ(queuedCount("achieve.ls"), 1u);

    achievements()->updateAchievement(achievements::array({{{"id", "9301"}, {"num", "10"}, {"state", "0"}},
                                                           {{"id", "9401"}, {"num", "10"}, {"state", "0"}},
                                                           {{"id", "9501"}, {"state", "0"}},
                                                           {{"id", "9601"}, {"state", "0"}}}));
    achievements()->setDataReady(true);
    HVRAchievementNode* list = HVRAchievementNode::create();
    const float height = list->getHolder()->getContentSize().height;
    // Here the list has four rows in all, so the same four row heights mean the very top: the
    // claimable series is already row 0 and nothing is scrolled.
    EXPECT_FLOAT_EQ(list->getTable()->getContentOffset().y, height - 4 * 350) << "the first row is at the top";
}

// The touch position and the click reach the cell separately. The start of the touch is remembered
// by onTouchBegan, and the click handler uses it to decide whether the claim counts.
TEST_F(AchievementScreensTest, TheClaimButtonSendsOnceFromInsideTheListAndWaits) {
    achievements()->updateAchievement(achievements::array({{{"id", "9301"}, {"num", "10"}, {"state", "0"}}}));
    achievements()->setDataReady(true);
    HVRAchievementNode* list = HVRAchievementNode::create();
    scene()->addChild(list);
    // Places the list in the scene before the step, since the tap is judged by world position and
    // the cell has to be laid out where the touch lands.
    list->setPosition(Vec2(0, 852));
    step();
    auto* cell = dynamic_cast<HVRAchievementCell*>(list->getTable()->cellAtIndex(0));
    ASSERT_NE(cell, nullptr);
    ASSERT_TRUE(cell->getRewardButton()->isVisible());

    // A touch that began outside the list's area claims nothing.
    Touch outside;
    // A height of 2000 lies well above the list placed at 852.
    outside.setTouchInfo(0, Vec2(320, 2000), true);
    cell->onTouchBegan(&outside, nullptr);
    // The click is delivered by hand, as the button itself would do, so the refusal has to come
    // from the handler.
    cell->onRewardClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(queuedCount("achieve.reward"), 0u);

    tap(cell, cell->getRewardButton());
    // A second click straight after the tap, before any reply, must not send the claim again.
    cell->onRewardClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    EXPECT_EQ(queuedCount("achieve.reward"), 1u);
    EXPECT_FALSE(cell->getRewardButton()->isEnabled());
    EXPECT_NE(cell->getWaitView(), nullptr);
    // The reply's redraw takes the spinner away.
    cell->setData(cell->getRecord(), list->getHolder());
    EXPECT_EQ(cell->getWaitView(), nullptr);
    EXPECT_TRUE(cell->getRewardButton()->isEnabled());
}

TEST_F(AchievementScreensTest, TheMedalTabShowsTheOwnWallAndTheOtherPlayersDialogTheirs) {
    achievements()->setDataReady(true);
    ownMedals({{{"id", "501"}, {"level", "3"}}});
    // The argument 1 opens the dialog directly on the medal tab.
    HVRAchievementDlg* dialog = HVRAchievementDlg::create(1);
    ASSERT_GE(dialogs()->addDialog(dialog, false, true), 0);
    step();
    EXPECT_TRUE(dialog->getMedalNode()->isVisible());
    EXPECT_EQ(dialog->getMedalNode()->getMode(), 0);
    EXPECT_EQ(dialog->getMedalNode()->getParent() != nullptr, true);
    // The achievement list already exists but hangs on no parent until its tab is opened.
    EXPECT_EQ(dialog->getAchievementNode()->getParent(), nullptr) << "only the open tab's content is added";
    EXPECT_TRUE(dialog->getAchieveButton()->isEnabled());
    EXPECT_FALSE(dialog->getMedalButton()->isEnabled());
    // Clears the first dialog away before the second is added, so the two walls are not open at
    // the same time.
    dialogs()->removeAllDialog();

    // Despite its name, this call stores the given entries as the other player's medals. It runs
    // before the dialog is created, which builds its wall from them.
    achievements()->getOtherMedalInfo(achievements::array({{{"id", "502"}, {"level", "4"}}}));
    HVRMedalDlg* other = HVRMedalDlg::create();
    ASSERT_GE(dialogs()->addDialog(other, false, true), 0);
    step();
    ASSERT_NE(other->getMedalNode(), nullptr);
    EXPECT_EQ(other->getMedalNode()->getMode(), 1);
    auto* shelf = dynamic_cast<HVRMedalNodeCell*>(other->getMedalNode()->getTable()->cellAtIndex(0));
    ASSERT_NE(shelf, nullptr);
    // Slot 1 of the first shelf is medal 502, which the other player holds at level 4. The own
    // wall had only 501, so four lit stars show that the data is not taken from there.
    HVRMedalCell* bronze = shelf->getSlot(1);
    EXPECT_EQ(bronze->getNameLabel()->getString(), "Bronze");
    EXPECT_EQ(stars(bronze->getStarNode()), "11110");
    // Removes earlier hint cards, so that the text read below comes from this tap.
    removeHintCards();
    tap(bronze, bronze->getTouchNode());
    EXPECT_EQ(shownHintText(), "Earn it in Fighter") << "another player's medal only explains";
    // The selection is shared by the walls, so a tap on another player's medal must leave it
    // empty; otherwise it could be taken for a choice made on the own wall.
    EXPECT_TRUE(HVRMedalNode::selectedMedalId.empty());
}

}  // namespace
