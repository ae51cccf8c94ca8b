// The scout report's sections: which the reader stacks for what the server sent, their titles,
// rows and places, on contents parsed by the mail box as "mail.read" parses them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/GUI/HVRLabel.h"
#include "reports/ScoutFixture.h"
#include "view/dialog/mail/DetectArmyCell.h"
#include "view/dialog/mail/DetectBgCell.h"
#include "view/dialog/mail/DetectPlayerInfoCell.h"
#include "view/dialog/mail/DetectRewardPreviewCell.h"
#include "view/dialog/mail/DetectSiceneInfoCell.h"
#include "view/dialog/mail/MailItemCell.h"
#include "view/dialog/mail/OccupyLossPreviewCell.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// Each test writes a report's content as JSON, has the fixture's `scout` and `open` turn it into a
// reader, and then checks the list of sections that the reader built. A section is looked up by
// its kind and gives its title, its row texts and the node drawn for it. The two helpers below
// collect the cells of a wanted type, either from inside a section's frame or straight from the
// content node, so that places and sizes can be measured. Tests that loop over a table give each
// case its own name and close the reader before the next one opens.
class ScoutSectionsTest : public ScoutFixture {
protected:
    // The children of a section's frame background of a kind, in child order.
    template <typename Cell>
    static std::vector<Cell*> rowsOf(const HVRDetectMailDlg::Section* section) {
        // A null section, a node that is no DetectBgCell, or a frame without a background all give
        // an empty list, so a caller's size assertion fails cleanly instead of a null pointer
        // being followed. The cast in the loop skips the background's other children, such as
        // plain labels.
        std::vector<Cell*> found;
        auto* frame = section ? dynamic_cast<DetectBgCell*>(section->node) : nullptr;
        if (!frame || !frame->getBg()) return found;
        for (Node* child : frame->getBg()->getChildren())
            if (auto* cell = dynamic_cast<Cell*>(child)) found.push_back(cell);
        return found;
    }
    template <typename Cell>
    static std::vector<Cell*> contentCells(HVRDetectMailDlg* reader) {
        // Looks only at the content node's direct children, so a cell that lies inside a section's
        // frame is not found here; rowsOf is for those.
        std::vector<Cell*> found;
        for (Node* child : reader->getContentNode()->getChildren())
            if (auto* cell = dynamic_cast<Cell*>(child)) found.push_back(cell);
        return found;
    }
};

TEST_F(ScoutSectionsTest, TheReaderStacksExactlyTheSectionsTheServerSent) {
    // The point type matters only where defence is missing: 14 still gets a troop section, 10 gets
    // none. The wrong-form case gives each key a shape its section can't use, for example a string
    // for resource or a dictionary for talent, and expects no section at all. A tower may be a
    // single dictionary, as the last case shows. Empty lists are written json::array() because
    // empty braces would not make a list.
    const struct {
        const char* name;
        json content;
        int pointType;
        std::vector<std::string> kinds;
    } cases[] = {
            {"every section", fullContent(), 1,
             {"target", "resources", "cityDefence", "troops", "reinforcements", "traps", "towers", "research", "talents",
              "abilities"}},
            {"nothing sent", json::object(), 1, {}},
            {"no target: the rest from the top", {{"fort", {{"forts", json::array()}, {"total", "0"}}}}, 1, {"traps"}},
            {"point type 14 without defence: an empty troop section", {{"user", target()}}, 14, {"target", "troops"}},
            {"point type 10 without defence: none", {{"user", target()}}, 10, {"target"}},
            {"wrong forms give no section",
             {{"resource", "12"}, {"tower", "3"}, {"science", json::array()}, {"talent", {{"id", "610001"}}},
              {"ability", "50010"}, {"defence", json::array()}, {"cityDefValue", {{"cityDefMax", "9"}}},
              {"fort", "7"}, {"user", "Eve"}},
             1, {}},
            {"a tower dictionary beside other data", {{"tower", {{"level", "2"}}}, {"science", {{{"id", "220001"}}}}}, 1,
             {"towers", "research"}},
    };
    // Gives each case a name of its own, k1, k2 and so on, so that no case works on the report of
    // an earlier one.
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDetectMailDlg* reader = open(scout("k" + std::to_string(++n), c.content, c.pointType));
        // An ASSERT, since the lines below follow the pointer; an EXPECT would go on and crash on
        // null.
        ASSERT_NE(reader, nullptr);
        // Comparing whole vectors checks the stacking order as well as the membership: the right
        // sections in the wrong order fail too.
        EXPECT_EQ(kinds(reader), c.kinds);
        EXPECT_EQ(reader->getMailTitle()->getString(), "105527");
        // The scroll holds the whole stack, its top shown.
        EXPECT_FLOAT_EQ(reader->getContentHeight(), static_cast<float>(-reader->getOffset() + 3));
        // The offset runs below zero as sections are stacked, so its negation is the height used.
        // An offset of -80, for instance, must give a content height of 83.
        EXPECT_FLOAT_EQ(reader->getScrollView()->getContainerSize().height, reader->getContentHeight());
        // The offset places the container's lower edge, so view height minus content height brings
        // the two top edges together. With a view of 800 and a content of 1000 it would be -200.
        EXPECT_FLOAT_EQ(reader->getScrollView()->getContentOffset().y,
                        reader->getScrollView()->getViewSize().height - reader->getContentHeight());
        closeAll();
    }
}

