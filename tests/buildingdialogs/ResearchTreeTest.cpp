// The research category list and the research tree: layout of cells and lines, taps against
// drags, the completion bars, the running-research bar and the tree's return from the go-back stack.
#include <gtest/gtest.h>

#include <cmath>

#include "Ext/GUI/HVRClipNode.h"
#include "buildingdialogs/ResearchFixture.h"
#include "controller/HVRParticleController.h"
#include "support/ParticleFiles.h"
#include "view/dialog/building/HVRScienceCell.h"
#include "view/dialog/building/HVRScienceDlg.h"
#include "view/dialog/building/HVRScienceListDlg.h"
#include "view/dialog/building/HVRScienceView.h"

using namespace engine;

namespace {

// Cases that depend on frames, touches or notifications open the tree through the controller.
// Those that look only at layout or state create it and hold it in an HVRSafeObject without
// showing it.
class ResearchTreeTest : public ResearchTest {
protected:
    // The default is the category with three sciences. The building key is the value a replaced
    // tree or a reopened list must hand on.
    HVRScienceView* openTree(int type = 229993) {
        HVRScienceView* tree = HVRScienceView::create(403000001, type);
        EXPECT_NE(tree, nullptr);
        if (tree) dialogs()->addDialogInView(tree, true);
        return tree;
    }
};

// The expected places follow x = (column - 1) * 80, height = 250 + (rows - 1) * 200 and y = height
// - row * 200. Three rows give 650, so row 1 lies at 450, row 2 at 250 and row 3 at 50: y grows
// upwards while rows count downwards.
TEST_F(ResearchTreeTest, CellsSitOnTheGridOfTheirPositionsAndTheContentIsAsHighAsTheRows) {
    struct Case {
        const char* name;
        int rows[3];
        float height;
        std::vector<Vec2> cells;  // in the order of the type's list
    } cases[] = {
        {"all in row 1", {1, 1, 1}, 250, {{0, 50}, {80, 50}, {160, 50}}},
        {"rows 1, 2, 3", {1, 2, 3}, 650, {{0, 450}, {80, 250}, {160, 50}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putScience(700100, c.rows[0], 1, 0, 5);
        putScience(700200, c.rows[1], 2, 0, 5);
        putScience(700300, c.rows[2], 3, 0, 5);
        HVRSafeObject<HVRScienceView> tree(HVRScienceView::create(403000001, 229993));
        ASSERT_TRUE(tree);
        EXPECT_FLOAT_EQ(tree->getScrollView()->getContainerSize().height, c.height);
        std::vector<Vec2> places;
        for (HVRScienceCell* cell : tree->getCells()) places.push_back(cell->getPosition());
        EXPECT_EQ(places, c.cells);
        // A command here would mean that the tree had requested the states although both flags of
        // the fixture say they are present.
        EXPECT_TRUE(sentNames().empty()) << "the table was there: nothing asked";
    }
}

// A relation names the "row;column" of another science. From row 3 to row 1 in column 2 the cells
// lie at (80, 50) and (80, 450), with centres 80 to the right and 100 up. The line thus starts at
// (160, 150) and is 550 - 150 = 400 long. The bad entries have one part, a part that is no number,
// an empty row or three parts.
TEST_F(ResearchTreeTest, ARelationDrawsOneLineBetweenTheCentresAndBadEntriesDrawNone) {
    struct Case {
        const char* name;
        const char* relation;
        int lines;
    } cases[] = {
        {"one related position", "1;2", 1},
        {"entries without their two parts are left out", "1;2|5|1;x|;3|1;2;4", 1},
        {"nothing related", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putScience(700100, 1, 1, 1, 5);
        putScience(700200, 1, 2, 1, 5);
        putScience(700300, 3, 2, 0, 5, c.relation);
        HVRSafeObject<HVRScienceView> tree(HVRScienceView::create(403000001, 229993));
        ASSERT_TRUE(tree);
        const auto& lines = tree->getLineBatch()->getChildren();
        ASSERT_EQ(static_cast<int>(lines.size()), c.lines);
        // The checks below need a first line, which the empty relation does not have.
        if (lines.empty()) continue;
        auto* line = dynamic_cast<Sprite*>(lines.front());
        ASSERT_NE(line, nullptr);
        EXPECT_FLOAT_EQ(line->getRotation(), 0) << "straight up";
        // The sprite is stretched to the distance, so scale times content height is compared and
        // the size of the line image does not matter.
        EXPECT_FLOAT_EQ(line->getScaleY() * line->getContentSize().height, 400);
        EXPECT_EQ(line->getPosition(), Vec2(160, 150)) << "the centre of the row-3 cell";
    }
}

// The database lists three sciences for the type but the table holds two. The tree must skip
// 700200, neither failing on it nor adding an empty record by looking it up.
TEST_F(ResearchTreeTest, ScienceMissingFromTheTableGetsNoCell) {
    putScience(700100, 1, 1, 0, 5);
    putScience(700300, 2, 3, 0, 5);
    HVRSafeObject<HVRScienceView> tree(HVRScienceView::create(403000001, 229993));
    ASSERT_TRUE(tree);
    std::vector<int> ids;
    for (HVRScienceCell* cell : tree->getCells()) ids.push_back(cell->getScienceId());
    EXPECT_EQ(ids, (std::vector<int>{700100, 700300}));
    EXPECT_EQ(data()->science.scienceMap.count(700200), 0u) << "no empty record added";
    EXPECT_EQ(tree->getGuideNode(700200), nullptr);
}

// The table already holds 700100, yet the tree stays empty while the states count as not received,
// and it queues a single request. The refresh notification then fills the same tree; it gets one
// cell because the other two sciences have no record.
TEST_F(ResearchTreeTest, WithoutTheServersStatesTheTreeAsksAndFillsOnTheRefresh) {
    data()->science.changed = false;
    putScience(700100, 1, 1, 0, 5);
    HVRScienceView* tree = openTree();
    EXPECT_TRUE(tree->getCells().empty());
    EXPECT_EQ(sentNames(), (std::vector<std::string>{"science.data.init"}));
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kScienceDataRefresh);
    EXPECT_EQ(tree->getCells().size(), 1u);
}

// The distance counts in both directions and the limit itself is already a drag: 19 opens, 20 does
// not. The touch ends without any move events, so press and release points alone decide.
TEST_F(ResearchTreeTest, AReleaseUnder20PointsFromThePressOpensTheDetailAndADragDoesNot) {
    putScience(700100, 1, 1, 0, 5);
    putScience(700200, 1, 2, 0, 5);
    putScience(700300, 1, 3, 0, 5);
    struct Case {
        float drag;
        bool opens;
    } cases[] = {{0, true}, {19, true}, {-19, true}, {20, false}, {-20, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.drag);
        // Each round needs its own tree and an empty log. The lists of the log are cleared
        // together, so that names and objects keep belonging to each other.
        dialogs()->removeAllDialog();
        posts.names.clear();
        posts.objects.clear();
        posts.threads.clear();
        HVRScienceView* tree = openTree();
        HVRScienceCell* cell = tree->getGuideNode(700200);
        ASSERT_NE(cell, nullptr);
        // Taken from the cell as shown on screen, so the press hits it wherever the list has been
        // scrolled to.
        const Vec2 press = centreOf(cell->getMainNode());
        Touch down = touchAt(press);
        ASSERT_TRUE(cell->onTouchBegan(&down, nullptr));
        Touch up = touchAt(press + Vec2(0, c.drag));
        cell->onTouchEnded(&up, nullptr);
        auto* detail = dynamic_cast<HVRScienceDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(detail != nullptr, c.opens);
        if (detail) {
            EXPECT_EQ(detail->getScienceId(), 700200);
        }
        EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange),
                  c.opens ? std::vector<std::string>{"SC2_700200"} : std::vector<std::string>{});
    }
    // A press outside the list area is not the cell's.
    HVRScienceView* tree = dynamic_cast<HVRScienceView*>(dialogs()->getCurrentDialog());
    // The last row of the table opens no detail, so the tree is still in front at this point. A
    // row that opens one at the end of the table would make this cast give null.
    ASSERT_NE(tree, nullptr);
    Touch outside = touchAt(Vec2(620, 20));
    EXPECT_FALSE(tree->getGuideNode(700100)->onTouchBegan(&outside, nullptr));
}

// The condition "700105" is unmet because 700100 stands at level 0. The name is looked up by way
// of the database and the text table, so the same "Mining" must show in all four states.
TEST_F(ResearchTreeTest, CellsShowTheirStateFromTheRecord) {
    struct Case {
        const char* name;
        int level, maxLevel;
        const char* condition;  // science condition
        double finishIn;
        const char* state;
        const char* levelText;
    } cases[] = {
        {"at the maximum", 5, 5, "", 0, "max", "5/5"},
        {"locked by an unmet science", 0, 5, "700105", 0, "locked", "0/5"},
        {"available", 1, 5, "", 0, "available", "1/5"},
        {"researching", 1, 5, "", 600, "researching", "1/5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        putScience(700100, 1, 1, 0, 5);
        putScience(700300, 1, 3, 0, 5);
        HVRScienceItemInfo& science = putScience(700200, 1, 2, c.level, c.maxLevel);
        science.scienceCondition = c.condition;
        // The record outlives the round, so a round without a running research has to write 0
        // itself.
        science.cdTime = c.finishIn > 0 ? kNow + c.finishIn : 0;
        HVRSafeObject<HVRScienceView> tree(HVRScienceView::create(403000001, 229993));
        HVRScienceCell* cell = tree->getGuideNode(700200);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->stateName(), c.state);
        EXPECT_EQ(label(cell->getLevelLabel()), c.levelText);
        EXPECT_EQ(label(cell->getNameLabel()), "Mining");
    }
}

// The tree is built at levels 2 and 4, and the records are raised before the notifications,
// because the cells take the new level from the record. Going from 2 to 3 of 5 plays the ordinary
// animation, while going from 4 to 5 reaches the maximum and plays "Complete". The cell of 700100
// was not named and must have played nothing.
TEST_F(ResearchTreeTest, AFinishedResearchPlaysItsAnimationOnItsOwnCellOnly) {
    putScience(700100, 1, 1, 1, 5);
    putScience(700200, 1, 2, 2, 5);
    putScience(700300, 1, 3, 4, 5);
    HVRScienceView* tree = openTree();
    data()->science.scienceMap[700200].level = 3;
    data()->science.scienceMap[700300].level = 5;
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kScienceResearchFinish, Integer::create(700200));
    centre->postNotification(notice::kScienceResearchFinish, Integer::create(700300));
    EXPECT_EQ(tree->getGuideNode(700200)->lastAnimation(), "ResearchFadeOut_Yellow");
    EXPECT_EQ(label(tree->getGuideNode(700200)->getLevelLabel()), "3/5");
    EXPECT_EQ(tree->getGuideNode(700300)->lastAnimation(), "Complete");
    EXPECT_EQ(tree->getGuideNode(700100)->lastAnimation(), "");
}

