/*
 * Pins how a player record takes in server data and what its derived getters return. Dictionaries
 * of mostly text values go in through updateInfo (partial changes) or parseLogin (a whole login
 * reply, whose "playerInfo" section runs an update as well), and the tests then compare the
 * record's fields. Some effects land outside the record, in the HVRGlobalData singleton and in
 * UserDefault, so those tests work on the shared record rather than a local one. State on that
 * shared record carries over between calls inside a test, and several tests depend on the order of
 * their calls because of it.
 */
#include <climits>
#include <string>
#include <vector>

#include "model/HVRGeneralInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

class PlayerInfoTest : public RecordsTest {
protected:
    // Returns a reference to the record inside the singleton, not a copy, so what one parseLogin
    // leaves behind is the starting point of the next one in the same test.
    HVRPlayerInfo& own() { return HVRGlobalData::shared()->playerInfo; }
};

// Turns an array of strings into a vector that EXPECT_EQ can compare and print. A null array gives
// an empty vector, so a missing list and an empty one look the same here. The cast is unchecked,
// so the array must hold String objects only.
std::vector<std::string> texts(Array* array) {
    std::vector<std::string> result;
    if (!array) return result;
    for (Ref* item : *array) result.push_back(static_cast<String*>(item)->getString());
    return result;
}

TEST_F(PlayerInfoTest, FreshRecordHoldsTheDocumentedDefaults) {
    HVRPlayerInfo player;
    EXPECT_EQ(player.serverId, -1);
    EXPECT_EQ(player.viewServerId, -1);
    EXPECT_EQ(player.currentday, 1);
    EXPECT_EQ(player.shili, 0);
    EXPECT_TRUE(player.uid.empty());
    // The lists start as null rather than empty, so a caller has to test the pointer before asking
    // for a count.
    EXPECT_EQ(player.getGenerals(), nullptr);
    EXPECT_EQ(player.getClickZombieRw(), nullptr);
    EXPECT_FALSE(player.isInAlliance());
    // Both server ids are still -1, and equal ids count as being at home.
    EXPECT_TRUE(player.isInSelfServer());
    EXPECT_EQ(player.allianceInfo.nextlevel, 1000);
    EXPECT_EQ(player.allianceInfo.leaderPointId, -1);
}

TEST_F(PlayerInfoTest, UpdateAppliesOnlyThePresentKeys) {
    HVRPlayerInfo player;
    player.name = "Anna";
    player.uid = "u1";
    player.pic = "g010";
    player.exp = 40;
    player.armyPower = 100;
    player.buildingPower = 50;
    player.honor = 9;

    // No power key is sent, so both snapshots hold the same total: armyPower 100 + buildingPower
    // 50 = 150.
    player.updateInfo(makeDict({{"level", "7"}}));

    EXPECT_EQ(player.level, 7);
    EXPECT_EQ(player.name, "Anna");
    EXPECT_EQ(player.uid, "u1");
    EXPECT_EQ(player.pic, "g010");
    EXPECT_EQ(player.exp, 40);
    EXPECT_EQ(player.honor, 9);
    EXPECT_DOUBLE_EQ(player.armyPower, 100);
    EXPECT_DOUBLE_EQ(player.powerBeforeUpdate, 150);
    EXPECT_DOUBLE_EQ(player.powerAfterUpdate, 150);
    // Kept as the server code does it: every update leaves faction 1.
    EXPECT_EQ(player.shili, 1);
}

TEST_F(PlayerInfoTest, UpdateRecordsThePowerBeforeAndAfter) {
    HVRPlayerInfo player;
    player.armyPower = 10;
    // The first snapshot has to be taken before any key is applied: it holds the old 10, while the
    // second holds 30.5 + 4 = 34.5.
    player.updateInfo(makeDict({{"armyPower", "30.5"}, {"heroPower", "4"}}));
    EXPECT_DOUBLE_EQ(player.powerBeforeUpdate, 10);
    EXPECT_DOUBLE_EQ(player.powerAfterUpdate, 34.5);
}

TEST_F(PlayerInfoTest, UpdateForcesFactionOneWhateverShiliSays) {
    for (const char* shili : {"0", "2", "3"}) {
        HVRPlayerInfo player;
        player.updateInfo(makeDict({{"shili", shili}}));
        EXPECT_EQ(player.shili, 1) << shili;
    }
}