TEST_F(ScoutSectionsTest, ThePictureFollowsThePointType) {
    // Point type 11 lies between 10 and 12 yet takes the other picture, so the choice can't be
    // turned into a range test from 10 to 14.
    const struct {
        int pointType;
        const char* picture;
    } cases[] = {{10, "Mail_darksoil.png"}, {12, "Mail_darksoil.png"}, {14, "Mail_darksoil.png"},
                 {1, "Mail_zhencha_succeed.png"}, {11, "Mail_zhencha_succeed.png"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pointType);
        HVRDetectMailDlg* reader = open(scout("p" + std::to_string(c.pointType), {{"user", target()}}, c.pointType));
        ASSERT_NE(reader, nullptr);
        EXPECT_EQ(reader->getReportPicture(), c.picture);
        closeAll();
    }
}

TEST_F(ScoutSectionsTest, TitlesCarryTheTotalsWithTheirEstimates) {
    // The detail of reinforcements is a list of lists: 3 + 4 from the first and 5 from the second
    // give 12, and only the last entry's "about" of 1 brings the "~". An "about" of 0 leaves the
    // number plain. A target with noDef shows its name if it has one; without a name it shows
    // 115312 and its count, or 1 when no count was sent. The abbreviation goes in front in
    // brackets, and no brackets appear when it is missing.
    const struct {
        const char* name;
        json content;
        int pointType;
        const char* kind;
        const char* title;
    } cases[] = {
            {"reinforcements summed over the detail, the last entry's estimate",
             {{"rein_about_detail", {{{{"count", "3"}}, {{"count", "4"}}}, {{{"count", "5"}, {"about", "1"}}}}}}, 1,
             "reinforcements", "105531 ~12"},
            {"reinforcements as sent", {{"rein_about", {{"total", "12345"}, {"about", "0"}}}}, 1, "reinforcements",
             "105531 12,345"},
            {"point type 14 without defence", json::object(), 14, "troops", "105530 ~0"},
            {"troops as estimates", {{"defence", {{"arms", json::array()}, {"total", "2500"}, {"about", "1"}}}}, 1, "troops",
             "105530 ~2,500"},
            {"traps as estimates", {{"fort", {{"forts", json::array()}, {"total", "1200"}, {"about", "1"}}}}, 1, "traps",
             "105529 ~1,200"},
            {"city defence", {{"cityDefValue", {{"cityDefValue", "1500"}, {"cityDefMax", "20000"}}}}, 1, "cityDefence",
             "102206 1,500/20,000"},
            {"a target without defender and without name", {{"user", {{"noDef", "1"}, {"level", "3"}}}}, 1, "target",
             "115312 1"},
            {"a target without defender with its count", {{"user", {{"noDef", "1"}, {"count", "4"}, {"abbr", "AB"}}}}, 1,
             "target", "(AB)115312 4"},
            {"a target without defender with a name", {{"user", {{"noDef", "1"}, {"name", "Camp"}}}}, 1, "target", "Camp"},
            {"a player's city", {{"user", target()}}, 1, "target", "(IRN)Eve"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDetectMailDlg* reader = open(scout("t" + std::to_string(++n), c.content, c.pointType));
        ASSERT_NE(reader, nullptr);
        // Searching by kind keeps the case independent of where the section stands in the stack or
        // what else was built.
        const HVRDetectMailDlg::Section* section = reader->findSection(c.kind);
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->title, c.title);
        closeAll();
    }
}

