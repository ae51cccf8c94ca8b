/*
 * Checks how the training slot, hospital entry, reinforcement and equipment records read
 * dictionaries of texts, including absent, empty, malformed and overflowing values. A test builds
 * a dictionary, hands it to a record and compares the fields. Three singletons are involved: the
 * world controller's clock decides whether a slot is open, the game data shifts server times to
 * the world clock, and the army controller receives the hospital's finish time. The fixture
 * therefore fixes the clocks and purges the army controller before a test.
 */
#include <climits>
#include <map>
#include <string>
#include <vector>

#include "controller/HVRArmyController.h"
#include "model/EquipmentInfo.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRTrainInfo.h"
#include "model/HVRTreatInfo.h"
#include "model/HVRYuanJunInfo.h"
#include "model/RecordsFixture.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

class TrainingRecordsTest : public RecordsTest {
protected:
    // The world controller's clock stands at kNow milliseconds.
    static constexpr double kNow = 1500000000000.0;

    // The hospital's finish time lives in the army controller singleton and would otherwise carry
    // over between tests, so the controller is purged here. The clocks are fixed so that the
    // expected times don't depend on when the test runs.
    void SetUp() override {
        RecordsTest::SetUp();
        HVRArmyController::purgeData();
        HVRClock::setDeviceTime(1000000);
        HVRWorldController::getInstance()->resetTime(kNow);
        HVRGlobalData::shared()->setWorldTime(1000, 1);  // world clock = server seconds + 3600
    }

    void TearDown() override {
        HVRClock::useSystemClock();
        RecordsTest::TearDown();
    }

    // The cast drops the decimals: std::to_string on a double would write 1500000005000.000000
    // instead of whole milliseconds.
    static std::string ms(double value) { return std::to_string(static_cast<long long>(value)); }
};

TEST_F(TrainingRecordsTest, TrainingSlot) {
    HVRTrainInfo* slot = HVRTrainInfo::create(makeDict({{"id", "t1"}, {"name", "Camp"}, {"cost", "500"},
                                                        {"icon", "camp"}, {"rate_exp", "120"}, {"total_time", "3600"},
                                                        {"spending", "40"}, {"suddenly", "2"}, {"entry_time", "77"}}));
    EXPECT_EQ(slot->id, "t1");
    EXPECT_EQ(slot->name, "Camp");
    EXPECT_EQ(slot->cost, 500);
    EXPECT_EQ(slot->icon, "camp");
    EXPECT_EQ(slot->rateExp, 120);
    EXPECT_EQ(slot->totalTime, 3600);
    EXPECT_EQ(slot->spending, 40);
    EXPECT_EQ(slot->suddenly, 2);
    EXPECT_DOUBLE_EQ(slot->entryTime, 77);
    EXPECT_DOUBLE_EQ(slot->finishTime, -1);
    EXPECT_DOUBLE_EQ(slot->endTime, -1);
    EXPECT_EQ(slot->genUid, "");
    EXPECT_FALSE(slot->open);
    EXPECT_TRUE(HVRTrainInfo::create(makeDict({{"cost", "0"}}))->open);  // free slots are open at once

    struct Case {
        const char* name;
        std::string end;  // empty: key absent
        bool open;
    };
    // The rows pin the rule for a paid slot: an end 5000 ms ahead opens it, 500 ms is not enough,
    // a past end leaves it shut, and 0 counts as no limit.
    const Case cases[] = {
        {"ends in the future", ms(kNow + 5000), true},
        {"ends within a second", ms(kNow + 500), false},
        {"ended", ms(kNow - 5000), false},
        {"end 0", "0", true},
        {"no end", "", true},  // reads 0
    };
    for (const Case& c : cases) {
        // A new slot per row is needed because a slot once open stays open; a reused one would
        // carry the first row's true into the rows that expect false.
        HVRTrainInfo* paid = HVRTrainInfo::create(makeDict({{"cost", "500"}}));
        Dictionary* state = makeDict({{"genUid", "g1"}, {"finish", "123"}});
        if (!c.end.empty()) state->setObject(String::create(c.end), "end");
        paid->updateTrainInfo(state);
        EXPECT_EQ(paid->open, c.open) << c.name;
        EXPECT_EQ(paid->genUid, "g1");
        EXPECT_DOUBLE_EQ(paid->finishTime, 123);
    }

    // An open slot stays open; empty texts keep the general and the finish time.
    HVRTrainInfo* paid = HVRTrainInfo::create(makeDict({{"cost", "500"}}));
    paid->updateTrainInfo(makeDict({{"genUid", "g1"}, {"finish", "123"}, {"end", ms(kNow + 60000)}}));
    ASSERT_TRUE(paid->open);
    paid->updateTrainInfo(makeDict({{"genUid", ""}, {"finish", ""}, {"end", ms(kNow - 60000)}}));
    EXPECT_TRUE(paid->open);
    EXPECT_EQ(paid->genUid, "g1");
    EXPECT_DOUBLE_EQ(paid->finishTime, 123);
    // The end time is taken over although it lies in the past, so open can't be worked out again
    // from endTime alone.
    EXPECT_DOUBLE_EQ(paid->endTime, kNow - 60000);
}