TEST_F(PlayerInfoTest, UpdatePictureDefaultsToG044) {
    // A sent "0" or empty text means no picture and replaces even a real one, so g010 becomes
    // g044. An absent key keeps g010, yet an empty stored picture still turns into g044, so the
    // default can't depend on the key being present.
    struct Case {
        const char* before;
        const char* sent;  // nullptr: key absent
        const char* after;
    } cases[] = {
        {"", "0", "g044"}, {"", "", "g044"}, {"", nullptr, "g044"}, {"g010", "0", "g044"},
        {"g010", nullptr, "g010"}, {"", "g012", "g012"},
    };
    for (const Case& c : cases) {
        HVRPlayerInfo player;
        player.pic = c.before;
        Dictionary* update = makeDict({{"level", "1"}});
        // A null entry leaves the key out altogether, which is a different case from sending empty
        // text.
        if (c.sent) update->setObject(String::create(c.sent), "pic");
        player.updateInfo(update);
        EXPECT_EQ(player.pic, c.after) << "before '" << c.before << "' sent " << (c.sent ? c.sent : "none");
    }
}

TEST_F(PlayerInfoTest, UpdateLaterAliasKeysWin) {
    HVRPlayerInfo player;
    // The winning key stands first in one pair and last in the other, so the result comes from the
    // order in which updateInfo reads the keys, not from the order written here.
    player.updateInfo(makeDict({{"playerName", "B"}, {"name", "A"}, {"uid", "u1"}, {"playerId", "u2"}}));
    EXPECT_EQ(player.name, "B");
    EXPECT_EQ(player.uid, "u2");
}

TEST_F(PlayerInfoTest, UpdateConvertsNextDayReward) {
    // The number isn't simply copied: 0.5 drops to 0, 1 and -3 stay as they are, and 5000 is
    // stored as 6. 1e300 must be capped at INT_MAX, because converting a double outside the range
    // of int is undefined in C++.
    struct Case {
        const char* sent;
        int stored;
    } cases[] = {{"0.5", 0}, {"1", 1}, {"5000", 6}, {"-3", -3}, {"1e300", INT_MAX}};
    for (const Case& c : cases) {
        HVRPlayerInfo player;
        player.updateInfo(makeDict({{"ndr", c.sent}}));
        EXPECT_EQ(player.ndr, c.stored) << c.sent;
    }
}

TEST_F(PlayerInfoTest, UpdateReadsTheFlagsAndGenerals) {
    HVRPlayerInfo player;
    // Flags arrive as text: "2" counts as true and "false" as false. The "junk" entry is no
    // dictionary and gets dropped, so three entries give two generals, still in the order sent.
    player.updateInfo(makeDict({{"isApplied", "2"},
                                {"invited", "false"},
                                {"userGenerals", makeArray({makeDict({{"uuid", "g1"}, {"level", "3"}}), "junk",
                                                            makeDict({{"uuid", "g2"}})})}}));
    EXPECT_TRUE(player.isApplied);
    EXPECT_FALSE(player.invited);
    ASSERT_NE(player.getGenerals(), nullptr);
    ASSERT_EQ(player.getGenerals()->count(), 2u);
    auto* first = static_cast<HVRGeneralInfo*>(player.getGenerals()->objectAtIndex(0));
    EXPECT_EQ(first->uuid, "g1");
    EXPECT_EQ(first->level, 3);

    // A second list replaces the first.
    player.updateInfo(makeDict({{"userGenerals", makeArray({makeDict({{"uuid", "g3"}})})}}));
    ASSERT_EQ(player.getGenerals()->count(), 1u);
    EXPECT_EQ(static_cast<HVRGeneralInfo*>(player.getGenerals()->objectAtIndex(0))->uuid, "g3");
}

TEST_F(PlayerInfoTest, ParseGeneralsLeavesTheListForAnEmptyArray) {
    HVRPlayerInfo player;
    player.parseGenerals(makeArray({makeDict({{"uuid", "g1"}})}));
    Array* before = player.getGenerals();
    player.parseGenerals(Array::create());
    player.parseGenerals(nullptr);
    // Compares the pointers, not the contents: an empty or null array must leave the very same
    // list object in place, so neither can be used to clear the generals.
    EXPECT_EQ(player.getGenerals(), before);
    EXPECT_EQ(before->count(), 1u);
}