TEST_F(ScoutSectionsTest, ASectionWithoutRowsKeepsOnlyItsTitleBar) {
    // Troops 10 + 200 placed, then shrunk to the title bar (40 + 10).
    HVRDetectMailDlg* reader = open(scout("e1", json::object(), 14));
    const HVRDetectMailDlg::Section* troops = reader->findSection("troops");
    ASSERT_NE(troops, nullptr);
    auto* frame = dynamic_cast<DetectBgCell*>(troops->node);
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->getBg()->isVisible());
    EXPECT_FLOAT_EQ(frame->getBgCellHeight(), 50);
    // The background moves up by the height that was taken away: 200 - 50 = 150. Left at 0, the
    // title bar would drop to the bottom of the old frame.
    EXPECT_FLOAT_EQ(frame->getBg()->getPositionY(), 150) << "the frame's top stays";
    // The stack must go on from the shrunken height: the gap of 10, the bar of 50 and a further 20
    // make -80. Counting the old 200 would leave a hole under the title bar.
    EXPECT_EQ(reader->getOffset(), -(10 + 50) - 20);
}

TEST_F(ScoutSectionsTest, ResourceRowsReadTheAmountAndWhatIsNotCollected) {
    // Only wood has a part that is not collected, so its row can show that the value comes from
    // wood_not_collected (600) and not from the amount (12345). That key must not produce a row of
    // its own either: four keys give three rows.
    HVRDetectMailDlg* reader = open(scout(
            "r1", {{"resource", {{"wood", "12345"}, {"wood_not_collected", "600"}, {"food", "7"}, {"exp", "30"}}}}));
    const HVRDetectMailDlg::Section* section = reader->findSection("resources");
    ASSERT_NE(section, nullptr);
    const std::vector<DetectRewardPreviewCell*> rows = rowsOf<DetectRewardPreviewCell>(section);
    ASSERT_EQ(rows.size(), 3u);
    // exp, wood, food in the reward controller's order; the frame holds 75 per row + 55.
    EXPECT_EQ(rows[0]->getType(), 6);
    EXPECT_EQ(rows[1]->getType(), 0);
    EXPECT_EQ(rows[1]->getValue(), 600) << "the row counts what is not collected";
    EXPECT_FLOAT_EQ(rows[1]->getPositionY(), 115);
    // The divider is missing on the first row and present on the second, so it separates rows
    // instead of closing the list.
    EXPECT_FALSE(rows[0]->hasDivider());
    EXPECT_TRUE(rows[1]->hasDivider());
    EXPECT_FLOAT_EQ(dynamic_cast<DetectBgCell*>(section->node)->getBgCellHeight(), 75 * 3 + 55);
    // Takes the plain labels that are direct children of the frame's background. The comparison is
    // exact, so one more label placed there, or a change in the order of adding them, breaks it.
    std::vector<std::string> amounts;
    for (Node* child : dynamic_cast<DetectBgCell*>(section->node)->getBg()->getChildren())
        if (auto* label = dynamic_cast<Label*>(child)) amounts.push_back(label->getString());
    EXPECT_EQ(amounts, (std::vector<std::string>{"30 +", "12,345 +", "7 +"}));
}

