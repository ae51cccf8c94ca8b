// The profile's statistics row: its place in the sheet, its name without the title's colon and
// its line.

#include <gtest/gtest.h>

#include <string>

#include "support/EngineTest.h"
#include "view/dialog/HVRRoleInfoDlg.h"

using namespace engine;

namespace {

class RoleCellTest : public EngineTest {};

TEST_F(RoleCellTest, TheNameLosesOneTitleColonAndNothingElse) {
    struct Case {
        const char* name;
        const char* shown;
    } cases[] = {
        {"Battles won:", "Battles won"},
        {"胜利次数：", "胜利次数"},       // the ideographic colon is three bytes
        {"Kills::", "Kills:"},            // only one
        {"胜利", "胜利"},                 // a multi-byte last letter stays whole
        {"Power", "Power"},
        {":", ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RoleCell* cell = RoleCell::createRole(c.name, "1,234", false, 3, 21, true);
        ASSERT_NE(cell, nullptr);
        ASSERT_NE(cell->getNameLabel(), nullptr);
        EXPECT_EQ(cell->getNameLabel()->getString(), c.shown);
        EXPECT_EQ(cell->getValueLabel()->getString(), "1,234");
    }
}

TEST_F(RoleCellTest, RowsStandFromTheTopOfTheSheetWithTheirLineWhereAsked) {
    RoleCell* first = RoleCell::createRole("Won:", "1", true, 1, 21, true);
    RoleCell* last = RoleCell::createRole("Healed:", "0", false, 10, 21, false);
    EXPECT_EQ(first->getPosition(), Vec2(0, 20 * 45));
    EXPECT_EQ(last->getPosition(), Vec2(0, 11 * 45));
    EXPECT_EQ(first->getAnchorPoint(), Vec2(0, 0.5f));
    ASSERT_NE(first->getLine(), nullptr);
    EXPECT_TRUE(first->getLine()->isVisible());
    EXPECT_FALSE(last->getLine()->isVisible());
}

}  // namespace
