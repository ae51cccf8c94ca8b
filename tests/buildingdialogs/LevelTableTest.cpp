// The level table of a building: columns, rows, backgrounds, the header's fitting and the items.
#include <gtest/gtest.h>

#include "buildingdialogs/InfoFixture.h"
#include "view/dialog/building/HVRBuildingInfoMoreDlg.h"

using namespace engine;

namespace {

// Drives the level table through its information text. Bars separate rows, semicolons columns,
// asterisks the items of a cell and commas a text key from its arguments; the first row is the
// header.
class LevelTableTest : public InfoTest {
protected:
    // The table of a building of the type at level 2 with the level text, entered.
    HVRBuildingInfoMoreDlg* openTable(int type, const std::string& information, int level = 2) {
        // The text is set through the reference into the city table before the dialog is created
        // from the record's key. Adding the dialog enters it, so a test gets a table that is
        // already drawn, or null if it was not created.
        HVRFunBuildInfo& record = putBuilding(type, 30, level);
        record.information = information;
        HVRBuildingInfoMoreDlg* table = HVRBuildingInfoMoreDlg::create(record.key, false, -1);
        if (table) dialogs()->addDialog(table, false, true);
        return table;
    }
    // The labels come in the order they were added, row by row and column by column, with an empty
    // string for a cell that found no text.
    static std::vector<std::string> texts(HVRBuildingInfoMoreDlg* table) {
        std::vector<std::string> shown;
        for (Node* child : table->getTextNode()->getChildren()) shown.push_back(label(child));
        return shown;
    }
    // The row backgrounds (anchored at the top left), top first.
    static std::vector<Scale9Sprite*> rowBackgrounds(HVRBuildingInfoMoreDlg* table) {
        // The column lines are children of the same node but are turned by 90 degrees, so a
        // rotation of 0 picks out the rows.
        std::vector<Scale9Sprite*> rows;
        for (Node* child : table->getBackgroundNode()->getChildren())
            if (auto* sprite = dynamic_cast<Scale9Sprite*>(child); sprite && sprite->getRotation() == 0)
                rows.push_back(sprite);
        return rows;
    }
};

TEST_F(LevelTableTest, ColumnWidthsFollowTheColumnCountAndASingleColumnWidensTheFirstForGood) {
    struct Case {
        const char* name;
        const char* information;
        // The table is 620 wide with 100 for the first column. The other columns share the
        // remaining 520 in whole points: 520 for one, 520 / 3 = 173 for three. A row with a single
        // column widens the first to 620, leaving 0, and the two-column row after it does not undo
        // that.
        unsigned firstW, colW;
        size_t lines;
    } cases[] = {
        {"two columns", "h1;h2,5|1;v|2;v", 100, 520, 1},
        {"four columns", "h1;v;v;v|1;v;v;v", 100, 173, 3},
        {"a single column row, then two columns", "h1;v|w|2;v", 620, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingInfoMoreDlg* table = openTable(404000, c.information);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->getFirstColumnWidth(), c.firstW);
        EXPECT_EQ(table->getColumnWidth(), c.colW);
        size_t lines = 0;
        // The comparison adds 1 for each child turned by 90 degrees, which counts the lines and
        // passes over the row backgrounds.
        for (Node* child : table->getBackgroundNode()->getChildren()) lines += child->getRotation() == 90;
        EXPECT_EQ(lines, c.lines) << "one line between each two columns of the last row";
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(LevelTableTest, TheCurrentLevelIsHighlightedAndTheHeaderHasItsOwnBackground) {
    struct Case {
        const char* name;
        int level;
        // The header has its own frame, and the rows below alternate between 8_1 for odd and 8_2
        // for even ones. The row of the current level takes 8_3 instead, so at level 2 the third
        // entry changes. Level 0 would point at the header, which keeps its frame.
        std::vector<std::string> frames;
    } cases[] = {
        {"level 2", 2, {"title_blue_1.png", "cell_bg_8_1.png", "cell_bg_8_3.png", "cell_bg_8_1.png"}},
        {"level 0 is never highlighted", 0,
         {"title_blue_1.png", "cell_bg_8_1.png", "cell_bg_8_2.png", "cell_bg_8_1.png"}},
        {"a level beyond the table", 9, {"title_blue_1.png", "cell_bg_8_1.png", "cell_bg_8_2.png", "cell_bg_8_1.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingInfoMoreDlg* table = openTable(404000, "h1;h2,5|1;v|2;v|3;v", c.level);
        ASSERT_NE(table, nullptr);
        std::vector<std::string> frames;
        for (Scale9Sprite* row : rowBackgrounds(table)) frames.push_back(row->getDisplayName());
        EXPECT_EQ(frames, c.frames);
        dialogs()->removeAllDialog();
        step();
    }
    HVRBuildingInfoMoreDlg* table = openTable(404000, "h1;h2,5|1;v|2;v|3;v");
    const std::vector<Scale9Sprite*> rows = rowBackgrounds(table);
    // The rows are indexed from here on, so a wrong count must end the test first.
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_FLOAT_EQ(rows[0]->getPreferredSize().width, 640);
    EXPECT_FLOAT_EQ(rows[0]->getPreferredSize().height, 60);
    // The header is 640 wide against 620 for the rows, and starting at -10 lets it reach 10 points
    // past them on both sides.
    EXPECT_FLOAT_EQ(rows[0]->getPositionX(), -10);
    EXPECT_FLOAT_EQ(rows[0]->getPositionY(), 25) << "the header's background stands 25 above its row";
    EXPECT_FLOAT_EQ(rows[2]->getPreferredSize().width, 620);
    // Each row is as high as its tallest column plus 10; the rows follow each other downwards.
    float y = 0;
    int total = 0;
    for (size_t i = 1; i < rows.size(); ++i) {
        const float rowHeight = rows[i]->getPreferredSize().height;
        total += static_cast<int>(rowHeight);
        // y starts at 0 and grows upwards, so the first row below the header must already lie
        // under 0 and each following one under the row before it.
        EXPECT_LT(rows[i]->getPositionY(), y);
        y = rows[i]->getPositionY();
    }
    EXPECT_GT(total, 0);
    // Labels and backgrounds are in separate nodes. They have to be raised by the same amount, or
    // the texts would slide off their rows.
    EXPECT_FLOAT_EQ(table->getBackgroundNode()->getPositionY(), table->getTextNode()->getPositionY());
}

TEST_F(LevelTableTest, AWideHeaderGetsASmallerFontOrASqueezeNeverBelowItsFloors) {
    // Labels at font 22 without wrapping; a bitmap label measures 15 points per character.
    struct Case {
        const char* name;
        // Up to 28 points too wide, the font shrinks by a whole point per 11: 13 characters are
        // 195, 22 over 173, so 22 - 2 = 20, and an excess of 28 also divides to 2. Beyond that the
        // font stays and the label is squeezed: 210 in a column of 170 gives 198 / 210. For 1200
        // the formula would give about 0.17, so the floor of 0.5 applies.
        unsigned colW;
        int characters;  ///< width 15 each
        float font, scaleX;
        int lineY;       ///< -1: unchanged
    } cases[] = {
        {"not wider than the column", 180, 12, 22, 1, -1},
        {"22 wider: font 22 - 22 / 11", 173, 13, 20, 1, 0},
        {"28 wider is still a font change", 182, 14, 20, 1, 0},
        {"40 wider: squeezed to (colW + 28) / w", 170, 14, 22, 198.f / 210, -1},
        {"1200 wide: half at most", 173, 80, 22, 0.5f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRLabel* header = HVRLabel::create(std::string(static_cast<size_t>(c.characters), 'x'),
                                            HVRBuildingInfoMoreDlg::kHeaderFontSize);
        ASSERT_NE(header, nullptr);
        // The widths in the cases rest on 15 points per character, so a different measure ends the
        // test here instead of showing up as a wrong font or scale.
        ASSERT_EQ(static_cast<int>(header->getContentSize().width), 15 * c.characters);
        const float heightBefore = header->getContentSize().height * header->getOriginScaleY();
        // The value -1 marks the line position as untouched. Only a font change writes to it; the
        // 0 in the cases just says that a new value is expected.
        int lineY = -1;
        HVRBuildingInfoMoreDlg::fitHeaderLabel(header, c.colW, lineY);
        EXPECT_FLOAT_EQ(header->getFontSize(), c.font);
        EXPECT_FLOAT_EQ(header->getScaleX(), c.scaleX);
        if (c.lineY < 0)
            EXPECT_EQ(lineY, -1);
        else
            EXPECT_EQ(lineY, static_cast<int>(heightBefore * c.font / 22 + 5)) << "measured again at the new font";
    }
}

TEST_F(LevelTableTest, ItemsShowTheirKeyWithThousandsAndTheDrillShowsTheNameOfTheForce) {
    struct Case {
        const char* name;
        int type;
        int force;
        const char* information;
        // The first cell of a data row is its level, and "1" is no text key, so its label is
        // empty. A key takes one or two arguments, written with thousands commas, and a cell with
        // three arguments is empty as well even though its key exists.
        std::vector<std::string> texts;
    } cases[] = {
        {"one, two and three parts", 404000, 1, "h1;h2,1234567|1;h3,1000,2;v,1,2,3",
         {"Level", "Output 1,234,567", "", "Bonus 1,000 and 2", ""}},
        {"items of a cell", 404000, 1, "h1;v*w", {"Level", "value", "wide"}},
        {"doubled separators count once", 404000, 1, "h1||v;;w", {"Level", "value", "wide"}},
        {"the drill at force 1", 427000, 1, "h1;102263,lead_soldier", {"Level", "Leader"}},
        {"the drill at force 2", 427000, 2, "h1;102263,lead_soldier", {"Level", "Soldier"}},
        {"another building keeps the number", 404000, 2, "h1;102263,lead_soldier", {"Level", ""}},
        {"a key missing from the texts", 404000, 1, "none;h1", {"", "Level"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The table picks its texts while it is being drawn, so the force has to be set before
        // opening. For the drill the argument holds two keys joined by an underscore, and force 1
        // takes the first, force 2 the second.
        HVRRecordHelpers::ownPlayer().shili = c.force;
        HVRBuildingInfoMoreDlg* table = openTable(c.type, c.information);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(texts(table), c.texts);
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(LevelTableTest, RowsComeFromTheBarsAndBadTextsDrawNothing) {
    struct Case {
        const char* name;
        const char* information;
        // Empty pieces between bars are dropped, so outer and doubled bars add no rows. A lone
        // semicolon is not empty: it makes a row with a background even though splitting it leaves
        // no columns.
        size_t rows;
    } cases[] = {
        {"a||b gives two rows", "h1||v", 2},
        {"outer bars", "|h1|v|", 2},
        {"empty", "", 0},
        {"only bars", "||", 0},
        {"a row of no columns", "|;|", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBuildingInfoMoreDlg* table = openTable(404000, c.information);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(rowBackgrounds(table).size(), c.rows);
        if (c.rows == 0) {
            EXPECT_FLOAT_EQ(table->getBackgroundNode()->getPositionY(), 0) << "table height 0";
            // The farm has a description: only its box is left.
            EXPECT_FLOAT_EQ(table->getScrollView()->getContainerSize().height, 100);
        }
        dialogs()->removeAllDialog();
        step();
    }
}

TEST_F(LevelTableTest, TheDescriptionBoxFollowsTheTableAndAKeyWithoutARecordShowsNothing) {
    HVRBuildingInfoMoreDlg* farm = openTable(404000, "h1;h2,5|1;v");
    ASSERT_NE(farm, nullptr);
    ASSERT_NE(farm->getDescriptionBox(), nullptr);
    // The background node is raised by the height of the table so that its rows, which run
    // downwards from 0, end at the bottom of the container. Its y position therefore serves as the
    // table's height.
    const int height = static_cast<int>(farm->getBackgroundNode()->getPositionY());
    EXPECT_FLOAT_EQ(farm->getDescriptionBox()->getPositionY(), height + 20);
    EXPECT_FLOAT_EQ(farm->getScrollView()->getContainerSize().height, height + 100);
    const float listHeight = farm->getInfoList()->getContentSize().height;
    // The offset is the visible height minus the content height, which brings the upper edge of
    // the content to the upper edge of the list. With a list of 500 and a content of 700 it would
    // be -200.
    EXPECT_FLOAT_EQ(farm->getScrollView()->getContentOffset().y, listHeight - (height + 100)) << "the top shows first";
    dialogs()->removeAllDialog();
    step();

    HVRBuildingInfoMoreDlg* quarry = openTable(412000, "h1;h2,5|1;v");
    ASSERT_NE(quarry, nullptr);
    EXPECT_EQ(quarry->getDescriptionBox(), nullptr) << "no description key, no box";
    // Without a box the container is just as high as the table; the extra 100 of the farm belongs
    // to the box.
    EXPECT_FLOAT_EQ(quarry->getScrollView()->getContainerSize().height, quarry->getBackgroundNode()->getPositionY());
    dialogs()->removeAllDialog();
    step();

    // No building was put at position 77, yet the dialog is still created and can be entered. It
    // stays empty with level 0 and has no description box, although the type itself has a
    // description in the database.
    HVRBuildingInfoMoreDlg* absent = HVRBuildingInfoMoreDlg::create(404000077, false, -1);
    ASSERT_NE(absent, nullptr);
    dialogs()->addDialog(absent, false, true);
    EXPECT_EQ(absent->getTextNode()->getChildrenCount(), 0u);
    EXPECT_EQ(absent->getDescriptionBox(), nullptr);
    EXPECT_EQ(absent->getCurrentLevel(), 0);
}

TEST_F(LevelTableTest, EnteringAgainDrawsTheTableOnce) {
    HVRBuildingInfoMoreDlg* table = openTable(404000, "h1;h2,5|1;v|2;v");
    ASSERT_NE(table, nullptr);
    const size_t labels = table->getTextNode()->getChildrenCount();
    // The dialog is left and entered directly, as happens when it is covered and shown again.
    // Drawing on every entry would double the labels and add further children to the container.
    table->onExit();
    table->onEnter();
    EXPECT_EQ(table->getTextNode()->getChildrenCount(), labels);
    EXPECT_EQ(table->getScrollView()->getContainer()->getChildrenCount(), 3u) << "backgrounds, labels, box";
}

TEST_F(LevelTableTest, TheWatchTowerPlacesItsThirdColumnAndItsSecondLine) {
    HVRBuildingInfoMoreDlg* table = openTable(417000, "h1;v;w|1;v;w");
    ASSERT_NE(table, nullptr);
    std::vector<Vec2> thirdColumn;
    for (Node* child : table->getTextNode()->getChildren())
        if (label(child) == "wide") thirdColumn.push_back(child->getPosition());
    ASSERT_EQ(thirdColumn.size(), 2u);
    for (const Vec2& at : thirdColumn) EXPECT_FLOAT_EQ(at.x, 225);
    std::vector<Vec2> lines;
    for (Node* child : table->getBackgroundNode()->getChildren())
        if (child->getRotation() == 90) lines.push_back(child->getPosition());
    ASSERT_EQ(lines.size(), 2u);
    // An even split would give both later columns 520 / 2 = 260. This building type uses fixed
    // places instead: the first line is 15 left of the first column's edge and 10 higher, and the
    // second stands at 200, before the third column's labels at 225.
    EXPECT_EQ(lines[0], Vec2(100 - 15, 10));
    EXPECT_EQ(lines[1], Vec2(200, 0));
}

}  // namespace
