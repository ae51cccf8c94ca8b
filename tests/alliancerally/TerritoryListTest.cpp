// The alliance territory list against the development server: "territory.check" with its forts
// and locked slots, the resource section's four kinds, the sections opened and closed, the rows'
// halves, bad "num" and types, errors, and what a tap on a row does.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "alliancerally/TerritoryListFixture.h"
#include "model/HVRWorldMapData.h"
#include "view/dialog/alliance/TerritoryUnlockTipsView.h"

using namespace engine;
using nlohmann::json;

namespace {

// The member pointer lets one helper read count, pointId, resType or parsed. Comparing whole
// vectors checks order and length together. The static_cast relies on the array holding nothing
// but territory infos.
std::vector<int> territoryField(Array* items, int HVRAllianceTerritoryInfo::*field) {
    std::vector<int> values;
    for (Ref* element : *items) values.push_back(static_cast<HVRAllianceTerritoryInfo*>(element)->*field);
    return values;
}

std::vector<bool> territoryLocks(Array* items) {
    std::vector<bool> locks;
    for (Ref* element : *items) locks.push_back(static_cast<HVRAllianceTerritoryInfo*>(element)->isLocked);
    return locks;
}

std::vector<std::string> territoryNames(Array* items) {
    std::vector<std::string> names;
    for (Ref* element : *items) names.push_back(static_cast<HVRAllianceTerritoryInfo*>(element)->name);
    return names;
}

}  // namespace

// Forts 1 and 2 are reported while "num" grants five slots, so 3, 4 and 5 have to be filled in as
// locked entries. Two entries share a row, which makes three rows with the last one half empty.
TEST_F(TerritoryListTest, FiveSlotsAndTwoFortsListThreeLockedSlotsInRowsOfTwo) {
    HVRAllianceTerritoryDlg* list =
            openList({{"num", 5}, {"territory", json::array({fort(1, 2, kFortTile), fort(2, 0, 0)})}});
    ASSERT_NE(list, nullptr);
    // The answer takes the loading sprite off the dialog, but the dialog still holds the sprite,
    // so its missing parent is what shows that loading ended.
    EXPECT_EQ(list->getLoadingSprite()->getParent(), nullptr);
    EXPECT_TRUE(list->isFortressReady());
    EXPECT_EQ(list->getSections(), (std::vector<int>{0, 1}));
    // The vector is static and has one entry per section, 1 for open. The forts start open and the
    // resource points closed.
    EXPECT_EQ(HVRAllianceTerritoryDlg::territoryOpenVec, (std::vector<int>{1, 0}));
    Array* forts = list->getFortresses();
    EXPECT_EQ(territoryField(forts, &HVRAllianceTerritoryInfo::count), (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(territoryLocks(forts), (std::vector<bool>{false, false, true, true, true}));
    // The tile tells three states apart: a real index for a placed fort, 0 for one not yet placed,
    // and -1 for a locked slot.
    EXPECT_EQ(territoryField(forts, &HVRAllianceTerritoryInfo::pointId), (std::vector<int>{kFortTile, 0, -1, -1, -1}));
    EXPECT_EQ(item(forts, 4)->name, "Fort no. 5");
    EXPECT_EQ(list->getShownItems()->count(), 5u);
    // The open section is sized for three rows.
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0).height, 2 * 420 + 580);
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), 1).height, 90);

    HVRAllianceTerritoryInfoCell* forts0 = section(list, 0);
    ASSERT_NE(forts0, nullptr);
    EXPECT_EQ(forts0->getTitleLabel()->getString(), "Forts");
    EXPECT_EQ(forts0->getTipLabel()->getString(), "Tip forts");
    EXPECT_TRUE(forts0->getTipNode()->isVisible());
    HVRAllianceTerritoryCell* first = forts0->getRow(0);
    HVRAllianceTerritoryCell* last = forts0->getRow(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(last, nullptr);
    // getRow answers null past the last row, which other tests use to count rows.
    EXPECT_EQ(forts0->getRow(3), nullptr);
    // The placed fort: state, defence and its tile; the unplaced one: its place button.
    const Vec2 tile = HVRWorldMapData::tileOfIndex(kFortTile);
    EXPECT_EQ(first->getStatPlaceLabel(1)->getString(), "Complete");
    EXPECT_EQ(first->getDefLabel(1)->getString(), "Defence 3000");
    EXPECT_EQ(first->getCoordLabel(1)->getString(),
              "X:" + std::to_string(static_cast<int>(tile.x)) + " Y:" + std::to_string(static_cast<int>(tile.y)));
    // The halves of a row are numbered 1 and 2, while the rows themselves start at 0. Half 1 of
    // row 0 is thus fort 1, and half 2 is fort 2.
    EXPECT_EQ(first->getTileOf(1), kFortTile);
    EXPECT_FALSE(first->getPlaceButton(1)->isVisible());
    EXPECT_TRUE(first->getPlaceButton(2)->isVisible());
    // Enabled because the player has rank 4; with rank 3 the same button is visible but disabled.
    EXPECT_TRUE(first->getPlaceButton(2)->isEnabled());
    EXPECT_EQ(first->getUidOf(2), "t-2");
    EXPECT_EQ(first->getStatUnplaceLabel(2)->getString(), "Place a fort");
    // The fifth slot is alone in its row, locked.
    EXPECT_TRUE(last->getHalf(1)->isVisible());
    EXPECT_TRUE(last->getLockNode(1)->isVisible());
    EXPECT_EQ(last->getLockTipLabel(1)->getString(), "Locked");
    EXPECT_EQ(last->getLockNumberOf(1), 5);
    EXPECT_FALSE(last->getHalf(2)->isVisible());
}

