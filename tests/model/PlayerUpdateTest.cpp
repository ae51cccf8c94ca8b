/*
 * Feeds server dictionaries to player, rank and search records and compares the resulting fields.
 * The own player sits in the shared HVRGlobalData, so its updates also reach the shared VIP
 * effects map; the other records are locals or made by create(). The three kinds treat a missing
 * key differently: updateInfo keeps the field, a rank row resets it apart from two fields, and a
 * search result falls back to its creation default. The VIP levels come from the tables that the
 * base fixture writes in its SetUp.
 */
#include <climits>
#include <cstdint>
#include <map>
#include <string>

#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRPlayerRankInfo.h"
#include "model/HVRPlayerSearchInfo.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

class PlayerUpdateTest : public RecordsTest {
protected:
    // Both helpers return references into the shared data, so a write through them changes what
    // the tested code sees.
    HVRPlayerInfo& own() { return HVRGlobalData::shared()->playerInfo; }
    std::map<int, int>& vipEffects() { return HVRGlobalData::shared()->vipEffects; }
};

// The fixture's VIP levels: below 100 points none, from 100 level 1 ({501: 10, 502: 20}), from 500
// level 2 ({501: 30}).
TEST_F(PlayerUpdateTest, AnyChangeOfTheOwnPointsRebuildsTheVipEffects) {
    own().uid = "me";
    // 600 points pass the 500 of level 2. Its effect text is "501;30|7|1;2;3", and just the part
    // with two numbers leaves an entry. Effect 502 of level 1 is not inherited.
    own().updateInfo(makeDict({{"score", "600"}}));
    EXPECT_EQ(vipEffects(), (std::map<int, int>{{501, 30}}));

    // Points that fall (an expired VIP bonus) lower the effects too; they used to stay at level 2.
    own().updateInfo(makeDict({{"score", "150"}}));
    EXPECT_EQ(vipEffects(), (std::map<int, int>{{501, 10}, {502, 20}}));

    // Unchanged points, another player's change or an update without "score" rebuild nothing.
    vipEffects()[999] = 1;
    // No VIP level has an effect 999, so a rebuild would drop this marker; its survival shows that
    // none took place.
    own().updateInfo(makeDict({{"score", "150"}}));
    own().updateInfo(makeDict({{"level", "3"}}));
    HVRPlayerInfo other;
    other.uid = "someone";
    // 20 points are below the first level, so a rebuild from this player would leave the own map
    // without 501.
    other.updateInfo(makeDict({{"score", "20"}}));
    EXPECT_EQ(vipEffects().count(999), 1u);
    EXPECT_EQ(vipEffects()[501], 10);
}

TEST_F(PlayerUpdateTest, WinRateDividesBattlesWonByBattlesWonPlusAttacksLost) {
    // Kept as the profile screen shows it: the divisor mixes battles won with attacks lost, so
    // battles lost and attacks won play no part.
    struct Case {
        int battleWin;
        int attackLose;
        int battleLose;
        int expected;
    } cases[] = {{3, 1, 0, 75}, {3, 1, 50, 75}, {0, 0, 9, 0}, {0, 4, 0, 0}, {1, 2, 0, 33},
                 {INT_MAX, INT_MAX, 0, 50}};
    // Results are whole percents, cut down: 1 of 1 + 2 gives 33. A divisor of 0 gives 0. With both
    // counts at INT_MAX the sum no longer fits an int, so the formula has to compute in a wider
    // type to reach 50.
    for (const Case& c : cases) {
        HVRPlayerInfo player;
        player.battleWin = c.battleWin;
        player.attackLose = c.attackLose;
        player.battleLose = c.battleLose;
        // Large enough to shift the results if attacks won entered the formula.
        player.attackWin = 100;
        EXPECT_EQ(player.getAttributeByKey("win_rate"), c.expected) << c.battleWin << "/" << c.attackLose;
    }
}