// "700103" is met once science 700100 reaches level 3. No notification is posted, so the cell has
// to notice the change by its own regular check.
TEST_F(ResearchTreeTest, ALockedCellOpensWithinASecondOfItsLastConditionMet) {
    putScience(700100, 1, 1, 0, 5);
    putScience(700300, 1, 3, 0, 5);
    putScience(700200, 1, 2, 0, 5).scienceCondition = "700103";
    HVRScienceView* tree = openTree();
    HVRScienceCell* cell = tree->getGuideNode(700200);
    ASSERT_EQ(cell->stateName(), "locked");
    EXPECT_EQ(cell->getAnimationState(), HVRScienceCell::kLocked);
    // A little more than a second, so one check is sure to have run. This first wait shows that
    // time alone does not unlock the cell.
    run(1.1f);
    EXPECT_EQ(cell->stateName(), "locked") << "still unmet";
    data()->science.scienceMap[700100].level = 3;
    run(1.1f);
    EXPECT_EQ(cell->stateName(), "available");
    EXPECT_EQ(cell->getAnimationState(), HVRScienceCell::kIdle);
}

// The new offset is compared without running any frames, so the scroll has to take effect at once.
// The frame, on the other hand, is an extra child of the cell that lives for the length of its
// blinking.
TEST_F(ResearchTreeTest, TheTutorialsAttentionScrollsToTheCellAndBlinksIt) {
    putScience(700100, 1, 1, 0, 5);
    putScience(700200, 2, 2, 0, 5);
    putScience(700300, 3, 3, 0, 5);
    HVRScienceView* tree = openTree();
    const Vec2 before = tree->getScrollView()->getContentOffset();
    tree->setAttentionTo(0);
    tree->setAttentionTo(123400);
    EXPECT_EQ(tree->getScrollView()->getContentOffset(), before) << "0 and unknown ids do nothing";
    HVRScienceCell* cell = tree->getGuideNode(700300);
    // Counted before the call, so the case depends on the one added child and not on how a cell is
    // made up.
    const size_t children = cell->getChildrenCount();
    tree->setAttentionTo(700300);
    EXPECT_EQ(cell->getChildrenCount(), children + 1) << "the blinking frame";
    const float listHeight = tree->getListNode()->getContentSize().height;
    EXPECT_FLOAT_EQ(tree->getScrollView()->getContentOffset().y, listHeight - cell->getPositionY() - 852 * 0.5f);
    run(3.1f);
    EXPECT_EQ(cell->getChildrenCount(), children) << "gone after five blinks";
}

