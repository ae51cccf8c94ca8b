// The battle detail: its rows from the record, their heights, and the lines of a player block.
#include <gtest/gtest.h>

#include <algorithm>

#include "Ext/GUI/HVRLabel.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"
#include "reports/ReportViewsFixture.h"
#include "view/dialog/mail/HVRBattleDetailCellCCB.h"
#include "view/dialog/mail/HVRMailBattleDetailDlg.h"
#include "view/dialog/mail/HVRMailPlayerCell.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// The fixture builds one rich battle record and reads the outcome back in two ways: typesOf()
// gives the dialog's row plan, linesTopDown() gives what a player block really drew. The two are
// held against each other, because a row's height is worked out from its dictionary without the
// cell.
class BattleDetailTest : public ReportViewsTest {
protected:
    // The lines of a row from top to bottom.
    static std::vector<HVRBattleDetailCellCCB*> linesTopDown(HVRMailPlayerCell* cell) {
        // The list node may hold other nodes too, and its children need not stand in visual order,
        // so the lines are picked by type and then sorted by position.
        std::vector<HVRBattleDetailCellCCB*> lines;
        for (Node* child : cell->getListNode()->getChildren())
            if (auto* line = dynamic_cast<HVRBattleDetailCellCCB*>(child)) lines.push_back(line);
        // The y axis points up, so the larger y is the upper line. std::sort does not keep the
        // order of equal elements, which does not matter while the lines stand 136 apart.
        std::sort(lines.begin(), lines.end(),
                  [](Node* a, Node* b) { return a->getPositionY() > b->getPositionY(); });
        return lines;
    }
    static std::vector<std::string> typesOf(Array* rows) {
        std::vector<std::string> types;
        // The cast is unchecked, so the array must hold dictionaries and nothing else.
        for (Ref* row : *rows) types.push_back(R::getString(static_cast<Dictionary*>(row), "type"));
        return types;
    }
    // A battle of two players, two allies attacking (an entry that is no dictionary between them)
    // and one reinforcing, with towers, traps and generals.
    static HVRMailInfo* battle() {
        HVRMailInfo* mail = HVRMailInfo::create();
        mail->uid = "b-1";
        mail->type = 4;
        mail->atkUser = dict({{"name", "Ava"}, {"shili", "2"}});
        mail->defUser = dict({{"name", "Bo"}, {"shili", "0"}});
        mail->atkReport = list({troop("107001", "10")});
        // The lower id is listed first, so the order in which the defender's block draws them
        // cannot simply be the list order.
        mail->defReport = list({troop("107003", "20"), troop("107010", "5")});
        Dictionary* ally = dict({{"name", "Cy"}, {"shili", "1"}});
        ally->setObject(list({troop("107001", "7")}), "armyInfo");
        ally->setObject(list({String::create("2")}), "genKill");
        // "Late", behind the entry that is no dictionary, still gets its row: that entry is
        // skipped and does not end the list. Having no armyInfo, "Late" gets the height of an
        // empty block, just as "Di" does with an empty list.
        mail->atkHelpReport = list({ally, String::create("x"), dict({{"name", "Late"}})});
        Dictionary* helper = dict({{"name", "Di"}});
        helper->setObject(Array::create(), "armyInfo");
        mail->defHelpReport = list({helper});
        mail->defTowerKill = list({dict({{"level", "5"}, {"kill", "1234"}})});
        mail->defFortLost = list({dict({{"armId", "107101"}, {"num", "20"}, {"dead", "4"}, {"kill", "2"}})});
        // Two kill entries still make one general line: the attacker's row grows by 136, not 272,
        // when generals are shown.
        mail->atkGenKill = list({String::create("4"), String::create("5")});
        mail->defGenKill = list({String::create("1")});
        mail->defProtectActivate = true;
        return mail;
    }
};

