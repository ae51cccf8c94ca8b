/*
 * Checks the resource tile dialog: gathering speed and bonus, the collected amount, and the troop
 * list that is requested for the player's own tile. Tests build a tile with field(), open it
 * through open(), which also waits for the server traffic to finish, and compare the label texts.
 * Whether the tile is the player's own depends on the owner name, "Tester" being the name the
 * fixture gives the player. Marches and scripted replies have to be in place before open(),
 * because the dialog sends its troop request while opening.
 */
#include <gtest/gtest.h>

#include "Ext/GUI/HVRLabel.h"
#include "view/world/HVRResourceTileInfoDlg.h"
#include "worlddialogs/WorldDialogsFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

constexpr int kField = 722405;

class ResourceTileInfoTest : public WorldDialogsFixture {
protected:
    void SetUp() override {
        WorldDialogsFixture::SetUp();
        // Starts every test without a gathering bonus; the speed test sets its own value per case.
        data()->effects.erase(HVRResourceTileInfoDlg::kGatherEffect);
    }
    static HVRWorldCityInfo field(int type, const std::string& owner) {
        HVRWorldCityInfo tile;
        tile.setInfo(kField);
        tile.cityType = WORLD_CITY_RESOURCE;
        tile.resource.type = type;
        tile.resource.level = 3;
        tile.resourceTypeText = std::to_string(type);
        tile.ownerName = owner;
        return tile;
    }
    static std::string text(HVRResourceTileInfoDlg* dialog, const char* member) {
        HVRLabel* label = dialog->label(member);
        return label ? label->getString() : "<none>";
    }
    // Returns null when the dialog could not be created, so callers check the result before using
    // it. The failure is recorded with EXPECT because a fatal ASSERT can't be used in a function
    // that returns a value. The 8000 is what m_capText shows.
    HVRResourceTileInfoDlg* open(int type, const std::string& owner, const HVRResourceTileInfoDlg::Gathering& gathering = {}) {
        HVRResourceTileInfoDlg* dialog = HVRResourceTileInfoDlg::create(field(type, owner), gathering, 8000);
        EXPECT_TRUE(show(dialog));
        settle();
        return dialog;
    }
    static json soldiers(int count) {
        json list = json::array();
        // Entry 3 becomes army "107003" with a count of "400". The id is built by appending i, so
        // it keeps its six digits for up to ten entries.
        for (int i = 0; i < count; ++i) list.push_back({{"armyId", "10700" + std::to_string(i)}, {"count", std::to_string(100 * (i + 1))}});
        return list;
    }
};

// A speed of 1.5 per second is 5400 per hour and already includes the bonus. With 20 % the dialog
// splits it: 5400 / 1.2 = 4500 as the base and 900 as the addition. Type 5 ignores the effect,
// shows the undivided 5400 and has no boost button.
TEST_F(ResourceTileInfoTest, SpeedsByResourceKindAndBonus) {
    struct Case {
        const char* name;
        int type;
        float effect;
        const char* speed;
        const char* bonus;  ///< m_speedAddText; "" as the layout has it
        const char* boost;
        bool toolButton;
    };
    const Case cases[] = {
        {"a farm with 20 %", 3, 20, "Speed 4,500", "+ 900/h", "Boost 00:00:00", true},
        {"a farm without bonus", 3, 0, "Speed 5,400", "", "Boost 00:00:00", true},
        {"gems keep the whole speed", 5, 20, "Speed 5,400", "", "No boost", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->effects[HVRResourceTileInfoDlg::kGatherEffect] = c.effect;
        HVRResourceTileInfoDlg::Gathering gathering;
        gathering.speed = 1.5;
        HVRResourceTileInfoDlg* dialog = open(c.type, "Rival", gathering);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(text(dialog, "m_speedText"), c.speed);
        EXPECT_EQ(text(dialog, "m_speedAddText"), c.bonus);
        EXPECT_EQ(text(dialog, "m_speedTimeText"), c.boost);
        EXPECT_EQ(dialog->getToolUseBtn()->isVisible(), c.toolButton);
        EXPECT_EQ(text(dialog, "m_capText"), "8,000");
        // Clears the dialog before the next case opens its own, and lets the removal run through.
        HVRDialogController::getInstance()->removeAllDialog();
        settle();
    }
}

// The amount is what was collected up to the last change of speed plus speed times the seconds
// since then, held between 0 and the load. Full: 1.5 * 10000 s = 15000, cut to 12000. After a
// change: 3000 + 1.5 * 2000 s = 6000. A start still ahead would give a negative amount and counts
// as 0.
TEST_F(ResourceTileInfoTest, TheCollectedAmountStaysWithinTheLoad) {
    using Gathering = HVRResourceTileInfoDlg::Gathering;
    struct Case {
        const char* name;
        Gathering gathering;
        double now;
        int collected;
    };
    const Case cases[] = {
        {"full", Gathering{12000, 1.5, 0, 0, 0}, 10000000, 12000},
        {"since a change of speed", Gathering{12000, 1.5, 0, 3000, 8000000}, 10000000, 6000},
        {"a start ahead of the clock", Gathering{12000, 1.5, 20000000, 0, 0}, 10000000, 0},
        {"no load", Gathering{0, 1.5, 0, 0, 0}, 10000000, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(HVRResourceTileInfoDlg::collectedAt(c.gathering, c.now), c.collected);
    }
    // The frame update shows it with thousands separators.
    HVRWorldMapData::shared()->resetTime(10000000);
    // The gathering's load of 12000 is the limit here, not the 8000 that open() passes: the label
    // reaches 12,000.
    HVRResourceTileInfoDlg* dialog = open(3, "Rival", Gathering{12000, 1.5, 0, 0, 0});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog, "m_alreadyGetText"), "Collected 12,000");
}