// Coming back from the go-back stack, the tree is replaced by a fresh one on the next main-thread
// turn: never inside the dialog controller's own change of the stack.
TEST_F(ResearchTreeTest, BackNavigationToTheTreeBuildsAFreshOneATurnLater) {
    putScience(700100, 1, 1, 0, 5);
    // Holding the old tree keeps its memory from being reused. Otherwise the fresh tree could be
    // given the same address, and the check that the two differ would mean nothing.
    HVRSafeObject<HVRScienceView> tree(openTree());
    HVRSafeObject<HVRScienceView> other(HVRScienceView::create(403000001, 229994));
    HVRScienceView::setReturn(false);  // going back from it leads to the tree, not to the list
    dialogs()->addDialogInView(other.get(), true);
    ASSERT_EQ(dialogs()->getGoBackDlgCount(), 1);
    dialogs()->goBackDialog(nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), tree.get()) << "still the same tree during the change";
    // The old tree did enter the screen a second time; the replacement is queued from there and
    // takes place in the next step.
    EXPECT_EQ(tree->getEnterCount(), 2);
    step();
    auto* fresh = dynamic_cast<HVRScienceView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, tree.get());
    EXPECT_EQ(fresh->getBuildingKey(), 403000001);
    EXPECT_EQ(fresh->getScienceType(), 229993);
    EXPECT_EQ(fresh->getCells().size(), 1u);
    EXPECT_EQ(tree->getParent(), nullptr) << "the old tree closed";
    // A further turn shows that the fresh tree's own arrival does not start another replacement.
    step();
    EXPECT_EQ(dialogs()->getCurrentDialog(), fresh) << "replaced once";
}

