/*
 * Checks the troop record: how it is filled from a server dictionary, how later updates change it,
 * and how training ends. The constructor sets up a whole record, setArmyInfo applies a partial
 * update, and setFinishiTime and setEndTime handle the pair of finish time and troops in training.
 * The login list builds a map of such records and raises a shared table of maxima on the way.
 * Finish times sent by the server depend on the global world time, while setEndTime takes its
 * value as given.
 */
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/RecordsFixture.h"

using namespace engine;

namespace {

using ArmyInfoTest = RecordsTest;

// Makes a login entry in which only id, attack and load vary. The fixed defen 5, health 9 and
// speed 3 are the maxima expected later. It has no "free", so a record read from it has 0 free
// troops.
Dictionary* soldier(const char* id, const char* attack, const char* load) {
    return makeDict({{"id", id}, {"attack", attack}, {"defen", "5"}, {"health", "9"}, {"load", load},
                     {"range", "1"}, {"speed", "3"}});
}

TEST_F(ArmyInfoTest, ConstructorReadsEveryKey) {
    HVRArmyInfo army(makeDict({{"id", "107001"}, {"range", "2"}, {"heal_silver", "3"}, {"heal_res", "4"},
                               {"heal_time", "5"}, {"time", "6"}, {"free", "7"}, {"upkeep", "0.5"},
                               {"defen", "8"}, {"move", "9"}, {"attack", "10"}, {"distance", "11"},
                               {"pve", "12"}, {"wood", "13"}, {"food", "14"}, {"silver", "15"}, {"iron", "16"},
                               {"stone", "17"}, {"level", "18"}, {"load", "19"}, {"power", "2.5"},
                               {"speed", "20"}, {"train", "21"}, {"march", "22"}, {"health", "23"}}));
    EXPECT_EQ(army.id, "107001");
    // The suffix is the last part of the id as a number, so 107001 gives 1.
    EXPECT_EQ(army.idSuffix, 1);
    EXPECT_EQ(army.range, 2);
    EXPECT_EQ(army.healSilver, 3);
    EXPECT_EQ(army.healRes, 4);
    EXPECT_EQ(army.healTime, 5);
    EXPECT_EQ(army.trainTime, 6);
    EXPECT_EQ(army.free, 7);
    EXPECT_FLOAT_EQ(army.upkeep, 0.5f);
    EXPECT_EQ(army.defence, 8);
    // The single key "defen" fills both defence fields.
    EXPECT_EQ(army.defenceValue, 8);
    EXPECT_EQ(army.move, 9);
    EXPECT_EQ(army.attack, 10);
    EXPECT_EQ(army.distance, 11);
    EXPECT_EQ(army.pve, 12);
    EXPECT_EQ(army.wood + army.food + army.silver + army.iron + army.stone, 13 + 14 + 15 + 16 + 17);
    EXPECT_EQ(army.level, 18);
    EXPECT_EQ(army.load, 19);
    EXPECT_FLOAT_EQ(army.power, 2.5f);
    EXPECT_EQ(army.speed, 20);
    EXPECT_EQ(army.train, 21);
    EXPECT_EQ(army.march, 22);
    EXPECT_EQ(army.health, 23);
    // "finish" was not sent, so there is no finish time, yet "train" is still read.
    EXPECT_EQ(army.finishTime, 0);
    EXPECT_TRUE(army.isSoldier);
    EXPECT_FALSE(army.isMissile);
}

TEST_F(ArmyInfoTest, ConstructorDefaultsForMissingKeys) {
    HVRArmyInfo army(makeDict({}));
    EXPECT_FLOAT_EQ(army.power, 1.f);  // absent power counts 1
    EXPECT_EQ(army.id, "");
    EXPECT_EQ(army.idSuffix, 0);
    EXPECT_EQ(army.train, 0);
    EXPECT_EQ(army.finishTime, 0);

    // A null dictionary is accepted and gives the same defaults as an empty one.
    HVRArmyInfo fromNull(nullptr);
    EXPECT_FLOAT_EQ(fromNull.power, 1.f);
}

TEST_F(ArmyInfoTest, FinishTimeFromServerMilliseconds) {
    HVRGlobalData::shared()->setWorldTime(1000, 8);
    struct Case {
        const char* finish;
        int finishTime;
    } cases[] = {{"0", 0}, {"999", 0}, {"100000", 100 + 8 * 3600}, {"-5000", 0}};
    for (const Case& c : cases) {
        HVRArmyInfo army(makeDict({{"finish", c.finish}, {"train", "40"}}));
        EXPECT_EQ(army.finishTime, c.finishTime) << c.finish;
        EXPECT_EQ(army.train, 40) << c.finish;
    }
}

TEST_F(ArmyInfoTest, EmptyFinishChangesNothing) {
    HVRArmyInfo army;
    army.finishTime = 77;
    army.train = 5;
    // "train" is sent along with 40 to show that it is read only together with a usable finish.
    // With an empty or absent "finish" the call leaves both fields alone.
    army.setFinishiTime(makeDict({{"finish", ""}, {"train", "40"}}));
    army.setFinishiTime(makeDict({{"train", "40"}}));
    EXPECT_EQ(army.finishTime, 77);
    EXPECT_EQ(army.train, 5);

    army.setFinishiTime(makeDict({{"finish", "0"}}));
    EXPECT_EQ(army.finishTime, 0);
    EXPECT_EQ(army.train, 0);  // a finish without "train" leaves none in training
}

TEST_F(ArmyInfoTest, SetArmyInfoAppliesOnlyThePresentKeys) {
    HVRArmyInfo army(makeDict({{"id", "107001"}, {"power", "3"}, {"distance", "11"}, {"free", "10"}, {"train", "4"}}));
    // These two are set by hand because the update below does not mention them and must not reset
    // them.
    army.finishTime = 500;
    army.unlockLevel = 6;

    army.setArmyInfo(makeDict({{"free", "12"}, {"distance", "99"}}));
    EXPECT_EQ(army.free, 12);
    EXPECT_EQ(army.distance, 11);  // not read by updates
    EXPECT_FLOAT_EQ(army.power, 3.f);
    EXPECT_EQ(army.train, 4);
    EXPECT_EQ(army.finishTime, 500);
    EXPECT_EQ(army.unlockLevel, 6);

    // Differs from calling setFinishiTime directly, which would keep 500. Here the finish time is
    // cleared first, and the empty text then stops the reading before "train" is touched.
    army.setArmyInfo(makeDict({{"finish", ""}}));
    EXPECT_EQ(army.finishTime, 0);  // a present finish clears first
    EXPECT_EQ(army.train, 4);
}

TEST_F(ArmyInfoTest, EndTimeZeroQuietClearsTrainingWithoutAddingIt) {
    HVRArmyInfo army;
    army.free = 10;
    army.train = 4;
    army.finishTime = 999;
    // The end time 0 means that training is over. The flag decides what becomes of the 4 troops:
    // with true they are dropped, with false they join the free ones, 10 + 4 = 14.
    army.setEndTime(0, true);
    EXPECT_EQ(army.free, 10);
    EXPECT_EQ(army.train, 0);
    EXPECT_EQ(army.finishTime, 0);

    army.train = 4;
    army.setEndTime(0, false);
    EXPECT_EQ(army.free, 14);
    EXPECT_EQ(army.train, 0);

    army.train = 3;
    // A time other than 0 only sets the finish time, with the fraction cut off. Troops stay in
    // training and none are added to the free ones.
    army.setEndTime(1234.9, false);
    EXPECT_EQ(army.finishTime, 1234);
    EXPECT_EQ(army.train, 3);
    EXPECT_EQ(army.free, 14);

    // A time beyond the int range is clamped to INT_MAX.
    army.setEndTime(1e300, true);
    EXPECT_EQ(army.finishTime, INT_MAX);
}

TEST_F(ArmyInfoTest, EndTimeStopsTheRecordsCallbacks) {
    HVRArmyInfo army;
    int calls = 0;
    // The record itself is the target of the callback, which is how setEndTime can find and remove
    // it. The counter is captured by reference and has to outlive the callback.
    Director::getInstance()->getScheduler()->schedule([&calls](float) { ++calls; }, &army, 0, false, "tick");
    step();
    // Shows that the callback did run, as otherwise the unchanged count at the end would prove
    // nothing.
    ASSERT_EQ(calls, 1);
    army.setEndTime(100, true);
    step(1.0f / 48, 3);
    EXPECT_EQ(calls, 1);
}

TEST_F(ArmyInfoTest, CopyAndMoveKeepEveryField) {
    HVRArmyInfo army(makeDict({{"id", "107001"}, {"attack", "10"}, {"power", "2"}}));
    army.unlockLevel = 3;
    HVRArmyInfo copy(army);
    EXPECT_EQ(copy.id, "107001");
    EXPECT_EQ(copy.attack, 10);
    EXPECT_EQ(copy.unlockLevel, 3);
    // The reference count belongs to the object and not to its data, so the copy starts with its
    // own count of 1.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    HVRArmyInfo moved;
    moved = std::move(copy);
    EXPECT_EQ(moved.id, "107001");
    EXPECT_FLOAT_EQ(moved.power, 2.f);
}

TEST_F(ArmyInfoTest, LoginListKeepsUnlockLevelsAndRaisesMaxima) {
    std::map<std::string, HVRArmyInfo> troops;
    // The load maximum starts above the 20 and 5 in the list, so it shows whether a login resets
    // it.
    std::map<std::string, int> maxima{{"load", 500}};
    // Indexing the map creates the record, which stands for one known before login. Its unlock
    // level must survive, while the 999 free troops must be replaced.
    troops["107001"].unlockLevel = 4;
    troops["107001"].free = 999;

    HVRArmyInfo::initFromLoginList(makeArray({soldier("107001", "10", "20"), soldier("107002", "30", "5")}),
                                   HVRArmyInfo::Kind::Soldier, troops, &maxima);

    ASSERT_EQ(troops.size(), 2u);
    EXPECT_EQ(troops["107001"].unlockLevel, 4);
    EXPECT_EQ(troops["107001"].free, 0);  // everything else is replaced
    EXPECT_EQ(troops["107002"].unlockLevel, 0);
    // The larger of 10 and 30. Attack is the one maximum that starts from 0 at each login, so the
    // later list with only 7 lowers it.
    EXPECT_EQ(maxima["attack"], 30);
    EXPECT_EQ(maxima["defence"], 5);
    EXPECT_EQ(maxima["health"], 9);
    EXPECT_EQ(maxima["load"], 500);  // never reset, so it only grows
    EXPECT_EQ(maxima["speed"], 3);

    // A second login: attack starts again from 0.
    HVRArmyInfo::initFromLoginList(makeArray({soldier("107001", "7", "1")}), HVRArmyInfo::Kind::Soldier, troops,
                                   &maxima);
    EXPECT_EQ(maxima["attack"], 7);
    EXPECT_EQ(maxima["load"], 500);
}

TEST_F(ArmyInfoTest, LoginListStopsAtTheFirstEntryThatIsNoDictionary) {
    std::map<std::string, HVRArmyInfo> troops;
    // A wrong entry ends the reading and is not skipped, so 107003 is never reached. The null
    // pointer shows that the table of maxima is optional.
    HVRArmyInfo::initFromLoginList(
        makeArray({soldier("107001", "1", "1"), soldier("107002", "1", "1"), "null", soldier("107003", "1", "1")}),
        HVRArmyInfo::Kind::Soldier, troops, nullptr);
    EXPECT_EQ(troops.size(), 2u);
    EXPECT_EQ(troops.count("107003"), 0u);
}

TEST_F(ArmyInfoTest, LoginListMarksTrapsAndMissiles) {
    std::map<std::string, HVRArmyInfo> forts;
    std::map<std::string, int> fortMaxima;
    HVRArmyInfo::initFromLoginList(makeArray({soldier("300001", "10", "20")}), HVRArmyInfo::Kind::Fort, forts,
                                   &fortMaxima);
    EXPECT_FALSE(forts["300001"].isSoldier);
    EXPECT_FALSE(forts["300001"].isMissile);
    // Loads are not tracked for forts. count() is used because indexing the map would insert the
    // key.
    EXPECT_EQ(fortMaxima.count("load"), 0u);
    EXPECT_EQ(fortMaxima["attack"], 10);

    std::map<std::string, HVRArmyInfo> missiles;
    HVRArmyInfo::initFromLoginList(makeArray({soldier("600001", "1", "1")}), HVRArmyInfo::Kind::Missile, missiles,
                                   nullptr);
    EXPECT_FALSE(missiles["600001"].isSoldier);
    // The kind passed in sets both flags: a fort is neither soldier nor missile, and a missile is
    // only the latter.
    EXPECT_TRUE(missiles["600001"].isMissile);
}

TEST_F(ArmyInfoTest, DatabaseLookUps) {
    HVRArmyInfo army(makeDict({{"id", "107001"}}));
    EXPECT_EQ(army.getName(), "Spearman");
    EXPECT_EQ(army.getNameShort(), "Spear");
    EXPECT_EQ(army.getDesc(), "Fights in front");
    EXPECT_EQ(army.getTypeIcon(), "type_inf.png");
    EXPECT_EQ(army.getFlag(), "flag_inf.png");
    // The argument goes into the file name after the id, and the head icon adds "_small" to the
    // same name.
    EXPECT_EQ(army.getBodyIcon(2), "ico107001_2.png");
    EXPECT_EQ(army.getHeadIcon(2), "ico107001_2_small.png");
    EXPECT_EQ(army.getAttrIcon(1), "f2");
    EXPECT_EQ(army.getAttrIcon(2), "");
    EXPECT_EQ(army.getAttrIcon(-1), "");

    // Each call appends exactly two strings, a title and a description, even when it finds
    // nothing. Index 1 has no description and index 5 has neither, so the list ends with three
    // empty strings and the pairs stay aligned.
    std::vector<std::string> list;
    army.getAttrDesc(0, list);
    army.getAttrDesc(1, list);
    army.getAttrDesc(5, list);
    EXPECT_EQ(list, (std::vector<std::string>{"t1", "d1", "t2", "", "", ""}));
}

TEST_F(ArmyInfoTest, BadValuesGiveDefaultsWithoutCrashing) {
    const auto keys = {"range", "id", "heal_silver", "heal_res", "heal_time", "time", "free", "upkeep", "defen",
                       "move", "attack", "distance", "pve", "wood", "food", "silver", "iron", "stone", "level",
                       "load", "power", "speed", "finish", "train", "march", "health"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        HVRArmyInfo army(makeBadDict(keys, kind));
        army.setArmyInfo(makeBadDict(keys, kind));
        // Ends training while free and train still hold the unusable values, so that their sum is
        // tested as well.
        army.setEndTime(0, false);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(army.id, "");
            EXPECT_EQ(army.attack, 0);
            EXPECT_FLOAT_EQ(army.power, 0.f);  // present, so not the default 1
            EXPECT_EQ(army.finishTime, 0);
        }
        if (kind == BadValue::Huge) {
            EXPECT_EQ(army.attack, INT_MAX);
            // Both counts were read as INT_MAX. Adding them as plain ints would overflow, so the
            // sum has to be limited.
            EXPECT_EQ(army.free, INT_MAX);  // free + train stays in range
        }
        std::map<std::string, HVRArmyInfo> troops;
        std::map<std::string, int> maxima;
        HVRArmyInfo::initFromLoginList(makeArray({makeBadDict(keys, kind)}), HVRArmyInfo::Kind::Soldier, troops,
                                       &maxima);
        // An entry with unusable values is still a dictionary, so it gets a record and does not
        // end the list.
        EXPECT_EQ(troops.size(), 1u);
    }
}

}  // namespace
