/*
 * Runs the same four tests on the five snap tables, each with its own cell class and width. The
 * fixture builds a row by hand, without a picker, sends touches to it and reads the content offset
 * and the centre position. Positions count from the left and item indexes from the right. makeRow
 * has to come first in a test, as it sets the nodes that the helpers use. Snaps need frames, so
 * tests step before they read where the row stopped.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRSnapScrollTableView.h"
#include "model/Army.h"
#include "model/ColorInfo.h"
#include "model/HVRHeroInfo.h"
#include "support/EngineTest.h"
#include "view/dialog/prison/PrisonCatchCell.h"
#include "view/guiExt/ArcScrollCell.h"
#include "view/guiExt/ArmyScrollCell.h"
#include "view/guiExt/ColorTypeScrollCell.h"
#include "view/guiExt/HVRArmyScrollTableView.h"
#include "view/guiExt/HVRBuildScrollTableView.h"
#include "view/guiExt/HVRColorScrollTableView.h"
#include "view/guiExt/HVRHeroScrollTableView.h"
#include "view/guiExt/HVRPrisonScrollTableView.h"
#include "view/guiExt/HeroScrollCell.h"

using namespace engine;

namespace {

// Counts the calls of scrollViewDidScroll, through which a table tells its owner of offsets, snap
// ends and middle taps.
struct ScrollCount : ScrollViewDelegate {
    void scrollViewDidScroll(ScrollView*) override { ++calls; }
    void scrollViewDidZoom(ScrollView*) override {}
    int calls = 0;
};

// The five snap tables with their own cell classes.
enum class Table { Army, Build, Colour, Hero, Prison };

struct TableCase {
    Table table;
    int cellWidth;
    const char* name;
};

// Google Test builds test names from this, so the names must be unique and made of letters, digits
// or underscores.
std::string caseName(const ::testing::TestParamInfo<TableCase>& info) { return info.param.name; }

constexpr float kTableRowY = 325;  // world y of the cells: picker at y 300, table at -120, cells at 145

// A row laid out as the pickers lay theirs: the picker's origin at world (320, 300), the table
// placed so that position p puts the cell at row position p on the centre line, items reversed
// (row position i shows item count - i - 1).
class SnapTablesTest : public EngineTest, public ::testing::WithParamInterface<TableCase> {
protected:
    HVRSnapScrollTableView* makeRow(int count, int position) {
        const TableCase& c = GetParam();
        picker = Node::create();
        picker->setPosition(320, 300);
        scene()->addChild(picker);
        // At least as wide as the 640 of the screen: five cells of 126 make 630 and get 640, five
        // of 140 get 700.
        const Size viewSize(std::max(static_cast<float>(count * c.cellWidth), 640.f), 760);
        switch (c.table) {
            case Table::Army: table = HVRArmyScrollTableView::create(viewSize, c.cellWidth, count); break;
            case Table::Build: table = HVRBuildScrollTableView::create(viewSize, c.cellWidth, count); break;
            case Table::Colour: table = HVRColorScrollTableView::create(viewSize, c.cellWidth, count); break;
            case Table::Hero: table = HVRHeroScrollTableView::create(viewSize, c.cellWidth, count); break;
            case Table::Prison: table = HVRPrisonScrollTableView::create(viewSize, c.cellWidth, count); break;
        }
        // In world terms the area covers y 200 to 960 and the strip y 267 to 393, so touches at
        // kTableRowY fall in both.
        area = box(Size(640, 760), Vec2(0, 280));
        strip = box(Size(640, 126), Vec2(0, 30));
        table->setTouchAreaNode(area);
        table->setCentreStripNode(strip);
        table->setCentrePoint(Vec2(320, 600));
        table->setDelegate(&scrolls);
        // The widths used are even, so halving loses nothing.
        const int half = c.cellWidth / 2;
        // Five cells of 126 put the table at -63 * 5 = -315. The cell at position 2 lies at 252 in
        // the content, so an offset of 63 centres it: -315 + 63 + 252 = 0. An even count is
        // rounded up to the next odd one.
        table->setPosition(static_cast<float>(-half * (count % 2 == 1 ? count : count + 1)), -120);
        picker->addChild(table);
        for (int i = 0; i < count; ++i) {
            Node* cell = makeCell(count - i - 1);
            EXPECT_NE(cell, nullptr) << "cell " << i;
            // EXPECT lets the test go on, so a cell that could not be made is left out of the row.
            if (!cell) continue;
            // With the anchor in the middle, the position below is the cell's centre.
            cell->setAnchorPoint(Vec2(0.5f, 0.5f));
            cell->setPosition(static_cast<float>(c.cellWidth * i), 145);
            table->getContainer()->addChild(cell);
        }
        // Set last, when the cells are in place. The delegate may hear it, so tests clear the
        // count before they rely on it.
        table->setContentOffset(Vec2(static_cast<float>(table->contentXForPosition(position)), 0));
        return table;
    }

    // A plain node of that size centred at the point of the picker.
    Node* box(const Size& size, const Vec2& at) {
        Node* node = Node::create();
        node->setContentSize(size);
        node->setAnchorPoint(Vec2(0.5f, 0.5f));
        node->setPosition(at);
        picker->addChild(node, -1000);
        return node;
    }

    Node* makeCell(int index) {
        const Vec2 centre(320, 600);
        switch (GetParam().table) {
            case Table::Army: {
                Army* army = Army::create();
                army->index = index;
                army->picture = "item1021.png";
                return ArmyScrollCell::create(army, strip, centre, 2, 0);
            }
            case Table::Build: {
                ArcInfo* info = ArcInfo::create();
                info->index = index;
                info->picture = "item1021.png";
                return ArcScrollCell::create(info, strip, centre, 2);
            }
            case Table::Colour: {
                ColorInfo* info = ColorInfo::create();
                info->index = index;
                info->picture = "item1021.png";
                return ColorTypeScrollCell::create(info, strip, centre, 2);
            }
            case Table::Hero: {
                // A hero info carries no index, so the cell gets it as a separate argument.
                auto* hero = new HVRHeroInfo();
                hero->autorelease();
                hero->icon = "item1021";
                return HeroScrollCell::create(hero, index, strip, centre);
            }
            case Table::Prison: {
                PrisonCatchCell* cell = PrisonCatchCell::create(index, static_cast<float>(GetParam().cellWidth));
                if (cell) cell->setData(320);
                return cell;
            }
        }
        // Reached only with a value outside the enum; makeRow reports the null.
        return nullptr;
    }

    void drag(float from, std::initializer_list<float> through) {
        view()->touchBegan(1, Vec2(from, kTableRowY));
        float last = from;
        for (float x : through) {
            view()->touchMoved(1, Vec2(x, kTableRowY));
            last = x;
        }
        view()->touchEnded(1, Vec2(last, kTableRowY));
    }
    void tap(float x) {
        view()->touchBegan(1, Vec2(x, kTableRowY));
        view()->touchEnded(1, Vec2(x, kTableRowY));
    }
    float contentX() const { return table->getContentOffset().x; }
    float xOf(int position) const { return static_cast<float>(table->contentXForPosition(position)); }

    // Set anew by each makeRow and owned by the scene tree, so a test that builds several rows
    // removes the old picker first.
    Node* picker = nullptr;
    Node* area = nullptr;
    Node* strip = nullptr;
    HVRSnapScrollTableView* table = nullptr;
    ScrollCount scrolls;
};

// The drag's 60 points are less than half of the narrowest cell, 63. Going to the nearest cell
// would therefore bring the row back, and it is the rule of thirty points that moves it on.
TEST_P(SnapTablesTest, ADragOverThirtyPointsButUnderHalfACellMovesOneCellAShorterOneSpringsBack) {
    makeRow(5, 2);
    // 10 points pass the drag threshold, then 30 points of drag; the release carries the last
    // move on once more: 60 points in all, under half a cell.
    drag(320, {310, 280});
    EXPECT_FALSE(table->isAnimationEnded());
    // Cleared after the release, so that only the call at the snap's end is counted.
    scrolls.calls = 0;
    step(1.0f / 60, 12);
    EXPECT_TRUE(table->isAnimationEnded());
    EXPECT_EQ(table->getCentrePosition(), 3) << "the finger went left: the right neighbour comes";
    EXPECT_FLOAT_EQ(contentX(), xOf(3));
    EXPECT_EQ(scrolls.calls, 1) << "the snap's end (its start was told at the release)";

    // Under thirty points, so position 3, reached by the drag before, stays in the centre.
    drag(320, {328, 338});  // 18 points: back to where it was
    step(1.0f / 60, 12);
    EXPECT_EQ(table->getCentrePosition(), 3);
    EXPECT_FLOAT_EQ(contentX(), xOf(3));

    drag(320, {330, 360});  // to the right: the left neighbour
    step(1.0f / 60, 12);
    EXPECT_EQ(table->getCentrePosition(), 2);
    EXPECT_FLOAT_EQ(contentX(), xOf(2));
}

TEST_P(SnapTablesTest, ASideTapStepsOneCellAndSetsTheTableAtRestButNeverPastTheEnds) {
    struct Step {
        int from;
        float x;
        int to;
    };
    // 100 points are past the 63 that count as the middle. That limit is the same for all the
    // tables, even for hero cells, which reach 110 points from their centre.
    const std::vector<Step> steps = {
        {2, 320 - 100, 1},  // left of the middle: the left neighbour
        {2, 320 + 100, 3},  // right of it: the right neighbour
        {0, 320 - 100, 0},  // the first cell stays
        {4, 320 + 100, 4},  // and the last
    };
    for (const Step& s : steps) {
        SCOPED_TRACE("from " + std::to_string(s.from) + " at x " + std::to_string(s.x));
        makeRow(5, s.from);
        tap(s.x);
        // Known as soon as the finger lifts, before a frame has run.
        EXPECT_TRUE(table->isSideTap());
        step(1.0f / 60, 12);
        EXPECT_TRUE(table->isAnimationEnded()) << "the strip is at rest again";
        EXPECT_EQ(table->getCentrePosition(), s.to);
        EXPECT_FLOAT_EQ(contentX(), xOf(s.to));
        // Otherwise the next round's touches would also meet this row.
        picker->removeFromParent();
    }
}

TEST_P(SnapTablesTest, ATapInTheMiddleTellsTheDelegateOnceAndLaterOffsetsSnap) {
    makeRow(5, 2);
    scrolls.calls = 0;
    tap(320 + 63);  // 63 points from the middle is still the middle
    EXPECT_FALSE(table->isSideTap());
    EXPECT_TRUE(table->isAnimationEnded());
    // No frame runs between the two taps, so both fall within the same delay.
    tap(320 - 20);
    // The delegate is told after a short delay, not inside the touch itself.
    EXPECT_EQ(scrolls.calls, 0);
    step(1.0f / 60, 3);
    EXPECT_EQ(scrolls.calls, 1) << "a second tap within 0.01 s adds no call";
    EXPECT_FLOAT_EQ(contentX(), xOf(2));

    // Once a touch has ended, an offset set by the owner snaps to the nearest cell.
    table->setContentOffset(Vec2(xOf(1) + 20, 0));
    EXPECT_FLOAT_EQ(contentX(), xOf(2)) << "the offset given is not applied";
    step(1.0f / 60, 12);
    // The nearest cell is judged from where the row stands, position 2, and not from the offset
    // that was passed in, which lay near position 1.
    EXPECT_EQ(table->getCentrePosition(), 2);
    EXPECT_FLOAT_EQ(contentX(), xOf(2));
}

TEST_P(SnapTablesTest, ATableWithoutCellsTakesTouchesAndDoesNothing) {
    // With no cells the half width is taken once, so the table still gets an ordinary place.
    makeRow(0, 0);
    drag(320, {310, 250, 200});
    tap(200);
    tap(320);
    step(1.0f / 60, 30);
    EXPECT_TRUE(table->isAnimationEnded());
    // Called directly, both must cope with having no cell to go to and must leave no animation
    // running.
    table->moveOneCell(true, 1);
    table->setScrollPostion();
    EXPECT_TRUE(table->isAnimationEnded());
}

// Each of the four tests runs once for each table, with the cell width given here.
INSTANTIATE_TEST_SUITE_P(Tables, SnapTablesTest,
                         ::testing::Values(TableCase{Table::Army, 126, "army"}, TableCase{Table::Build, 126, "build"},
                                           TableCase{Table::Colour, 140, "colour"}, TableCase{Table::Hero, 220, "hero"},
                                           TableCase{Table::Prison, 126, "prison"}),
                         caseName);

}  // namespace
