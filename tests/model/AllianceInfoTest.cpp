/*
 * Checks how the alliance record, its member rows and its event log turn server dictionaries into
 * typed fields and display text. Updates of the alliance record are partial: an absent key keeps
 * its value, while a present but unusable one is read as a default. Some results depend on or
 * reach into shared state, namely the world clock, the text manager, the player record and the
 * science controller, so the tests set that state before they update. Event text is built on
 * demand from the parsed type and parameters, and the kind and number of the parameters decide
 * what comes out.
 */
#include <climits>
#include <cstdint>
#include <string>

#include "Ext/HVRIniParser.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRScienceController.h"
#include "model/HVRAllianceScienceInfo.h"
#include "model/HVRAllianceEventInfo.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRAllianceMemberInfo.h"
#include "model/HVRGlobalData.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

using AllianceInfoTest = RecordsTest;

// Builds one territory row with the count as text. A null name leaves the key out altogether,
// which is how a test asks for the default name.
Dictionary* territoryEntry(const char* uid, const char* count, const char* name = nullptr) {
    Dictionary* entry = makeDict({{"uid", uid}, {"count", count}});
    if (name) entry->setObject(String::create(name), "name");
    return entry;
}

TEST_F(AllianceInfoTest, FreshRecordHoldsTheDocumentedDefaults) {
    HVRAllianceInfo alliance;
    EXPECT_EQ(alliance.nextlevel, 1000);
    EXPECT_EQ(alliance.yellow, 1);
    EXPECT_EQ(alliance.green, 1);
    EXPECT_EQ(alliance.donateAvailable, 1);
    EXPECT_EQ(alliance.serverId, -1);
    EXPECT_EQ(alliance.leaderPointId, -1);
    // A fresh record starts with false here, but reset() leaves applied true, so the two states
    // are not the same.
    EXPECT_FALSE(alliance.applied);
    EXPECT_TRUE(alliance.territory.empty());
    // The pointer stays null until "signrewards" is first sent, so a reader of a fresh record has
    // to check it.
    EXPECT_EQ(alliance.signrewards, nullptr);
}

TEST_F(AllianceInfoTest, UpdateAppliesOnlyThePresentKeys) {
    HVRAllianceInfo alliance;
    alliance.name = "Wolves";
    alliance.abbr = "WLF";
    alliance.maxMember = 50;
    // 3000 differs from both 0 and the default 1000, so the check below would notice a clearing as
    // well as a return to the default.
    alliance.nextlevel = 3000;
    alliance.updateAllianceInfo(makeDict({{"curMember", "12"}, {"rankone", "Pup"}}));
    EXPECT_EQ(alliance.curMember, 12);
    EXPECT_EQ(alliance.rankNames[0], "Pup");
    EXPECT_EQ(alliance.name, "Wolves");
    EXPECT_EQ(alliance.abbr, "WLF");
    EXPECT_EQ(alliance.maxMember, 50);
    EXPECT_EQ(alliance.nextlevel, 3000);

    // A null dictionary is accepted and changes nothing.
    alliance.updateAllianceInfo(nullptr);
    EXPECT_EQ(alliance.curMember, 12);
}