TEST_F(BattleDetailTest, RowsListBothSidesInOrderWithTheirHeights) {
    for (int gmFlag : {0, 1}) {
        SCOPED_TRACE(gmFlag);
        // The flag decides whether general lines appear. It has to be set before create(), which
        // builds the rows and their mainGenKill key.
        HVRGlobalData::shared()->playerInfo.gmFlag = gmFlag;
        HVRMailBattleDetailDlg* dialog = HVRMailBattleDetailDlg::create(battle());
        ASSERT_NE(dialog, nullptr);
        Array* rows = dialog->getData();
        EXPECT_EQ(typesOf(rows), (std::vector<std::string>{"-1", "0", "1", "1", "1", "2", "3", "3", "4"}));
        const int general = gmFlag == 1 ? 1 : 0;
        // A block takes 136 per line plus 120, or a flat 200 with no line at all. For the defender
        // at index 6, two troops, one trap and one tower give 136 * 4 + 120 = 664, and the general
        // line makes it 800.
        const std::vector<float> heights = {155, 20, 136.0f * (1 + general) + 120, 136.0f * (1 + general) + 120, 200, 20,
                                            136.0f * (2 + 1 + 1 + general) + 120, 200, 130};
        for (size_t i = 0; i < heights.size(); ++i)
            EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), static_cast<ssize_t>(i)),
                      Size(580, heights[i])) << i;
        // Index 9 is one past the last of the nine rows: the table answers with height 0 and no
        // cell instead of reading beyond the array.
        EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 9).height, 0);
        EXPECT_EQ(dialog->tableCellAtIndex(dialog->getTable(), 9), nullptr);
        EXPECT_EQ(R::has(static_cast<Dictionary*>(rows->objectAtIndex(2)), "mainGenKill"), gmFlag == 1);
        EXPECT_EQ(dialog->getUpTitle()->getString(), "114114");
        EXPECT_FALSE(dialog->getCloseBtn()->isVisible());
    }
}

TEST_F(BattleDetailTest, AReportWithoutTroopListsShowsTheHeaderAndTheAllies) {
    HVRMailInfo* mail = battle();
    // Without troop lists the title rows "0" and "2" go, and so do the rows of the two main
    // players. The helpers keep theirs: "Cy" and "Late" as "1", "Di" as "3".
    mail->atkReport = nullptr;
    mail->defReport = nullptr;
    mail->defProtectActivate = false;
    HVRMailBattleDetailDlg* dialog = HVRMailBattleDetailDlg::create(mail);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(typesOf(dialog->getData()), (std::vector<std::string>{"-1", "1", "1", "3"}));
}

