/*
 * Feeds march detail replies to setInfo and compares the scalars, soldier groups, heroes and
 * generals it stores. parse() runs one reply on a new object; tests of what survives a second
 * reply call setInfo again on the same one. Scalars keep their value when a key is left out,
 * whereas heroes and soldier groups are rebuilt by each reply. lines() and heroes() flatten the
 * nested results into texts, so one comparison covers content and order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRMarchDetailInfo.h"

using nlohmann::json;

namespace {

// A group as (army id, count, member name, leader, monster id) texts, for comparing.
std::vector<std::string> lines(const std::vector<MarchSoldierDetail>& group) {
    std::vector<std::string> out;
    // Leader and monster marks appear only when set: "107001x100 Ann L", "107005x8 Zed m91001". An
    // empty member name still leaves the blank after the count, as the huge counts case expects.
    for (const MarchSoldierDetail& s : group)
        out.push_back(s.armyId + "x" + std::to_string(s.count) + " " + s.memberName + (s.leader ? " L" : "") +
                      (s.monsterId.empty() ? "" : " m" + s.monsterId));
    return out;
}

std::vector<std::string> heroes(const HVRMarchDetailInfo& info) {
    std::vector<std::string> out;
    for (const MarchHeroDetail& h : info.altarHeroes) out.push_back(h.heroId + "/" + h.name);
    return out;
}

HVRMarchDetailInfo parse(const json& reply) {
    HVRMarchDetailInfo info;
    // Set before parsing, so that a test can see setInfo clear it.
    info.flag = true;
    info.setInfo(makeReply(reply));
    return info;
}

TEST(MarchDetailInfoTest, ReadsTheScalarsAndKeepsWhatAReplyLeavesOut) {
    // The numbers arrive as text and have to be converted; the stamps exceed the 32-bit range and
    // are kept as doubles.
    HVRMarchDetailInfo info = parse({{"uid", "u-1"}, {"uuid", "m-1"}, {"name", "Tester"}, {"targetPointIndex", "721201"},
                                     {"marchState", "1"}, {"targetType", "3"}, {"marchType", "4"},
                                     {"startStamp", "1700000000000"}, {"endStamp", "1700000600000"}, {"actionMax", "5"}});
    EXPECT_EQ(info.uid, "u-1");
    EXPECT_EQ(info.uuid, "m-1");
    EXPECT_EQ(info.name, "Tester");
    EXPECT_EQ(info.targetPointIndex, 721201);
    EXPECT_EQ(info.marchState, 1);
    EXPECT_EQ(info.targetType, 3);
    EXPECT_EQ(info.marchType, 4);
    EXPECT_DOUBLE_EQ(info.startStamp, 1700000000000.0);
    EXPECT_DOUBLE_EQ(info.endStamp, 1700000600000.0);
    EXPECT_EQ(info.actionMax, 5);
    EXPECT_FALSE(info.flag) << "every parse clears the flag";

    info.setInfo(makeReply({{"uuid", "m-2"}}));
    EXPECT_EQ(info.uuid, "m-2");
    EXPECT_EQ(info.name, "Tester") << "a key left out keeps its value";
    EXPECT_EQ(info.marchType, 4);
    // A null reply is ignored and leaves the object as it was.
    info.setInfo(nullptr);
    EXPECT_EQ(info.uuid, "m-2");
}

TEST(MarchDetailInfoTest, MembersFillTheGroupsAndTheLeadersGoToGroupOne) {
    const json reply = {
        {"uid", "u-1"}, {"name", "Rally"}, {"totalTroops", "999"}, {"altarHeroId", "310009"},
        {"soldiers", json::array({{{"armyId", "107001"}, {"count", "77"}}})},
        {"members", json::array({
             {{"uid", "u-2"}, {"name", "Ann"}, {"leader", "true"}, {"altarHeroId", "310001"},
              {"soldiers", json::array({{{"armyId", "107001"}, {"count", "100"}},
                                        {{"armyId", "107002"}, {"count", "20"}, {"leader", "false"}}})}},
             {{"uid", "u-1"}, {"name", "Tester"},
              {"soldiers", json::array({{{"armyId", "107003"}, {"count", "5"}}})}},
             {{"uid", "u-3"}, {"name", "Bob"}, {"leader", ""},
              {"soldiers", json::array({{{"armyId", "107004"}, {"count", "7"}, {"leader", "1"}}})}},
         })},
        {"generals", json::array({{{"genId", "300001"}, {"level", "12"}}, {{"genId", "300002"}, {"level", "3"}}})},
    };
    // A soldier entry's own "leader" overrides the member's: Ann leads, but her 107002 says
    // "false" and goes to group 2; Bob does not, but his 107004 says "1" and joins group 1.
    // Tester's soldiers take the next number, 3, and Bob, with none left over, opens no group.
    HVRMarchDetailInfo info = parse(reply);
    // The owner is among the members: the top-level soldiers, total and hero are not read.
    EXPECT_EQ(info.totalTroops, 132);
    EXPECT_EQ(lines(info.soldiers[1]), (std::vector<std::string>{"107001x100 Ann L", "107004x7 Bob L"}));
    EXPECT_EQ(lines(info.soldiers[2]), (std::vector<std::string>{"107002x20 Ann"}));
    EXPECT_EQ(lines(info.soldiers[3]), (std::vector<std::string>{"107003x5 Tester"}));
    EXPECT_EQ(info.soldiers.size(), 3u);
    // The hero comes from Ann, the leading member, but is listed under the reply's top-level name
    // "Rally".
    EXPECT_EQ(heroes(info), (std::vector<std::string>{"310001/Rally"}));
    ASSERT_EQ(info.generals.size(), 2u);
    EXPECT_EQ(info.generals[1].genId, "300002");
    EXPECT_EQ(info.generals[1].level, 3);
}

TEST(MarchDetailInfoTest, WithoutTheOwnerAmongTheMembersTheTopLevelLineUpCounts) {
    struct Case {
        const char* name;
        json reply;
        int total;
        std::vector<std::string> lastGroup;
        std::vector<std::string> heroes;
    };
    // With only others as members, the total is the sent "totalTroops" of 9, neither Ann's 3 nor
    // the sum of 3 and 4. Once the owner or a monster is found, the members' counts are summed
    // instead: 8 for the horde, and for the huge counts 4000000000, cut to 2147483647. A total
    // that is no number reads as 0.
    const Case cases[] = {
        {"no members", {{"uid", "u-1"}, {"name", "Tester"}, {"totalTroops", "50"}, {"altarHeroId", "310002"},
                        {"soldiers", json::array({{{"armyId", "107001"}, {"count", "50"}}})}},
         50, {"107001x50 Tester"}, {"310002/Tester"}},
        {"members of others only",
         {{"uid", "u-1"}, {"name", "Tester"}, {"totalTroops", "9"},
          {"members", json::array({{{"uid", "u-2"}, {"name", "Ann"}, {"soldiers", json::array({{{"armyId", "107001"}, {"count", "3"}}})}}})},
          {"soldiers", json::array({{{"armyId", "107002"}, {"count", "4"}}})}},
         9, {"107002x4 Tester"}, {}},
        // A monster member counts as found: the top level is ignored.
        {"a monster member",
         {{"uid", "u-1"}, {"name", "Horde"}, {"totalTroops", "9"}, {"altarHeroId", "310003"},
          {"members", json::array({{{"uid", "m-9"}, {"name", "Zed"}, {"monsterId", "91001"},
                                    {"soldiers", json::array({{{"armyId", "107005"}, {"count", "8"}}})}}})},
          {"soldiers", json::array({{{"armyId", "107002"}, {"count", "4"}}})}},
         8, {"107005x8 Zed m91001"}, {}},
        // Counts whose sum leaves the int range are held to it.
        {"huge counts",
         {{"uid", "u-1"},
          {"members", json::array({{{"uid", "u-1"}, {"soldiers", json::array({{{"armyId", "107001"}, {"count", "2000000000"}},
                                                                              {{"armyId", "107002"}, {"count", "2000000000"}}})}}})}},
         2147483647, {"107001x2000000000 ", "107002x2000000000 "}, {}},
        // Bad shapes: "members" and "soldiers" not arrays read as absent.
        {"not arrays", {{"uid", "u-1"}, {"members", "x"}, {"soldiers", "y"}, {"totalTroops", "abc"}}, 0, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HVRMarchDetailInfo info = parse(c.reply);
        EXPECT_EQ(info.totalTroops, c.total);
        // The last group is the one with the highest number, where the top-level soldiers land
        // after those of the members. The empty check comes first because rbegin() of an empty map
        // must not be dereferenced.
        EXPECT_EQ(info.soldiers.empty() ? std::vector<std::string>() : lines(info.soldiers.rbegin()->second), c.lastGroup);
        EXPECT_EQ(heroes(info), c.heroes);
    }
}

TEST(MarchDetailInfoTest, EachParseStartsTheHeroesAndGroupsAfresh) {
    HVRMarchDetailInfo info = parse({{"uid", "u-1"}, {"altarHeroId", "310002"},
                                     {"soldiers", json::array({{{"armyId", "107001"}, {"count", "1"}}})}});
    // The second reply names neither hero nor soldiers, so anything still listed would be left
    // over from the first.
    info.setInfo(makeReply({{"uid", "u-1"}}));
    EXPECT_TRUE(info.altarHeroes.empty());
    EXPECT_TRUE(info.soldiers.empty());
}

}  // namespace
