/*
 * Checks building moves, the opening of city areas, the city's animals, and jobs overtaken by a
 * move. For a move, move mode is opened, two positions are picked and the command is sent; the
 * test then answers it and compares the tables. Opening an area charges the stock on sending, and
 * the reply replaces it with totals or brings a refund. Commands wait in the request queue, where
 * a test answers the oldest of a name. Building keys contain the position, so a move must carry
 * the building, its queue, the current job and the next-level record along together.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "city/CityFixture.h"
#include "command/BuildingCommands.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRToolInfo.h"
#include "view/HVRGameUI.h"
#include "view/dialog/HVRBaseDialog.h"

using namespace engine;
using nlohmann::json;
using R = HVRDictReader;

namespace {

// Keeps the texts of the dictionaries posted too.
class DictPostLog : public PostLog {
public:
    // Holds one entry per post in the same order as `names`, so an index found there picks the
    // matching texts.
    std::vector<std::map<std::string, std::string>> dicts;

protected:
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        std::map<std::string, std::string> texts;
        // A null object or one that is not a dictionary leaves an empty map, and values that are
        // not texts are dropped. The entry is added all the same, which keeps the indexes in step
        // with `names`.
        if (auto* dict = dynamic_cast<Dictionary*>(object))
            for (const auto& element : *dict)
                if (auto* text = dynamic_cast<String*>(element.second)) texts[element.first] = text->getString();
        dicts.push_back(texts);
    }
};

// Two city areas: 3 (positions 21, 22) and 4 (position 23), and area 5 open in the database.
constexpr const char* kAreaDatabase =
    "<tables>\n"
    "  <Group id=\"position\">\n"
    "    <ItemSpec id=\"p21\" position=\"21\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"p22\" position=\"22\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"p23\" position=\"23\" building=\"412000\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"p24\" position=\"24\" building=\"412000\" unlock=\"0\"/>\n"
    "  </Group>\n"
    "  <Group id=\"position_unlock\">\n"
    "    <ItemSpec id=\"3\" position=\"21;22\" wood=\"100\" food=\"50\" stone=\"0\" iron=\"20\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"4\" position=\"23\" wood=\"10\" unlock=\"0\"/>\n"
    "    <ItemSpec id=\"5\" position=\"24\" unlock=\"1\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class CityMovesTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Just a database is passed, and the fixture's texts, such as "Refused", stay in use.
        loadLocalTables(nullptr, kAreaDatabase);
        // These notices go to a log of their own, so their exact order can be checked without the
        // fixture's other notices in between.
        for (const char* name : {notice::kMoveBuild, notice::kCancelLastMoveBuild, notice::kCancelBuild,
                                 notice::kFinishMoveBuild, notice::kUnlockTile})
            moves.observe(name);
        // Later sums start from these amounts: 500 wood less the 100 of area 3 gives 400.
        HVRResourceInfo& stock = data()->resources;
        stock.wood = 500;
        stock.food = 400;
        stock.stone = 300;
        stock.iron = 200;
        data()->playerInfo.gold = 100;
    }

    // Answers the oldest waiting command of the name with the params; true when claimed.
    static bool answer(const std::string& name, const json& params) {
        // `sent()` returns a vector of its own and the first match ends the loop, so the handler
        // can change the request queue without disturbing the search. Of two waiting commands with
        // one name the older gets the reply.
        for (CommandBase* command : sent())
            if (command->getCommand() == name)
                return command->handleRecieve(cityDict({{"cmd", name}, {"params", params}}));
        return false;
    }
    static Dictionary* sentParams(const std::string& name) {
        // Null means that no command of the name is waiting; otherwise these are the parameters of
        // the oldest one.
        for (CommandBase* command : sent())
            if (command->getCommand() == name) return command->getData();
        return nullptr;
    }
    static std::vector<int> keys() {
        std::vector<int> found;
        for (const auto& entry : data()->buildings) found.push_back(entry.first);
        return found;
    }
    // Picks the positions in move mode and sends the move.
    static void move(const std::vector<int>& positions, int gold = 0) {
        city()->OpenMoveBuild();
        for (int position : positions) city()->SetMoveBuildPos(position);
        // The result is not looked at here. A test learns from `answer` whether the move went out,
        // since that returns false when no command of the name waits.
        city()->StartMoveBuild(gold);
    }
    // State 1 is closed and 2 is open, for tiles as for areas. `at` throws for a position or an
    // area the city lacks.
    static int tileState(int position) { return city()->getTiles().at(position)->state; }
    static int areaState(int area) { return city()->getAreas().at(area)->state; }

    DictPostLog moves;
};

// --- building moves ---

TEST_F(CityMovesTest, MoveOntoAnEmptyPositionReKeysTheBuildingAndItsQueue) {
    putBuilding(412000, 20, 3, "b-20");
    HVRQueueInfo& queue = putQueue({{"uuid", "q-1"}, {"qid", "7"}, {"type", "0"}, {"updateTime", ms(kNow + 300)}});
    // A build queue refers to its building by the building's key as text, so a move that changes
    // the key has to rewrite this text too.
    queue.key = "412000020";
    const int qid = queue.qid;
    putBuilding(423000, 6, 2, "b-6");
    move({20, 25}, 0);
    Dictionary* params = sentParams("build.move");
    ASSERT_NE(params, nullptr);
    EXPECT_EQ(R::getInt(params, "pos1"), 20);
    EXPECT_EQ(R::getInt(params, "pos2"), 25);
    EXPECT_EQ(R::getInt(params, "gold"), 0);

    // Both numbers are what is left after the move, so they replace the held item count and gold
    // instead of being subtracted.
    ASSERT_TRUE(answer("build.move", {{"count", "2"}, {"remainGold", "90"}}));
    EXPECT_EQ(keys(), (std::vector<int>{412000025, 423000006}));
    const HVRFunBuildInfo& moved = data()->buildings.at(412000025);
    EXPECT_EQ(moved.key, 412000025);
    EXPECT_EQ(moved.pos, 25);
    EXPECT_EQ(moved.level, 3);
    EXPECT_EQ(moved.uuid, "b-20");
    EXPECT_EQ(data()->queues.at(qid).key, "412000025");
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(HVRBuildingController::kMoveItemId)->getCNT(), 2);
    EXPECT_EQ(data()->playerInfo.gold, 90);

    ASSERT_EQ(moves.count(notice::kFinishMoveBuild), 1);
    const auto finished = std::find(moves.names.begin(), moves.names.end(), notice::kFinishMoveBuild);
    // Position 25 was empty, so the second building's old and new keys are both reported as "0".
    const std::map<std::string, std::string> expected = {{"oldBuild1", "412000020"}, {"oldBuild2", "0"},
                                                         {"newBuild1", "412000025"}, {"newBuild2", "0"},
                                                         {"pos1", "20"},             {"pos2", "25"}};
    EXPECT_EQ(moves.dicts[finished - moves.names.begin()], expected);
    // The move ends through the main screen after the finish notice.
    EXPECT_EQ(moves.names.back(), notice::kCancelBuild);
    EXPECT_FALSE(city()->isMoveMode());
    EXPECT_TRUE(city()->getMoveList().empty());
}

TEST_F(CityMovesTest, TwoBuildingsTradePositionsAndKeys) {
    struct Case {
        const char* name;
        int type2;  ///< the second building's type
        std::vector<int> keysAfter;
        int key1After, key2After;  ///< where the first and the second building's records end up
    };
    const Case cases[] = {
        // One type: the keys are exchanged, the records travel.
        {"same type", 412000, {412000020, 412000021}, 412000021, 412000020},
        {"other types", 423000, {412000021, 423000020}, 412000021, 423000020},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one set of game data, so the tables are emptied first. A move command
        // left waiting would also be the older one and take this case's reply.
        data()->buildings.clear();
        data()->queues.clear();
        clearSent();
        putBuilding(412000, 20, 3, "first");
        putBuilding(c.type2, 21, 5, "second");
        const int key2 = HVRBuildingController::getBuildKey(c.type2, 21);
        // This queue belongs to the second building and must follow it to position 20. With one
        // type, its new key is the key the first building has just given up, so swapping the texts
        // one after the other could turn it back again.
        HVRQueueInfo& queue = putQueue({{"uuid", "q-2"}, {"qid", "8"}, {"type", "0"}, {"updateTime", ms(kNow + 300)}});
        queue.key = std::to_string(key2);
        const int qid = queue.qid;
        move({20, 21});
        ASSERT_TRUE(answer("build.move", json::object()));
        EXPECT_EQ(keys(), c.keysAfter);
        const HVRFunBuildInfo& first = data()->buildings.at(c.key1After);
        const HVRFunBuildInfo& second = data()->buildings.at(c.key2After);
        EXPECT_EQ(first.uuid, "first");
        EXPECT_EQ(first.pos, 21);
        EXPECT_EQ(first.level, 3);
        EXPECT_EQ(first.key, c.key1After);
        EXPECT_EQ(second.uuid, "second");
        EXPECT_EQ(second.pos, 20);
        EXPECT_EQ(second.level, 5);
        EXPECT_EQ(data()->queues.at(qid).key, std::to_string(c.key2After));
    }
}

TEST_F(CityMovesTest, RefusedOrImpossibleMovesChangeNothingAndLeaveMoveMode) {
    struct Case {
        const char* name;
        std::vector<int> positions;
        json reply;
        std::vector<std::string> notices;
    };
    const Case cases[] = {
        {"error reply", {20, 25}, {{"errorCode", "E100001"}, {"count", "0"}}, {"Refused"}},
        {"two empty positions", {30, 31}, json::object(), {}},
        {"a position outside the city", {20, 99}, json::object(), {}},
        {"a negative position", {-1, 20}, json::object(), {}},
        {"one position twice", {20, 20}, json::object(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->buildings.clear();
        clearSent();
        moves.names.clear();
        moves.dicts.clear();
        moves.objects.clear();
        // The error reply carries a count of 0, so a value of 4 that survives shows that a refused
        // move leaves the item count alone.
        HVRToolController::getInstance()->getToolInfoById(HVRBuildingController::kMoveItemId)->setCNT(4);
        putBuilding(412000, 20, 3, "b-20");
        move(c.positions);
        HVRGameUI::getInstance()->m_MoveBuildMsgNode->setVisible(true);  // as the screen on stage shows it
        // Impossible pairs are sent as well; it is the handling of the reply that drops them, and
        // the command claims the reply in every case here.
        ASSERT_TRUE(answer("build.move", c.reply));
        EXPECT_EQ(keys(), (std::vector<int>{412000020}));
        EXPECT_EQ(data()->buildings.at(412000020).pos, 20);
        EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(HVRBuildingController::kMoveItemId)->getCNT(), 4);
        EXPECT_EQ(moves.count(notice::kFinishMoveBuild), 0);
        EXPECT_FALSE(city()->isMoveMode());
        EXPECT_TRUE(city()->getMoveList().empty());
        EXPECT_EQ(notices(), c.notices);
        // `notices()` reads the dialog in front, so one left open would be taken for a notice of
        // the next case.
        dialogs()->removeAllDialog();
    }
}

TEST_F(CityMovesTest, PickingAndDroppingPositions) {
    city()->OpenMoveBuild();
    city()->CancelLastSetPos();  // nothing picked
    city()->SetMoveBuildPos(20);
    city()->CancelLastSetPos();  // only one picked: kept
    EXPECT_EQ(city()->getMoveList(), (std::vector<int>{20}));
    EXPECT_FALSE(city()->StartMoveBuild(0));
    EXPECT_EQ(sentNames(), std::vector<std::string>{});
    // The second pick completes the pair and brings up the dialog; from here on the last pick can
    // be dropped again.
    city()->SetMoveBuildPos(25);
    ASSERT_NE(dialogs()->getCurrentDialog(), nullptr);
    EXPECT_EQ(dialogs()->getCurrentDialog()->getDescription(), "HVRMoveBuildingDlg");
    city()->CancelLastSetPos();
    EXPECT_EQ(city()->getMoveList(), (std::vector<int>{20}));
    // Opening the mode posts "-1" before any position is picked. The two cancel calls made with
    // fewer than two picks post nothing, so the next list holds just "25".
    EXPECT_EQ(moves.objectsOf(notice::kMoveBuild), (std::vector<std::string>{"-1", "20", "25"}));
    EXPECT_EQ(moves.objectsOf(notice::kCancelLastMoveBuild), (std::vector<std::string>{"25"}));
    EXPECT_TRUE(city()->isMoveMode());
    HVRGameUI::getInstance()->onCancelMoveBuild();
    EXPECT_FALSE(city()->isMoveMode());
    EXPECT_EQ(moves.count(notice::kCancelBuild), 1);
}

// --- city areas ---

TEST_F(CityMovesTest, OpenedAreaTakesTheReplyTotalsAndOpensItsTiles) {
    struct Case {
        const char* name;
        int gold;
        int flag;  ///< the "gold" sent
    };
    for (const Case& c : {Case{"resources", 0, 0}, Case{"gold", 10, 1}}) {
        SCOPED_TRACE(c.name);
        // Purging the controller closes area 3 again for the second case. The stock lives in the
        // game data, which this does not reset, so it is set by hand.
        HVRBuildingController::purgeData();
        clearSent();
        moves.names.clear();
        moves.objects.clear();
        data()->resources.wood = 500;
        data()->resources.food = 400;
        data()->resources.stone = 300;
        data()->resources.iron = 200;
        ASSERT_TRUE(city()->startOpenTile(3, c.gold));
        Dictionary* params = sentParams("tile.open");
        ASSERT_NE(params, nullptr);
        EXPECT_EQ(R::getInt(params, "pos"), 3);
        // The command sends a flag, not the amount: a gold of 10 goes out as 1.
        EXPECT_EQ(R::getInt(params, "gold"), c.flag);
        // The area's resources are taken, with gold too.
        const HVRResourceInfo& stock = data()->resources;
        // The charge is made on sending: 500 - 100, 400 - 50, 300 - 0 and 200 - 20. The tiles stay
        // closed until the reply.
        EXPECT_EQ(std::vector<int>({stock.wood, stock.food, stock.stone, stock.iron}),
                  std::vector<int>({400, 350, 300, 180}));
        EXPECT_EQ(tileState(21), 1);

        ASSERT_TRUE(answer("tile.open", {{"gold", "77"}, {"wood", "1000"}, {"food", "900"}, {"stone", "800"},
                                         {"iron", "700"}}));
        // `stock` refers to the live record, so it now shows the reply's totals, which replace the
        // charged amounts and are not added to them.
        EXPECT_EQ(std::vector<int>({stock.wood, stock.food, stock.stone, stock.iron}),
                  std::vector<int>({1000, 900, 800, 700}));
        EXPECT_EQ(data()->playerInfo.gold, 77);
        EXPECT_EQ(areaState(3), 2);
        EXPECT_EQ(city()->getAreas().at(3)->unlock, 1);
        EXPECT_EQ(tileState(21), 2);
        EXPECT_EQ(tileState(22), 2);
        EXPECT_EQ(city()->getTiles().at(22)->unlock, 1);
        EXPECT_EQ(tileState(23), 1);
        // The tiles are announced first and the area last, so a listener to the area's notice
        // finds its tiles announced already.
        EXPECT_EQ(moves.objectsOf(notice::kUnlockTile), (std::vector<std::string>{"21", "22", "3"}));
    }
}

TEST_F(CityMovesTest, RefusedAreaOpeningGivesBackWhatItTook) {
    data()->resources.wood = 60;  // the cost of 100 takes what there is
    // With gold the opening goes ahead on too little wood, and the stock stops at 0 instead of
    // going to -40.
    ASSERT_TRUE(city()->startOpenTile(3, 5));
    EXPECT_EQ(data()->resources.wood, 0);
    EXPECT_EQ(data()->resources.iron, 180);
    ASSERT_TRUE(answer("tile.open", {{"errorCode", "E100001"}}));
    const HVRResourceInfo& stock = data()->resources;
    // The refund is what was really taken: 60 wood, not the listed 100, and 20 iron on top of the
    // remaining 180.
    EXPECT_EQ(std::vector<int>({stock.wood, stock.food, stock.stone, stock.iron}),
              std::vector<int>({60, 400, 300, 200}));
    EXPECT_EQ(areaState(3), 1);
    EXPECT_EQ(tileState(21), 1);
    EXPECT_EQ(moves.count(notice::kUnlockTile), 0);
    EXPECT_EQ(notices(), std::vector<std::string>{"Refused"});
}

TEST_F(CityMovesTest, EachAreaReplyOpensTheAreaItWasSentFor) {
    ASSERT_TRUE(city()->startOpenTile(3, 0));
    ASSERT_TRUE(city()->startOpenTile(4, 0));
    // The controller's current job is already area 4 when the reply of area 3 arrives. The reply
    // must therefore go by the area its own command was sent for; going by the current job would
    // open area 4.
    EXPECT_EQ(city()->getCurrentJobKey(), 4);
    ASSERT_TRUE(answer("tile.open", {{"wood", "1"}}));  // the reply of area 3
    EXPECT_EQ(areaState(3), 2);
    EXPECT_EQ(areaState(4), 1);
    EXPECT_EQ(tileState(23), 1);
    EXPECT_EQ(moves.objectsOf(notice::kUnlockTile), (std::vector<std::string>{"21", "22", "3"}));
}

TEST_F(CityMovesTest, AreaOpeningRefusals) {
    struct Case {
        const char* name;
        int area, gold, wood, playerGold;
        std::vector<std::string> notices;
    };
    // The first two cases are one unit off: 99 wood against a cost of 100, and a price of 101
    // against 100 gold. A refusal sends nothing and takes nothing.
    const Case cases[] = {
        {"too little wood", 3, 0, 99, 100, {"Not enough resources"}},
        {"too little gold", 3, 101, 500, 100, {}},
        {"an area the city lacks", 9, 0, 500, 100, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        data()->resources.wood = c.wood;
        data()->playerInfo.gold = c.playerGold;
        EXPECT_FALSE(city()->startOpenTile(c.area, c.gold));
        EXPECT_EQ(sentNames(), std::vector<std::string>{});
        EXPECT_EQ(data()->resources.wood, c.wood);
        if (!c.notices.empty()) {
            EXPECT_EQ(notices(), c.notices);
        }
        dialogs()->removeAllDialog();
    }
    // A reply for an area the city lacks opens nothing and leaves the stock and the gold.
    (new TileOpenCommand(9, "tile.open", 0))->sendAndRelease();
    ASSERT_TRUE(answer("tile.open", {{"wood", "5"}, {"gold", "1"}}));
    EXPECT_EQ(moves.count(notice::kUnlockTile), 0);
    EXPECT_EQ(data()->resources.wood, 500);
    EXPECT_EQ(data()->playerInfo.gold, 100);
}

TEST_F(CityMovesTest, LoginOpensTheListedAndTheOpenAreas) {
    // The list is kept as received, while "x" and 99 name no area of the city and are passed over.
    // Opening at login posts no tile notice and sends nothing.
    city()->initOpenTile("3,x,99");
    EXPECT_EQ(city()->getOpenedAreas(), "3,x,99");
    EXPECT_EQ(areaState(3), 2);
    EXPECT_EQ(areaState(4), 1);
    EXPECT_EQ(tileState(21), 2);
    EXPECT_EQ(tileState(22), 2);
    EXPECT_EQ(tileState(23), 1);
    EXPECT_EQ(tileState(24), 2);  // area 5 is open in the database
    EXPECT_EQ(moves.count(notice::kUnlockTile), 0);
    EXPECT_EQ(sentNames(), std::vector<std::string>{});
    // This opens the area without waiting for a reply. Unlike the login it announces the tile and
    // the area, and it leaves the area as the current job.
    city()->testOpenTile(4);
    EXPECT_EQ(tileState(23), 2);
    EXPECT_EQ(city()->getCurrentJobKey(), 4);
    EXPECT_EQ(moves.objectsOf(notice::kUnlockTile), (std::vector<std::string>{"23", "4"}));
}

// --- city animals ---

// Every spot is in exactly one of the three lists.
void expectSpotsShared() {
    HVRBuildingController* city = HVRBuildingController::getInstance();
    // A multiset keeps duplicates, so a spot held by two lists shows up as a difference just as a
    // missing spot does. A plain set would hide the duplicate.
    std::multiset<int> all;
    for (const auto* list : {&city->getBigAnimalSpots(), &city->getSmallAnimalSpots(), &city->getFreeAnimalSpots()})
        all.insert(list->begin(), list->end());
    std::multiset<int> expected;
    for (int spot = 0; spot < HVRBuildingController::kAnimalSpotCount; ++spot) expected.insert(spot);
    EXPECT_EQ(all, expected);
    EXPECT_EQ(city->getBigAnimalCount(), static_cast<int>(city->getBigAnimalSpots().size()));
    EXPECT_EQ(city->getSmallAnimalCount(), static_cast<int>(city->getSmallAnimalSpots().size()));
}

TEST_F(CityMovesTest, AnimalCountsStayWithinTheSpots) {
    struct Case {
        const char* name;
        json data;
        int big, small, refreshTime;
    };
    // There are 24 spots and the big animals are placed first: 20 of them leave room for 4 of the
    // 10 small ones, and a number too large for an int fills all 24. Negative or unreadable counts
    // become 0, and a missing or negative time becomes 600 s from now.
    const Case cases[] = {
        {"a few", {{"bigMonster", "3"}, {"smallMonster", "2"}, {"nextUpdateTime", ms(kNow + 90)}}, 3, 2, kNow + 90},
        // More than there are spots: the small ones get what is left.
        {"more than the spots", {{"bigMonster", "20"}, {"smallMonster", "10"}}, 20, 4, kNow + 600},
        {"far too many", {{"bigMonster", "99999999999"}, {"smallMonster", "5"}}, 24, 0, kNow + 600},
        {"negative and garbage", {{"bigMonster", "-4"}, {"smallMonster", "x"}, {"nextUpdateTime", "-5"}}, 0, 0,
         kNow + 600},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        city()->initHVRAnimalData(cityDict(c.data));
        EXPECT_EQ(city()->getBigAnimalCount(), c.big);
        EXPECT_EQ(city()->getSmallAnimalCount(), c.small);
        EXPECT_EQ(city()->getAnimalRefreshTime(), c.refreshTime);
        expectSpotsShared();
    }
    // A refresh reply adds the missing animals only, never beyond the free spots.
    city()->initHVRAnimalData(cityDict({{"bigMonster", "2"}, {"smallMonster", "1"}, {"nextUpdateTime", ms(kNow)}}));
    // This is a copy, because the list grows in the next call and a reference would compare the
    // list with itself.
    const std::vector<int> bigBefore = city()->getBigAnimalSpots();
    city()->addHVRAnimalData(cityDict({{"bigMonster", "5"}, {"smallMonster", "30"}}));
    EXPECT_EQ(city()->getAnimalRefreshTime(), kNow + 600);
    EXPECT_EQ(city()->getBigAnimalCount(), 5);
    // The reply's numbers are wanted totals, not additions: 5 big ones mean three more, and of the
    // 30 small ones 24 - 5 = 19 fit.
    EXPECT_EQ(city()->getSmallAnimalCount(), 19);
    // The big animals already there keep their spots and their order at the front of the list.
    EXPECT_TRUE(std::equal(bigBefore.begin(), bigBefore.end(), city()->getBigAnimalSpots().begin()));
    expectSpotsShared();
}

TEST_F(CityMovesTest, AnimalRefreshIsAskedWhenDueAndFewLive) {
    struct Case {
        const char* name;
        int big, small, dueIn;
        bool sent;
    };
    // Fifteen living animals are enough and fourteen are not. A due time equal to the clock counts
    // as due.
    const Case cases[] = {
        {"due with 15", 10, 5, -30, false},
        {"not due", 1, 1, 1, false},
        {"due with 14", 10, 4, 0, true},  // last: its command is answered below
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        city()->initHVRAnimalData(cityDict({{"bigMonster", std::to_string(c.big)},
                                            {"smallMonster", std::to_string(c.small)},
                                            {"nextUpdateTime", ms(kNow + c.dueIn)}}));
        city()->postRefreashHVRAnimal();
        EXPECT_EQ(sentNames(), c.sent ? std::vector<std::string>{"animal.refresh"} : std::vector<std::string>{});
        // Asking moves the next time on by 60 s, here from kNow to kNow + 60, so checking again
        // before the reply does not send a second request.
        EXPECT_EQ(city()->getAnimalRefreshTime(), kNow + c.dueIn + (c.sent ? 60 : 0));
    }
    // Its reply sets the next time.
    ASSERT_TRUE(answer("animal.refresh", {{"bigMonster", "10"}, {"smallMonster", "4"}, {"nextUpdateTime", ms(kNow + 700)}}));
    EXPECT_EQ(city()->getAnimalRefreshTime(), kNow + 700);
}

TEST_F(CityMovesTest, KillingAnAnimalFreesItsSpot) {
    city()->initHVRAnimalData(cityDict({{"bigMonster", "2"}, {"smallMonster", "2"}}));
    // The spots are read before any kill, and the cases run in order on the same animals: the
    // second relies on the first having emptied its spot, and the counts go down from case to
    // case.
    const int bigSpot = city()->getBigAnimalSpots().front();
    const int smallSpot = city()->getSmallAnimalSpots().back();
    const int freeSpot = city()->getFreeAnimalSpots().front();
    struct Case {
        const char* name;
        int spot;
        int type;  ///< the "type" sent; -1 nothing sent
        int big, small;
    };
    const Case cases[] = {
        {"a big one", bigSpot, 1, 1, 2},
        {"the same spot again", bigSpot, -1, 1, 2},
        {"a small one", smallSpot, 0, 1, 1},
        {"a free spot", freeSpot, -1, 1, 1},
        {"outside the spots", 24, -1, 1, 1},
        {"negative", -1, -1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clearSent();
        city()->killHVRAnimalByPos(c.spot);
        if (c.type < 0) {
            EXPECT_EQ(sentNames(), std::vector<std::string>{});
        } else {
            ASSERT_EQ(sentNames(), std::vector<std::string>{"animal.kill"});
            EXPECT_EQ(R::getInt(sentParams("animal.kill"), "type"), c.type);
        }
        EXPECT_EQ(city()->getBigAnimalCount(), c.big);
        EXPECT_EQ(city()->getSmallAnimalCount(), c.small);
        // A killed animal's spot has to return to the free list, or the three lists would no
        // longer add up to all spots.
        expectSpotsShared();
    }
}

// --- the login's player step ---

TEST_F(CityMovesTest, ThePlayersLoginStepOpensItsAreasAndPlacesItsAnimals) {
    HVRCommonUtils::initPlayerInfo(cityDict({{"user", {{"uid", "10001"}, {"level", "12"}}},
                                             {"openedPos", "3"},
                                             {"bigMonster", "2"},
                                             {"smallMonster", "1"},
                                             {"nextUpdateTime", ms(kNow + 90)}}));
    EXPECT_EQ(data()->playerInfo.uid, "10001");
    EXPECT_EQ(city()->getOpenedAreas(), "3");
    EXPECT_EQ(areaState(3), 2);
    EXPECT_EQ(tileState(21), 2);
    EXPECT_EQ(areaState(4), 1);
    EXPECT_EQ(city()->getBigAnimalCount(), 2);
    EXPECT_EQ(city()->getSmallAnimalCount(), 1);
    EXPECT_EQ(city()->getAnimalRefreshTime(), kNow + 90);
    expectSpotsShared();

    // Without either the areas stay and no animal lives before the first refresh.
    HVRBuildingController::purgeData();
    HVRCommonUtils::initPlayerInfo(cityDict({{"user", {{"uid", "10001"}}}}));
    EXPECT_EQ(city()->getOpenedAreas(), "");
    EXPECT_EQ(areaState(3), 1);
    EXPECT_EQ(city()->getBigAnimalCount() + city()->getSmallAnimalCount(), 0);
    EXPECT_EQ(city()->getAnimalRefreshTime(), kNow + 600);
    expectSpotsShared();
}

// --- a move while a job of the building is under way ---

// The city fixture's buildings with two free build queues and enough of everything.
class MovedJobTest : public CityTest {
protected:
    static constexpr int kOldKey = 403000001;  ///< the institute on position 1
    static constexpr int kNewKey = 403000005;  ///< the same after its move to the empty position 5

    void SetUp() override {
        CityTest::SetUp();
        // The database names "400000;1" as the building condition of 403000, and this record meets
        // it for the upgrade below.
        putBuilding(400000, 0, 1, "b-main");
        putBuilding(403000, 1, 2, "b-403");
        putQueue({{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}});
        putQueue({{"qid", "2"}, {"type", "0"}, {"uuid", "q-b2"}});
        HVRResourceInfo& stock = data()->resources;
        stock.wood = stock.food = stock.stone = stock.iron = 1000;
    }
    static bool answer(const std::string& name, const json& params) {
        for (CommandBase* command : sent())
            if (command->getCommand() == name)
                return command->handleRecieve(cityDict({{"cmd", name}, {"params", params}}));
        return false;
    }
    // Moves the institute from position 1 to position 5, the move's reply arriving first.
    void moveInstitute() {
        city()->OpenMoveBuild();
        city()->SetMoveBuildPos(1);
        city()->SetMoveBuildPos(5);
        // A failed ASSERT leaves just this helper, and the calling test goes on, so later failures
        // there may merely follow from one in here.
        ASSERT_TRUE(city()->StartMoveBuild(0));
        ASSERT_TRUE(answer("build.move", json::object()));
        ASSERT_EQ(data()->buildings.count(kOldKey), 0u);
        ASSERT_EQ(data()->buildings.count(kNewKey), 1u);
        // The second pick opened a dialog; it is closed so that it does not stay in front of what
        // the test does next.
        dialogs()->removeAllDialog();
    }
    static const HVRQueueInfo* buildQueueOf(int key) {
        // Queues hold the key as text, so the number is converted before comparing. Null means
        // that no queue is working on that building.
        for (const auto& entry : data()->queues)
            if (entry.second.key == std::to_string(key)) return &entry.second;
        return nullptr;
    }
};

TEST_F(MovedJobTest, AnUpgradeAnsweredAfterTheMoveFindsTheMovedBuilding) {
    struct Case {
        const char* name;
        json reply;
        int state;            ///< of the moved record after the upgrade's reply
        int wood;             ///< the stock after it
        bool resync, queued;  ///< the record waits for "build.info"; a build queue holds the new key
    };
    const Case cases[] = {
        // What the upgrade took comes back and the moved record waits for the server's state.
        {"refused", {{"errorCode", "E100001"}}, FUN_BUILD_IDLE, 1000, true, false},
        {"accepted",
         {{"qid", "1"}, {"type", "0"}, {"uuid", "q-b1"}, {"updateTime", ms(kNow + 790)},
          {"itemObj", {{"itemId", "403000"}, {"pos", "5"}, {"level", "3"}}}},
         FUN_BUILD_UPGRADING, 900, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This undoes the previous case's move, so the institute stands on position 1 again and
        // the move to 5 finds an empty place.
        data()->buildings.erase(kNewKey);
        putBuilding(403000, 1, 2, "b-403");
        data()->resources.wood = 1000;
        // `answer` takes the oldest command of a name, so an upgrade or a move left from the
        // previous case would receive this case's reply.
        clearSent();
        ASSERT_TRUE(city()->startUpFunBuild(kOldKey, 0, false));
        // The 100 wood of the table's cost are taken on sending; the refused case must bring them
        // back to 1000.
        ASSERT_EQ(data()->resources.wood, 900);
        moveInstitute();
        // The upgrade was sent for the old key. Before its reply arrives, the job key, the
        // record's state and the queue must already belong to the new key, otherwise the reply
        // would look for a building that is gone.
        EXPECT_EQ(city()->getCurrentJobKey(), kNewKey);
        EXPECT_EQ(data()->buildings.at(kNewKey).state, FUN_BUILD_UPGRADING);
        ASSERT_NE(buildQueueOf(kNewKey), nullptr) << "the queue follows at once";

        ASSERT_TRUE(answer("build.upgrade", c.reply));
        const HVRFunBuildInfo& moved = data()->buildings.at(kNewKey);
        EXPECT_EQ(moved.state, c.state);
        EXPECT_EQ(moved.resyncPending, c.resync);
        EXPECT_EQ(data()->resources.wood, c.wood);
        EXPECT_EQ(buildQueueOf(kNewKey) != nullptr, c.queued);
        EXPECT_EQ(buildQueueOf(kOldKey), nullptr);
        EXPECT_EQ(data()->buildings.count(kOldKey), 0u) << "no record comes back under the old key";
        if (c.queued) {
            EXPECT_EQ(moved.updateTime, kNow + 790);
        }
        // The job is closed after a refusal as well as after an acceptance; a key left here would
        // still name this building as the one being worked on.
        EXPECT_EQ(city()->getCurrentJobKey(), 0);
        dialogs()->removeAllDialog();
    }
}

TEST_F(MovedJobTest, TheNextLevelRecordTravelsWithItsBuilding) {
    struct Case {
        const char* name;
        HVRFunBuildInfo next;
        bool filled;
    };
    // The record repeats its key and position inside itself, so after a move both the table's key
    // and these two fields have to change.
    HVRFunBuildInfo filled;
    filled.key = kOldKey;
    filled.pos = 1;
    filled.level = 3;
    filled.uuid = "b-403";
    const Case cases[] = {{"a filled record", filled, true}, {"the empty mark of a job", HVRFunBuildInfo(), false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data()->buildings.erase(kNewKey);
        putBuilding(403000, 1, 2, "b-403").state = FUN_BUILD_UPGRADING;
        data()->buildingsUnderWay.clear();
        data()->buildingsUnderWay[kOldKey] = c.next;
        data()->buildingsUnderWay[400000000].level = 2;  // another building's stays
        clearSent();
        moveInstitute();
        ASSERT_EQ(data()->buildingsUnderWay.count(kOldKey), 0u);
        ASSERT_EQ(data()->buildingsUnderWay.count(kNewKey), 1u);
        const HVRFunBuildInfo& next = data()->buildingsUnderWay.at(kNewKey);
        // The empty record moves to the new table key but keeps 0 for its own key and position.
        // Filling them in would make the bare mark look like a real next-level record.
        EXPECT_EQ(next.key, c.filled ? kNewKey : 0);
        EXPECT_EQ(next.pos, c.filled ? 5 : 0);
        EXPECT_EQ(next.level, c.next.level);
        EXPECT_EQ(data()->buildingsUnderWay.at(400000000).level, 2);
    }
}

}  // namespace