TEST_F(BattleDetailTest, TroopsReadFromTheHighestTierDownEqualTiersInListOrder) {
    addFrames({"Roman_11.png", "Roman_4.png", "Roman_2.png"});
    Dictionary* row = dict({{"type", "1"}, {"palyerName", "Ava"}, {"shili", "2"}});
    // The two entries of 107003 differ in count, 1 and 3, which shows that equal tiers keep their
    // list order. The count 4444 brings out the thousands separator.
    row->setObject(list({troop("107003", "1"), troop("107001", "2"), String::create("bad"), troop("107003", "3"),
                         troop("107010", "4444")}),
                   "armList");
    HVRMailPlayerCell* cell = HVRMailPlayerCell::create(row, true, false);
    ASSERT_NE(cell, nullptr);
    const auto lines = linesTopDown(cell);
    ASSERT_EQ(lines.size(), 4u);
    const struct {
        const char* count;
        const char* badge;
        const char* name;
    } expected[] = {{"4,444", "Roman_11.png", "Dark knights"}, {"1", "Roman_4.png", "Dark archers"},
                    {"3", "Roman_4.png", "Dark archers"}, {"2", "Roman_2.png", "Dark pikes"}};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(lines[i]->getCount(), expected[i].count);
        EXPECT_EQ(lines[i]->getLevelPicture(), expected[i].badge);
        EXPECT_EQ(pictures(lines[i]->getLevelSprNode()), std::vector<std::string>{expected[i].badge});
        EXPECT_EQ(lines[i]->getNameTxt()->getString(), "") << "the name stays in the detail label only";
        EXPECT_EQ(lines[i]->getDetailLabel()->getString(), expected[i].name);
        // With four lines the first stands at 136 * 3 = 408 and the last at 0.
        EXPECT_EQ(lines[i]->getPositionY(), 136.0f * static_cast<float>(3 - i));
    }
    EXPECT_EQ(HVRMailBattleDetailDlg::rowHeight(row), 136 * 4 + 120) << "the entry that is no troop counts nothing";
    // dh is 136 * (lines - 1), the y of the top line. Background and title hang on it: 408 + 145 =
    // 553 and 408 + 40 = 448.
    EXPECT_EQ(cell->getdh(), 136 * 3);
    EXPECT_EQ(cell->getBg()->getPreferredSize().height, 136 * 3 + 145);
    EXPECT_EQ(cell->getTitleNode()->getPositionY(), 136 * 3 + 40);
    EXPECT_EQ(cell->getText("m_playerNameTxt")->getString(), "Ava");

    // Redrawn for an empty block, it keeps nothing of the last one.
    Dictionary* empty = dict({{"type", "3"}, {"palyerName", "Bo"}});
    cell->setData(empty, true, false);
    EXPECT_TRUE(linesTopDown(cell).empty());
    // With no lines the same formula gives 136 * (0 - 1) = -136, which puts the title at -96. The
    // row height does not follow it and is the fixed 200.
    EXPECT_EQ(cell->getdh(), -136);
    EXPECT_EQ(HVRMailBattleDetailDlg::rowHeight(empty), 200);
    EXPECT_EQ(cell->getTitleNode()->getPositionY(), -136 + 40);
}

TEST_F(BattleDetailTest, TheDefenderReadsGeneralsTroopsTrapsAndTowersTopDown) {
    // The defender's "shili" is 0, so this 2 is taken in its place and ends up in the picture
    // names registered next.
    HVRGlobalData::shared()->playerInfo.shili = 2;
    addFrames({"battle_tower_2.png", "ico107101_2_small.png"});
    for (int gmFlag : {1, 0}) {
        SCOPED_TRACE(gmFlag);
        HVRGlobalData::shared()->playerInfo.gmFlag = gmFlag;
        HVRMailBattleDetailDlg* dialog = HVRMailBattleDetailDlg::create(battle());
        ASSERT_NE(dialog, nullptr);
        // Index 6 is the defender's own row: the header, a title, three attacking blocks and the
        // second title come before it.
        auto* row = static_cast<Dictionary*>(dialog->getData()->objectAtIndex(6));
        HVRMailPlayerCell* cell = HVRMailPlayerCell::create(row, true, false);
        ASSERT_NE(cell, nullptr);
        const auto lines = linesTopDown(cell);
        std::vector<std::string> names;
        for (auto* line : lines) names.push_back(line->getName());
        // Within the troops the tiers run downwards, so 107010 stands above 107003; the trap and
        // then the tower follow below.
        std::vector<std::string> expected = {"Dark knights", "Dark archers", "Dark spikes", "Dark towerLv.5"};
        if (gmFlag == 1) expected.insert(expected.begin(), "3000004");
        EXPECT_EQ(names, expected) << "\"shili\" 0 takes the own force";
        // Tower and trap are counted from the end, since the general line shifts the indexes at
        // the front.
        const HVRBattleDetailCellCCB* tower = lines.back();
        EXPECT_EQ(tower->getKills(), "1,234");
        // A tower has kills but no other figures, and those columns show a tilde instead of a
        // zero. A trap does have a dead count and lacks the wounded.
        for (const std::string& column : {tower->getCount(), tower->getDead(), tower->getWounded()})
            EXPECT_EQ(column, "~");
        EXPECT_EQ(tower->getHeadPicture(), "battle_tower_2.png");
        EXPECT_EQ(tower->getLevelPicture(), "");
        EXPECT_FALSE(tower->getLevelSprNode()->isVisible());
        EXPECT_EQ(pictures(tower->getPicHead()), std::vector<std::string>{"battle_tower_2.png"});
        const HVRBattleDetailCellCCB* trap = lines[lines.size() - 2];
        EXPECT_EQ(trap->getDead(), "4");
        EXPECT_EQ(trap->getWounded(), "~");
        EXPECT_EQ(trap->getHeadPicture(), "ico107101_2_small.png");
        if (gmFlag == 1) {
            EXPECT_EQ(lines.front()->getKills(), "1");
            EXPECT_EQ(lines.front()->getHeadPicture(), "");
        }
        // The table's height and the cell's lines are compared here, so a kind of line added to
        // one but not to the other is caught.
        EXPECT_EQ(dialog->tableCellSizeForIndex(dialog->getTable(), 6).height, 136.0f * lines.size() + 120);
    }
}

