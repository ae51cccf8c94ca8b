/*
 * Runs the ranking commands against a scripted server and checks what each reply or error leaves
 * behind: the shared rank lists, the own places, the posted notices and the wait spinner. A test
 * scripts a reply or takes the fixture's, sends a newly made command, lets it settle and reads the
 * result back from the shared data. The first test compares whole states, taken by snapshot(), so
 * a command that touches another's list fails too. Cases run in order and state can carry over
 * between them, so moving one can change what later ones must expect.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "command/NetResult.h"
#include "command/RankListCommands.h"
#include "model/HVRDictReader.h"
#include "rank/RankFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class RankCommandsTest : public RankFixture {};

// The state of the rankings a case checks.
struct Lists {
    std::vector<std::string> players;
    std::vector<std::string> alliances;
    std::vector<int> local;
    std::vector<int> global;
    int playerPlace, alliancePlace, localPlace, globalPlace;
    bool localNeedsLoad, globalNeedsLoad;
};

// Copies names, powers, places and flags into plain values, so a snapshot stays as it was while a
// later command rebuilds the lists. The static casts are unchecked: each list may hold rows of its
// one type only.
Lists snapshot() {
    HVRRankListInfo& r = HVRGlobalData::shared()->rankList;
    std::vector<std::string> players, alliances;
    for (Ref* row : *r.playerRanks) players.push_back(static_cast<HVRPlayerRankInfo*>(row)->name);
    for (Ref* row : *r.allianceRanks) alliances.push_back(static_cast<HVRAllianceRankInfo*>(row)->allianceName);
    std::vector<int> local, global;
    for (Ref* row : *r.localEquipRanks) local.push_back(static_cast<HVREquipmentRankInfo*>(row)->power);
    for (Ref* row : *r.globalEquipRanks) global.push_back(static_cast<HVREquipmentRankInfo*>(row)->power);
    // The values must follow the member order of Lists; four of them are ints in a row, so two
    // swapped places would still compile.
    return {players, alliances, local, global, r.selfPlayerRank, r.selfAllianceRank, r.selfLocalEquipRank,
            r.selfGlobalEquipRank, r.localEquipNeedsLoad, r.globalEquipNeedsLoad};
}

void expectSame(const Lists& a, const Lists& b) {
    EXPECT_EQ(a.players, b.players);
    EXPECT_EQ(a.alliances, b.alliances);
    EXPECT_EQ(a.local, b.local);
    EXPECT_EQ(a.global, b.global);
    EXPECT_EQ(a.playerPlace, b.playerPlace);
    EXPECT_EQ(a.alliancePlace, b.alliancePlace);
    EXPECT_EQ(a.localPlace, b.localPlace);
    EXPECT_EQ(a.globalPlace, b.globalPlace);
    EXPECT_EQ(a.localNeedsLoad, b.localNeedsLoad);
    EXPECT_EQ(a.globalNeedsLoad, b.globalNeedsLoad);
}

// Every command in order against the fixture replies: each rebuilds its own list, keeps the places
// its reply does not carry and posts its list's name; then each error changes nothing at all.
TEST_F(RankCommandsTest, EachReplyRebuildsItsListAndEachErrorChangesNothing) {
    using Make = std::function<CommandBase*()>;
    struct Case {
        const char* cmd;
        // A factory, not a command: the table is walked twice and each send needs a command of its
        // own.
        Make make;
        std::function<void(Lists&)> expect;  ///< the change from the state before
        const char* posted;
    };
    // The order carries meaning. level.rank brings no place, so the 7 from server.rank must still
    // stand after it. The five player commands fill one shared list, which goes from five names to
    // two, three, four and four.
    const Case cases[] = {
        {"server.rank", [] { return new PlayerRankListCommand(); },
         [](Lists& l) {
             l.players = {"Ann", "Bob", "Cid", "Tester", "Dan"};
             l.playerPlace = 7;
         },
         notice::kServerRank},
        {"level.rank", [] { return new PlayerLevelRankListCommand(); },
         [](Lists& l) { l.players = {"Ann", "Bob"}; }, notice::kServerRank},
        {"kill.rank", [] { return new PlayerKillRankListCommand(); },
         [](Lists& l) {
             l.players = {"Ann", "Bob", "Cid"};
             l.playerPlace = 3;
         },
         notice::kServerRank},
        {"honor.rank", [] { return new PlayerHonorRankListCommand(); },
         [](Lists& l) {
             l.players = {"Ann", "Bob", "Cid", "Tester"};
             l.playerPlace = 2;
         },
         notice::kServerRank},
        {"building.rank", [] { return new PlayerBuildingRankListCommand(); },
         [](Lists& l) {
             l.players = {"Ann", "Bob", "Cid", "Tester"};
             l.playerPlace = 4;
         },
         notice::kServerRank},
        {"kill.al.rank", [] { return new AllianceKillRankListCommand(); },
         [](Lists& l) {
             l.alliances = {"North", "South", "East"};
             l.alliancePlace = 3;
         },
         notice::kAllianceRank},
        {"alliance.rank", [] { return new AllianceRankListCommand(); },
         [](Lists& l) {
             l.alliances = {"North", "South"};
             l.alliancePlace = 2;
         },
         notice::kAllianceRank},
        {"honor.al.rank", [] { return new AllianceHonorRankListCommand(); },
         [](Lists& l) {
             l.alliances = {"North"};
             l.alliancePlace = 1;
         },
         notice::kAllianceRank},
        {"equip.rank", [] { return new EquipmentPowerRankListCommand(0); },
         [](Lists& l) {
             // Argument 0 is the local scope and 1 the global one. This reply clears the local
             // load flag only; the global flag keeps its value until the next case.
             l.local = {900, 300};
             l.localPlace = 2;
             l.localNeedsLoad = false;
         },
         notice::kEquipmentRankUpdate},
        {"equip.rank.global", [] { return new EquipmentPowerRankListCommand(1); },
         [](Lists& l) {
             l.global = {1500, 900};
             l.globalPlace = 5;
             l.globalNeedsLoad = false;
         },
         notice::kEquipmentRankUpdate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd);
        posts.names.clear();
        // The expected state is the state before the send plus the one change of the case, so
        // whatever the change leaves out must come through untouched.
        Lists expected = snapshot();
        c.expect(expected);
        // The spinner is put up by hand, so finding it gone afterwards shows that the command took
        // it down.
        HVRGameController::getInstance()->showWaitInterface();
        sendAndSettle(c.make());
        expectSame(snapshot(), expected);
        EXPECT_EQ(posts.names, std::vector<std::string>{c.posted});
        EXPECT_FALSE(spinnerShown());
        EXPECT_EQ(lastSent(c.cmd), json::object());
    }
    // By now the lists are filled, so an error that emptied one would show.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cmd) + " error");
        // Each error shows the same code, so a notice left from the case before would satisfy the
        // check below.
        closeNotices();
        posts.names.clear();
        const Lists before = snapshot();
        // Asserted, because without the scripted error the normal reply would come and the case
        // would follow the wrong path.
        ASSERT_TRUE(server.useScriptedError(c.cmd, true));
        HVRGameController::getInstance()->showWaitInterface();
        sendAndSettle(c.make());
        server.useScriptedError(c.cmd, false);
        expectSame(snapshot(), before);
        EXPECT_TRUE(posts.names.empty());
        EXPECT_FALSE(spinnerShown());
        // The code itself, not its text.
        EXPECT_EQ(shownNotice(), "E100001");
    }
}

TEST_F(RankCommandsTest, DetailHandsItsParamsToTheCallbackOnlyOnSuccess) {
    for (bool error : {false, true}) {
        SCOPED_TRACE(error ? "error" : "reply");
        closeNotices();
        auto* success = new ResultRecorder();
        // One argument gives the local scope, with the name equip.rank.detail. The command for
        // scope 1 further down is built only for its name and never sent.
        auto* command = new EquipmentPowerRankGetInfoCommand("eq-1");
        // Only success has a callback; on an error the recorder must stay empty and the code goes
        // to a notice instead.
        command->setSuccessCallback(success->callback());
        ASSERT_TRUE(server.useScriptedError("equip.rank.detail", error));
        HVRGameController::getInstance()->showWaitInterface();
        sendAndSettle(command);
        server.useScriptedError("equip.rank.detail", false);
        EXPECT_EQ(lastSent("equip.rank.detail"), json({{"uuid", "eq-1"}}));
        EXPECT_FALSE(spinnerShown());
        if (error) {
            EXPECT_TRUE(success->codes.empty());
            EXPECT_EQ(shownNotice(), "E100001");
        } else {
            // Exactly one call, with code 0. The ASSERT comes first because data[0] may be read
            // only if a call was recorded.
            ASSERT_EQ(success->codes, std::vector<int>{0});
            EXPECT_EQ(HVRDictReader::getString(dynamic_cast<Dictionary*>(success->data[0].get()), "attr"),
                      "101,5.5|102,3");
        }
        success->release();
    }
    // The global scope asks and claims only its own name.
    EXPECT_EQ((EquipmentPowerRankGetInfoCommand("eq-9", 1)).getCommand(), "equip.rank.detail.global");
}

// Unreadable parts of a reply apply nothing: the list is read up to the first element that is no
// dictionary, rows with a power that is no number are left out, a place that is no number is kept.
TEST_F(RankCommandsTest, UnreadableRepliesApplyOnlyWhatReadsWhole) {
    const json ann = {{"name", "Ann"}, {"uid", "1"}, {"power", "10"}};
    const json bob = {{"name", "Bob"}, {"uid", "2"}, {"power", "20"}};
    const json bad = {{"name", "Bad"}, {"uid", "3"}, {"power", "lots"}};
    struct Case {
        const char* label;
        json params;  ///< null: a reply without "params"
        std::vector<std::string> players;
        int place;
        bool posted;
    };
    // Place and list carry over: "whole" sets 4, the two replies without readable params keep 4
    // and both names, and "list a text" empties the list but still takes place 5, which the later
    // cases keep. A text element ends the reading, so of Ann, "x", Bob only Ann stays; a bad power
    // drops its row alone, so Ann, Bad, Bob gives Ann and Bob.
    const Case cases[] = {
        {"whole", {{"selfRanking", "4"}, {"serverRanking", {ann, bob}}}, {"Ann", "Bob"}, 4, true},
        {"no params", nullptr, {"Ann", "Bob"}, 4, false},
        {"params a text", "x", {"Ann", "Bob"}, 4, false},
        {"list a text", {{"selfRanking", "5"}, {"serverRanking", "Ann"}}, {}, 5, true},
        {"element no dictionary", {{"serverRanking", {ann, "x", bob}}}, {"Ann"}, 5, true},
        {"power no number", {{"serverRanking", {ann, bad, bob}}}, {"Ann", "Bob"}, 5, true},
        {"place no number", {{"selfRanking", "first"}, {"serverRanking", {bob}}}, {"Bob"}, 5, true},
        {"place a dictionary", {{"selfRanking", {{"a", "1"}}}, {"serverRanking", json::array()}}, {}, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        posts.names.clear();
        server.setReply("server.rank", c.params);
        HVRGameController::getInstance()->showWaitInterface();
        sendAndSettle(new PlayerRankListCommand());
        EXPECT_EQ(playerNames(), c.players);
        EXPECT_EQ(ranks().selfPlayerRank, c.place);
        EXPECT_EQ(posts.count(notice::kServerRank), c.posted ? 1 : 0);
        EXPECT_FALSE(spinnerShown());
    }
    // Equipment rows: power 0 and power of no number are left out alike.
    server.setReply("equip.rank", {{"serverRanking",
                                    {{{"uuid", "a"}, {"power", "0"}},
                                     {{"uuid", "b"}, {"power", "x"}},
                                     {{"uuid", "c"}, {"power", "5"}}}}});
    sendAndSettle(new EquipmentPowerRankListCommand(0));
    EXPECT_EQ(equipPowers(ranks().localEquipRanks.get()), std::vector<int>{5});
}

// A ranking of 60,000 rows through the Java client is applied whole, and a small one after it
// replaces it. (How long its frame takes is BM_PlayerRankReplyFrame's.)
TEST_F(RankCommandsTest, ARankingOfSixtyThousandRowsIsAppliedWholeAndReplacedWhole) {
    constexpr int kRows = 60000;
    json rows = json::array();
    // Powers run down from 9000000 to 8940001, so the rows arrive in order and none has power 0.
    // They go out as numbers, where the rows in the other tests send theirs as text.
    for (int i = 0; i < kRows; ++i)
        rows.push_back({{"name", "P" + std::to_string(i)}, {"uid", std::to_string(i)}, {"power", 9000000 - i}});
    server.setReply("server.rank", {{"selfRanking", "7"}, {"serverRanking", rows}});
    (new PlayerRankListCommand())->sendAndRelease();
    // The reader's thread builds the 9 MB reply: frames enough for a loaded machine.
    ASSERT_TRUE(pumpUntil([this] { return posts.count(notice::kServerRank) == 1; }, 20000));
    const std::vector<std::string> names = playerNames();
    // Fatal, since front() and back() on an empty vector are undefined.
    ASSERT_EQ(names.size(), static_cast<size_t>(kRows));
    EXPECT_EQ(names.front(), "P0");
    EXPECT_EQ(names.back(), "P" + std::to_string(kRows - 1));
    EXPECT_EQ(ranks().selfPlayerRank, 7);
    EXPECT_EQ(posts.count(notice::kServerRank), 1);

    server.setReply("server.rank", {{"serverRanking", {{{"name", "Ann"}, {"uid", "1"}, {"power", "10"}}}}});
    sendAndSettle(new PlayerRankListCommand());
    EXPECT_EQ(playerNames(), std::vector<std::string>{"Ann"});
}

// Places and powers the server quotes in exponent form read as the number they are; one out of
// range is clamped as a plain number out of range is, never read as its leading digit.
TEST_F(RankCommandsTest, ExponentPlacesAndPowersReadAsTheirNumber) {
    struct Case {
        const char* sent;
        int read;
    };
    // INT32_MAX is 2147483647, which 99999999999 and 1e300 both pass. Stopping at the first
    // character that is no digit would read 1e300, 1e5 and 1.5e3 all as 1.
    const Case cases[] = {
        {"7", 7},                    // the control: a plain place
        {"99999999999", INT32_MAX},  // a plain one out of range
        {"1e300", INT32_MAX},
        {"1e5", 100000},
        {"1.5e3", 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent);
        server.setReply("server.rank", {{"selfRanking", c.sent}, {"serverRanking", json::array()}});
        sendAndSettle(new PlayerRankListCommand());
        EXPECT_EQ(ranks().selfPlayerRank, c.read);
        server.setReply("alliance.rank", {{"selfRanking", c.sent}, {"serverRanking", json::array()}});
        sendAndSettle(new AllianceRankListCommand());
        EXPECT_EQ(ranks().selfAllianceRank, c.read);
        // The same text serves as the place and as the row's power. A power read as 0 would drop
        // the row and leave the list empty, which the last check would catch.
        server.setReply("equip.rank", {{"selfRanking", c.sent}, {"serverRanking", {{{"uuid", "a"}, {"power", c.sent}}}}});
        sendAndSettle(new EquipmentPowerRankListCommand(0));
        EXPECT_EQ(ranks().selfLocalEquipRank, c.read);
        EXPECT_EQ(equipPowers(ranks().localEquipRanks.get()), std::vector<int>{c.read});
    }
}

}  // namespace