TEST_F(TrainingRecordsTest, HospitalEntry) {
    // Building an entry has a side effect: its "finish" goes to the army controller. The text is
    // in milliseconds, so 5000999 becomes 5000 whole seconds, the fraction dropped, before the
    // shift to the world clock.
    HVRTreatInfo entry(makeDict({{"dead", "40"}, {"id", "107001"}, {"heal", "12"}, {"finish", "5000999"}}));
    EXPECT_EQ(entry.dead, 40);
    EXPECT_EQ(entry.id, "107001");
    EXPECT_EQ(entry.heal, 12);
    EXPECT_EQ(entry.treatNum, 0);
    const int64_t finish = HVRGlobalData::shared()->changeTime(5000);  // on the world clock
    EXPECT_EQ(HVRArmyController::getInstance()->getTreatFinishTime(), finish);

    // Without "finish" the controller keeps its time; an empty "heal" reads 0.
    HVRTreatInfo other(makeDict({{"dead", "3"}, {"heal", ""}, {"finish", ""}}));
    EXPECT_EQ(other.heal, 0);
    // An empty "finish" counts as absent; read as a number it would have overwritten the stored
    // time.
    EXPECT_EQ(HVRArmyController::getInstance()->getTreatFinishTime(), finish);

    // Entries are held by value in the game data.
    HVRGlobalData::shared()->treats["107001"] = entry;
    EXPECT_EQ(HVRGlobalData::shared()->treats["107001"].dead, 40);
}

TEST_F(TrainingRecordsTest, Reinforcement) {
    HVRYuanJunInfo* army = HVRYuanJunInfo::create();
    // These four get values other than those parseInfo leaves behind, so the checks further down
    // show that it resets them and not that they still have their initial values.
    army->setIsLeader(true);
    army->setCanUse(false);
    army->setOpen(true);
    army->setIndex(4);
    army->parseInfo(makeDict({{"uid", "u1"}, {"uuid", "m1"}, {"name", "Ally"}, {"pic", "g012"}, {"picVer", "3"},
                              {"power", "900"}, {"totalTroops", "5000"}, {"arrivalTime", "2000999"},
                              {"startTime", "0"}, {"state", "2"},
                              {"soldiers", makeArray({makeDict({{"armyId", "107001"}})})}}));
    EXPECT_EQ(army->getUid(), "u1");
    EXPECT_EQ(army->getUuid(), "m1");
    EXPECT_EQ(army->getName(), "Ally");
    EXPECT_EQ(army->getPic(), "g012");
    EXPECT_EQ(army->getpicVer(), 3);
    EXPECT_EQ(army->getPower(), 900);
    EXPECT_EQ(army->getNum(), 5000);
    // Arrival is sent in milliseconds: 2000999 becomes 2000 s, then 3600 s are added for the world
    // clock, giving 5600. A start of 0 gets no shift, since it would otherwise turn into a
    // real-looking 3600.
    EXPECT_DOUBLE_EQ(army->getArrivalTime(), 2000 + 3600);
    EXPECT_DOUBLE_EQ(army->getStartTime(), 0);  // "0" stays 0
    EXPECT_EQ(army->getState(), 2);
    EXPECT_EQ(army->getSoldiers()->count(), 1u);
    ASSERT_NE(army->getGenerals(), nullptr);
    EXPECT_EQ(army->getGenerals()->count(), 0u);
    EXPECT_FALSE(army->getIsLeader());
    EXPECT_TRUE(army->getCanUse());
    EXPECT_FALSE(army->getOpen());
    EXPECT_EQ(army->getIndex(), 0);
    EXPECT_EQ(army->getTeamPic(), "g012_team.png");

    // A second list without these keys: texts and soldiers stay, the version and times reset.
    army->parseInfo(makeDict({{"soldiers", "not a list"}}));
    EXPECT_EQ(army->getUid(), "u1");
    EXPECT_EQ(army->getpicVer(), 0);
    EXPECT_DOUBLE_EQ(army->getArrivalTime(), 0);
    // Text in place of an array empties the list of one entry but leaves a list object, so count()
    // can still be called.
    ASSERT_NE(army->getSoldiers(), nullptr);
    EXPECT_EQ(army->getSoldiers()->count(), 0u);

    struct Case {
        const char* pic;  // null: key absent
        const char* shown;
    };
    // Absent, empty and "0" all fall back to g044. The team picture is built from the picture
    // after this fallback, so these rows give g044_team.png.
    const Case cases[] = {{nullptr, "g044"}, {"", "g044"}, {"0", "g044"}, {"g007", "g007"}};
    for (const Case& c : cases) {
        HVRYuanJunInfo* member = HVRYuanJunInfo::create();
        Dictionary* d = makeDict({});
        if (c.pic) d->setObject(String::create(c.pic), "pic");
        member->parseInfo(d);
        EXPECT_EQ(member->getPic(), c.shown) << (c.pic ? c.pic : "absent");
        EXPECT_EQ(member->getTeamPic(), std::string(c.shown) + "_team.png");
        EXPECT_EQ(member->getpicVer(), 0);
    }
}