// The conversions of the update: "ndr", the pay level and the defaults, in one place.
TEST_F(PlayerUpdateTest, NextDayRewardAndPayLevel) {
    struct NdrCase {
        const char* sent;
        int stored;
    } ndrCases[] = {{"0.5", 0}, {"1", 1}, {"5000", 6}, {"1001", 2}, {"nan", 0}};
    // The expected values fit this rule: cut to a whole number, then, if above zero, take the
    // whole thousands plus one. So 1 gives 0 + 1, 1001 gives 1 + 1 and 5000 gives 5 + 1 = 6, where
    // plain rounding up would give 5. The start value 77 is expected by no case, so a skipped key
    // would show.
    for (const NdrCase& c : ndrCases) {
        HVRPlayerInfo player;
        player.ndr = 77;
        player.updateInfo(makeDict({{"ndr", c.sent}}));
        EXPECT_EQ(player.ndr, c.stored) << c.sent;
    }
    struct PayCase {
        double paid;
        int level;
    } payCases[] = {{25, 2}, {0, 0}, {0.01, 1}, {-0.01, 0}};
    // The amount is not cut to a whole number first: 0.01 already reaches level 1, while zero and
    // below stay at 0.
    for (const PayCase& c : payCases) {
        HVRPlayerInfo player;
        player.payDollerTotal = c.paid;
        EXPECT_EQ(player.getPayLevel(), c.level) << c.paid;
    }
}

// A dictionary or an array where a value belongs counts as not sent.
TEST_F(PlayerUpdateTest, ValuesOfTheWrongKindLeaveTheFieldsAlone) {
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array}) {
        SCOPED_TRACE(badValueName(kind));
        HVRPlayerInfo player;
        // The fields start with values other than 0, empty or false, so a reset to such a default
        // would be noticed.
        player.level = 12;
        player.name = "Anna";
        player.vipPoints = 300;
        player.armyPower = 40;
        player.ndr = 3;
        player.isApplied = true;
        player.parseGenerals(makeArray({makeDict({{"uuid", "g1"}})}));
        player.updateInfo(makeBadDict({"level", "name", "playerName", "score", "armyPower", "ndr", "isApplied",
                                       "invited", "pic"},
                                      kind));
        EXPECT_EQ(player.level, 12);
        EXPECT_EQ(player.name, "Anna");
        EXPECT_EQ(player.vipPoints, 300);
        EXPECT_DOUBLE_EQ(player.armyPower, 40);
        EXPECT_EQ(player.ndr, 3);
        EXPECT_TRUE(player.isApplied);
        // The test never sets pic, so this is the value a new player starts with.
        EXPECT_EQ(player.pic, "g044");
        // A generals list that is no array keeps the list too.
        player.updateInfo(makeDict({{"userGenerals", makeDict({{"uuid", "g9"}})}}));
        // An ASSERT, because the next line reads element 0 and casts it unchecked.
        ASSERT_EQ(player.getGenerals()->count(), 1u);
        EXPECT_EQ(static_cast<HVRGeneralInfo*>(player.getGenerals()->objectAtIndex(0))->uuid, "g1");
    }
}

