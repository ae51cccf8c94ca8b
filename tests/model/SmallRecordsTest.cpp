/*
 * Checks how affair, enemy march, tool, search result and queue records take their values from
 * string dictionaries, and what they hold when keys are missing or malformed. The parsing tests
 * build a dictionary, hand it to create() or parse() and compare the public fields with numbers
 * worked out by hand. Time fields depend on the zone set through setWorldTime, so the tests that
 * expect exact times call it before parsing. Coordinates in march records follow the same tile
 * numbering that one test checks directly on the world controller.
 */
#include <climits>

#include "model/HVRAffairInfo.h"
#include "model/HVREnemyInfo.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRQueueInfo.h"
#include "model/HVRToolInfo.h"
#include "model/RecordTablesFixture.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

namespace {

class SmallRecordsTest : public RecordTablesTest {};

TEST_F(SmallRecordsTest, AffairRewardTime) {
    data()->setWorldTime(1000, 8);
    struct Case {
        const char* rewardTime;  // null: key absent
        int expected;
    };
    // Milliseconds become whole seconds and the zone is then added: 100000 gives 100 + 8 x 3600 =
    // 28900. Absent, zero and negative times stay 0 without the zone, and so does 999, which is
    // less than a second.
    const Case cases[] = {{"0", 0}, {nullptr, 0}, {"-3000", 0}, {"999", 0}, {"100000", 28900}};
    for (const Case& c : cases) {
        HVRAffairInfo* affair = HVRAffairInfo::create();
        Dictionary* d = makeDict({{"id", "a1"}, {"type", "2"}, {"cost", "30"}, {"option", "1"}});
        if (c.rewardTime) d->setObject(String::create(c.rewardTime), "rewardTime");
        affair->parse(d);
        EXPECT_EQ(affair->rewardTime, c.expected) << (c.rewardTime ? c.rewardTime : "absent");
        EXPECT_EQ(affair->id, "a1");
        EXPECT_EQ(affair->cost, 30);
    }
    // Every key is read: a second parse without them empties the record.
    HVRAffairInfo* affair = HVRAffairInfo::create();
    affair->parse(makeDict({{"id", "a1"}, {"cost", "30"}}));
    affair->parse(makeDict({}));
    EXPECT_EQ(affair->id, "");
    EXPECT_EQ(affair->cost, 0);
}

TEST_F(SmallRecordsTest, EnemyMarch) {
    // Zone 1 adds 3600 seconds to the points in time expected below.
    data()->setWorldTime(1000, 1);
    // The soldiers array holds a plain string beside a dictionary; the string is skipped instead
    // of giving an empty pair. The power needs more than 32 bits.
    HVREnemyInfo* enemy = HVREnemyInfo::create(makeDict({
        {"uuid", "m1"}, {"uid", "u1"}, {"arrivalTime", "50000"}, {"xy", "2404"}, {"attXy", "1"}, {"defXy", "0"},
        {"type", "2"}, {"marchTime", "12999"}, {"pic", "g012"}, {"power", "12345678901"}, {"teamId", "t1"},
        {"level", "4"},
        {"soldiers", makeArray({makeDict({{"armyId", "107001"}, {"count", "30"}}), "junk"})},
        {"generals", makeArray({makeDict({{"genId", "g1"}, {"level", "4"}})})},
        {"science", makeArray({makeDict({{"id", "5"}, {"level", "2"}})})},
        {"talent", makeArray({makeDict({{"id", "6"}, {"level", "1"}})})},
        {"ability", makeArray({makeDict({{"id", "9"}})})},
    }));
    EXPECT_EQ(enemy->arrivalTime, 50 + 3600);
    EXPECT_EQ(enemy->createTime, 0);  // no "createTime"
    // Tile numbers start at 1 and a row has 1201 tiles: 2404 - 1 = 2403 = 2 x 1201 + 1, hence x 1,
    // y 2.
    EXPECT_EQ(enemy->xyText, "x:1, y:2");
    EXPECT_EQ(enemy->attXyText, "x:0, y:0");
    EXPECT_EQ(enemy->defXyText, "x:1, y:1");  // no tile 0: the default point
    // A march time is a duration: 12999 ms is cut to 12 s, and no zone offset is added.
    EXPECT_EQ(enemy->marchTime, 12);
    EXPECT_EQ(enemy->pic, "g012");
    EXPECT_EQ(enemy->power, 12345678901LL);
    EXPECT_EQ(enemy->soldiers, (std::vector<std::pair<std::string, int>>{{"107001", 30}}));
    EXPECT_EQ(enemy->generals, (std::vector<std::pair<std::string, int>>{{"g1", 4}}));
    EXPECT_EQ(enemy->science, (std::vector<std::pair<int, int>>{{5, 2}}));
    EXPECT_EQ(enemy->talent, (std::vector<std::pair<int, int>>{{6, 1}}));
    EXPECT_EQ(enemy->ability, (std::vector<int>{9}));
    EXPECT_EQ(enemy->monsterCount, 0);
    EXPECT_EQ(enemy->level, 4);

    // A monster's level is its "monsterLevel"; its power keeps its fraction.
    HVREnemyInfo* monsters = HVREnemyInfo::create(makeDict({{"type", "8"}, {"pic", "g012"}, {"monsterCount", "12"},
                                                            {"level", "1"}, {"monsterLevel", "13"},
                                                            {"createTime", "7000"}, {"zombieTotalPower", "1000.5"}}));
    // For type 8 a fixed icon replaces the "pic" of the dictionary, while the type 2 march above
    // keeps its g012.
    EXPECT_EQ(monsters->pic, "tile_pop_icon21");
    EXPECT_EQ(monsters->monsterCount, 12);
    EXPECT_EQ(monsters->level, 13);
    EXPECT_DOUBLE_EQ(monsters->zombieTotalPower, 1000.5);
    EXPECT_EQ(monsters->createTime, 7 + 3600);
}

// Index n lies at x = (n - 1) % 1201, y = (n - 1) / 1201. The last tile is 1201 x 1201 = 1442401,
// and indexes outside 1 to 1442401 fall back to (1, 1).
TEST_F(SmallRecordsTest, TilePositions) {
    HVRWorldController* world = HVRWorldController::getInstance();
    struct Case {
        int index;
        float x;
        float y;
    };
    // Off the map: the tile (1, 1).
    const Case cases[] = {{1, 0, 0}, {1201, 1200, 0}, {1202, 0, 1}, {1442401, 1200, 1200}, {0, 1, 1},
                          {1442402, 1, 1}, {-7, 1, 1}, {INT_MAX, 1, 1}};
    for (const Case& c : cases) {
        Vec2 point = world->getPointByIndex(c.index);
        EXPECT_FLOAT_EQ(point.x, c.x) << c.index;
        EXPECT_FLOAT_EQ(point.y, c.y) << c.index;
    }
}

TEST_F(SmallRecordsTest, EmptyRecords) {
    HVRToolInfo* tool = new HVRToolInfo();
    EXPECT_EQ(tool->value, 1);
    EXPECT_EQ(tool->getCNT(), 0);
    EXPECT_DOUBLE_EQ(tool->price, 0.0);
    EXPECT_DOUBLE_EQ(tool->priceAll, 0.0);
    EXPECT_EQ(tool->make1, 0);
    EXPECT_TRUE(tool->name.empty());
    EXPECT_TRUE(tool->paraMap.empty());
    // This object came from new, so the test gives up the reference itself; the result below comes
    // from create() and is not released here.
    tool->release();

    HVRMonsterSearchResultInfo* result = HVRMonsterSearchResultInfo::create();
    EXPECT_EQ(result->t, 0);
    EXPECT_EQ(result->wp, 0);
    EXPECT_EQ(result->dead.get(), nullptr);
    EXPECT_TRUE(result->fid.empty());
    EXPECT_EQ(result->exp, 0);

    // Queues are held by value in the game data: copies are independent.
    HVRQueueInfo queue;
    queue.uuid = "q1";
    queue.endTime = 5;
    HVRQueueInfo copy = queue;
    copy.uuid = "q2";
    EXPECT_EQ(queue.uuid, "q1");
    // The copy has its own reference count, starting at 1.
    EXPECT_EQ(copy.getReferenceCount(), 1u);
    EXPECT_DOUBLE_EQ(copy.endTime, 5);
}

TEST_F(SmallRecordsTest, BadValuesGiveTheDefaults) {
    // One dictionary with the keys of both record types feeds them both, so a kind of bad value
    // reaches all their listed fields at once.
    const std::initializer_list<const char*> keys = {
        "id", "type", "reward", "uid", "rewardTime", "cost", "uuid", "arrivalTime", "createTime", "xy", "attXy",
        "defXy", "power", "marchTime", "monsterCount", "monsterArmyInfo", "soldiers", "generals", "science",
        "talent", "ability", "pic", "zombieTotalPower"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRAffairInfo* affair = HVRAffairInfo::create();
        affair->parse(d);
        HVREnemyInfo* enemy = HVREnemyInfo::create(d);
        EXPECT_TRUE(enemy->soldiers.empty());
        EXPECT_TRUE(enemy->ability.empty());
        // A container where text is expected reads as empty text or 0, and tile number 0 gives the
        // default point.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(affair->id, "");
            EXPECT_EQ(affair->rewardTime, 0);
            EXPECT_EQ(enemy->xyText, "x:1, y:1");
            EXPECT_EQ(enemy->pic, "");
            EXPECT_EQ(enemy->monsterArmyInfo, "");
        }
        // Numbers too large for their field stop at its maximum, and adding the zone to the
        // arrival time must not wrap past INT_MAX. A tile number that large is off the map.
        if (kind == BadValue::Huge) {
            EXPECT_EQ(affair->cost, INT_MAX);
            EXPECT_EQ(enemy->power, INT64_MAX);
            EXPECT_EQ(enemy->arrivalTime, INT_MAX);
            EXPECT_EQ(enemy->xyText, "x:1, y:1");
        }
        // A negative time counts as no time and gets no zone offset.
        if (kind == BadValue::HugeNegative) {
            EXPECT_EQ(enemy->createTime, 0);
        }
        if (kind == BadValue::NotANumber) {
            EXPECT_EQ(enemy->zombieTotalPower, 0.0);
        }
    }
    // A null dictionary still gives a record, with empty text and the default point.
    HVREnemyInfo* none = HVREnemyInfo::create(nullptr);
    EXPECT_EQ(none->uuid, "");
    EXPECT_EQ(none->xyText, "x:1, y:1");
}

}  // namespace
