/*
 * Covers the parsing of server, talent, tavern and tile records and the rules built on them:
 * whether a talent's conditions are met, what tavern items cost and which state a tile gets. The
 * fixture empties the talent controller and loads a small text table and item database before each
 * test. Talent conditions are judged against levels that learn() puts into the controller, while
 * item prices and hero texts come from the loaded tables.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRTalentController.h"
#include "model/HVRBigTileInfo.h"
#include "model/HVRServerInfo.h"
#include "model/HVRTalentInfo.h"
#include "model/HVRTavernConfig.h"
#include "model/HVRTavernInfo.h"
#include "model/HVRTileInfo.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// A hero dictionary carries the key on the left, and the parsed field must hold the text on the
// right.
const char* const kTavernTexts =
    "hero_n=Archer\n"
    "hero_d=Shoots from afar\n";

// 200203 has no price on purpose: the tavern test covers both an item without a price and an id
// that is not in the database.
const char* const kTavernDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200201\" price=\"150\"/>\n"
    "    <ItemSpec id=\"200202\" price=\"1500\"/>\n"
    "    <ItemSpec id=\"200203\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class TalentTavernTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The controller is shared through getInstance(), so without this purge talents learned in
        // one test would still count in the next.
        HVRTalentController::purgeData();
        loadLocalTables(kTavernTexts, kTavernDatabase);
    }


    // Puts a talent at a level into the talent controller's table.
    static void learn(int id, int level) {
        // The dictionary holds nothing but the id; the level is set on the object afterwards
        // because parsing leaves it at 0.
        HVRTalentInfo* talent = HVRTalentInfo::create(makeDict({{"id", std::to_string(id)}}));
        talent->curLevel = level;
        HVRTalentController::getInstance()->talents[id] = talent;
    }
};

// Flags accept free text: "yes" and "1" are true, while "0", "false" and a missing key are false.
TEST_F(TalentTavernTest, ServerEntry) {
    HVRServerInfo server(makeDict({{"id", "12"}, {"name", "Kingdom 12"}, {"bRecommend", "yes"}, {"bNew", "0"},
                                   {"zone", "HVR12"}, {"ip", "10.0.0.2"}, {"port", "9933"}, {"platformId", "p1"},
                                   {"nickName", "Lord"}, {"level", "21"}, {"gameUid", "u12"}}));
    EXPECT_EQ(server.id, 12);
    EXPECT_EQ(server.name, "Kingdom 12");
    EXPECT_TRUE(server.recommend);
    EXPECT_FALSE(server.isNew);
    EXPECT_EQ(server.zone, "HVR12");
    EXPECT_EQ(server.ip, "10.0.0.2");
    EXPECT_EQ(server.port, 9933);
    EXPECT_EQ(server.platformId, "p1");
    EXPECT_EQ(server.nickName, "Lord");
    EXPECT_EQ(server.level, 21);
    EXPECT_EQ(server.gameUid, "u12");

    // Missing and empty values alike give the defaults.
    HVRServerInfo sparse(makeDict({{"id", ""}, {"bNew", "false"}, {"level", ""}}));
    // -1 marks a number that was not given and keeps it distinct from a real 0, which the third
    // record below retains.
    EXPECT_EQ(sparse.id, -1);
    EXPECT_EQ(sparse.port, -1);
    EXPECT_EQ(sparse.level, -1);
    EXPECT_FALSE(sparse.recommend);
    EXPECT_FALSE(sparse.isNew);
    EXPECT_EQ(sparse.name, "");

    // "0" is a number, not a missing value.
    HVRServerInfo zero(makeDict({{"id", "0"}, {"port", "0"}, {"level", "0"}, {"bRecommend", "1"}}));
    EXPECT_EQ(zero.id, 0);
    EXPECT_EQ(zero.port, 0);
    EXPECT_EQ(zero.level, 0);
    EXPECT_TRUE(zero.recommend);
}

TEST_F(TalentTavernTest, TalentDefinition) {
    // "site" is split at the comma into column and row, and "value" at the semicolons into a list
    // of numbers.
    HVRTalentInfo* talent = HVRTalentInfo::create(makeDict({{"id", "610100"}, {"levelmax", "5"}, {"effect", "301"},
                                                            {"open", "610000;2"}, {"relation", "r1"},
                                                            {"site", "3,5"}, {"value", "10;20;35"}}));
    EXPECT_EQ(talent->id, 610100);
    EXPECT_EQ(talent->levelMax, 5);
    EXPECT_EQ(talent->effect, 301);
    EXPECT_EQ(talent->open, "610000;2");
    EXPECT_EQ(talent->relation, "r1");
    EXPECT_EQ(talent->siteColumn, 3);
    EXPECT_EQ(talent->siteRow, 5);
    EXPECT_EQ(talent->values, (std::vector<int>{10, 20, 35}));
    EXPECT_EQ(talent->curLevel, 0);

    struct Case {
        const char* site;
        const char* value;
        int column;
        int row;
        std::vector<int> values;
    };
    // Pieces are counted after the empty ones are dropped, so in ",4" the 4 becomes the column and
    // the row stays 0. A piece that is not a number still takes its place: "x;5" gives 0 and 5.
    // Numbers beyond the range of int stop at INT_MAX.
    const Case cases[] = {
        {"7", "10;25;", 7, 0, {10, 25}},
        {",4", ";;", 4, 0, {}},  // the empty first piece is dropped
        {"", "", 0, 0, {}},
        {"a,b", "x;5", 0, 0, {0, 5}},
        {"99999999999,1", "99999999999", INT_MAX, 1, {INT_MAX}},
    };
    for (const Case& c : cases) {
        HVRTalentInfo* t = HVRTalentInfo::create(makeDict({{"site", c.site}, {"value", c.value}}));
        EXPECT_EQ(t->siteColumn, c.column) << c.site;
        EXPECT_EQ(t->siteRow, c.row) << c.site;
        EXPECT_EQ(t->values, c.values) << c.value;
    }
    // A null dictionary gives a talent without conditions, and having no conditions counts as
    // meeting them.
    HVRTalentInfo* empty = HVRTalentInfo::create(nullptr);
    EXPECT_EQ(empty->id, 0);
    EXPECT_TRUE(empty->isLock());
}

// isLock() answers whether the talent's conditions are met (true: it may be learned).
TEST_F(TalentTavernTest, TalentOpenConditions) {
    // The cases below are judged against these two levels, 2 and 1.
    learn(610000, 2);
    learn(620000, 1);
    struct Case {
        const char* open;
        bool met;
    };
    // Entries are separated by | and hold an id and a needed level, separated by a semicolon. Each
    // complete entry needs a level at least that high: "610000;2|620000;2" fails because 620000 is
    // at 1. An entry without a level is skipped, so in "610000|620000;5" the second entry alone
    // decides, and 1 is below 5.
    const Case cases[] = {
        {"", true},
        {"610000;2", true},
        {"610000;3", false},
        {"620000;2", false},
        {"610000;2|620000;1", true},
        {"610000;2|620000;2", false},
        {"630000;1", false},  // unknown talent: level 0
        {"630000;0", true},
        {"610000|620000;5", false},   // the first entry has one part: skipped
        {"610000|", true},
        {"|||", true},
        {"610000;2;9", true},         // parts after the level are ignored
        {"610000;-1", true},
    };
    for (const Case& c : cases) {
        HVRTalentInfo* talent = HVRTalentInfo::create(makeDict({{"open", c.open}}));
        // The two methods must give the same answer in each case, so a change to the rule has to
        // reach both.
        EXPECT_EQ(talent->isLock(), c.met) << c.open;
        EXPECT_EQ(talent->isOpenConditionMet(), c.met) << c.open;
    }
    // The controller's level counts, not the definition's.
    HVRTalentInfo* talent = HVRTalentInfo::create(makeDict({{"open", "610000;2"}}));
    // The level is lowered after the talent was created, which shows that the condition is not
    // settled while parsing.
    HVRTalentController::getInstance()->talents[610000]->curLevel = 1;
    EXPECT_FALSE(talent->isLock());
    // Asking for an id that was never learned gives 0 instead of failing, in line with the 630000
    // cases above.
    EXPECT_EQ(HVRTalentController::getInstance()->getTalentLevel(640000), 0);
}

TEST_F(TalentTavernTest, TavernConfigAndHero) {
    HVRTavernConfig config;
    // k4 and k5 are item ids. parse() looks them up in the database and keeps the prices, 150 for
    // 200201 and 1500 for 200202, in firstPrice and secondPrice.
    config.parse(makeDict({{"k2", "3"}, {"k3", "a;b"}, {"k4", "200201"}, {"k5", "200202"}}));
    EXPECT_EQ(config.k2, 3);
    EXPECT_EQ(config.k3, "a;b");
    EXPECT_EQ(config.k4, "200201");
    EXPECT_EQ(config.k5, "200202");
    EXPECT_EQ(config.firstPrice, 150);
    EXPECT_EQ(config.secondPrice, 1500);
    // Items without a price, or not in the database, cost 0.
    config.parse(makeDict({{"k4", "200203"}, {"k5", "999999"}}));
    EXPECT_EQ(config.firstPrice, 0);
    EXPECT_EQ(config.secondPrice, 0);
    // The second dictionary has no k2, and the 3 from the first parse must not survive in the
    // reused object.
    EXPECT_EQ(config.k2, 0);

    HVRTavernInfo hero;
    // "name" and "desc" are keys into the text table, not display text.
    hero.parse(makeDict({{"pos", "2"}, {"id", "g017"}, {"recruit", "1"}, {"name", "hero_n"}, {"desc", "hero_d"},
                         {"open", "1"}, {"attack", "120"}, {"defense", "80"}, {"cost", "500"}}));
    EXPECT_EQ(hero.pos, 2);
    EXPECT_EQ(hero.id, "g017");
    EXPECT_EQ(hero.recruit, 1);
    EXPECT_EQ(hero.name, "Archer");
    EXPECT_EQ(hero.description, "Shoots from afar");
    EXPECT_EQ(hero.open, 1);
    EXPECT_EQ(hero.attack, 120);
    EXPECT_EQ(hero.defense, 80);
    EXPECT_EQ(hero.cost, 500);
    hero.parse(makeDict({{"name", "no_such_key"}}));
    // A key that is not in the text table gives an empty name, not the key itself.
    EXPECT_EQ(hero.name, "");
    EXPECT_EQ(hero.cost, 0);
}

TEST_F(TalentTavernTest, TileStates) {
    struct Case {
        const char* unlock;
        int smallState;
        int bigState;
    };
    // Both tile types turn unlock 0 into state 1 and unlock 1 into state 2, but unlock 2 gives 0
    // for a small tile and 16 for a big one. Values outside 0 to 2 leave a new tile at 0. Empty
    // text reads as 0 and therefore gives 1.
    const Case cases[] = {{"0", 1, 1}, {"1", 2, 2}, {"2", 0, 16}, {"3", 0, 0}, {"-1", 0, 0}, {"", 1, 1}};
    for (const Case& c : cases) {
        HVRTileInfo* tile = HVRTileInfo::create(makeDict({{"position", "7"}, {"unlock", c.unlock}, {"hide", "1"}}));
        EXPECT_EQ(tile->state, c.smallState) << c.unlock;
        EXPECT_EQ(tile->position, 7);
        EXPECT_EQ(tile->hide, 1);
        HVRBigTileInfo* big = HVRBigTileInfo::create(makeDict({{"unlock", c.unlock}}));
        EXPECT_EQ(big->state, c.bigState) << c.unlock;
    }
    // A later read with an unknown unlock value keeps the state.
    HVRTileInfo* tile = HVRTileInfo::create(makeDict({{"unlock", "1"}}));
    tile->SetInfoFromXml(makeDict({{"unlock", "5"}}));
    EXPECT_EQ(tile->state, 2);
    // The unlock field still takes the new value, so it can be 5 while the state belongs to the
    // earlier 1.
    EXPECT_EQ(tile->unlock, 5);

    // "position" is a list kept as raw text, whereas "pos" is a separate number; the two must not
    // be mixed up.
    HVRBigTileInfo* big = HVRBigTileInfo::create(makeDict({{"id", "9001"}, {"unlock", "2"}, {"silver", "1"},
                                                           {"wood", "2"}, {"stone", "3"}, {"food", "4"},
                                                           {"iron", "5"}, {"position", "11;12;13"}, {"lv", "6"},
                                                           {"pos", "7"}, {"exploreid", "8"}}));
    EXPECT_EQ(big->id, 9001);
    EXPECT_EQ(big->silver, 1);
    EXPECT_EQ(big->wood, 2);
    EXPECT_EQ(big->stone, 3);
    EXPECT_EQ(big->food, 4);
    EXPECT_EQ(big->iron, 5);
    EXPECT_EQ(big->position, "11;12;13");
    EXPECT_EQ(big->level, 6);
    EXPECT_EQ(big->pos, 7);
    EXPECT_EQ(big->exploreId, 8);
    big->SetInfoFromXml(makeDict({{"unlock", "1"}}));
    // The state was 16 after unlock 2; a known value in a later read replaces it.
    EXPECT_EQ(big->state, 2);
    // With a null dictionary the state stays 0, unlike an empty unlock value, which gives 1.
    EXPECT_EQ(HVRTileInfo::create(nullptr)->state, 0);
    EXPECT_EQ(HVRBigTileInfo::create(nullptr)->state, 0);
}

TEST_F(TalentTavernTest, BadValuesGiveTheDefaults) {
    // The keys of all five record types share one dictionary, so "id", "position" or "unlock"
    // feeds several records at once.
    const std::initializer_list<const char*> keys = {
        "id", "name", "bRecommend", "bNew", "zone", "ip", "port", "platformId", "nickName", "level", "gameUid",
        "levelmax", "effect", "open", "relation", "site", "value", "k2", "k3", "k4", "k5", "pos", "recruit",
        "desc", "attack", "defense", "cost", "position", "unlock", "hide", "silver", "lv", "exploreid"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* d = makeBadDict(keys, kind);
        HVRServerInfo server(d);
        HVRTalentInfo* talent = HVRTalentInfo::create(d);
        // The result is not compared here because it depends on the kind; the call has to cope
        // with a malformed condition text.
        talent->isLock();
        HVRTavernConfig config;
        config.parse(d);
        HVRTavernInfo hero;
        hero.parse(d);
        HVRTileInfo* tile = HVRTileInfo::create(d);
        HVRBigTileInfo* big = HVRBigTileInfo::create(d);
        // Containers in place of text count as missing values, so the server numbers become -1 and
        // the texts empty.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(server.id, -1);
            EXPECT_EQ(server.port, -1);
            EXPECT_EQ(server.level, -1);
            EXPECT_FALSE(server.recommend);
            EXPECT_EQ(server.name, "");
            EXPECT_TRUE(talent->values.empty());
            EXPECT_TRUE(talent->isLock());
            EXPECT_EQ(config.firstPrice, 0);
            EXPECT_EQ(hero.name, "");
            EXPECT_EQ(tile->state, 1);  // unlock reads 0
            EXPECT_EQ(big->state, 1);
            EXPECT_EQ(big->position, "");
        }
        if (kind == BadValue::Huge) {
            EXPECT_EQ(server.id, INT_MAX);
            EXPECT_EQ(server.port, INT_MAX);
            EXPECT_TRUE(server.recommend);
            // The huge value forms a single piece, which is clamped like a plain number.
            EXPECT_EQ(talent->values, (std::vector<int>{INT_MAX}));
            EXPECT_EQ(talent->siteColumn, INT_MAX);
            EXPECT_EQ(hero.cost, INT_MAX);
            // INT_MAX is not a known unlock value, so a new tile keeps state 0.
            EXPECT_EQ(tile->state, 0);
            EXPECT_EQ(big->state, 0);
        }
        if (kind == BadValue::HugeNegative || kind == BadValue::NotANumber) {
            EXPECT_TRUE(server.recommend);  // any text but "", "0" and "false"
            // The bad text also serves as item id k4, and no price is found for it.
            EXPECT_EQ(config.firstPrice, 0);
        }
    }
}

}  // namespace