TEST_F(ScoutSectionsTest, TrapsMarkEveryEstimateAndASingleTrapSitsAt60) {
    // Two traps stand 45 apart at 40 and 85, while a lone one goes to 60, a place that neither of
    // the two has. Both entries of the second case share the id 107101, so equal ids must stay
    // separate rows and not be merged.
    const struct {
        const char* name;
        json forts;
        std::vector<Vec2> places;
    } cases[] = {
            {"one trap", {{{"id", "107101"}, {"num", "12"}}}, {Vec2(60, 60)}},
            {"two traps", {{{"id", "107101"}, {"num", "12"}}, {{"id", "107101"}, {"num", "3000"}}}, {Vec2(60, 40), Vec2(60, 85)}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The target is sent along because the trap's name depends on its force.
        HVRDetectMailDlg* reader = open(scout(
                "f" + std::to_string(++n),
                {{"user", target()}, {"fort", {{"forts", c.forts}, {"total", "3012"}, {"about", "1"}}}}));
        const HVRDetectMailDlg::Section* section = reader->findSection("traps");
        ASSERT_NE(section, nullptr);
        // The title shows the total as sent, not the sum of the rows: the first case holds just 12
        // traps and still reads 3,012.
        EXPECT_EQ(section->title, "105529 ~3,012");
        const std::vector<OccupyLossPreviewCell*> rows = rowsOf<OccupyLossPreviewCell>(section);
        // Must hold before the loop, which uses the row index on c.places as well.
        ASSERT_EQ(rows.size(), c.places.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(rows[i]->getPosition(), c.places[i]);
            // On an empty label substr(0, 1) gives an empty string and does not throw, so a
            // missing count fails the comparison.
            EXPECT_EQ(rows[i]->getCountLabel()->getString().substr(0, 1), "~");
            EXPECT_EQ(rows[i]->getNameLabel()->getString(), "Dark spikes") << "by the target's force";
        }
        closeAll();
    }
}

TEST_F(ScoutSectionsTest, TowersShowOneCentredTileOrTheFirstTwo) {
    // A single dictionary counts as a list of one. Of three towers the third is dropped, both from
    // the row texts and from the tiles. An empty list still makes a section, and its frame has the
    // same height of 260 as the others; it does not shrink to its title bar as an empty troop
    // section does.
    const struct {
        const char* name;
        json tower;
        std::vector<std::string> tiles;
        bool centred;
    } cases[] = {
            {"a single dictionary", {{"level", "3"}, {"about", "1"}}, {"108634 ~3"}, true},
            {"a list of one", {{{"level", "1200"}}}, {"108634 1,200"}, true},
            {"three towers", {{{"level", "1"}}, {{"level", "2"}}, {{"level", "3"}}}, {"108634 1", "108634 2"}, false},
            {"an empty list", json::array(), {}, false},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HVRDetectMailDlg* reader = open(scout("w" + std::to_string(++n), {{"user", target()}, {"tower", c.tower}}));
        const HVRDetectMailDlg::Section* section = reader->findSection("towers");
        ASSERT_NE(section, nullptr);
        EXPECT_EQ(section->rows, c.tiles);
        const std::vector<MailItemCell*> tiles = rowsOf<MailItemCell>(section);
        ASSERT_EQ(tiles.size(), c.tiles.size());
        // The width of the frame's background, not of the whole reader, is what a lone tile is
        // centred in.
        const float width = dynamic_cast<DetectBgCell*>(section->node)->getBg()->getPreferredSize().width;
        // Reading tiles[0] is allowed here because the sizes were asserted equal and each centred
        // case expects one tile.
        if (c.centred) {
            EXPECT_FLOAT_EQ(tiles[0]->getPositionX() + tiles[0]->getContentSize().width / 2, width / 2);
        }
        for (MailItemCell* tile : tiles) {
            EXPECT_EQ(tile->getPicture(), "battle_tower_2.png");
            EXPECT_FALSE(tile->getButton()->isEnabled()) << "a tower tile ignores taps";
        }
        // The frame grew by 60 under its tiles.
        EXPECT_FLOAT_EQ(dynamic_cast<DetectBgCell*>(section->node)->getBgCellHeight(), 260);
        closeAll();
    }
}

TEST_F(ScoutSectionsTest, TalentsGoTwoPerRowAndAnOddLastOneSitsLeft) {
    json talents = json::array();
    // Five is odd on purpose: it fills two rows and leaves one tile for the third. Ids run from
    // 610001 to 610005 and each level equals its index, so the first tile must read level 1.
    for (int i = 1; i <= 5; ++i) talents.push_back({{"id", "61000" + std::to_string(i)}, {"level", std::to_string(i)}});
    HVRDetectMailDlg* reader = open(scout("g1", {{"talent", talents}}));
    std::vector<DetectSiceneInfoCell*> tiles = contentCells<DetectSiceneInfoCell>(reader);
    ASSERT_EQ(tiles.size(), 5u);
    const float width = reader->getListContainer()->getContentSize().width;
    // Collects the distinct heights by comparing each tile with the last one stored, so it relies
    // on tiles of a row being neighbours in child order. Heights a, a, b, b, c give three rows.
    std::vector<float> rows;
    for (DetectSiceneInfoCell* tile : tiles)
        if (rows.empty() || rows.back() != tile->getPositionY()) rows.push_back(tile->getPositionY());
    EXPECT_EQ(rows.size(), 3u);
    EXPECT_FLOAT_EQ(rows[0] - rows[1], 115);
    // For a width of 600 the left place would be 100 and the right one 400. The fifth tile keeps
    // the left place and is not centred, unlike a lone tower tile.
    EXPECT_FLOAT_EQ(tiles[4]->getPositionX(), std::floor(width / 4 - 50)) << "the third row's one tile on the left";
    EXPECT_FLOAT_EQ(tiles[1]->getPositionX(), std::floor(3 * width / 4 - 50));
    EXPECT_EQ(tiles[0]->getNameText()->getString(), "Speed LV 1");
    // The frame beside the content: 3 rows of 115 and 5.
    const HVRDetectMailDlg::Section* section = reader->findSection("talents");
    ASSERT_NE(section, nullptr);
    ASSERT_NE(section->node, nullptr);
    // The frame hangs in the scroll's container while the tiles hang in the content node, which is
    // why this test gathers them with contentCells and not with rowsOf.
    EXPECT_EQ(section->node->getParent(), reader->getScrollView()->getContainer());
    EXPECT_FLOAT_EQ(section->node->getContentSize().height, 3 * 115 + 5);
    // Three rows make 345, then 30 and the closing 20, so the offset ends at -395.
    EXPECT_EQ(reader->getOffset(), -(3 * 115 + 30) - 20);
}

TEST_F(ScoutSectionsTest, TroopRowsTakeIdOrIDAndAnEntryWithNeitherHasNoPicture) {
    // The second entry has an empty "id" beside a filled "ID", so an empty value must count as
    // missing for the second key to be tried. The third entry has neither key but still keeps its
    // row and its count.
    HVRDetectMailDlg* reader = open(scout(
            "a1", {{"defence",
                    {{"arms", {{{"id", "107001"}, {"num", "40"}}, {{"id", ""}, {"ID", "107003"}, {"num", "5"}}, {{"num", "9"}}}},
                     {"total", "54"},
                     {"about", "1"}}}}));
    const HVRDetectMailDlg::Section* section = reader->findSection("troops");
    ASSERT_NE(section, nullptr);
    const std::vector<DetectArmyCell*> rows = rowsOf<DetectArmyCell>(section);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->getId(), "107001");
    EXPECT_EQ(rows[1]->getId(), "107003");
    EXPECT_EQ(rows[2]->getId(), "");
    EXPECT_TRUE(rows[2]->getHeadPicNode()->getChildren().empty());
    EXPECT_FALSE(rows[1]->getHeadPicNode()->getChildren().empty());
    EXPECT_EQ(rows[1]->getCountText()->getString(), "~5");
    // Rows are 110 apart and the third lies at 2 x 110, so later entries lie higher up. The frame
    // then needs 3 x 110 + 38 = 368.
    EXPECT_FLOAT_EQ(rows[2]->getPositionY(), 220);
    EXPECT_FLOAT_EQ(dynamic_cast<DetectBgCell*>(section->node)->getBgCellHeight(), 110 * 3 + 38);
}