TEST_F(TrainingRecordsTest, EquipmentDefinition) {
    EquipmentInfo* equipment = EquipmentInfo::create(makeDict({
        {"id", "1001"},           {"level", "5"},           {"site", "2"},          {"color", "3"},
        {"name", "eq_n"},         {"description", "eq_d"},  {"icon", "eq_i"},       {"cost", "1;100"},
        {"time", "600"},          {"break_down", "7"},      {"break_up", "8"},      {"show", "s"},
        {"material1", "200;3"},   {"material2", "200;4"},   {"material3", ""},      {"material4", "201"},
        {"son_equipment", "1002"}, {"show1", "attack"},     {"show3", "defence"},   {"num1", "1.5"},
        {"num2", "2"},            {"para1", "10|20|"},      {"para2", "x|5"},       {"para4", "9"},
    }));
    EXPECT_EQ(equipment->id, 1001);
    EXPECT_EQ(equipment->level, 5);
    EXPECT_EQ(equipment->site, 2);
    EXPECT_EQ(equipment->color, 3);
    EXPECT_EQ(equipment->name, "eq_n");
    EXPECT_EQ(equipment->description, "eq_d");
    EXPECT_EQ(equipment->icon, "eq_i");
    EXPECT_EQ(equipment->cost, "1;100");
    EXPECT_EQ(equipment->time, 600);
    EXPECT_EQ(equipment->breakDown, 7);
    EXPECT_EQ(equipment->breakUp, 8);
    EXPECT_EQ(equipment->show, "s");
    // The list keeps the raw texts in key order and skips the empty material3 without stopping
    // there, so material4 is still read. Its "201" has no count, so it appears here but not in
    // materialNeeds.
    EXPECT_EQ(equipment->materials, (std::vector<std::string>{"200;3", "200;4", "201"}));
    EXPECT_EQ(equipment->materialNeeds, (std::map<int, int>{{200, 7}}));  // one item named twice: counts add
    EXPECT_EQ(equipment->sonEquipment, 1002);
    EXPECT_EQ(equipment->shows, (std::map<int, std::string>{{1, "attack"}}));  // "show2" missing: stop
    EXPECT_EQ(equipment->nums, (std::map<int, float>{{1, 1.5f}, {2, 2.0f}}));
    // A trailing separator adds no element, so "10|20|" gives two numbers, and "x", which is no
    // number, reads 0. The missing para3 ends the reading, so para4 is not reached.
    EXPECT_EQ(equipment->paras, (std::map<int, std::vector<float>>{{1, {10, 20}}, {2, {0, 5}}}));
    EXPECT_TRUE(equipment->extraValues.empty());
    // A server update doesn't replace the definition's id: 5 is sent and 1001 stays.
    equipment->SetInfoFromServer(makeDict({{"id", "5"}}));
    EXPECT_EQ(equipment->id, 1001);

    // Counts that would overflow saturate.
    EquipmentInfo* heavy = EquipmentInfo::create(
        makeDict({{"material1", "200;2147483647"}, {"material2", "200;5"}, {"material3", "201;-2147483648"},
                  {"material4", "201;-1"}}));
    EXPECT_EQ(heavy->materialNeeds, (std::map<int, int>{{200, INT_MAX}, {201, INT_MIN}}));
    EXPECT_EQ(EquipmentInfo::create(nullptr)->id, 0);
}