// Two marches end at the tile, so the target alone does not decide; the owner type has to pick
// "g-1". "z-9" sorts after it, so a search that kept the last match would ask for the wrong march.
TEST_F(ResourceTileInfoTest, OnTheOwnTileOnlyTheOwnMarchsTroopsAreAsked) {
    addMarch("g-1", kField, 0);   // the player's gathering march
    addMarch("z-9", kField, 2);   // another player's march at the tile, later in key order
    server.setReply("world.get.march", {{"$echo", {"uuid"}}, {"soldiers", soldiers(7)}});
    HVRResourceTileInfoDlg* dialog = open(3, "Tester");
    ASSERT_NE(dialog, nullptr);
    ASSERT_EQ(paramsOf("world.get.march").size(), 1u);
    EXPECT_EQ(paramsOf("world.get.march")[0]["uuid"], "g-1");
    ASSERT_EQ(dialog->getTroopRows()->count(), 7u);
    // Seven troops in four cells: two to a cell, with the last one half filled.
    EXPECT_EQ(dialog->numberOfCellsInTableView(dialog->getTroopTable()), 4);
    EXPECT_EQ(dialog->getBuildBG()->getContentSize().height, HVRResourceTileInfoDlg::kOwnHeight);
    // Index 3 is the fourth entry of soldiers(), with army "107003" and count 400.
    auto* row = dynamic_cast<Dictionary*>(dialog->getTroopRows()->objectAtIndex(3));
    ASSERT_NE(row, nullptr);
    HVRSafeObject<ResourceTroopInfo> cell(ResourceTroopInfo::create(row));
    EXPECT_EQ(cell->getNumTxt()->getString(), "400");
    EXPECT_EQ(ResourceTroopInfo::levelOf("107003"), 4);
    EXPECT_EQ(cell->getLevelNode()->getChildrenCount(), 1u) << "its numeral";
}

// The player's march is at the tile here as well, so it is the foreign owner name that holds back
// the request. Without troops the dialog builds no table, hides the title and is lower than
// kOwnHeight.
TEST_F(ResourceTileInfoTest, AForeignTileAsksNothingAndShrinks) {
    addMarch("g-1", kField, 0);
    HVRResourceTileInfoDlg* dialog = open(3, "Rival");
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(framesOf("world.get.march").empty());
    EXPECT_FALSE(dialog->label("m_troopTitleText")->isVisible());
    EXPECT_LT(dialog->getBuildBG()->getContentSize().height, HVRResourceTileInfoDlg::kOwnHeight);
    EXPECT_EQ(dialog->getTroopTable(), nullptr);
}

// Each case first loads two rows from a good reply and then asks again with the bad one, so a list
// that was emptied can be told from one that was kept.
TEST_F(ResourceTileInfoTest, BadTroopRepliesGiveTheirDefaults) {
    addMarch("g-1", kField, 0);
    struct Case {
        const char* name;
        json reply;
        int rows;  ///< -1: the rows before stay
    };
    const Case cases[] = {
        {"elements that are not dictionaries are skipped", {{"$echo", {"uuid"}}, {"soldiers", json::array({"x", 5, {{"armyId", "107001"}, {"count", "9"}}})}}, 1},
        {"no soldiers empties the list", {{"$echo", {"uuid"}}}, 0},
        {"soldiers that are no list empty it", {{"$echo", {"uuid"}}, {"soldiers", "many"}}, 0},
        {"an error keeps the list", {{"$echo", {"uuid"}}, {"errorCode", "E100001"}, {"soldiers", soldiers(3)}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server.setReply("world.get.march", {{"$echo", {"uuid"}}, {"soldiers", soldiers(2)}});
        HVRResourceTileInfoDlg* dialog = open(3, "Tester");
        ASSERT_NE(dialog, nullptr);
        ASSERT_EQ(dialog->getTroopRows()->count(), 2u);
        server.setReply("world.get.march", c.reply);
        // Repeats the request on the open dialog; the reply set just above answers it.
        dialog->getTroopData();
        settle();
        // The error reply carries three soldiers of its own, so a count of 2 shows that its list
        // was ignored and the earlier rows stayed.
        EXPECT_EQ(static_cast<int>(dialog->getTroopRows()->count()), c.rows < 0 ? 2 : c.rows);
        HVRDialogController::getInstance()->removeAllDialog();
        settle();
    }
}

// The level is the number in the last two characters plus one: "107011" ends in 11 and gives 12.
// Ids shorter than two characters, or with a non-digit among the last two as in "10700x", give 0.
TEST_F(ResourceTileInfoTest, ALevelNumeralNeedsTwoDigits) {
    const std::pair<const char*, int> cases[] = {{"107003", 4}, {"107011", 12}, {"7", 0}, {"", 0}, {"10700x", 0}};
    for (const auto& c : cases) EXPECT_EQ(ResourceTroopInfo::levelOf(c.first), c.second) << c.first;
}

}  // namespace