TEST_F(PlayerInfoTest, ScoreRiseOnTheOwnRecordRebuildsVipEffects) {
    HVRGlobalData* data = HVRGlobalData::shared();
    own().uid = "me";
    // The score goes from 0 to 150, and this rise on the player's own record is what fills the
    // shared effect table.
    own().updateInfo(makeDict({{"score", "150"}}));
    EXPECT_EQ(data->vipEffects[501], 10);
    EXPECT_EQ(data->vipEffects[502], 20);

    // Another player's rise leaves the table alone.
    HVRPlayerInfo other;
    other.uid = "someone";
    other.updateInfo(makeDict({{"score", "900"}}));
    EXPECT_EQ(data->vipEffects[502], 20);

    // Falling does not rebuild either.
    data->vipEffects.clear();
    // The table was emptied first so that a rebuild would show up as new entries. The score drops
    // from 150 to 10, and the table has to stay empty.
    own().updateInfo(makeDict({{"score", "10"}}));
    EXPECT_TRUE(data->vipEffects.empty());
}

TEST_F(PlayerInfoTest, VipEffectKeepsOnlyPairs) {
    HVRPlayerInfo player;
    player.vipPoints = 600;  // level 2: "501;30|7|1;2;3"
    // Called directly on a local record, yet the result lands in the shared tables. The effect
    // text is split at "|" and then at ";", and only parts with exactly two numbers are stored:
    // "501;30" is kept, while "7" and "1;2;3" are dropped.
    player.updateVipEffect(true);
    HVRGlobalData* data = HVRGlobalData::shared();
    ASSERT_EQ(data->vipEffects.size(), 1u);
    EXPECT_EQ(data->vipEffects[501], 30);
    EXPECT_EQ(data->vipItems.size(), 3u);
}

TEST_F(PlayerInfoTest, PayLevelThresholds) {
    // Each lower bound belongs to the higher level: 24.99 is level 1 and 25 is level 2, and the
    // next steps are at 150, 500, 1000 and 3000. Level 1 begins just above 0, so zero and negative
    // totals give 0, and nothing goes beyond 6.
    struct Case {
        double paid;
        int level;
    } cases[] = {{-5, 0}, {0, 0}, {0.01, 1}, {24.99, 1}, {25, 2}, {149.99, 2}, {150, 3},
                 {499.9, 3}, {500, 4}, {999, 4}, {1000, 5}, {2999.99, 5}, {3000, 6}, {1e9, 6}};
    for (const Case& c : cases) {
        HVRPlayerInfo player;
        player.payDollerTotal = c.paid;
        EXPECT_EQ(player.getPayLevel(), c.level) << c.paid;
    }
}

TEST_F(PlayerInfoTest, TotalPowerSumsNineSourcesAndNeverGoesNegative) {
    HVRPlayerInfo player;
    player.buildingPower = 1;
    player.sciencePower = 2;
    player.armyPower = 3;
    player.fortPower = 4;
    player.questpower = 5;
    player.playerPower = 6;
    player.heroPower = 7;
    player.equipPower = 8;
    player.heroEquipPower = 9;
    player.collectedArmyPower = 1000;  // not a source
    // 1 + 2 + ... + 9 = 45. As the nine values differ, a source that was left out could be told
    // from the size of the gap.
    EXPECT_DOUBLE_EQ(player.getTotalPower(), 45);

    // The sum is now 42 - 100 = -58. The floor of 0 applies to the total: raising armyPower alone
    // to 0 would give 42.
    player.armyPower = -100;
    EXPECT_DOUBLE_EQ(player.getTotalPower(), 0);
}

TEST_F(PlayerInfoTest, AttributeByKey) {
    HVRPlayerInfo player;
    player.battleWin = 3;
    player.attackLose = 1;
    player.questpower = 100;
    player.heroPower = 100;
    player.playerPower = 1.9;
    player.armyPower = 2;
    // 3 wins against 1 loss: 3 / (3 + 1) = 75 percent.
    EXPECT_EQ(player.getAttributeByKey("win_rate"), 75);
    // 1.9 + 2 = 3.9 comes back as 3: the fraction is cut off, not rounded.
    EXPECT_EQ(player.getAttributeByKey("power_sum"), 3);  // quest and hero power not counted
    EXPECT_EQ(player.getAttributeByKey("power_lord"), 1);
    EXPECT_EQ(player.getAttributeByKey("war_win"), 3);
    // An unknown key gives -1, which keeps it apart from a real value of 0.
    EXPECT_EQ(player.getAttributeByKey("nonsense"), -1);

    HVRPlayerInfo fresh;
    // With no battles fought the divisor would be 0, so this case needs its own answer.
    EXPECT_EQ(fresh.getAttributeByKey("win_rate"), 0);
}