TEST_F(ScoutSectionsTest, ResearchAndAbilityFramesHoldTheirRows) {
    // The entries repeat one id, and each must still become a tile of its own: five for research
    // and three for abilities.
    json research = json::array();
    json abilities = json::array();
    for (int i = 0; i < 5; ++i) research.push_back({{"id", "220001"}});
    for (int i = 0; i < 3; ++i) abilities.push_back({{"id", "50010"}});
    HVRDetectMailDlg* reader = open(scout("s1", {{"user", target()}, {"science", research}, {"ability", abilities}}));
    const HVRDetectMailDlg::Section* science = reader->findSection("research");
    const HVRDetectMailDlg::Section* ability = reader->findSection("abilities");
    ASSERT_NE(science, nullptr);
    ASSERT_NE(ability, nullptr);
    // Both sections carry the same title, so only the kind tells them apart.
    EXPECT_EQ(science->title, "105533");
    EXPECT_EQ(ability->title, "105533");
    // Research: three rows from the bottom up, 145 apart; the frame 145 x 3 - 75 taller.
    const std::vector<MailItemCell*> tiles = rowsOf<MailItemCell>(science);
    ASSERT_EQ(tiles.size(), 5u);
    // Two tiles share a row, so the fifth is in the third row, two steps of 145 above the first.
    // The frame below comes to 200 + 435 - 75 = 560.
    EXPECT_FLOAT_EQ(tiles[4]->getPositionY() - tiles[0]->getPositionY(), 2 * 145);
    EXPECT_EQ(tiles[0]->getPicture(), "science_2.png") << "the target's force";
    EXPECT_FLOAT_EQ(dynamic_cast<DetectBgCell*>(science->node)->getBgCellHeight(), 200 + 145 * 3 - 75);
    // Abilities: two rows from the top down, tappable, with the report's content; every tile
    // inside the frame and the frame inside the scroll.
    auto* frame = dynamic_cast<DetectBgCell*>(ability->node);
    const std::vector<MailItemCell*> abilityTiles = rowsOf<MailItemCell>(ability);
    ASSERT_EQ(abilityTiles.size(), 3u);
    // The sign is the reverse of the research check: here the first tile lies above the third,
    // because these rows run downwards.
    EXPECT_FLOAT_EQ(abilityTiles[0]->getPositionY() - abilityTiles[2]->getPositionY(), 145);
    for (MailItemCell* tile : abilityTiles) {
        EXPECT_TRUE(tile->getButton()->isEnabled());
        EXPECT_NE(tile->getContent(), nullptr);
        EXPECT_GE(tile->getPositionY(), 0);
        // Together with the check before it, this keeps the whole height of each tile between the
        // frame's lower edge and its top.
        EXPECT_LE(tile->getPositionY() + tile->getContentSize().height, frame->getBgCellHeight());
    }
    // Adds the positions of the nested nodes, content node, frame and background, to get the
    // background's lower edge in the scroll's own coordinates, where 0 is the bottom of what can
    // be scrolled to.
    const float frameBottom =
            reader->getContentNode()->getPositionY() + frame->getPositionY() + frame->getBg()->getPositionY();
    EXPECT_GE(frameBottom, 0) << "the frame's lower edge inside the scroll content";
}

}  // namespace