// With no point reported or just one, the section is filled up to four kinds in the order 3, 0, 2,
// 1, whichever kind came. With two reported, the entries stay as they arrived and nothing is
// added.
TEST_F(TerritoryListTest, TheResourceSectionAlwaysShowsFoodWoodIronStone) {
    struct Case {
        const char* name;
        json points;
        int fortStat;
        std::vector<int> kinds;
        std::vector<int> usable;
        std::vector<bool> locked;
        std::vector<std::string> uids;
    };
    // A single point locks the three kinds added beside it. Without any point, all four are
    // unlocked, and the fort's state decides whether they are usable: state 2 gives parsed 1 for
    // each, state 1 gives 0.
    const Case cases[] = {
        {"one food point", json::array({point(3)}), 2, {3, 0, 2, 1}, {1, 0, 0, 0}, {false, true, true, true},
         {"r-3", "", "", ""}},
        {"one iron point", json::array({point(2)}), 2, {3, 0, 2, 1}, {0, 0, 1, 0}, {true, true, false, true},
         {"", "", "r-2", ""}},
        {"none, a fort stands", json::array(), 2, {3, 0, 2, 1}, {1, 1, 1, 1}, {false, false, false, false},
         {"", "", "", ""}},
        {"none, no fort stands", json::array(), 1, {3, 0, 2, 1}, {0, 0, 0, 0}, {false, false, false, false},
         {"", "", "", ""}},
        {"two as they come", json::array({point(1), point(0)}), 2, {1, 0}, {1, 1}, {false, false}, {"r-1", "r-0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases are const, so the reply is built on a copy, with the fort put behind the
        // points.
        json territory = c.points;
        territory.push_back(fort(1, c.fortStat, kFortTile));
        HVRAllianceTerritoryDlg* list = openList({{"num", 1}, {"territory", territory}});
        ASSERT_NE(list, nullptr);
        Array* points = list->getResources();
        EXPECT_EQ(territoryField(points, &HVRAllianceTerritoryInfo::resType), c.kinds);
        EXPECT_EQ(territoryField(points, &HVRAllianceTerritoryInfo::parsed), c.usable);
        EXPECT_EQ(territoryLocks(points), c.locked);
        std::vector<std::string> uids;
        // An empty uid marks an entry the list added itself, since the reported points carry "r-"
        // and their kind.
        for (Ref* element : *points) uids.push_back(static_cast<HVRAllianceTerritoryInfo*>(element)->uid);
        EXPECT_EQ(uids, c.uids);
        if (c.kinds.size() == 4) {
            EXPECT_EQ(territoryNames(points), (std::vector<std::string>{"Food", "Wood", "Iron", "Stone"}));
            // The replies contain no alliance tag, so this one has to come from the player's own
            // alliance. Index 1 is wood, which the list adds itself in each of these four cases.
            EXPECT_EQ(item(points, 1)->allianceAbbr, "NRW");
        }
        list->closeSelf();
        // The frames let the closed dialog go before the next case opens its own.
        pumpFrames(3);
    }
}

// The forts are open at first. A tap on the closed points section swaps the two, {1, 0} to {0, 1},
// and a second tap on the same section leaves {0, 0}, so having no section open is a valid state.
TEST_F(TerritoryListTest, OpeningASectionClosesTheOtherAndClosingLeavesNothingShown) {
    HVRAllianceTerritoryDlg* list = openList({{"num", 2}, {"territory", json::array({point(3), fort(1, 3, kFortTile)})}});
    ASSERT_NE(list, nullptr);
    HVRAllianceTerritoryInfoCell* points = section(list, 1);
    ASSERT_NE(points, nullptr);
    EXPECT_FALSE(points->isOpen());
    tap(points, points->getTouchNode());
    EXPECT_EQ(HVRAllianceTerritoryDlg::territoryOpenVec, (std::vector<int>{0, 1}));
    // One point was sent, and the three kinds added to it make four shown items.
    EXPECT_EQ(list->getShownItems()->count(), 4u);
    EXPECT_EQ(item(list->getShownItems(), 0)->uid, "r-3");
    // The cell is fetched again because the earlier pointer may belong to a cell that the table no
    // longer shows after the change.
    points = section(list, 1);
    ASSERT_NE(points, nullptr);
    EXPECT_TRUE(points->isOpen());
    EXPECT_EQ(points->getTipLabel()->getString(), "Tip ready");
    HVRAllianceTerritoryCell* row = points->getRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getDefLabel(1)->getString(), "Gathered 420");
    EXPECT_EQ(row->getStatPlaceLabel(1)->getString(), "Gathering");
    // Half 2 is wood, which the reply lacks and which is therefore locked beside the food point.
    EXPECT_EQ(row->getLockTipLabel(2)->getString(), "Locked point");
    EXPECT_FALSE(HVRAllianceTerritoryDlg::isSectionOpen(0));

    tap(points, points->getTouchNode());
    EXPECT_EQ(HVRAllianceTerritoryDlg::territoryOpenVec, (std::vector<int>{0, 0}));
    EXPECT_EQ(list->getShownItems()->count(), 0u);
    // Closed sections shrink to the same height of 90, whatever they contain.
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), 0).height, 90);
    EXPECT_FLOAT_EQ(list->tableCellSizeForIndex(list->getTableView(), 1).height, 90);

    // Leaving the screen forgets the open states.
    list->closeSelf();
    pumpFrames(3);
    // The vector is static and would outlive the dialog, so a list opened later would otherwise
    // start with this one's sections.
    EXPECT_TRUE(HVRAllianceTerritoryDlg::territoryOpenVec.empty());
}