TEST_F(BattleDetailTest, TheFixedRowsShowTheirOwnBlocks) {
    const struct {
        const char* type;
        const char* member;
        const char* text;
    } cases[] = {{"-1", "m_tipTitleText", "114123"}, {"0", "m_titleText", "105559"},
                 {"2", "m_titleText", "105560"}, {"4", "m_endTxt", "105151"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        HVRMailPlayerCell* cell = HVRMailPlayerCell::create(dict({{"type", c.type}}), true, false);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(cell->getText(c.member)->getString(), c.text);
        EXPECT_EQ(cell->getTipNode()->isVisible(), std::string(c.type) == "-1");
        EXPECT_EQ(cell->getCellTitleNode()->isVisible(), std::string(c.type) == "0" || std::string(c.type) == "2");
        EXPECT_EQ(cell->getEndNode()->isVisible(), std::string(c.type) == "4");
        EXPECT_FALSE(cell->getCellNode()->isVisible());
        // Types "0" and "2" share one title node and are told apart by its background, so the
        // backgrounds are compared for these two alone.
        if (std::string(c.type) == "0" || std::string(c.type) == "2") {
            EXPECT_EQ(cell->getNodeAttackBg()->isVisible(), std::string(c.type) == "0");
            EXPECT_EQ(cell->getNodeDefenceBg()->isVisible(), std::string(c.type) == "2");
        }
    }
}

TEST_F(BattleDetailTest, TheViewHoldsItsMailAndClosesOnATouchOutsideItsTable) {
    HVRMailInfo* mail = battle();
    // The test's own reference, given up by release() below. From then on the record has to live
    // by the reference the dialog holds, and the read of uid relies on that.
    mail->retain();
    HVRMailBattleDetailDlg* dialog = HVRMailBattleDetailDlg::create(mail);
    ASSERT_NE(dialog, nullptr);
    ASSERT_GE(dialogs()->addDialog(dialog, false, true), 0);
    step();
    mail->release();  // the map's record replaced by a push
    EXPECT_EQ(dialog->getMail()->uid, "b-1");
    EXPECT_GT(dialog->getTable()->getContainer()->getChildrenCount(), 0u);

    Touch inside;
    const Vec2 middle = dialog->getInfoContainer()->convertToWorldSpace(Vec2(100, 100));
    inside.setTouchInfo(0, middle, true);
    // False means the touch is not claimed, so the table can take it. onTouchEnded() is then
    // called by hand to show that even so the dialog stays open.
    EXPECT_FALSE(dialog->onTouchBegan(&inside, nullptr));
    dialog->onTouchEnded(&inside, nullptr);
    step();
    EXPECT_NE(dialog->getParent(), nullptr) << "a touch on the table scrolls it";
    Touch outside;
    outside.setTouchInfo(1, Vec2(-50, -50), true);
    EXPECT_TRUE(dialog->onTouchBegan(&outside, nullptr));
    // Closing may drop the last other reference to the dialog; this one keeps it alive so that its
    // parent can be read afterwards.
    HVRSafeObject<HVRMailBattleDetailDlg> held(dialog);
    dialog->onTouchEnded(&outside, nullptr);
    run(1);
    EXPECT_EQ(held->getParent(), nullptr);
}

}  // namespace