TEST_F(AllianceInfoTest, UpdateReadsKeysAsTheServerSpellsThem) {
    HVRAllianceInfo alliance;
    // The "learder" spelling of the keys is what the parser looks for. Spelled correctly they
    // would count as absent, and the leader's fields would silently keep their old values.
    alliance.updateAllianceInfo(makeDict({{"alliancename", "Wolves"},
                                          {"learderUid", "p1"},
                                          {"learderName", "Anna"},
                                          {"learderPic", "g010"},
                                          {"learderPicVer", "3"},
                                          {"giftlevel", "4"},
                                          {"giftexp6", "66"},
                                          {"applied", "2"},
                                          {"rankfive", "Chief"},
                                          {"color", "5"},
                                          {"shili", "2"}}));
    EXPECT_EQ(alliance.name, "Wolves");
    EXPECT_EQ(alliance.leaderUid, "p1");
    EXPECT_EQ(alliance.leaderName, "Anna");
    EXPECT_EQ(alliance.leaderPic, "g010");
    EXPECT_EQ(alliance.leaderPicVer, 3);
    EXPECT_EQ(alliance.giftlevel, 4);
    // One key fills both fields, so they agree right after an update.
    EXPECT_EQ(alliance.giftlevelCopy, 4);
    // The keys count from 1 and the arrays from 0: "giftexp6" lands in giftexp[5] and "rankfive"
    // in rankNames[4].
    EXPECT_EQ(alliance.giftexp[5], 66);
    // Any nonzero number sets the flag; the value sent was "2".
    EXPECT_TRUE(alliance.applied);
    EXPECT_EQ(alliance.rankNames[4], "Chief");
    EXPECT_EQ(alliance.color, 5);
    EXPECT_EQ(alliance.shili, 2);  // the alliance's own faction is not forced
}

TEST_F(AllianceInfoTest, PowerFieldsDropTheFractionAndStayInRange) {
    // The fraction is cut toward zero, so "-7.5" gives -7, and the unsigned fields stop at 0.
    // "3000000000" is above INT_MAX (2147483647) but fits in 32 unsigned bits, so only the int
    // field is clamped.
    struct Case {
        const char* sent;
        int fightpower;
        uint32_t power;
    } cases[] = {
        {"1234.9", 1234, 1234u},
        {"-7.5", -7, 0u},
        {"3000000000", INT_MAX, 3000000000u},
        {"1e300", INT_MAX, UINT32_MAX},  // out of range as "3000000000" is, never its leading "1"
    };
    for (const Case& c : cases) {
        HVRAllianceInfo alliance;
        // Two keys are sent and three fields are checked: power is filled without a key of its
        // own.
        alliance.updateAllianceInfo(makeDict({{"fightpower", c.sent}, {"apr", c.sent}}));
        EXPECT_EQ(alliance.fightpower, c.fightpower) << c.sent;
        EXPECT_EQ(alliance.power, c.power) << c.sent;
        EXPECT_EQ(alliance.apr, c.power) << c.sent;
    }
}

TEST_F(AllianceInfoTest, TerritoryNamesFromTheList) {
    HVRAllianceInfo alliance;
    alliance.updateAllianceInfo(makeDict({{"territory", makeArray({territoryEntry("t1", "3"),
                                                                   territoryEntry("t2", "3", "Second"),
                                                                   territoryEntry("t3", "1", "Keep"),
                                                                   makeDict({{"count", "4"}, {"name", "NoUid"}}),
                                                                   "junk"})}}));
    // The map is keyed by count, so five entries leave two. "t2" has the same count 3 as "t1" and
    // loses to it although it has a name, the entry without a uid is skipped, and so is the text
    // that is no dictionary.
    ASSERT_EQ(alliance.territory.size(), 2u);
    // No name: text 115312 with the count; the same count again keeps the first pair.
    EXPECT_EQ(alliance.territory.at(3), std::make_pair(std::string("t1"), std::string("Territory 3")));
    EXPECT_EQ(alliance.territory.at(1), std::make_pair(std::string("t3"), std::string("Keep")));
    EXPECT_EQ(HVRAllianceInfo::defaultTerritoryName(5), "Territory 5");
}

// The labels number text 115312's placeholder {0}: the default name fills it there as well.
TEST_F(AllianceInfoTest, TheDefaultTerritoryNameFillsThePlaceholderTheTextCarries) {
    for (const char* text : {"115312=Territory {1}\n", "115312=Fort no. {0}\n"}) {
        SCOPED_TRACE(text);
        // This overwrites the text in the shared manager, and the next call of
        // defaultTerritoryName already uses it.
        HVRLocalController::shared()->TextINIManager()->parseText(text);
        const std::string name = HVRAllianceInfo::defaultTerritoryName(4);
        // Both halves matter: the number must be in the name, and no brace may be left over from a
        // placeholder that was not filled.
        EXPECT_NE(name.find('4'), std::string::npos) << name;
        EXPECT_EQ(name.find('{'), std::string::npos) << name;
    }
    // The loop ended with the "{0}" text, so that one is still in force here.
    EXPECT_EQ(HVRAllianceInfo::defaultTerritoryName(2), "Fort no. 2");
    // Puts back the "Territory" text. The manager outlives this test, and other tests expect names
    // such as "Territory 2".
    HVRLocalController::shared()->TextINIManager()->parseText("115312=Territory {1}\n");
}