TEST_F(PlayerInfoTest, FacilitiesBuffOnlyInSlotsZeroToThree) {
    HVRPlayerInfo player;
    player.initFacilitiesBuffInfo(900001, 2, 65, 1.5f, 777);
    // Slots 4 and -1 lie just outside the range on either side. They must be ignored, since
    // writing there would touch memory beyond the slots.
    player.initFacilitiesBuffInfo(900002, 4, 66, 2.f, 888);
    player.initFacilitiesBuffInfo(900003, -1, 67, 3.f, 999);
    EXPECT_EQ(player.facilitiesBuff[2].itemId, 900001);
    EXPECT_EQ(player.facilitiesBuff[2].effectId, 65);
    EXPECT_FLOAT_EQ(player.facilitiesBuff[2].effectValue, 1.5f);
    EXPECT_EQ(player.facilitiesBuff[2].endTime, 777);
    for (int slot : {0, 1, 3}) EXPECT_EQ(player.facilitiesBuff[slot].itemId, 0) << slot;
}

TEST_F(PlayerInfoTest, PicturesFromThePictureId) {
    HVRPlayerInfo player;
    // No update runs here, so the getters themselves have to turn the placeholder "0" into g044.
    player.pic = "0";
    EXPECT_EQ(player.getPic(), "g044.png");
    EXPECT_EQ(player.getBodyPic(), "g044_middle.png");
    player.pic = "g012";
    EXPECT_EQ(player.getPic(), "g012.png");
    EXPECT_EQ(player.getBodyPic(), "g012_middle.png");
    EXPECT_EQ(player.getCustomPicUrl(), "");  // no uid yet
}

TEST_F(PlayerInfoTest, ModeratorFlagsAndServers) {
    HVRPlayerInfo player;
    // Moderators are a list of single values, neither a threshold nor a bit mask: 3 lies between 2
    // and 4 and is refused, and so is 6, although it has the bits of both.
    for (int flag : {0, 1, 3, 6}) {
        player.gmFlag = flag;
        EXPECT_FALSE(player.isMOD()) << flag;
    }
    for (int flag : {2, 4, 5}) {
        player.gmFlag = flag;
        EXPECT_TRUE(player.isMOD()) << flag;
    }
    player.serverId = 3;
    player.viewServerId = 4;
    EXPECT_FALSE(player.isInSelfServer());
}

TEST_F(PlayerInfoTest, CopyKeepsEveryFieldAndSharesTheArrays) {
    HVRPlayerInfo player;
    player.name = "Anna";
    player.allianceInfo.name = "Wolves";
    player.allianceInfo.territory[1] = {"t1", "North"};
    player.setAllianceId("a1");
    player.parseGenerals(makeArray({makeDict({{"uuid", "g1"}})}));
    {
        // The inner block makes the copy's destructor run before the last check. Both records
        // point at the same generals array, so the copy must hold a reference of its own;
        // otherwise its end would release the list the original still uses.
        HVRPlayerInfo copy(player);
        // The reference count is the one thing that must not be copied: the new object starts with
        // its own count of 1.
        EXPECT_EQ(copy.getReferenceCount(), 1u);
        EXPECT_EQ(copy.name, "Anna");
        EXPECT_EQ(copy.allianceInfo.name, "Wolves");
        EXPECT_EQ(copy.allianceInfo.territory.at(1).second, "North");
        EXPECT_EQ(copy.getAllianceId(), "a1");
        EXPECT_EQ(copy.getGenerals(), player.getGenerals());
        // Updating one record's generals leaves the copy's list alone.
        copy.updateInfo(makeDict({{"userGenerals", makeArray({})}}));
        EXPECT_EQ(player.getGenerals()->count(), 1u);
    }
    EXPECT_EQ(player.getGenerals()->count(), 1u);  // still alive after the copy went
}

// --- the login section "user" ---