TEST_F(PlayerUpdateTest, RankRowReadsEveryKey) {
    HVRPlayerRankInfo* row = HVRPlayerRankInfo::create();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->power, 0u);
    EXPECT_EQ(row->name, "");
    row->update(makeDict({{"alliancename", "Wolves"}, {"abbr", "WLF"}, {"uid", "u7"}, {"pic", "g012"},
                          {"name", "Bran"}, {"power", "123456.9"}, {"armyKill", "4000000000"}, {"level", "21"},
                          {"picVer", "3"}, {"shili", "2"}, {"honor", "80"}}),
                0);
    EXPECT_EQ(row->allianceName, "Wolves");
    EXPECT_EQ(row->abbr, "WLF");
    EXPECT_EQ(row->uid, "u7");
    EXPECT_EQ(row->pic, "g012");
    EXPECT_EQ(row->name, "Bran");
    // The fraction is cut, not rounded. The kill count below lies above INT_MAX (2147483647), so
    // it must not pass through a signed int.
    EXPECT_EQ(row->power, 123456u);
    EXPECT_EQ(row->armyKill, 4000000000u);
    EXPECT_EQ(row->level, 21);
    EXPECT_EQ(row->picVer, 3);
    EXPECT_EQ(row->shili, 2);
    EXPECT_EQ(row->honor, 80);

    // Without presence checks but for the faction and honour.
    row->update(makeDict({{"power", "-5"}, {"armyKill", "1e12"}}), 99);
    EXPECT_EQ(row->name, "");
    EXPECT_EQ(row->level, 0);
    // Unsigned fields are clamped at both ends: -5 becomes 0 instead of wrapping round to a huge
    // number, and 1e12 stops at UINT32_MAX.
    EXPECT_EQ(row->power, 0u);
    EXPECT_EQ(row->armyKill, UINT32_MAX);
    EXPECT_EQ(row->shili, 2);
    EXPECT_EQ(row->honor, 80);
    // Null is accepted and leaves the row as empty as the previous update did.
    row->update(nullptr, 0);
    EXPECT_EQ(row->uid, "");
}

TEST_F(PlayerUpdateTest, SearchResultReadsOnlySentKeys) {
    HVRPlayerSearchInfo* found = HVRPlayerSearchInfo::create(
        makeDict({{"lang", "de"}, {"name", "Bran"}, {"pic", "g012"}, {"power", "5000"}, {"uid", "u7"},
                  {"alliancename", "Wolves"}, {"level", "21"}, {"serverId", "0"}, {"abbr", "WLF"}}));
    EXPECT_EQ(found->lang, "de");
    EXPECT_EQ(found->name, "Bran");
    EXPECT_EQ(found->pic, "g012");
    EXPECT_EQ(found->power, 5000);
    EXPECT_EQ(found->uid, "u7");
    EXPECT_EQ(found->allianceName, "Wolves");
    EXPECT_EQ(found->level, 21);
    // A server id of 0 that was sent must stay distinct from the default -1, which stands for a
    // missing key.
    EXPECT_EQ(found->serverId, 0);
    EXPECT_EQ(found->abbr, "WLF");

    HVRPlayerSearchInfo* bare = HVRPlayerSearchInfo::create(makeDict({{"name", "X"}}));
    EXPECT_EQ(bare->serverId, -1);
    EXPECT_EQ(bare->abbr, "");
    EXPECT_EQ(bare->power, 0);
    EXPECT_EQ(HVRPlayerSearchInfo::create(nullptr)->serverId, -1);
}

TEST_F(PlayerUpdateTest, BadValuesGiveDefaults) {
    const std::initializer_list<const char*> keys = {"alliancename", "abbr", "uid", "pic", "name", "power",
                                                     "armyKill", "level", "picVer", "shili", "honor", "lang",
                                                     "serverId"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        // One dictionary serves both records, so the key list is the union of what they read.
        Dictionary* d = makeBadDict(keys, kind);
        HVRPlayerRankInfo* row = HVRPlayerRankInfo::create();
        row->update(d, 0);
        HVRPlayerSearchInfo* found = HVRPlayerSearchInfo::create(d);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(row->name, "");
            EXPECT_EQ(row->power, 0u);
            EXPECT_EQ(found->serverId, -1);
            EXPECT_EQ(found->name, "");
            EXPECT_EQ(row->shili, 0);
        }
        // Numbers beyond the range stop at the maximum of the field's own type, which is why power
        // and level differ here.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(row->power, UINT32_MAX);
            EXPECT_EQ(row->level, INT_MAX);
            EXPECT_EQ(found->serverId, INT_MAX);
        }
        if (kind == BadValue::HugeNegative || kind == BadValue::NotANumber) {
            EXPECT_EQ(row->power, 0u);
            EXPECT_EQ(row->armyKill, 0u);
        }
    }
}

}  // namespace