// Mended: an update without "territory" used to empty the territory map.
TEST_F(AllianceInfoTest, UpdateWithoutTerritoryKeepsTheMap) {
    HVRAllianceInfo alliance;
    alliance.updateAllianceInfo(makeDict({{"territory", makeArray({territoryEntry("t1", "2", "North")})}}));
    alliance.updateAllianceInfo(makeDict({{"curMember", "9"}}));
    // at() throws on a missing key, so the size is asserted before the entry is read.
    ASSERT_EQ(alliance.territory.size(), 1u);
    EXPECT_EQ(alliance.territory.at(2).second, "North");

    // A list that is sent replaces the map, an empty one or one of the wrong kind empties it.
    alliance.updateAllianceInfo(makeDict({{"territory", makeArray({territoryEntry("t5", "5", "South")})}}));
    ASSERT_EQ(alliance.territory.size(), 1u);
    EXPECT_EQ(alliance.territory.at(5).second, "South");
    alliance.updateAllianceInfo(makeDict({{"territory", "none"}}));
    EXPECT_TRUE(alliance.territory.empty());
}

TEST_F(AllianceInfoTest, MillisecondTimesOnTheWorldClock) {
    HVRGlobalData::shared()->setWorldTime(1000, 8);
    // Milliseconds are cut to whole seconds, and the zone of 8 hours is added only if something
    // above 0 is left. "100999" gives 100 + 28800 = 28900, while "500" is cut to 0 and stays
    // there. A shifted 0 would look like a real time.
    struct Case {
        const char* sent;
        int stored;
    } cases[] = {{"500", 0}, {"0", 0}, {"-4000", 0}, {"1000", 1 + 8 * 3600}, {"100999", 100 + 8 * 3600}};
    for (const Case& c : cases) {
        HVRAllianceInfo alliance;
        alliance.updateAllianceInfo(makeDict({{"donateCDTime", c.sent}, {"jointime", c.sent}}));
        EXPECT_EQ(alliance.donateCDTime, c.stored) << c.sent;
        EXPECT_EQ(alliance.jointime, c.stored) << c.sent;
    }
}

TEST_F(AllianceInfoTest, FirstUpdateStampIsTakenOnce) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->setWorldTime(5000, 0);
    HVRAllianceInfo alliance;
    // Even an empty dictionary counts as an update and takes the stamp.
    alliance.updateAllianceInfo(makeDict({}));
    int first = alliance.firstUpdateStamp;
    // The clock may have moved on since it was set, so the stamp is compared with "at least".
    EXPECT_GE(first, 5000);
    // The clock is moved far ahead so that a second stamp could not equal the first by chance.
    data->setWorldTime(9000000, 0);
    alliance.updateAllianceInfo(makeDict({}));
    EXPECT_EQ(alliance.firstUpdateStamp, first);
}