TEST_F(PlayerInfoTest, LoginReadsTheUserSection) {
    HVRGlobalData::shared()->setWorldTime(1000, 8);
    own().parseLogin(makeDict({
        {"user", makeDict({{"uid", "1234567890"},
                           {"name", "Anna"},
                           {"pic", "0"},
                           {"level", "12"},
                           {"serverId", "7"},
                           {"allianceId", "a1"},
                           {"payDollerTotal", "30"},
                           {"zombieEventLog", "a,b,c"},
                           {"uuid", "acc-1"}})},
        {"playerInfo", makeDict({{"armyPower", "10"}, {"ndr", "1"}})},
        {"vip", makeDict({{"score", "150"}, {"vipEndTime", "100000"}, {"loginDays", "4"}})},
        {"alliance", makeDict({{"uid", "a1"}, {"alliancename", "Wolves"}})},
        {"roomName", "room-9"},
        {"firstPayReward", makeArray({makeDict({{"itemId", "200100"}})})},
    }));
    HVRPlayerInfo& me = own();
    EXPECT_EQ(me.uid, "1234567890");
    EXPECT_EQ(me.level, 12);
    EXPECT_EQ(me.serverId, 7);
    // The login sends no viewed server, so the view takes the home server's id.
    EXPECT_EQ(me.viewServerId, 7);
    EXPECT_EQ(me.getAllianceId(), "a1");
    EXPECT_TRUE(me.isInAlliance());
    EXPECT_EQ(me.getPayLevel(), 2);
    EXPECT_EQ(me.pic, "g044");  // "0" becomes g044 in the "playerInfo" update
    EXPECT_EQ(me.ndr, 1);
    EXPECT_DOUBLE_EQ(me.armyPower, 10);
    EXPECT_EQ(me.vipPoints, 150);
    // The end time is sent in milliseconds and shifted by the zone passed to setWorldTime: 100000
    // / 1000 = 100 seconds, plus 8 hours of 3600 seconds, gives 28900.
    EXPECT_EQ(me.vipEndTime, 100 + 8 * 3600);
    EXPECT_EQ(me.vipLoginDays, 4);
    EXPECT_EQ(me.allianceInfo.name, "Wolves");
    EXPECT_EQ(me.roomName, "room-9");
    // The log "a,b,c" comes out as second, third, first.
    EXPECT_EQ(texts(me.getClickZombieRw()), (std::vector<std::string>{"b", "c", "a"}));
    EXPECT_EQ(HVRGlobalData::shared()->vipEffects[501], 10);
    // The login also writes the ids and the faction to UserDefault, so they outlive this record.
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("game_uid"), "1234567890");
    EXPECT_EQ(UserDefault::getInstance()->getStringForKey("account_uuid"), "acc-1");
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey("user_shili"), 1);
    ASSERT_NE(HVRGlobalData::shared()->firstPay.rewards, nullptr);
    EXPECT_EQ(HVRGlobalData::shared()->firstPay.rewards->count(), 1u);
    // Neither this value nor the attention target comes from the dictionary above.
    EXPECT_EQ(HVRGlobalData::shared()->artStyle, 2);
    EXPECT_EQ(HVRGlobalData::shared()->attentionTarget, -1);
}

// The login's gold and paid total pass the record's checks: below 0, or no whole number, is no
// amount.
TEST_F(PlayerInfoTest, LoginGoldAndPaidTotalBelowZeroAreRefused) {
    struct Case {
        const char* gold;
        const char* payTotal;
        int storedGold, storedTotal;
    } cases[] = {{"300", "25", 300, 25}, {"-40", "-3", 300, 0}, {"90", "1.5", 90, 0}, {"90", "lots", 90, 0},
                 {"90", "99999999999", 90, 0}};
    // The cases share one record, so their order matters. The refused "-40" leaves the 300 stored
    // by the case before it, whereas a refused paid total becomes 0 instead of keeping the earlier
    // 25. "99999999999" is refused because it doesn't fit a 32-bit int.
    for (const Case& c : cases) {
        own().parseLogin(makeDict({{"user", makeDict({{"gold", c.gold}, {"payTotal", c.payTotal}})}}));
        EXPECT_EQ(own().gold, c.storedGold) << c.gold;
        EXPECT_EQ(own().payTotal, c.storedTotal) << c.payTotal;
    }
}

TEST_F(PlayerInfoTest, LoginVipEndZeroStaysZero) {
    HVRGlobalData::shared()->setWorldTime(1000, 8);
    for (const char* end : {"0", "999", "-5000"}) {
        // A leftover value shows that the login really writes the 0. "999" is less than a whole
        // second, so it counts as no end time, and the zone offset must not be added to it.
        own().vipEndTime = 55;
        own().parseLogin(makeDict({{"vip", makeDict({{"vipEndTime", end}})}}));
        EXPECT_EQ(own().vipEndTime, 0) << end;
    }
}