// The static flag decides what going back from a tree leads to. Creating a tree sets it, so a case
// that wants it off has to clear it after the creation.
TEST_F(ResearchTreeTest, GoingBackFromTheTreeReopensTheListUnlessAResearchActionClearedTheFlag) {
    for (bool keepReturn : {true, false}) {
        SCOPED_TRACE(keepReturn);
        dialogs()->removeAllDialog();
        dialogs()->addDialogInView(HVRScienceView::create(403000001, 229993), true);
        EXPECT_TRUE(HVRScienceView::isReturn()) << "every new tree sets it";
        if (!keepReturn) HVRScienceView::setReturn(false);
        dialogs()->goBackDialog(nullptr);
        // The list is opened on a later turn, not inside the controller's change, so it can be
        // looked for only after a step.
        step();
        auto* list = dynamic_cast<HVRScienceListDlg*>(dialogs()->getCurrentDialog());
        EXPECT_EQ(list != nullptr, keepReturn);
        if (list) {
            EXPECT_EQ(list->getBuildingKey(), 403000001);
        }
    }
    // Closing everything, or closing the tree from code, brings nothing back.
    for (bool all : {true, false}) {
        dialogs()->removeAllDialog();
        // The new tree has set the flag again, so in both rounds the flag alone would allow the
        // list. Only going back may bring it up, not a removal.
        HVRScienceView* tree = HVRScienceView::create(403000001, 229993);
        dialogs()->addDialogInView(tree, true);
        if (all)
            dialogs()->removeAllDialog();
        else
            dialogs()->removeDialog(tree, true);
        step();
        EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << all;
    }
}

