/*
 * Builds battle report mails from JSON, opens them in the reader dialog and checks the sections it
 * draws, from war effects, player, boss and monster cells to the plunder box, and the dialogs and
 * jumps that taps lead to. A test overrides parts of a common report, shows the reader, finds the
 * section cells among the children of its content node and compares their labels and sizes with
 * expected values. The mail box, the dialog controller and the world controller are shared, so
 * looped cases use a fresh uid and close all dialogs before the next one starts.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controller/HVRGeneralManager.h"
#include "reports/ReportsFixture.h"
#include "support/Pump.h"
#include "view/dialog/HVRRoleInfoDlg.h"
#include "view/dialog/mail/BattleReportResNode.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/HVRBattleReportMailDlg.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/mail/HVRMonsterInfoCell.h"
#include "view/dialog/mail/HVRPlayerEffectCell.h"
#include "view/dialog/mail/HVRPlayerInfoCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// The sections on the shipped database's attribute definitions: 900101 (effects 601 and 602,
// attack and defence, a percentage, order 5), 900102 (effect 603, defence, a number, order 9) and
// 900103 (effect 604, not shown in mails).
class BattleSectionsTest : public ReportsFixture {
protected:
    void SetUp() override {
        ReportsFixture::SetUp();
        HVRGeneralManager::purgeData();
    }
    // Returns a type 4 record held by the mail box, with its content already filled in. The record
    // has to be held first, because the refresh names it only by its uid.
    static HVRMailInfo* report(const std::string& uid, const json& extra) {
        json detail = {{"atkUser", {{"uid", "u77"}, {"name", "Tester"}, {"pointId", "1205"}}},
                       {"defUser", {{"uid", "u2"}, {"name", "Bo"}, {"pointId", "1206"}}},
                       {"winner", "u77"},
                       {"battleType", "1"},
                       {"atkGen", json::array()},
                       {"defGen", json::array()}};
        // An extra key replaces the whole top-level value and is not merged into it. A test that
        // passes its own "defUser" therefore loses the default name "Bo" and must give the uid and
        // pointId again.
        for (const auto& [key, value] : extra.items()) detail[key] = value;
        HVRMailInfo* record = held(reportFields(uid, 4));
        mails()->refreshMailContent(uid, message(detail));
        record->isDetailLoaded = true;
        return record;
    }
    // Pairs the effects' names with the text the effect cell would print, in the reader's order,
    // so one comparison covers the sums, the order and the formatting.
    static std::vector<std::pair<std::string, std::string>> rows(const std::vector<BattleReportWarEffect>& effects) {
        std::vector<std::pair<std::string, std::string>> found;
        for (const BattleReportWarEffect& effect : effects)
            found.emplace_back(effect.name, HVRPlayerEffectCell::valueText(effect));
        return found;
    }
    // Finds the first direct child of the content node that is a Cell of the wanted side, or null
    // when that side drew none. It serves the player cells and the monster cells alike, as both
    // answer isAttacker().
    template <typename Cell>
    static Cell* side(const HVRBattleReportMailDlg* reader, bool attacker) {
        for (Node* child : reader->getContentNode()->getChildren())
            if (auto* cell = dynamic_cast<Cell*>(child))
                if (cell->isAttacker() == attacker) return cell;
        return nullptr;
    }
    static std::string label(HVRPlayerInfoCell* cell, const char* member) {
        HVRLabel* found = cell ? cell->getLabel(member) : nullptr;
        return found ? found->getString() : "<none>";
    }
};

using Rows = std::vector<std::pair<std::string, std::string>>;

// Effects are summed per definition, not per effect: 12 for 601 and 8 for 602 in separate objects
// both belong to 900101 and give one row of +20%. With 603 at 300 and 601 at 3, the health row
// comes first because its order 9 is larger than 5. Entries that are not objects, such as "bad"
// and 7, are skipped without losing the rest of the list.
TEST_F(BattleSectionsTest, WarEffectsSumTheDefinitionsShownInMails) {
    const struct {
        const char* name;
        json atk;
        json def;
        Rows atkRows;
        Rows defRows;
    } cases[] = {
            {"a percentage", {{{"601", "12"}, {"602", "0"}}}, json::array(), {{"Attack up", "+12%"}}, {}},
            {"both effects of a definition add up", {{{"601", "12"}}, {{"602", "8"}}}, json::array(),
             {{"Attack up", "+20%"}}, {}},
            {"a number, larger mail order first", json::array(), {{{"601", "3"}, {"603", "300"}}},
             {}, {{"Health up", "+300"}, {"Attack up", "+3%"}}},
            {"not in mails, zero, negative or no number", {{{"604", "50"}, {"601", "-4"}, {"602", "x"}}, "bad", 7},
             json::array(), {}, {}},
            {"the value is truncated", {{{"601", "12.9"}}}, json::array(), {{"Attack up", "+12%"}}, {}},
    };
    // Numbers the uids e1, e2 and so on, so a case does not pick up the record of the one before.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRBattleReportMailDlg* reader =
                show(HVRBattleReportMailDlg::create(report("e" + std::to_string(++n), {{"atkWarEffect", c.atk},
                                                                                       {"dfWarEffect", c.def}})));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(rows(reader->getAttackerEffects()), c.atkRows);
        EXPECT_EQ(rows(reader->getDefenderEffects()), c.defRows);
        size_t effectCells = 0;
        // Counts the effect cells of both sides together. A side with rows adds one cell however
        // many rows it has, and a side without rows adds none.
        for (Node* child : reader->getContentNode()->getChildren()) effectCells += dynamic_cast<HVRPlayerEffectCell*>(child) != nullptr;
        EXPECT_EQ(effectCells, (c.atkRows.empty() ? 0u : 1u) + (c.defRows.empty() ? 0u : 1u)) << "no cell for no row";
        // The reader must be gone before the next case, and the step lets the removal take effect.
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(BattleSectionsTest, TheEffectCellGrowsWithItsRows) {
    // The third value selects the format: 0 prints a percentage and 1 a plain number, as the "+3%"
    // and "+300" below show.
    HVRPlayerEffectCell* one = HVRPlayerEffectCell::create({{"Attack", 12, 0, 1}});
    HVRPlayerEffectCell* three = HVRPlayerEffectCell::create({{"Attack", 12, 0, 1}, {"Health", 300, 1, 1}, {"Speed", 2.5f, 0, 1}});
    ASSERT_NE(one, nullptr);
    ASSERT_NE(three, nullptr);
    ASSERT_EQ(three->getValueLabels().size(), 3u);
    EXPECT_EQ(three->getValueLabels()[1]->getString(), "+300");
    // The cell rounds 2.5 to 3, while the reader has already cut 12.9 down to 12 before its value
    // gets here. Moving the truncation into the cell would change this result.
    EXPECT_EQ(three->getValueLabels()[2]->getString(), "+3%");
    // A cell is 60 high plus its rows, with 5 between neighbouring rows. One row has no gap, so
    // taking 60 off its height leaves the row height, and three rows need 3 * row + 2 * 5 + 60.
    const float row = one->getContentSize().height - 60;
    EXPECT_GT(row, 0);
    EXPECT_FLOAT_EQ(three->getContentSize().height, 3 * row + 2 * 5 + 60);
    EXPECT_GT(three->getValueLabels()[1]->getPositionY(), three->getValueLabels()[0]->getPositionY()) << "rows go up";
}

// The attacker's kills are 1000 from the army plus 5 and 6 from the generals, which makes 1,011;
// the "x" between them counts as nothing. The defender's army total has no "hurt" or "num", and
// these show as 0.
TEST_F(BattleSectionsTest, ThePlayerCellsCountTroopsKillsTrapsAndPower) {
    HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(report(
            "c1", {{"atkArmyTotal", {{"kill", "1000"}, {"dead", "20"}, {"hurt", "30"}, {"num", "12345"}}},
                   {"defArmyTotal", {{"kill", "7"}, {"dead", "8"}}},
                   {"atkGenKill", {"5", "x", "6"}},
                   {"defGenKill", {"1"}},
                   {"defTowerKill", {{{"kill", "3"}}, "bad"}},
                   {"defFortLost", {{{"dead", "4"}, {"kill", "2"}}}},
                   {"atkPowerLost", "0"},
                   {"defPowerLost", "2500"}})));
    ASSERT_NE(reader, nullptr);
    HVRPlayerInfoCell* attacker = side<HVRPlayerInfoCell>(reader, true);
    HVRPlayerInfoCell* defender = side<HVRPlayerInfoCell>(reader, false);
    ASSERT_NE(attacker, nullptr);
    ASSERT_NE(defender, nullptr);
    // One line per label with the text expected on both sides. The numeric texts such as 105555
    // are text keys that show as themselves. A lost power of 0 prints the text 105508 in place of
    // a number, while 2500 prints as -2,500.
    const struct {
        const char* member;
        const char* atk;
        const char* def;
    } rows[] = {
            {"m_killNumText", "1,011", "13"},  // 7 + 1 + 3 (tower) + 2 (traps)
            {"m_loseNumText", "20", "8"},
            {"m_woundedNumText", "30", "0"},
            {"m_surplusNumText", "12,345", "0"},
            {"m_trapLossTxt", "105555", "105555"},
            {"m_trapLossNum", "0", "4"},
            {"m_powerText", "102163: 105508", "102163: -2,500"},
            {"m_nameText", "Tester", "Bo"},
            {"m_posText", "105521 3,1", "105521 4,1"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.member);
        EXPECT_EQ(label(attacker, row.member), row.atk);
        EXPECT_EQ(label(defender, row.member), row.def);
    }
    // The cell keeps the raw point index beside the coordinates it prints, and a tap on the tile
    // needs that index.
    EXPECT_EQ(attacker->getTileIndex(), 1205);
}

// An "npcId" in the defender's user data turns its cell into the boss layout, with the player part
// hidden. The bar is 266 wide at full health. In the first case 30 + 10 troops are left and 10 are
// dead, so it is 266 * 40 / 50 = 212.8 wide. An empty report has no troops to divide by and must
// give a width of 0.
TEST_F(BattleSectionsTest, ABossDefenderShowsItsHealthBar) {
    const struct {
        json defReport;
        float width;
    } cases[] = {
            {{{{"dead", "10"}, {"num", "30"}, {"hurt", "0"}}, {{"dead", "0"}, {"num", "10"}, {"hurt", "0"}}}, 266 * 40 / 50.f},
            {json::array(), 0},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(n);
        HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(
                report("boss" + std::to_string(++n),
                       {{"defUser", {{"uid", "b1"}, {"npcId", "700001"}, {"pointId", "1206"}}}, {"defReport", c.defReport}})));
        ASSERT_NE(reader, nullptr);
        HVRPlayerInfoCell* boss = side<HVRPlayerInfoCell>(reader, false);
        ASSERT_NE(boss, nullptr);
        EXPECT_TRUE(boss->getBossNode()->isVisible());
        EXPECT_FALSE(boss->getPlayerNode()->isVisible());
        EXPECT_FLOAT_EQ(boss->getExpBar()->getContentSize().width, c.width);
        EXPECT_EQ(label(boss, "m_bossDesc"), "105539");
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// Battle type 6 draws monster cells in place of the player cells, with the monsters as the
// attacker and the city as the defender. In the first case the share is 1 of 1 + 2 + 1 troops, or
// 25.0%; with no troops at all it is 0.0%.
TEST_F(BattleSectionsTest, TheMonsterAttackCellsShowOddsAndLosses) {
    const struct {
        json atkReport;
        int failTimes;
        const char* share;
        float bgHeight;
    } cases[] = {
            {{{{"dead", "1"}, {"num", "2"}, {"hurt", "1"}}}, 0, "25.0%", 240},
            {json::array(), 2, "0.0%", 230},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.share);
        HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(report(
                "m" + std::to_string(++n), {{"battleType", "6"}, {"atkReport", c.atkReport}, {"winPercent", "40"},
                                            {"failTimes", std::to_string(c.failTimes)}, {"defPowerLost", "1200"},
                                            {"defReport", {{{"dead", "3"}, {"hurt", "9"}}}}})));
        ASSERT_NE(reader, nullptr);
        HVRMonsterInfoCell* monsters = side<HVRMonsterInfoCell>(reader, true);
        HVRMonsterInfoCell* city = side<HVRMonsterInfoCell>(reader, false);
        ASSERT_NE(monsters, nullptr);
        ASSERT_NE(city, nullptr);
        EXPECT_EQ(monsters->getLabel("m_txtv3")->getString(), c.share);
        EXPECT_FLOAT_EQ(monsters->getBg()->getContentSize().height, c.bgHeight);
        const std::string tip = monsters->getLabel("m_txtTip")->getString();
        // With at least one failed attempt the text 133057 must stand directly after the line
        // break, at the start of the tip's second line. Without a failed attempt it must not
        // appear at all.
        EXPECT_EQ(tip.find("133057"), c.failTimes >= 1 ? tip.find('\n') + 1 : std::string::npos);
        // The city's three values are the defender's lost power, its wounded and its dead, in that
        // order.
        EXPECT_EQ(city->getLabel("m_txtv1")->getString(), "-1,200");
        EXPECT_EQ(city->getLabel("m_txtv2")->getString(), "9");
        EXPECT_EQ(city->getLabel("m_txtv3")->getString(), "3");
        EXPECT_EQ(city->getTitle()->getString(), "Bo");
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

// Rows are 75 apart, starting at 40. A single row sits halfway between the two usual places, at
// (40 + 115) / 2 = 77.5. The box has room for two rows and grows by 75 for each further one, so
// four rows add 150.
TEST_F(BattleSectionsTest, ThePlunderBoxHoldsOneRowPerRewardAndGrowsPastTwo) {
    const struct {
        int count;
        float growth;
        std::vector<float> rowYs;
    } cases[] = {{1, 0, {77.5f}}, {2, 0, {40, 115}}, {4, 150, {40, 115, 190, 265}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        json rewards = json::array();
        // The type equals the index, which lets the divider check below recognise the first row by
        // type 0. The values run 100, 200 and so on.
        for (int i = 0; i < c.count; ++i) rewards.push_back({{"t", std::to_string(i)}, {"v", std::to_string(100 * (i + 1))}});
        // An entry that is no object must not draw a row, or the list of positions would be one
        // too long.
        rewards.push_back("not a reward");
        HVRBattleReportMailDlg* reader =
                show(HVRBattleReportMailDlg::create(report("pl" + std::to_string(c.count), {{"reward", rewards}})));
        ASSERT_NE(reader, nullptr);
        std::vector<Node*> boxes = reader->sectionNodes("plunder");
        ASSERT_EQ(boxes.size(), 1u);
        auto* box = dynamic_cast<BattleReportResNode*>(boxes[0]);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->getTitle(), "104904");
        // The base height is read from a newly created box, so only the growth is fixed here and
        // the layout's own height may change.
        EXPECT_FLOAT_EQ(box->getBgCellHeight(), BattleReportResNode::create("")->getBgCellHeight() + c.growth);
        std::vector<float> ys;
        std::vector<int> values;
        for (Node* child : box->getBg()->getChildren())
            if (auto* row = dynamic_cast<DetectRewardPreviewCell*>(child)) {
                ys.push_back(row->getPositionY());
                values.push_back(row->getValue());
                EXPECT_EQ(row->hasDivider(), row->getType() != 0) << "every row but the first";
            }
        EXPECT_EQ(ys, c.rowYs);
        // The first reward is the first row added and so the lowest one, at the smallest y.
        EXPECT_EQ(values.front(), 100);
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

TEST_F(BattleSectionsTest, TheDetailButtonOpensTheBattleDetailOfTheRecord) {
    HVRMailInfo* record = report("d1", json::object());
    HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(record));
    ASSERT_NE(reader, nullptr);
    ASSERT_NE(reader->getDetailButton(), nullptr);
    reader->onBattleDetailClick();
    step();
    auto* detail = dynamic_cast<HVRMailBattleDetailDlg*>(current());
    ASSERT_NE(detail, nullptr);
    // The pointers are compared, so the detail dialog has to work on the very record the reader
    // shows.
    EXPECT_EQ(detail->getMail(), record);
}

TEST_F(BattleSectionsTest, ATapOnASidesTileJumpsThereAndAScrollIsNoTap) {
    HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(report("tap", json::object())));
    ASSERT_NE(reader, nullptr);
    HVRPlayerInfoCell* defender = side<HVRPlayerInfoCell>(reader, false);
    ASSERT_NE(defender, nullptr);
    // A node's position is given in its parent's space, so the parent has to convert it to world
    // space.
    const Vec2 onTile = defender->getPosBG()->getParent()->convertToWorldSpace(defender->getPosBG()->getPosition());
    Touch moved;
    moved.setTouchInfo(0, Vec2(onTile.x, onTile.y - 40), true);
    Touch start;
    start.setTouchInfo(0, onTile, true);
    // The touch that begins and the one that ends are different objects, 40 apart. The reader has
    // to remember where the touch began, since the ending touch alone shows no movement.
    ASSERT_TRUE(reader->onTouchBegan(&moved, nullptr));
    reader->onTouchEnded(&start, nullptr);
    EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, -1) << "moved 40: a scroll";
    EXPECT_EQ(current(), reader);

    ASSERT_TRUE(reader->onTouchBegan(&start, nullptr));
    reader->onTouchEnded(&start, nullptr);
    EXPECT_EQ(HVRWorldController::getInstance()->openTileOnEnter, 1206);
    EXPECT_EQ(current(), nullptr) << "every dialog closed";
    // The world controller outlives the test, and other tests expect -1, meaning no tile to open,
    // before they tap.
    HVRWorldController::getInstance()->openTileOnEnter = -1;
}

// The attacker is u77, the player's own uid, and the defender is u2. The two sides reach the
// profile by different paths, so both are tried.
TEST_F(BattleSectionsTest, ATapOnASidesHeadOpensThatPlayersProfile) {
    for (bool attacker : {true, false}) {
        SCOPED_TRACE(attacker);
        HVRBattleReportMailDlg* reader = show(HVRBattleReportMailDlg::create(report(attacker ? "hd1" : "hd2", json::object())));
        ASSERT_NE(reader, nullptr);
        HVRPlayerInfoCell* cell = side<HVRPlayerInfoCell>(reader, attacker);
        ASSERT_NE(cell, nullptr);
        Node* icon = cell->getIconButton();
        Touch touch;
        touch.setTouchInfo(0, icon->getParent()->convertToWorldSpace(icon->getPosition()), true);
        // The touch goes straight to the cell, which returns true when it has taken the tap.
        ASSERT_TRUE(cell->cellTouch(&touch));
        // The own side's profile at once, the other's on the "get.user.info" reply.
        ASSERT_TRUE(pumpUntil([] { return dynamic_cast<HVRRoleInfoDlg*>(current()) != nullptr; }));
        auto* profile = dynamic_cast<HVRRoleInfoDlg*>(current());
        EXPECT_EQ(profile->getPlayer()->uid, attacker ? "u77" : "u2") << "the player's own profile for the own side";
        HVRDialogController::getInstance()->removeAllDialog();
        step();
    }
}

}  // namespace