TEST_F(PlayerInfoTest, LoginZombieRewardsFromTheLog) {
    // The list has three entries whatever the log holds. Missing parts become "0" and a fourth is
    // ignored: "a,b" gives second b, third missing, first a, thus "b", "0", "a".
    struct Case {
        const char* log;
        std::vector<std::string> rewards;
    } cases[] = {
        {"", {"0", "0", "0"}},
        {"a,b,c", {"b", "c", "a"}},
        {"a,b", {"b", "0", "a"}},
        {"a", {"0", "0", "a"}},
        {"a,b,c,d", {"b", "c", "a"}},
    };
    for (const Case& c : cases) {
        own().parseLogin(makeDict({{"user", makeDict({{"zombieEventLog", c.log}})}}));
        EXPECT_EQ(texts(own().getClickZombieRw()), c.rewards) << "'" << c.log << "'";
    }
}

TEST_F(PlayerInfoTest, LoginWithoutServerIdKeepsTheViewedServerAfterABackgroundReturn) {
    HVRGlobalData* data = HVRGlobalData::shared();
    own().parseLogin(makeDict({{"user", makeDict({{"serverId", "5"}})}}));
    ASSERT_EQ(own().viewServerId, 5);

    own().viewServerId = 9;  // a cross-server view is open
    data->resumedFromBackground = true;
    // Without a "serverId" key the home server stays at 5, and the flag set just before keeps the
    // open view at 9.
    own().parseLogin(makeDict({{"user", makeDict({{"level", "2"}})}}));
    EXPECT_EQ(own().serverId, 5);
    EXPECT_EQ(own().viewServerId, 9);

    // Without the background return the view follows the home server.
    data->resumedFromBackground = false;
    own().parseLogin(makeDict({{"user", makeDict({{"level", "2"}})}}));
    EXPECT_EQ(own().viewServerId, 5);
}

TEST_F(PlayerInfoTest, RecommendedFactionFromTheSeventhDigitFromTheEnd) {
    // In "1113000000" the seventh character from the end is the 3. Digits 3 and 9 give faction 2
    // and digit 4 gives 1; a letter, or a uid shorter than seven characters, falls back to 1.
    // "9000000" has exactly seven, so its first character is used.
    struct Case {
        const char* uid;
        int faction;
    } cases[] = {
        {"1113000000", 2},  // digit 3
        {"1114000000", 1},  // digit 4
        {"111x000000", 1},  // not a digit
        {"123456", 1},      // too short
        {"9000000", 2},     // digit 9, first character
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HVRPlayerInfo::recommendedShiliFromUid(c.uid), c.faction) << c.uid;
        // No "recommendShiLi" is sent, so the login has to reach the same answer from the uid
        // alone.
        own().parseLogin(makeDict({{"newAccount", "1"}, {"user", makeDict({{"uid", c.uid}})}}));
        EXPECT_EQ(HVRGlobalData::shared()->recommendShiLi, c.faction) << c.uid;
    }
}

TEST_F(PlayerInfoTest, RecommendedFactionFromTheServerAndOnlyForNewAccounts) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // The digit 4 in this uid would give 1, so the 2 shows that the server's value goes first.
    own().parseLogin(makeDict({{"newAccount", "1"}, {"recommendShiLi", "2"}, {"user", makeDict({{"uid", "1114000000"}})}}));
    EXPECT_EQ(data->recommendShiLi, 2);
    // For an existing account both sources would say 2, yet the result is 0, which also clears the
    // 2 left by the login before.
    own().parseLogin(makeDict({{"newAccount", "0"}, {"recommendShiLi", "2"}, {"user", makeDict({{"uid", "1113000000"}})}}));
    EXPECT_EQ(data->recommendShiLi, 0);
}

TEST_F(PlayerInfoTest, LoginWithoutUserGivesEmptyFields) {
    own().name = "old";
    own().currentday = 5;
    own().parseLogin(makeDict({}));
    EXPECT_EQ(own().name, "");
    EXPECT_EQ(own().currentday, 0);  // read unconditionally: a missing key gives 0
    EXPECT_EQ(own().vipEndTime, 0);
    // A null reply is accepted and handled like an empty one.
    own().parseLogin(nullptr);
    EXPECT_EQ(own().level, 0);
}