// The completion is the sum of the levels over the sum of the maxima: (2 + 3 + 0) / (5 + 5 + 0) =
// 50%. For the second type both sums are 0, which has to give an empty bar and not a division by
// zero.
TEST_F(ResearchTreeTest, TheListShowsEachTypesCompletionAndOpensTheTreeOfATouchedEntry) {
    putScience(700100, 1, 1, 2, 5);
    putScience(700200, 1, 2, 3, 5);
    putScience(700300, 1, 3, 0, 0);
    putScience(700400, 1, 1, 0, 0);
    auto* list = HVRScienceListDlg::create(403000001);
    ASSERT_NE(list, nullptr);
    dialogs()->addDialogInView(list, true);
    EXPECT_FLOAT_EQ(list->getBar(1)->getScaleX(), 0.5f);
    EXPECT_EQ(label(list->getPercentLabel(1)), "50%");
    EXPECT_FLOAT_EQ(list->getBar(2)->getScaleX(), 0) << "all maxima 0: empty";
    EXPECT_EQ(label(list->getPercentLabel(2)), "0%");
    EXPECT_EQ(label(list->getMember("m_name2Label")), "War");
    EXPECT_EQ(list->getGuideNode("229994"), list->getHighlight(2));

    // Entry 5 has no category: its release opens nothing.
    Touch fifth = touchAt(list->getHighlight(5)->getParent()->convertToWorldSpace(
        dynamic_cast<Node*>(list->getHighlight(5))->getPosition() + Vec2(140, 120)));
    // The press is accepted even on an entry without a category. The release finds no type behind
    // it and leaves the chosen position at -1, so nothing stays selected.
    ASSERT_TRUE(list->onTouchBegan(&fifth, nullptr));
    list->onTouchEnded(&fifth, nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog(), list);
    EXPECT_EQ(list->getChosenPosition(), -1);

    // A touch outside every entry starts nothing; a touched entry opens its type.
    Touch nowhere = touchAt(Vec2(320, 5));
    EXPECT_FALSE(list->onTouchBegan(&nowhere, nullptr));
    Touch entry = touchAt(list->getHighlight(1)->getParent()->convertToWorldSpace(
        dynamic_cast<Node*>(list->getHighlight(1))->getPosition() + Vec2(140, 120)));
    ASSERT_TRUE(list->onTouchBegan(&entry, nullptr));
    // Has to be read between press and release, as the opacity marks the entry while it is held
    // down.
    EXPECT_EQ(list->getHighlight(1)->getOpacity(), 60);
    list->onTouchEnded(&entry, nullptr);
    auto* tree = dynamic_cast<HVRScienceView*>(dialogs()->getCurrentDialog());
    ASSERT_NE(tree, nullptr);
    EXPECT_EQ(tree->getScienceType(), 229993);
    EXPECT_EQ(posts.objectsOf(notice::kGuideIndexChange), std::vector<std::string>{"SC1_229993"});
}

// The width is 342 * (time - left) / time: with 750 of 1000 seconds left, 342 * 0.25 = 85.5. A
// time of 0 would divide by zero and counts as full. With 300 seconds left of 100 the share would
// be negative, and it is held at 0.
TEST_F(ResearchTreeTest, TheRunningResearchBarFillsAsItAdvancesAndAZeroTimeIsAFullBar) {
    struct Case {
        const char* name;
        int researchTime;
        int left;
        float width;
    } cases[] = {
        {"just started", 1000, 1000, 0},
        {"a quarter done", 1000, 750, 85.5f},
        {"no research time", 0, 300, 342},
        {"more left than the time", 100, 300, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRScienceItemInfo& science = putScience(700200, 1, 2, 1, 5);
        science.researchTime = c.researchTime;
        science.cdTime = kNow + c.left;
        HVRSafeObject<HVRScienceListDlg> list(HVRScienceListDlg::create(403000001));
        ASSERT_TRUE(list);
        ASSERT_NE(list->getProgressClip(), nullptr);
        const float width = list->getProgressClip()->getContentSize().width;
        // Names the failure clearly if a division by zero ever reaches the width as infinity or
        // NaN.
        EXPECT_TRUE(std::isfinite(width));
        EXPECT_FLOAT_EQ(width, c.width);
        EXPECT_TRUE(list->getMember("m_showNode")->isVisible());
    }
    data()->science.scienceMap[700200].cdTime = 0;
    HVRSafeObject<HVRScienceListDlg> idle(HVRScienceListDlg::create(403000001));
    EXPECT_TRUE(idle->getMember("m_hideNode")->isVisible());
    EXPECT_FALSE(idle->getMember("m_showNode")->isVisible());
    EXPECT_EQ(label(idle->getMember("m_hintText")), "Nothing is researched");
    idle->onClearCDClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // This list was created but never handed to the controller, so a count of 0 means that the
    // click opened no dialog.
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0) << "nothing to open";
}