TEST_F(AllianceInfoTest, AllianceScienceOnlyFromTheOwnAlliance) {
    HVRGlobalData::shared()->playerInfo.allianceInfo.uid = "mine";
    HVRScienceController* science = HVRScienceController::getInstance();
    // The science has to be in the controller beforehand; the update then raises the level of the
    // entry with the matching id.
    science->allianceSciences[1] = HVRAllianceScienceInfo::create(makeDict({{"id", "1"}}));
    Array* sciences = makeArray({makeDict({{"scienceId", "1"}, {"level", "3"}})});

    HVRAllianceInfo other;
    // The foreign alliance goes first. After the own one the level would already be 3, and an
    // ignored update could not be told from an applied one.
    other.updateAllianceInfo(makeDict({{"uid", "theirs"}, {"allianceScience", sciences}}));
    EXPECT_EQ(science->getAllianceScience(1)->level, 0);

    HVRAllianceInfo copyOfMine;
    // This is a different object from the player's own record, but the uid is the same, and the
    // uid decides.
    copyOfMine.updateAllianceInfo(makeDict({{"uid", "mine"}, {"allianceScience", sciences}}));
    EXPECT_EQ(science->getAllianceScience(1)->level, 3);
}

TEST_F(AllianceInfoTest, OwnAllianceCountsTheExtraMembersOfEffect500) {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->effects[500] = 5;
    data->playerInfo.allianceInfo.uid = "mine";
    // The bonus needs both ids to be set and equal: only "mine" with "mine" gives 50 + 5 = 55. An
    // empty id on either side leaves the plain 50.
    struct Case {
        const char* playerAlliance;  // the player record's alliance id
        const char* recordUid;
        int expected;
    } const cases[] = {{"mine", "mine", 55}, {"mine", "theirs", 50}, {"", "mine", 50}, {"mine", "", 50}};
    for (const Case& c : cases) {
        data->playerInfo.setAllianceId(c.playerAlliance);
        HVRAllianceInfo alliance;
        alliance.updateAllianceInfo(makeDict({{"uid", c.recordUid}, {"maxMember", "50"}}));
        EXPECT_EQ(alliance.getSelfAllianceNum(), c.expected) << c.playerAlliance << " / " << c.recordUid;
    }
}

TEST_F(AllianceInfoTest, SignRewardsAreAlwaysADictionaryOnceSent) {
    HVRAllianceInfo alliance;
    alliance.updateAllianceInfo(makeDict({{"signrewards", makeDict({{"1", "gold"}})}, {"signcount", "4"}}));
    ASSERT_NE(alliance.signrewards, nullptr);
    EXPECT_EQ(alliance.signrewards->count(), 1u);
    EXPECT_EQ(alliance.signcount, 4);
    // A value of the wrong kind gives an empty dictionary: the earlier "gold" is not kept, and the
    // pointer does not go back to null.
    alliance.updateAllianceInfo(makeDict({{"signrewards", makeArray({"1"})}}));
    ASSERT_NE(alliance.signrewards, nullptr);
    EXPECT_EQ(alliance.signrewards->count(), 0u);
}

TEST_F(AllianceInfoTest, ResetClearsTheMembership) {
    HVRGlobalData* data = HVRGlobalData::shared();
    // A reference, not a copy: the reset must act on the player's own record, as the checks on the
    // join flag and the science effects show.
    HVRAllianceInfo& alliance = data->playerInfo.allianceInfo;
    data->playerInfo.isfirstJoin = 1;
    // The values are chosen to differ from what the reset leaves, for example recruit "0" against
    // 1 and serverId "3" against -1, so that each check can fail.
    alliance.updateAllianceInfo(makeDict({{"uid", "mine"},
                                          {"alliancename", "Wolves"},
                                          {"curMember", "20"},
                                          {"recruit", "0"},
                                          {"serverId", "3"},
                                          {"giftlevel", "4"},
                                          {"territory", makeArray({territoryEntry("t1", "1")})},
                                          {"signrewards", makeDict({{"1", "gold"}})},
                                          {"allianceScience", makeArray({"s"})}}));
    alliance.leaderPointId = 1234;
    HVRScienceController::getInstance()->effectMap[20] = 5;

    alliance.reset();

    EXPECT_EQ(alliance.uid, "");
    EXPECT_EQ(alliance.name, "");
    EXPECT_EQ(alliance.curMember, 0);
    // Not the default of a fresh record, which is false.
    EXPECT_TRUE(alliance.applied);
    EXPECT_EQ(alliance.recruit, 1);
    EXPECT_EQ(alliance.serverId, -1);
    EXPECT_EQ(alliance.leaderPointId, -1);
    EXPECT_EQ(alliance.firstUpdateStamp, 0);
    EXPECT_TRUE(alliance.territory.empty());
    EXPECT_EQ(alliance.signrewards->count(), 0u);
    // giftlevel survives, so a record that is reused still shows the old level until a new one is
    // sent.
    EXPECT_EQ(alliance.giftlevel, 4);  // not part of the reset
    EXPECT_EQ(data->playerInfo.isfirstJoin, 0);
    EXPECT_TRUE(HVRScienceController::getInstance()->effectMap.empty());  // the alliance's sciences left too
}