// --- bad input ---

const std::initializer_list<const char*> kPlayerKeys = {
    "serverName", "serverId", "sciencePower", "battleLose", "armyDead", "armyPower", "fortPower", "equipPower",
    "heroEquipPower", "armyCure", "zombieBattleWin", "moveCityTotal", "battleWin", "playerPower", "armyKill",
    "buildingPower", "defenseWin", "heroPower", "attackLose", "detectNum", "cityDes", "attackWin", "questpower",
    "name", "uid", "alivedays", "score", "power", "isApplied", "rank", "pointId", "invited", "playerName",
    "playerId", "exp", "maxExp", "level", "mainCityLv", "pic", "countryFlag", "regCountry", "userGenerals",
    "picVer", "shili", "buildingColor", "honor", "ndr", "chNameCount", "gold", "payTotal", "nickName",
    "country", "countryflag", "openedSystem", "gmFlag", "isfirstJoin", "bindFlag", "inviCode", "officer",
    "relinquishFlag", "relinquishEndTime", "payDollerTotal", "regTime", "thismonthsigndays", "currentday",
    "alsignrewardlog", "todayLoginTimes", "allianceId", "zombieEventLog", "lastUpdateTime", "deviceBindTimes",
    "uuid", "emailConfirm", "googlePlay", "email"};

TEST_F(PlayerInfoTest, BadValuesGiveDefaultsWithoutCrashing) {
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber, BadValue::HugeExponent}) {
        // Adds the kind to failure messages, as the same checks run for each kind.
        SCOPED_TRACE(badValueName(kind));
        HVRPlayerInfo player;
        // Nothing is compared after this update; it only has to return without a crash.
        player.updateInfo(makeBadDict(kPlayerKeys, kind));
        Dictionary* login = makeDict({{"user", makeBadDict(kPlayerKeys, kind)},
                                      {"playerInfo", makeBadDict(kPlayerKeys, kind)},
                                      {"vip", makeBadDict({"score", "vipEndTime", "nextDayScore", "loginDays"}, kind)},
                                      {"alliance", makeBadDict({"uid", "territory", "signrewards"}, kind)},
                                      {"newAccount", "1"},
                                      {"recommendShiLi", makeBadValue(kind)},
                                      {"roomName", makeBadValue(kind)}});
        own().parseLogin(login);
        HVRPlayerInfo& me = own();
        EXPECT_EQ(me.shili, 1);
        EXPECT_GE(me.getTotalPower(), 0);
        EXPECT_GE(me.getPayLevel(), 0);
        // Even an unusable log must yield the three reward entries.
        EXPECT_EQ(me.getClickZombieRw()->count(), 3u);
        // A container is neither a number nor text, so the fields fall back to 0 or empty. The
        // picture then gets its g044 from the "playerInfo" update.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(me.level, 0);
            EXPECT_EQ(me.name, "");
            EXPECT_EQ(me.pic, "g044");
            EXPECT_EQ(me.vipEndTime, 0);
            EXPECT_DOUBLE_EQ(me.getTotalPower(), 0);
            // The list may be null here, so the pointer is tested before counting.
            EXPECT_EQ(me.getGenerals() ? me.getGenerals()->count() : 0u, 0u);
        }
        if (isHuge(kind)) {
            // Values too large for an int stop at INT_MAX instead of wrapping around to a negative
            // level.
            EXPECT_EQ(me.level, INT_MAX);
            EXPECT_EQ(me.getPayLevel(), 6);
        }
    }
}

TEST_F(PlayerInfoTest, LoginSectionsOfTheWrongKindAreSkipped) {
    own().allianceInfo.name = "kept";
    // Each section has the wrong type, an array or plain text where a dictionary belongs. A
    // skipped "alliance" must leave the stored alliance untouched rather than empty it.
    own().parseLogin(makeDict({{"user", makeArray({"1"})},
                               {"alliance", "Wolves"},
                               {"playerInfo", makeArray({})},
                               {"vip", "gold"}}));
    EXPECT_EQ(own().allianceInfo.name, "kept");
    EXPECT_EQ(own().shili, 0);  // no "playerInfo" update ran
    // The picture stays empty because the g044 default is filled in by the update, which didn't
    // run.
    EXPECT_EQ(own().pic, "");
}

}  // namespace