// The percentage starts at 1 / 10 = 10%. Raising 700100 to 5 makes it 5 / 10 = 50%, which must not
// appear halfway through the fade but right after its end.
TEST_F(ResearchTreeTest, TheListFadesInAsItOpensAndTheFadesEndRefreshesTheEntriesOnce) {
    putScience(700100, 1, 1, 1, 5);
    putScience(700200, 1, 2, 0, 5);
    putScience(700300, 1, 3, 0, 0);
    auto* list = HVRScienceListDlg::create(403000001);
    ASSERT_NE(list, nullptr);
    dialogs()->addDialogInView(list, true);
    AnimationManager* manager = list->getAnimationManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->getRunningSequenceName(), "FadeIn");
    EXPECT_EQ(label(list->getPercentLabel(1)), "10%");
    const float fade = manager->getSequenceDuration("FadeIn");
    ASSERT_GT(fade, 0);

    // A level that changes while the list fades in shows once the fade has ended.
    putScience(700100, 1, 1, 5, 5);
    run(fade / 2);
    EXPECT_EQ(label(list->getPercentLabel(1)), "10%");
    // The extra tenth carries the run past the end of the timeline, so its completion has been
    // handled before the checks.
    run(fade / 2 + 0.1f);
    EXPECT_EQ(manager->getLastCompletedSequenceName(), "FadeIn");
    EXPECT_EQ(label(list->getPercentLabel(1)), "50%");
    EXPECT_TRUE(list->isShown());

    // The refresh is the first fade's only: the same timeline again changes nothing.
    putScience(700200, 1, 2, 5, 5);
    // With 700200 at 5 as well, a second refresh would show 10 / 10 = 100%. The label staying at
    // 50% proves that replaying the timeline does not trigger it.
    manager->runAnimationsForSequenceNamed("FadeIn");
    run(fade + 0.1f);
    EXPECT_EQ(label(list->getPercentLabel(1)), "50%");
}

// The effect file is written before the particle controller is initialised, and both come before
// the list, which needs the effect once its delay is over.
TEST_F(ResearchTreeTest, SmokeRisesOnEveryEntryHalfASecondAfterTheListEntersInOneBatch) {
    particlefiles::writeEffects(writableDir, {"ScienceSmoke"});
    HVRParticleController::initParticle();
    auto* list = HVRScienceListDlg::create(403000001);
    ASSERT_NE(list, nullptr);
    dialogs()->addDialogInView(list, true);
    Layer* layer = list->getParticleLayer();
    ASSERT_NE(layer, nullptr);
    // The holders' positions, entry by entry, and what the layer carries: one position per particle.
    auto holders = [&] {
        std::vector<Vec2> places;
        for (int entry = 1; entry <= HVRScienceListDlg::kEntries; ++entry)
            places.push_back(list->getSmokeNode(entry)->getPosition());
        return places;
    };
    // Walks batch by batch and particle by particle. Comparing the result with the holders checks
    // the number, the places and the order at once, so one particle too many or in the wrong entry
    // fails.
    auto smoke = [&] {
        std::vector<Vec2> places;
        for (Node* batch : layer->getChildren())
            for (Node* particle : batch->getChildren()) places.push_back(particle->getPosition());
        return places;
    };
    run(0.4f);
    EXPECT_TRUE(smoke().empty()) << "not before half a second";
    // Brings the total to 0.6 seconds, just past the half second.
    run(0.2f);
    EXPECT_EQ(smoke(), holders());
    ASSERT_EQ(list->getParticleBatches().size(), 1u) << "one texture and blend: one batch";
    EXPECT_EQ(list->getParticleBatches()[0]->getParent(), layer);

    // Leaving the screen takes the smoke away; entering again makes it anew on a batch of the layer.
    HVRSafeObject<HVRScienceListDlg> keep(list);
    // The list is still held by the line above when it leaves its parent, so it survives the
    // removal and can be added again. The parent has to be read first, as the list no longer has
    // one afterwards.
    Node* parent = list->getParent();
    list->removeFromParent();
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_TRUE(list->getParticleBatches().empty());
    run(1);
    parent->addChild(list);
    // The delay starts afresh when the list enters again. The comparison that follows also shows
    // that no smoke was left from the first stay or made while the list was away.
    run(0.6f);
    EXPECT_EQ(smoke(), holders());
    ASSERT_EQ(list->getParticleBatches().size(), 1u);
    EXPECT_EQ(list->getParticleBatches()[0]->getParent(), layer);
}

// The close request only queues the removal, so the list remains in front until the click has been
// dealt with. The next step carries it out.
TEST_F(ResearchTreeTest, TheBackButtonClosesTheListOnTheNextTurn) {
    auto* list = HVRScienceListDlg::create(403000001);
    dialogs()->addDialogInView(list, true);
    list->playCloseAnimation();
    EXPECT_EQ(dialogs()->getCurrentDialog(), list) << "queued, not inside the click";
    step();
    EXPECT_EQ(dialogs()->getCurrDlgCount(), 0);
}

}  // namespace