TEST_F(AllianceInfoTest, IconDefaultsToSun) {
    HVRAllianceInfo alliance;
    EXPECT_EQ(alliance.getAllianceIcon(), "Sun");
    alliance.icon = "Moon";
    EXPECT_EQ(alliance.getAllianceIcon(), "Moon");
}

TEST_F(AllianceInfoTest, BadValuesGiveDefaultsWithoutCrashing) {
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        HVRAllianceInfo alliance;
        alliance.updateAllianceInfo(makeBadDict(
            {"alliancename", "abbr", "curMember", "maxMember", "language", "fightpower", "applied", "giftexp1",
             "uid", "icon", "country", "recruit", "learderUid", "learderPicVer", "rank", "apr", "giftlevel",
             "nextlevel", "intro", "announce", "rankone", "territory", "yellow", "green", "serverId",
             "donateCDTime", "jointime", "signcount", "signrewards", "allianceScience", "color", "shili", "honor"},
            kind));
        // Holds for the Array kind too: it is a list, but its elements make no usable territory
        // entries.
        EXPECT_TRUE(alliance.territory.empty());
        ASSERT_NE(alliance.signrewards, nullptr);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(alliance.name, "");
            EXPECT_EQ(alliance.uid, "");
            // Not 1000: that default holds only while the key is absent. A present value that
            // cannot be read is stored as 0.
            EXPECT_EQ(alliance.nextlevel, 0);
            EXPECT_EQ(alliance.power, 0u);
            EXPECT_EQ(alliance.donateCDTime, 0);
        }
        if (kind == BadValue::Dictionary) {
            // Here the bad value is of the right kind, so it is taken as it is, with its one
            // entry.
            EXPECT_EQ(alliance.signrewards->count(), 1u);
        }
        if (kind == BadValue::Huge) {
            EXPECT_EQ(alliance.curMember, INT_MAX);
            EXPECT_EQ(alliance.power, UINT32_MAX);
            EXPECT_EQ(alliance.signcount, INT32_MAX);
            // The value stays too large even after the cut from milliseconds to seconds, and it is
            // clamped and not wrapped to a negative time.
            EXPECT_EQ(alliance.donateCDTime, INT_MAX);
        }
        if (kind == BadValue::HugeNegative) {
            // A time below zero is treated as no time, like "-4000" in the clock test, and is not
            // clamped to the smallest int.
            EXPECT_EQ(alliance.donateCDTime, 0);
        }
    }
}

// --- member rows ---