// The slot count is held between 0 and 100 and may arrive as text, and entries the list can't use
// are dropped without losing the good ones beside them.
TEST_F(TerritoryListTest, BadSlotCountsAndUnknownTypesAreClampedOrSkipped) {
    struct Case {
        const char* name;
        json reply;
        size_t forts;
        size_t points;
        int slots;
    };
    // In the first case -3 becomes 0 slots, yet the reported fort is still listed, so the slot
    // count adds locked entries but removes no real fort. In the fourth, type 15, the bare 7, the
    // text and kind 9 are passed over; only point(0) counts, and the single slot becomes a locked
    // fort. A "territory" that is no array acts like an empty one.
    const Case cases[] = {
        {"num below 0", {{"num", -3}, {"territory", json::array({fort(1, 0, 0)})}}, 1, 4, 0},
        {"num above 100", {{"num", 5000}, {"territory", json::array()}}, 100, 4, 100},
        {"num as text", {{"num", "3"}, {"territory", json::array()}}, 3, 4, 3},
        {"unknown types", {{"num", 1}, {"territory", json::array({{{"type", 15}, {"uid", "x"}}, 7, "text",
                                                                   {{"type", 18}, {"resType", 9}}, point(0)})}},
         1, 4, 1},
        {"no territory array", {{"num", 2}, {"territory", "none"}}, 2, 4, 2},
        // An empty open section lists no row.
        {"no slot at all", {{"territory", json::array()}}, 0, 4, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRAllianceTerritoryDlg* list = openList(c.reply);
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->getFortressSlots(), c.slots);
        EXPECT_EQ(list->getFortresses()->count(), c.forts);
        EXPECT_EQ(list->getResources()->count(), c.points);
        HVRAllianceTerritoryInfoCell* forts = section(list, 0);
        ASSERT_NE(forts, nullptr);
        int rows = 0;
        while (forts->getRow(rows)) ++rows;
        // Adding 1 before the halving rounds up: 3 forts need 2 rows, 100 need 50 and 0 need none.
        EXPECT_EQ(rows, static_cast<int>((c.forts + 1) / 2));
        list->closeSelf();
        pumpFrames(3);
    }
}

