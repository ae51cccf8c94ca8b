// The shared report cells: the troop row, the reward row and the section frame.
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "controller/HVRToolController.h"
#include "model/HVRToolInfo.h"
#include "reports/ReportViewsFixture.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"

using namespace engine;

namespace {

using ReportCellsTest = ReportViewsTest;

// A count of -1 leaves the text empty, and an estimate gets a "~" in front of the grouped number,
// so 12345 reads "~12,345". Head and badge are looked up separately, which is why one may be there
// without the other.
TEST_F(ReportCellsTest, TroopRowsShowCountHeadAndBadgeByTheirKind) {
    addFrames({"ico107012_1_small.png", "Roman_13.png", "Roman_2.png", "107001.png"});
    const struct {
        const char* id;
        int count;
        bool estimate;
        const char* nameKey;
        const char* countText;
        std::vector<std::string> head;
        std::vector<std::string> badge;
        const char* name;
    } cases[] = {
            {"107012", 10, false, "", "10", {"ico107012_1_small.png"}, {"Roman_13.png"}, ""},
            {"107012", -1, false, "", "", {"ico107012_1_small.png"}, {"Roman_13.png"}, ""},
            {"107012", 12345, true, "", "~12,345", {"ico107012_1_small.png"}, {"Roman_13.png"}, ""},
            // A name key: the picture of the id and the key's text, no badge.
            {"107001", -1, false, "n107001", "", {"107001.png"}, {}, "Pikes"},
            // A type the soldier table lacks: no head, the badge still.
            {"107901", 3, false, "", "3", {}, {"Roman_2.png"}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.count));
        // Taken before the row is built. A lookup that inserts an absent id would make the table
        // grow, and 107901 is the id that would reveal it.
        const size_t soldiers = HVRGlobalData::shared()->soldiers.size();
        DetectArmyCell* row = DetectArmyCell::create(c.id, 1, c.count, c.estimate, c.nameKey);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->getCountText()->getString(), c.countText);
        EXPECT_EQ(pictures(row->getHeadPicNode()), c.head);
        EXPECT_EQ(pictures(row->getLevelNode()), c.badge);
        EXPECT_EQ(row->getNameText()->getString(), c.name);
        EXPECT_EQ(HVRGlobalData::shared()->soldiers.size(), soldiers) << "no record added";
    }
}

// The kind decides what the numbers mean. For type 7 the value is the item's id and the count is
// the amount; for type 0 the value is itself the amount, so the count of 1 is not shown.
TEST_F(ReportCellsTest, RewardRowsTakeTheirFrameByKindAndShowTheAmount) {
    addFrames({"tool_2.png", "tool_3.png", "item_cell_border.png", "decorate_xian_1.png"});
    // The colours are set before the rows are created, as the frame follows from them: -1 gives
    // none and 2 gives tool_3.png.
    HVRToolController::getInstance()->getToolInfoById(200010)->color = -1;
    HVRToolController::getInstance()->getToolInfoById(200011)->color = 2;
    const struct {
        int type, value, count;
        bool divider;
        const char* frame;
        const char* amount;
    } cases[] = {
            {7, 200010, 5, false, nullptr, "5"},       // an item of no colour: no frame
            {7, 200011, 1200, true, "tool_3.png", "1,200"},
            {0, 10000, 1, false, "tool_2.png", "10,000"},  // wood: its amount is the value
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        DetectRewardPreviewCell* row = DetectRewardPreviewCell::create(c.type, c.value, c.count, c.divider);
        ASSERT_NE(row, nullptr);
        if (c.frame) {
            ASSERT_NE(row->getBackground(), nullptr);
            EXPECT_EQ(row->getBackground()->getDisplayName(), c.frame);
            // The longer side is measured after scaling, so a frame of any shape has to fit into
            // 60 by 60.
            EXPECT_LE(std::max(row->getBackground()->getBoundingBox().size.width,
                               row->getBackground()->getBoundingBox().size.height), 60.0f);
        } else {
            EXPECT_EQ(row->getBackground(), nullptr);
        }
        ASSERT_NE(row->getAmountLabel(), nullptr);
        EXPECT_EQ(row->getAmountLabel()->getString(), c.amount);
        EXPECT_EQ(row->getAmountLabel()->getPositionX(), 535);
        // The divider exists only when asked for; otherwise the row returns null for it.
        EXPECT_EQ(row->getDivider() != nullptr, c.divider);
        if (c.divider) {
            EXPECT_EQ(row->getDivider()->getPosition(), Vec2(320, -37));
        }
    }
}

// The height given is absolute, and the title bar has to move by the difference from the height
// before, or it would come away from the upper edge.
TEST_F(ReportCellsTest, ASectionFrameCarriesItsTitleBarWithItsTop) {
    DetectBgCell* cell = DetectBgCell::create("Troops");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getTitle()->getString(), "Troops");
    ASSERT_NE(cell->getBg()->getChildByTag(DetectBgCell::kPaperTag), nullptr);
    const float height = cell->getBgCellHeight();
    const float bar = cell->getTitleBG()->getPositionY();
    const float title = cell->getTitle2()->getPositionY();
    // Both heights are counted from the starting height. The first step adds 120 and the second
    // takes away 170, which leaves the bar 50 below its first place, as the checks after the loop
    // expect.
    for (float h : {height + 120, height - 50}) {
        SCOPED_TRACE(h);
        // Read again in each round, since the shift is measured from the last height and not from
        // the first.
        const float before = cell->getBgCellHeight();
        const float barBefore = cell->getTitleBG()->getPositionY();
        cell->setBgHeight(h);
        EXPECT_EQ(cell->getBgCellHeight(), h);
        EXPECT_EQ(cell->getTitleBG()->getPositionY(), barBefore + (h - before));
    }
    EXPECT_EQ(cell->getTitleBG()->getPositionY(), bar - 50);
    EXPECT_EQ(cell->getTitle2()->getPositionY(), title - 50);
    // A title with a number uses two labels of its own and must empty the plain title, or the two
    // would be drawn together.
    cell->setNumTitle("Lost", "12");
    EXPECT_EQ(cell->getTitle()->getString(), "");
    EXPECT_EQ(cell->getTitle1()->getString(), "Lost");
    EXPECT_EQ(cell->getTitle2()->getString(), "12");
}

}  // namespace