TEST_F(AllianceInfoTest, MemberRowFromTheListKeys) {
    HVRAllianceMemberInfo member;
    member.parse(makeDict({{"uid", "p1"},
                           {"rank", "4"},
                           {"name", "Anna"},
                           {"pic", "g010"},
                           {"shili", "2"},
                           {"power", "123456"},
                           {"kills", "77"},
                           {"online", "1"},
                           {"pointId", "5005"},
                           {"mainCityLv", "14"},
                           {"picVer", "3"},
                           {"offLineTime", "1500.5"},
                           {"lang", "de"},
                           {"abbr", "WLF"},
                           {"isOverXmlPoint", "true"},
                           {"isOverContributionPoint", "0"}}));
    EXPECT_EQ(member.getUid(), "p1");
    EXPECT_EQ(member.getRank(), 4);
    EXPECT_EQ(member.getName(), "Anna");
    EXPECT_EQ(member.getPic2(), "g010");
    EXPECT_EQ(member.getShili(), 2);
    EXPECT_EQ(member.getPower(), 123456);
    EXPECT_EQ(member.getKills(), 77);
    EXPECT_TRUE(member.getOnline());
    EXPECT_EQ(member.getPointId(), 5005);
    EXPECT_EQ(member.getMainCityLv(), 14);
    EXPECT_EQ(member.getPicVer(), 3);
    // The off-line time keeps its fraction, unlike the alliance's power fields.
    EXPECT_DOUBLE_EQ(member.getOffLineTime(), 1500.5);
    EXPECT_EQ(member.getLang(), "de");
    EXPECT_EQ(member.getAbbr(), "WLF");
    // Flags are read from words as well as numbers: "true" sets one, "0" clears the other.
    EXPECT_TRUE(member.getisOverXmlPoint());
    EXPECT_FALSE(member.getisOverContributionPoint());
}

TEST_F(AllianceInfoTest, MemberRowBadValues) {
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        HVRAllianceMemberInfo member;
        member.parse(makeBadDict({"uid", "rank", "name", "pic", "shili", "power", "kills", "online", "pointId",
                                  "mainCityLv", "picVer", "offLineTime", "lang", "abbr", "isOverXmlPoint"},
                                 kind));
        if (kind == BadValue::Huge) {
            EXPECT_EQ(member.getPower(), INT64_MAX);
            // No "points" key is among those sent, so this value is taken from one of the others.
            // It has to be clamped at 64 bits in the same way as power.
            EXPECT_EQ(member.getPoints(), INT64_MAX);
            EXPECT_TRUE(member.getOnline());
        } else if (kind != BadValue::NotANumber) {
            EXPECT_EQ(member.getUid(), "");
            EXPECT_EQ(member.getPower(), 0);
            EXPECT_FALSE(member.getOnline());
        }
    }
    HVRAllianceMemberInfo empty;
    // A null row leaves the member at its defaults.
    empty.parse(nullptr);
    EXPECT_EQ(empty.getRank(), 0);
}

// --- event log ---

HVRAllianceEventInfo* makeEvent(int type, Array* params) {
    HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
    event->parse(makeDict({{"ct", "1700000123456"}, {"t", std::to_string(type)}, {"p", params}}));
    return event;
}

TEST_F(AllianceInfoTest, EventParseReadsTimeTypeAndParameters) {
    HVRAllianceEventInfo* event = makeEvent(3, makeArray({"x", "Anna"}));
    EXPECT_EQ(event->time, 1700000123);
    // The text as sent is kept beside the seconds, so the milliseconds are not lost.
    EXPECT_EQ(event->timeText, "1700000123456");
    EXPECT_EQ(event->type, 3);
    EXPECT_EQ(event->getParams()->count(), 2u);

    HVRAllianceEventInfo* noParams = HVRAllianceEventInfo::create();
    noParams->parse(makeDict({{"t", "3"}, {"p", "not a list"}}));
    ASSERT_NE(noParams->getParams(), nullptr);
    // Parameters that are no list become an empty list. Type 3 needs two of them, so the content
    // is empty as well.
    EXPECT_EQ(noParams->getParams()->count(), 0u);
    EXPECT_EQ(noParams->getContent(), "");
}