// Three ways to get less than a full list: an error reply leaves no section at all, a switch of 0
// leaves the forts alone, and a player without an alliance sends no request.
TEST_F(TerritoryListTest, AnErrorOrNoAllianceLeavesTheListEmpty) {
    HVRAllianceTerritoryDlg* list = openList({{"errorCode", "115333"}});
    ASSERT_NE(list, nullptr);
    // An error has to end the loading state as well, or the sprite would stay on screen.
    EXPECT_EQ(list->getLoadingSprite()->getParent(), nullptr);
    EXPECT_TRUE(list->getSections().empty());
    EXPECT_EQ(list->getTableView()->cellAtIndex(0), nullptr);
    list->closeSelf();
    pumpFrames(3);

    data()->territoryResourceSwitch = 0;
    list = openList({{"num", 1}, {"territory", json::array({point(3)})}});
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->getSections(), std::vector<int>{0});
    // The reply does contain a food point; with the switch at 0 it is ignored, and no kinds are
    // filled in either.
    EXPECT_EQ(list->getResources()->count(), 0u);
    list->closeSelf();
    pumpFrames(3);

    data()->playerInfo.setAllianceId("");
    const size_t sent = framesOf("territory.check").size();
    // openList can't serve here, because it waits for a request that must not come.
    list = HVRAllianceTerritoryDlg::create(kOrigin, 0);
    ASSERT_NE(list, nullptr);
    HVRDialogController::getInstance()->addDialogInView(list, true);
    // The frames give an unwanted request time to reach the server, so that the unchanged count
    // means something.
    pumpFrames(20);
    EXPECT_EQ(framesOf("territory.check").size(), sent);
    EXPECT_TRUE(list->getSections().empty());
    // Without a request the sprite isn't made in the first place, unlike the error case, where it
    // exists but has been detached.
    EXPECT_EQ(list->getLoadingSprite(), nullptr);
}