// For each kind, one dictionary with that bad value under the listed keys feeds all four records.
// NotANumber has no block of its own: for it the test asks only that parsing returns and that both
// lists exist.
TEST_F(TrainingRecordsTest, BadValuesGiveTheDefaults) {
    const std::initializer_list<const char*> keys = {
        "id", "name", "cost", "icon", "rate_exp", "entry_time", "genUid", "finish", "end", "dead", "heal", "uid",
        "uuid", "pic", "picVer", "power", "totalTroops", "arrivalTime", "startTime", "state", "soldiers",
        "generals", "level", "site", "time", "show", "material1", "material2", "son_equipment", "show1", "num1",
        "para1", "para2"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRTrainInfo* slot = HVRTrainInfo::create(d);
        slot->updateTrainInfo(d);
        HVRTreatInfo entry(d);
        HVRYuanJunInfo* army = HVRYuanJunInfo::create();
        army->parseInfo(d);
        ASSERT_NE(army->getSoldiers(), nullptr);
        ASSERT_NE(army->getGenerals(), nullptr);
        EquipmentInfo* equipment = EquipmentInfo::create(d);
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(slot->id, "");
            EXPECT_TRUE(slot->open);  // cost reads 0
            EXPECT_EQ(slot->genUid, "");
            EXPECT_DOUBLE_EQ(slot->finishTime, -1);
            EXPECT_EQ(entry.dead, 0);
            EXPECT_EQ(entry.heal, 0);
            EXPECT_EQ(army->getPic(), "g044");
            EXPECT_DOUBLE_EQ(army->getArrivalTime(), 0);
            EXPECT_TRUE(equipment->materials.empty());
            // A present key with an unreadable value still makes an entry, here an empty one;
            // materials differ in that empty texts are skipped.
            EXPECT_EQ(equipment->shows, (std::map<int, std::string>{{1, ""}}));
            EXPECT_EQ(equipment->paras, (std::map<int, std::vector<float>>{{1, {}}, {2, {}}}));
        }
        if (kind == BadValue::Array) {
            // Here an array is the right type for "soldiers", so it is taken as the list with its
            // two elements.
            EXPECT_EQ(army->getSoldiers()->count(), 2u);
        }
        if (kind == BadValue::Huge) {
            EXPECT_EQ(slot->cost, INT_MAX);
            EXPECT_TRUE(slot->open);  // the end lies far ahead
            EXPECT_EQ(entry.heal, INT_MAX);
            // The result is INT_MAX even with the 3600 s shift, so the shift can't carry a time
            // past that limit.
            EXPECT_EQ(HVRArmyController::getInstance()->getTreatFinishTime(), INT_MAX);
            EXPECT_DOUBLE_EQ(army->getArrivalTime(), INT_MAX);
            EXPECT_EQ(equipment->materialNeeds.size(), 0u);  // a single number: no count
            // The expected value is cast as well because a float can't hold INT_MAX exactly; it
            // rounds to 2147483648.
            EXPECT_EQ(equipment->paras.at(1), (std::vector<float>{static_cast<float>(INT_MAX)}));
        }
        if (kind == BadValue::HugeNegative) {
            EXPECT_FALSE(slot->open);  // the end lies far behind
            // A negative time comes out as 0, like an unset one, and not as 3600 after the shift.
            EXPECT_DOUBLE_EQ(army->getStartTime(), 0);
        }
    }
}

}  // namespace