TEST_F(AllianceInfoTest, EventContentByType) {
    // A wrong number of parameters gives an empty text, never a half-filled sentence: gathering
    // needs seven, joining exactly two. An empty alliance tag drops its brackets, so the fifth and
    // sixth parameters "" and "Bob" read "from Bob". For type 9 the number "2" turns into
    // "Territory 2", but "12" is shown bare. For type 10 an unknown number or kind leaves the name
    // blank, and the sentence still appears.
    struct Case {
        int type;
        Array* params;
        const char* content;
    } cases[] = {
        {0, makeArray({"-", "Anna", "1", "10", "20", "WLF", "Bob"}), "[Anna] gathered Stone at 10,20 from (WLF)Bob"},
        {0, makeArray({"-", "Anna", "1", "10", "20", "", "Bob"}), "[Anna] gathered Stone at 10,20 from Bob"},
        {0, makeArray({"-", "Anna", "1", "10", "20", "WLF"}), ""},  // six parameters
        {1, makeArray({"-", "Anna", "3", "4", "", "Bob"}), "[Anna] scouted 3,4 of Bob"},
        {2, makeArray({"-", "Anna", "107001"}), "[Anna] donated Spearman"},
        {3, makeArray({"-", "Anna"}), "[Anna] joined"},
        {3, makeArray({"-", "Anna", "extra"}), ""},
        {4, makeArray({"-", "Anna"}), "[Anna] left"},
        {7, makeArray({"Anna", "107001"}), ""},
        {8, makeArray({"-", "Anna", "-", "-", "-", "107001"}), "[Anna] bought Spearman"},
        {9, makeArray({"WLF", "14", "12"}), "[WLF] took 12"},
        {9, makeArray({"WLF", "14", "2"}), "[WLF] took Territory 2"},
        {10, makeArray({"WLF", "18", "3"}), "[WLF] lost Farm"},
        {10, makeArray({"WLF", "18", "1"}), "[WLF] lost Quarry"},
        {10, makeArray({"WLF", "18", "9"}), "[WLF] lost "},
        {10, makeArray({"WLF", "7", "1"}), "[WLF] lost "},
        {11, makeArray({"a", "b", "c"}), ""},
        {-1, makeArray({}), ""},
    };
    for (const Case& c : cases) {
        // Each row gets its own event, so nothing that getContent stores can carry over to the
        // next row.
        HVRAllianceEventInfo* event = makeEvent(c.type, c.params);
        EXPECT_EQ(event->getContent(), c.content) << "type " << c.type << " with " << c.params->count();
    }
}

TEST_F(AllianceInfoTest, EventContentSetsTheTileForGatherAndScout) {
    HVRAllianceEventInfo* gather = makeEvent(0, makeArray({"-", "Anna", "1", "10", "20", "", "Bob"}));
    // Called for its side effect, with the text ignored: the fields checked below are filled while
    // the content is built, so they are not to be read before this call. Counting from 0,
    // gathering takes them from parameters 3 and 4, scouting from 2 and 3.
    gather->getContent();
    EXPECT_EQ(gather->x, 10);
    EXPECT_EQ(gather->y, 20);
    HVRAllianceEventInfo* scout = makeEvent(1, makeArray({"-", "Anna", "3", "4", "", "Bob"}));
    scout->getContent();
    EXPECT_EQ(scout->x, 3);
    EXPECT_EQ(scout->y, 4);
}

TEST_F(AllianceInfoTest, EventFixedTextTypesAndNullParameters) {
    // parse is not called here, so the parameters are still null when getContent runs. Type 5
    // returns the fixed text and needs none of them.
    HVRAllianceEventInfo* event = HVRAllianceEventInfo::create();
    event->type = 5;
    event->fixedText = "Server text";
    EXPECT_EQ(event->getContent(), "Server text");
    ASSERT_NE(event->getParams(), nullptr);  // null parameters become an empty list
}

TEST_F(AllianceInfoTest, EventParametersOfOtherKindsReadAsText) {
    // A number object in the list is turned into text, so 42 appears like a name.
    HVRAllianceEventInfo* event = makeEvent(3, makeArray({"-", Integer::create(42)}));
    EXPECT_EQ(event->getContent(), "[42] joined");
    // A dictionary has no text form and reads as empty. It still counts as the second parameter,
    // so the sentence is built with empty brackets.
    HVRAllianceEventInfo* nested = makeEvent(3, makeArray({"-", makeDict({{"a", "b"}})}));
    EXPECT_EQ(nested->getContent(), "[] joined");
}

}  // namespace
