/*
 * Checks how the alliance war records turn server replies into fields, and what they keep, reset
 * or clamp when parsed again. Typically a test builds a dictionary, parses it into a new record
 * and reads the fields back; fight log lines are parsed from JSON text instead. Two pieces of
 * shared state matter: the world time, whose zone offset is added to converted server times, and
 * the player's own alliance data, which territory parsing fills and fight lines are compared with.
 * The tests set the time and the alliance uid before the parse that depends on them. The last test
 * feeds one dictionary of unusable values to several records.
 */
#include <climits>

#include "model/HVRAllianceActInfo.h"
#include "model/HVRAllianceDonateInfo.h"
#include "model/HVRAllianceFightInfo.h"
#include "model/HVRAllianceGiftInfo.h"
#include "model/HVRAllianceRankInfo.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRAllianceTerritoryInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "model/RecordTablesFixture.h"

using namespace engine;

namespace {

class AllianceWarInfoTest : public RecordTablesTest {
protected:
    // The returned record has been through exactly one parse, so its fields show the defaults for
    // absent keys. Tests about later parses call parseInfo again on the same object. The helper
    // neither retains nor releases the record.
    static HVRAllianceTeamInfo* team(Dictionary* d) {
        HVRAllianceTeamInfo* info = HVRAllianceTeamInfo::create();
        info->parseInfo(d);
        return info;
    }
    static HVRAllianceTerritoryInfo* territory(Dictionary* d) {
        HVRAllianceTerritoryInfo* info = HVRAllianceTerritoryInfo::create();
        info->parseInfo(d);
        return info;
    }
    // Maps a territory's number to its uid and name. It is a reference into the shared player
    // data, so a lookup after a parse sees what that parse added. The tests that use it count on
    // an empty table at their start.
    static std::map<int, std::pair<std::string, std::string>>& ownTerritories() {
        return HVRGlobalData::shared()->playerInfo.allianceInfo.territory;
    }
};

TEST_F(AllianceWarInfoTest, RallyBattleType) {
    struct Case {
        const char* teamId;  // null: key absent
        const char* mySide;
        const char* monsterCount;  // null: key absent
        int expected;
    };
    // Without "monsterCount", side "1" is the attacker and the rows with another side defend,
    // while a team id selects the TEAM variant. With "monsterCount" present, the count decides
    // alone: 2 gives a team defence even without a team id, and 1 gives a plain defence even with
    // team "t1" on side "1". A count of "0" still differs from an absent key, since it turns side
    // "1" from attack into defence.
    const Case cases[] = {
        {nullptr, "1", nullptr, ALLIANCE_BATTLE_ATTACK},
        {nullptr, "0", nullptr, ALLIANCE_BATTLE_DEFEND},
        {"t1", "1", nullptr, ALLIANCE_BATTLE_TEAM_ATTACK},
        {"t1", "2", nullptr, ALLIANCE_BATTLE_TEAM_DEFEND},
        {nullptr, "1", "2", ALLIANCE_BATTLE_TEAM_DEFEND},
        {"t1", "1", "1", ALLIANCE_BATTLE_DEFEND},
        {nullptr, "1", "0", ALLIANCE_BATTLE_DEFEND},
    };
    for (const Case& c : cases) {
        Dictionary* d = makeDict({{"mySide", c.mySide}});
        // The optional keys are added only when the row has them, because an absent key and an
        // empty or zero value are different inputs here.
        if (c.teamId) d->setObject(String::create(c.teamId), "teamId");
        if (c.monsterCount) d->setObject(String::create(c.monsterCount), "monsterCount");
        HVRAllianceTeamInfo* info = team(d);
        EXPECT_EQ(info->getBattleType(), c.expected)
            << (c.teamId ? c.teamId : "-") << " side " << c.mySide << " monsters " << (c.monsterCount ? c.monsterCount : "-");
        // An absent team id reads back as an empty string.
        EXPECT_EQ(info->getTeamId(), c.teamId ? c.teamId : "");
    }
}

TEST_F(AllianceWarInfoTest, RallyDefaultsTimesAndMembers) {
    // The zone offset of 8 hours must be in place before the parse, as it becomes part of the
    // converted wait time.
    data()->setWorldTime(1000, 8);
    // The first member's uid equals "attackUid", which is what makes it the leader. "junk" stands
    // in the member list to show that an entry that is no dictionary is skipped without ending the
    // list.
    HVRAllianceTeamInfo* info = team(makeDict({
        {"attackUid", "lead"}, {"currSoldiers", "300"}, {"maxSoldiers", "1000"}, {"waitTime", "20000"},
        {"createTime", "999"}, {"marchTime", "0"}, {"uuid", "m1"}, {"mType", "3"}, {"attackAIcon", "Sun"},
        {"member", makeArray({makeDict({{"uid", "lead"}, {"arrivalTime", "0"}}), makeDict({{"uid", "u2"}, {"pic", "0"}}),
                              "junk"})},
        {"reinforce", makeArray({makeDict({{"uid", "r1"}, {"soldiers", makeArray({"s"})}})})},
    }));
    EXPECT_EQ(info->getTargetCityLevel(), 1);
    EXPECT_EQ(info->getTargetShili(), 1);
    EXPECT_EQ(info->getMonsterCount(), 0);
    // 20000 milliseconds become 20 seconds, and the offset of 8 * 3600 = 28800 is added, giving
    // 28820.
    EXPECT_DOUBLE_EQ(info->getWaitTime(), 20 + 8 * 3600);
    EXPECT_DOUBLE_EQ(info->getCreateTime(), 0);  // under a second gives 0
    // A time of 0 stays 0 and does not pick up the zone offset, so it can still be told apart from
    // a real time.
    EXPECT_DOUBLE_EQ(info->getMarchTime(), 0);
    EXPECT_EQ(info->getmarchId(), "m1");
    EXPECT_EQ(info->getmarchType(), 3);
    EXPECT_EQ(info->getAttAlliancePic(), "Sun.png");
    // No icon was sent for the target, so the fallback picture is used; a given icon such as "Sun"
    // only gets ".png" added.
    EXPECT_EQ(info->getTargetAlliancePic(), "Allance_flay.png");

    ASSERT_EQ(info->getMember()->count(), 2u);
    auto* leader = dynamic_cast<HVRYuanJunInfo*>(info->getMember()->objectAtIndex(0));
    auto* second = dynamic_cast<HVRYuanJunInfo*>(info->getMember()->objectAtIndex(1));
    EXPECT_TRUE(leader->getIsLeader());
    EXPECT_FALSE(second->getIsLeader());
    // The leader's figure is the room left in the rally: maxSoldiers 1000 minus currSoldiers 300.
    EXPECT_EQ(leader->getTeamSoldier(), 700);
    EXPECT_DOUBLE_EQ(leader->getArrivalTime(), 0);
    // A "pic" of "0" counts as no picture and gives the default, from which the team picture name
    // is built as well.
    EXPECT_EQ(second->getPic(), "g044");
    EXPECT_EQ(second->getTeamPic(), "g044_team.png");
    ASSERT_EQ(info->getReinforce()->count(), 1u);
    auto* reinforcement = dynamic_cast<HVRYuanJunInfo*>(info->getReinforce()->objectAtIndex(0));
    EXPECT_EQ(reinforcement->getSoldiers()->count(), 1u);
    // The reinforcement has no "generals" key, yet the getter must return an empty array and not
    // null, since the count is read straight from it.
    EXPECT_EQ(reinforcement->getGenerals()->count(), 0u);
    EXPECT_EQ(reinforcement->getTeamSoldier(), 0);

    // A second parse replaces the lists.
    info->parseInfo(makeDict({{"member", makeArray({})}}));
    EXPECT_EQ(info->getMember()->count(), 0u);
    // The second reply has no "reinforce" at all, and the old entry is still dropped: an absent
    // list empties the field just as an empty one does.
    EXPECT_EQ(info->getReinforce()->count(), 0u);
}

TEST_F(AllianceWarInfoTest, RallyTerritoryPart) {
    HVRAllianceTeamInfo* named = team(makeDict({{"territoryFight", "1"},
                                                {"territory", makeDict({{"name", "North"}, {"stat", "2"}, {"level", "3"},
                                                                        {"updateTime", "7000"}, {"pic", "tower"}})}}));
    EXPECT_EQ(named->getTerritoryFlag(), "1");
    EXPECT_EQ(named->getTerritoryName(), "North");
    EXPECT_EQ(named->getTerritoryStat(), 2);
    EXPECT_EQ(named->getTerritoryLevel(), 3);
    // 7000 milliseconds read as 7 seconds.
    EXPECT_DOUBLE_EQ(named->getTerritoryCrashTime(), 7);
    EXPECT_EQ(named->getTerritoryPic(), "tower");

    // Without a "name" the title is made from "count", so 3 gives "Territory 3". When "territory"
    // is no dictionary there is no count either, and the number falls back to 1.
    HVRAllianceTeamInfo* numbered = team(makeDict({{"territoryFight", "1"}, {"territory", makeDict({{"count", "3"}})}}));
    EXPECT_EQ(numbered->getTerritoryName(), "Territory 3");
    HVRAllianceTeamInfo* unnumbered = team(makeDict({{"territoryFight", "1"}, {"territory", "not a dictionary"}}));
    EXPECT_EQ(unnumbered->getTerritoryName(), "Territory 1");
    EXPECT_EQ(unnumbered->getTerritoryStat(), -1);
    EXPECT_EQ(unnumbered->getTerritoryLevel(), 1);

    // A fight without its "territory" keeps the building read before.
    named->parseInfo(makeDict({{"territoryFight", "true"}}));
    EXPECT_EQ(named->getTerritoryFlag(), "true");
    EXPECT_EQ(named->getTerritoryName(), "North");
    EXPECT_EQ(named->getTerritoryStat(), 2);
    EXPECT_EQ(named->getTerritoryLevel(), 3);
    EXPECT_DOUBLE_EQ(named->getTerritoryCrashTime(), 7);
    EXPECT_EQ(named->getTerritoryPic(), "tower");

    // Without "territoryFight" the part takes its defaults, whatever "territory" holds.
    named->parseInfo(makeDict({{"territory", makeDict({{"name", "South"}})}}));
    EXPECT_EQ(named->getTerritoryFlag(), "");
    EXPECT_EQ(named->getTerritoryName(), "");
    EXPECT_EQ(named->getTerritoryStat(), -1);
    EXPECT_EQ(named->getTerritoryLevel(), 1);
    EXPECT_DOUBLE_EQ(named->getTerritoryCrashTime(), 0);
}

TEST_F(AllianceWarInfoTest, TerritoryNames) {
    struct Case {
        const char* type;
        const char* resType;
        const char* expected;
    };
    // For type 18 the name comes from resType, where 0 to 3 are valid. 4 and -1 lie just outside
    // that range and give an empty name, as does a valid resType under type 15.
    const Case cases[] = {
        {"18", "0", "Sawmill"}, {"18", "1", "Quarry"}, {"18", "2", "Mine"}, {"18", "3", "Farm"},
        {"18", "4", ""},     {"18", "-1", ""},      {"15", "2", ""},
    };
    for (const Case& c : cases) {
        HVRAllianceTerritoryInfo* info = territory(makeDict({{"type", c.type}, {"resType", c.resType}}));
        EXPECT_EQ(info->name, c.expected) << c.type << "/" << c.resType;
        EXPECT_EQ(info->parsed, 1);
        EXPECT_EQ(info->pointId, 0);
        EXPECT_FALSE(info->owned);
    }
    // None of these buildings may enter the player's own table; only the records in the next test
    // do.
    EXPECT_TRUE(ownTerritories().empty());
}

TEST_F(AllianceWarInfoTest, TowersEnterTheOwnAllianceTable) {
    HVRAllianceTerritoryInfo* tower = territory(makeDict({{"uid", "t3"}, {"type", "14"}, {"count", "3"}, {"owner", "x"},
                                                          {"pointId", "4242"}}));
    EXPECT_EQ(tower->name, "Territory 3");
    EXPECT_EQ(tower->count, 3);
    EXPECT_TRUE(tower->owned);
    EXPECT_EQ(tower->pointId, 4242);
    // Without "count" the tower is filed under 0 but still titled with 1, so the table key and the
    // number in the name differ for it.
    territory(makeDict({{"uid", "t1"}, {"type", "14"}}));
    // This record has no "type" and still enters the table, under its count and with its own name
    // in place of a numbered one.
    territory(makeDict({{"uid", "t5"}, {"name", "Keep"}, {"count", "5"}}));
    // A number already taken keeps its first entry.
    territory(makeDict({{"uid", "other"}, {"name", "Late"}, {"count", "5"}}));
    // The whole map is compared, so the late record with number 5 must neither replace "Keep" nor
    // turn up under another key.
    std::map<int, std::pair<std::string, std::string>> expected = {
        {0, {"t1", "Territory 1"}}, {3, {"t3", "Territory 3"}}, {5, {"t5", "Keep"}}};
    EXPECT_EQ(ownTerritories(), expected);

    // A later parse applies only the keys present; a tower keeps its number without "count".
    tower->parseInfo(makeDict({{"curDef", "50"}}));
    EXPECT_EQ(tower->name, "Territory 3");
    EXPECT_EQ(ownTerritories().at(3).second, "Territory 3");
    EXPECT_EQ(tower->uid, "t3");
    EXPECT_EQ(tower->curDef, 50);
    // pointId and owned do not follow the rule for absent keys: each parse sets them anew, so a
    // reply without "pointId" and "owner" gives 0 and false.
    EXPECT_EQ(tower->pointId, 0);
    EXPECT_FALSE(tower->owned);
}

TEST_F(AllianceWarInfoTest, FightLogLines) {
    // A line is the player's own attack when the attacker's "aid" equals this uid, so it is set
    // before the first line is parsed.
    data()->playerInfo.allianceInfo.uid = "al1";
    struct Case {
        const char* json;
        const char* resText;
        bool selfAttack;
    };
    // Entries with a zero amount, without "t", or with a negative "t" are left out of the reward
    // text. In the second row only type 0 with 120 and type 3 with 7 remain, giving
    // "Wood:120,Food:7". Larger amounts get a thousands separator, and when nothing remains the
    // text is "0".
    const Case cases[] = {
        {R"({"att":{"aid":"al1","res":[{"t":0,"v":0},{"t":1,"v":"0"}]}})", "0", true},
        {R"({"att":{"res":[{"t":0,"v":120},{"v":5},{"t":-1,"v":9},{"t":3,"v":7}]}})", "Wood:120,Food:7", false},
        {R"({"att":{"res":[{"t":0,"v":1500},{"t":1,"v":0}]}})", "Wood:1,500", false},
        // The gains are the attacker's: a list at the top is not read.
        {R"({"res":[{"t":0,"v":120}],"att":{}})", "0", false},
        {R"({"att":{"aid":"al2","res":"junk"}})", "0", false},
        {R"({})", "0", false},
    };
    for (const Case& c : cases) {
        HVRAllianceFightInfo* line = HVRAllianceFightInfo::create();
        ASSERT_TRUE(line->parseInfo(c.json)) << c.json;
        EXPECT_EQ(line->getReward(), c.resText) << c.json;
        EXPECT_EQ(line->getSelfIsAtt(), c.selfAttack) << c.json;
    }

    HVRAllianceFightInfo* full = HVRAllianceFightInfo::create();
    ASSERT_TRUE(full->parseInfo(R"({"time":1450000000000,"win":"1","type":2,
        "att":{"name":"Ann","asn":"AAA","aid":"al9","role":3,"monsterId":"m7"},
        "def":{"name":"Bob","asn":"BBB","kill":"42","defAID":"al1"}})"));
    // The time stays in milliseconds as sent, without the conversion used for rally times. It is
    // far beyond the range of an int, so it is held as a double.
    EXPECT_DOUBLE_EQ(full->getTime(), 1450000000000.0);
    EXPECT_EQ(full->getWin(), 1);
    EXPECT_EQ(full->getType(), 2);
    EXPECT_EQ(full->getAttackName(), "Ann");
    EXPECT_EQ(full->getAttAsn(), "AAA");
    // The short name "asn" fills two fields on each side, so both getters must agree.
    EXPECT_EQ(full->getAttackAlliance(), "AAA");
    EXPECT_EQ(full->getAttackAID(), "al9");
    EXPECT_EQ(full->getRole(), 3);
    EXPECT_EQ(full->getMonsterId(), "m7");
    EXPECT_EQ(full->getDefName(), "Bob");
    EXPECT_EQ(full->getDefAsn(), "BBB");
    EXPECT_EQ(full->getdefAlliance(), "BBB");
    EXPECT_EQ(full->getDefKill(), 42);
    EXPECT_EQ(full->getDefAID(), "al1");
    EXPECT_EQ(full->getAttackKill(), 0);
    EXPECT_FALSE(full->getSelfIsAtt());

    // Outside an alliance, a line without an attacker alliance is not the player's own attack.
    data()->playerInfo.allianceInfo.uid = "";
    HVRAllianceFightInfo* monsters = HVRAllianceFightInfo::create();
    ASSERT_TRUE(monsters->parseInfo(R"({"att":{"monsterId":"m1"}})"));
    EXPECT_FALSE(monsters->getSelfIsAtt());

    // Not a JSON object: false and nothing changes.
    for (const char* bad : {"", "{", "[1,2]", "\"text\"", "{\"att\":", "null"}) {
        EXPECT_FALSE(full->parseInfo(bad)) << bad;
        EXPECT_EQ(full->getAttackName(), "Ann");
    }
    // Wrong kinds of field read as missing.
    HVRAllianceFightInfo* odd = HVRAllianceFightInfo::create();
    ASSERT_TRUE(odd->parseInfo(R"({"time":"x","win":[1],"att":[1],"def":{"kill":{"a":1},"name":7},"res":[1,null,{"t":{}}]})"));
    EXPECT_EQ(odd->getWin(), 0);
    EXPECT_EQ(odd->getAttackName(), "");
    EXPECT_EQ(odd->getDefKill(), 0);
    // A number where text is expected is not treated as missing; it is turned into its text.
    EXPECT_EQ(odd->getDefName(), "7");
    EXPECT_EQ(odd->getReward(), "0");
    ASSERT_TRUE(odd->parseInfo(R"({"win":1e300,"type":-1e300,"def":{"kill":1e30},"att":{"res":[1,null,{"t":{}}]}})"));
    // Values beyond the int range are clamped to the nearest limit, as converting such a double to
    // int directly is undefined behaviour.
    EXPECT_EQ(odd->getWin(), INT_MAX);
    EXPECT_EQ(odd->getType(), INT_MIN);
    EXPECT_EQ(odd->getDefKill(), INT_MAX);
    EXPECT_EQ(odd->getReward(), "0");
}

TEST_F(AllianceWarInfoTest, SiegeGiftDonationAndRankRows) {
    data()->setWorldTime(1000, 2);
    HVRAllianceActInfo siege;
    Array* kills = Array::create();
    kills->addObject(makeDict({{"monsterId", "m1"}, {"count", "3"}}));
    kills->addObject(makeDict({{"count", "9"}}));  // no "monsterId": dropped
    kills->addObject(String::create("a"));
    kills->addObject(makeDict({{"monsterId", "m1"}, {"count", "4"}}));
    Dictionary* reply = makeDict({{"activityST", "5000"}, {"round", "3"}});
    reply->setObject(kills, "monsterInfo");
    siege.parse(reply);
    EXPECT_DOUBLE_EQ(siege.activityST, 5 + 7200);
    EXPECT_EQ(siege.round, 3);
    // Of the four entries two remain. Both have the id "m1": repeated ids are neither merged nor
    // summed, and the list keeps the order of the reply.
    ASSERT_EQ(siege.getMonsterInfo().size(), 2u);
    EXPECT_EQ(siege.getMonsterInfo()[1].monsterId, "m1");
    EXPECT_EQ(siege.getMonsterInfo()[1].count, 4);
    // The key is present but holds no array, so the list is emptied, while "round" is absent and
    // keeps 3.
    siege.parse(makeDict({{"monsterInfo", "none"}}));
    EXPECT_EQ(siege.round, 3);
    EXPECT_EQ(siege.getMonsterInfo().size(), 0u);
    // A list set by hand is read back as it was and replaced by the next parse.
    siege.setMonsterInfo({{"m2", 5}, {"m3", 1}});
    ASSERT_EQ(siege.getMonsterInfo().size(), 2u);
    EXPECT_EQ(siege.getMonsterInfo()[0].monsterId, "m2");
    EXPECT_EQ(siege.getMonsterInfo()[0].count, 5);
    siege.parse(reply);
    ASSERT_EQ(siege.getMonsterInfo().size(), 2u);
    EXPECT_EQ(siege.getMonsterInfo()[0].count, 3);
    // A null reply is accepted and leaves the fields as they were.
    siege.parse(nullptr);
    EXPECT_DOUBLE_EQ(siege.activityST, 5 + 7200);

    HVRAllianceGiftInfo* gift = HVRAllianceGiftInfo::create();
    gift->updateInfo(makeDict({{"icon", "box"}, {"desc", "A chest"}, {"name", "Chest"}, {"timeleft", "12.5"}}));
    EXPECT_EQ(gift->icon, "box");
    EXPECT_EQ(gift->desc, "A chest");
    EXPECT_EQ(gift->name, "Chest");
    EXPECT_DOUBLE_EQ(gift->timeleft, 12.5);
    // Unlike the siege data, a gift update overwrites absent fields too, with empty text or 0.
    gift->updateInfo(makeDict({}));
    EXPECT_EQ(gift->icon, "");
    EXPECT_EQ(gift->gifttype, 0);

    HVRAllianceDonateInfo* donation = HVRAllianceDonateInfo::create();
    donation->update(makeDict({{"name", "Ann"}, {"donation", "77"}, {"rank", "1"}}), 100);
    EXPECT_EQ(donation->playerName, "Ann");
    EXPECT_EQ(donation->donation, 77);
    EXPECT_EQ(donation->allianceHonor, 0);
    // The time comes from the second argument, already in seconds, and only the offset of 2 hours
    // is added. The value 0 is again left without an offset.
    EXPECT_DOUBLE_EQ(donation->time, 100 + 7200);
    donation->update(makeDict({}), 0);
    EXPECT_DOUBLE_EQ(donation->time, 0);
    EXPECT_EQ(donation->donation, 0);

    HVRAllianceRankInfo* rank = HVRAllianceRankInfo::create();
    rank->update(makeDict({{"alliancename", "Wolves"}, {"fightpower", "3000000000.9"}, {"armyKill", "-5"}, {"nums", "40"},
                           {"icon", "Moon"}}));
    EXPECT_EQ(rank->allianceName, "Wolves");
    // The power is above INT_MAX, so it needs the unsigned range. The fraction is cut off, not
    // rounded up, and a negative count such as -5 becomes 0.
    EXPECT_EQ(rank->fightpower, 3000000000u);
    EXPECT_EQ(rank->armyKill, 0u);
    EXPECT_EQ(rank->nums, 40);
    rank->update(makeDict({{"fightpower", "1e40"}}));
    EXPECT_EQ(rank->fightpower, UINT32_MAX);
    EXPECT_EQ(rank->icon, "Moon");  // only when present
}

TEST_F(AllianceWarInfoTest, ReinforcementArraysAreHeldSafely) {
    HVRYuanJunInfo* member = HVRYuanJunInfo::create();
    EXPECT_EQ(member->getName(), "");
    ASSERT_NE(member->getSoldiers(), nullptr);
    Array* soldiers = Array::create();
    // Later counts are compared with this starting value, so the test does not depend on how many
    // references a new array has.
    unsigned before = soldiers->getReferenceCount();
    member->setSoldiers(soldiers);
    EXPECT_EQ(soldiers->getReferenceCount(), before + 1);
    // Setting the array already held must not add a reference, and must not release it to the
    // point of destruction before it is retained again.
    member->setSoldiers(soldiers);
    EXPECT_EQ(soldiers->getReferenceCount(), before + 1);
    member->setSoldiers(Array::create());
    EXPECT_EQ(soldiers->getReferenceCount(), before);
    // A member without "picVer" has version 0; "soldiers" of the wrong kind give an empty list.
    member->parseInfo(makeDict({{"picVer", "4"}}));
    member->parseInfo(makeDict({{"soldiers", "x"}}));
    EXPECT_EQ(member->getpicVer(), 0);
    EXPECT_EQ(member->getSoldiers()->count(), 0u);
}

TEST_F(AllianceWarInfoTest, BadValuesGiveTheDefaults) {
    // One set of keys covers the different records, and each of them picks out the ones it knows.
    // The list is a named variable, so its elements live until the end of the test.
    const std::initializer_list<const char*> keys = {
        "attackUid", "waitTime", "createTime", "marchTime", "currSoldiers", "maxSoldiers", "teamId", "mySide",
        "monsterCount", "member", "reinforce", "territoryFight", "territory", "targetCityLevel", "dshili", "uid",
        "name", "count", "type", "resType", "pointId", "activityST", "round", "monsterInfo", "icon", "desc",
        "timeleft", "donation", "fightpower", "armyKill", "arrivalTime", "soldiers", "picVer"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRAllianceTeamInfo* rally = team(d);
        HVRAllianceTerritoryInfo* building = territory(d);
        HVRAllianceActInfo siege;
        siege.parse(d);
        // The result is not looked at here; the update only has to get through with such values.
        HVRAllianceGiftInfo::create()->updateInfo(d);
        HVRAllianceDonateInfo::create()->update(d, 1e300);
        HVRAllianceRankInfo* rank = HVRAllianceRankInfo::create();
        rank->update(d);
        HVRYuanJunInfo::create()->parseInfo(d);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(rally->getMember()->count(), 0u);
            EXPECT_EQ(rally->getTeamId(), "");
            EXPECT_EQ(rally->getBattleType(), ALLIANCE_BATTLE_DEFEND);
            EXPECT_DOUBLE_EQ(rally->getWaitTime(), 0);
            EXPECT_EQ(building->name, "");
            EXPECT_EQ(rank->fightpower, 0u);
        }
        if (kind == BadValue::Huge) {
            // The huge value is clamped to the limit of the field's own type, which is int for
            // soldiers and unsigned 32 bit for the power.
            EXPECT_EQ(rally->getCurrSoldiers(), INT_MAX);
            EXPECT_EQ(rank->fightpower, UINT32_MAX);
        }
    }
}

}  // namespace