// Rank 3 sees the place button but may not use it. With three slots and one reported fort, half 2
// of the first row is the locked slot 2.
TEST_F(TerritoryListTest, RankThreeGetsTheOfficersHintAndLocksExplainThemselves) {
    data()->playerInfo.allianceInfo.rank = 3;
    HVRAllianceTerritoryDlg* list = openList({{"num", 3}, {"territory", json::array({fort(1, 0, 0), point(3)})}});
    ASSERT_NE(list, nullptr);
    HVRAllianceTerritoryCell* row = section(list, 0)->getRow(0);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getPlaceButton(1)->isVisible());
    EXPECT_FALSE(row->getPlaceButton(1)->isEnabled());
    // The tap goes to the row and not to the button, so a disabled button can still explain itself
    // with a hint.
    tap(row, row->getPlaceButton(1));
    EXPECT_EQ(shownHintText(), "Officers only");
    // Calling place directly goes past the button, which shows that the rank is checked there too.
    row->place(1);
    EXPECT_FALSE(HVRWorldController::getInstance()->territoryPlacing.on);
    // Without this the officers' hint could be mistaken for the one read at the end.
    removeHintCards();

    // A locked fort slot opens its unlock tips with its name and number.
    tap(row, row->getLockNode(2));
    auto* tips = dynamic_cast<TerritoryUnlockTipsView*>(HVRDialogController::getInstance()->getCurrentDialog());
    ASSERT_NE(tips, nullptr);
    tips->closeSelf();
    pumpFrames(3);
    EXPECT_EQ(row->getLockNameOf(2), "Fort no. 2");
    EXPECT_EQ(row->getLockNumberOf(2), 2);

    // A locked resource point shows a hint card.
    HVRAllianceTerritoryInfoCell* points = section(list, 1);
    tap(points, points->getTouchNode());
    HVRAllianceTerritoryCell* pointRow = section(list, 1)->getRow(0);
    ASSERT_NE(pointRow, nullptr);
    // Only food was reported, so half 2 holds the locked wood entry. Its tap gives a hint card,
    // where the locked fort slot gave a dialog.
    tap(pointRow, pointRow->getLockNode(2));
    EXPECT_EQ(shownHintText(), "Needs a fort");
}

// Mode 1 opens the list for placing, which shows in the tip: "Tip placing" here, "Tip forts" in
// mode 0.
TEST_F(TerritoryListTest, PlacingSendsTheMapToTheOriginTileOnce) {
    HVRAllianceTerritoryDlg* list = openList({{"num", 1}, {"territory", json::array({fort(1, 0, 0)})}}, 1);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(section(list, 0)->getTipLabel()->getString(), "Tip placing");
    HVRAllianceTerritoryCell* row = section(list, 0)->getRow(0);
    ASSERT_NE(row, nullptr);
    // The 1 in the handler's name is the half it serves, here the unplaced fort "t-1".
    row->OnPlaceBtnClick1(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    HVRWorldController* world = HVRWorldController::getInstance();
    EXPECT_TRUE(world->territoryPlacing.on);
    EXPECT_EQ(world->territoryPlacing.uid, "t-1");
    // The fort has no tile of its own yet, so both tiles come from kOrigin, the tile the list was
    // opened with. The casts keep the comparison unsigned on both sides.
    EXPECT_EQ(world->territoryPlacing.tile, static_cast<unsigned>(kOrigin));
    EXPECT_EQ(world->territoryPlacing.centreTile, static_cast<unsigned>(kOrigin));
    EXPECT_EQ(world->territoryPlacing.type, HVRAllianceTerritoryInfo::kTypeTower);
    EXPECT_TRUE(world->resetFirstPop);
    // The default is false and SetUp stored false, so a true here was written by the placing.
    EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("u-1isFirstPop", false));
    // The list has to be gone, since the player goes on placing on the map beneath it.
    EXPECT_EQ(HVRDialogController::getInstance()->getCurrentDialog(), nullptr);
}
