/*
 * Tests the titan records: skills with their buffs, heroes that hold skills, and levels that hold
 * an enemy and a boss. An object is constructed first, and init() then fills it from the small
 * item database the fixture loads. Skill damage follows from the current level and the unlocked
 * buffs, and a hero's updateDPS() and updateClickDamage() combine the damage of its skills with
 * its base values. The list parsers are also called directly with handmade dictionaries to try
 * malformed text.
 */
#include <cfloat>
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRIniParser.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRTitanHeroInfo.h"
#include "model/HVRTitanLevelInfo.h"
#include "model/HVRTitanSkillBuffInfo.h"
#include "model/HVRTitanSkillInfo.h"
#include "model/RecordsFixture.h"
#include "scene/Titan/HVRTitanController.h"
#include "support/LocalTables.h"

using namespace engine;

namespace {

// Skill s1 and buff b_add refer to these keys, and the records must hold the texts behind them.
const char* const kTitanTexts =
    "skill_n=Stomp\n"
    "skill_d=Shakes the ground\n"
    "buff_n=Rage\n"
    "buff_d=Hits harder\n";

// s1: the add buff before the multiply buff; s3: the other way round. Both deal 10 and 20.
const char* const kTitanDatabase =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"titan\">\n"
    "    <ItemSpec id=\"hero1\" hung_harm=\"1.5e2\" point_harm=\"10\" skill=\"s2;s1;s2;s3\"/>\n"
    "    <ItemSpec id=\"s1\" icon=\"s1_icon\" maxlevel=\"5\" name=\"skill_n\" description=\"skill_d\" type=\"1\""
    " condition=\"c1\" buffid=\"b_add;1|b_mul;2\" price=\"10;25;\" harm=\"10;20\"/>\n"
    "    <ItemSpec id=\"s2\" icon=\"s2_icon\" maxlevel=\"3\" type=\"2\" buffid=\"\" price=\"1e3\" harm=\"3;4\"/>\n"
    "    <ItemSpec id=\"s3\" type=\"1\" buffid=\"b_mul;1|b_add;1|b_none\" harm=\"10;20\"/>\n"
    "    <ItemSpec id=\"b_add\" icon=\"b_add_icon\" type=\"1\" effect=\"5\" price=\"100\" name=\"buff_n\""
    " description=\"buff_d\"/>\n"
    "    <ItemSpec id=\"b_mul\" type=\"2\" effect=\"2\" price=\"2.5E3\"/>\n"
    "    <ItemSpec id=\"b_none\" type=\"3\" effect=\"1000\"/>\n"
    "    <ItemSpec id=\"26000003\" times=\"5\" building=\"400005\" bosstime=\"60\" singlenum=\"10\""
    " reward=\"a|b\" reward2=\"\" reward3=\"c\" bossreward=\"d|e|\" singleblood=\"1.2e3\" icon=\"enemy\""
    " supply=\"2\" bossblood=\"5e4\" bossicon=\"boss\" bosssupply=\"7.5\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class TitanRecordsTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        // The tables must be in place before a record's init() runs, since init() looks its item
        // up there.
        loadLocalTables(kTitanTexts, kTitanDatabase);
    }


    // Unlocks the skill's buffs of the given ids.
    static void unlock(HVRTitanSkillInfo& skill, std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            HVRTitanSkillBuffInfo* buff = skill.getBuff(id);
            // A failed ASSERT leaves this helper but not the calling test, which goes on with its
            // remaining checks.
            ASSERT_NE(buff, nullptr) << id;
            buff->setUnlocked(true);
        }
    }
};

TEST_F(TitanRecordsTest, SkillFromTheDatabase) {
    HVRTitanSkillInfo skill("s1");
    skill.init();
    EXPECT_EQ(skill.getID(), "s1");
    EXPECT_EQ(skill.getIcon(), "s1_icon");
    EXPECT_EQ(skill.getMaxLevel(), 5);
    EXPECT_EQ(skill.getCurLevel(), 0u);
    // Type "1" in the database means damage per second; s2, with type "2", counts towards the
    // click damage in the hero test.
    EXPECT_EQ(skill.getDmgType(), HVRTitanSkillInfo::kDamagePerSecond);
    EXPECT_EQ(skill.getCondition(), "c1");
    EXPECT_EQ(skill.getName(), "Stomp");
    EXPECT_EQ(skill.getDescription(), "Shakes the ground");
    EXPECT_EQ(skill.getPrices(), (std::vector<double>{10, 25}));  // "10;25;": the empty end is dropped
    // The index counts from 0, so 1 is the second price. Damage counts differently: level 1 uses
    // the first entry of its list.
    EXPECT_DOUBLE_EQ(skill.getPrice(1), 25);
    EXPECT_DOUBLE_EQ(skill.getPrice(2), 0);  // past the end
    EXPECT_EQ(skill.getBaseDamages(), (std::vector<double>{10, 20}));
    ASSERT_EQ(skill.getBuffs().size(), 2u);
    // getBuff() hands out the entry held in the list, not a copy, so a buff unlocked through the
    // pointer counts in getDamage().
    EXPECT_EQ(skill.getBuff("b_mul"), skill.getBuffs()[1].get());
    EXPECT_EQ(skill.getBuff("nope"), nullptr);

    const HVRTitanSkillBuffInfo* add = skill.getBuff("b_add");
    // The number after the id in "b_add;1" becomes the unlock level. The buff itself still starts
    // locked.
    EXPECT_EQ(add->getUnlockLevel(), 1);
    EXPECT_EQ(add->getIcon(), "b_add_icon");
    EXPECT_EQ(add->getEffectType(), HVRTitanSkillBuffInfo::kEffectAdd);
    EXPECT_DOUBLE_EQ(add->getEffect(), 5);
    EXPECT_DOUBLE_EQ(add->getPrice(), 100);
    EXPECT_EQ(add->getName(), "Rage");
    EXPECT_EQ(add->getDescription(), "Hits harder");
    EXPECT_FALSE(add->isUnlocked());
    EXPECT_EQ(skill.getBuff("b_mul")->getUnlockLevel(), 2);
    EXPECT_DOUBLE_EQ(skill.getBuff("b_mul")->getPrice(), 2500);  // scientific notation

    HVRTitanSkillInfo plain("s2");
    plain.init();
    EXPECT_EQ(plain.getCondition(), "");  // no attribute
    // An empty "buffid" gives no buffs, rather than one with an empty id.
    EXPECT_TRUE(plain.getBuffs().empty());
    EXPECT_EQ(plain.getPrices(), (std::vector<double>{1000}));

    // A second init rebuilds the lists instead of adding to them.
    skill.setCurLevel(2);
    skill.init();
    EXPECT_EQ(skill.getBuffs().size(), 2u);
    EXPECT_EQ(skill.getPrices().size(), 2u);
    // init() also puts the level back to 0, so a level has to be set after init(), not before it.
    EXPECT_EQ(skill.getCurLevel(), 0u);
}

TEST_F(TitanRecordsTest, SkillDamageAppliesUnlockedBuffsInOrder) {
    struct Case {
        const char* skill;
        unsigned level;
        std::initializer_list<const char*> unlocked;
        double damage;
    };
    // Damage starts from the list entry at level - 1, and the unlocked buffs then change the
    // running value in the order of the skill's "buffid" list. The order of unlocking has no
    // effect: s3 lists b_mul first and gives 45 although b_add is unlocked first. Without a base
    // damage the result is 0, so s1 at level 3 does not get the 5 of b_add.
    const Case cases[] = {
        {"s1", 0, {"b_add", "b_mul"}, 0},   // level 0 deals nothing whatever its buffs
        {"s1", 1, {}, 10},
        {"s1", 2, {}, 20},
        {"s1", 2, {"b_add", "b_mul"}, 50},  // (20 + 5) x 2
        {"s3", 2, {"b_add", "b_mul"}, 45},  // 20 x 2 + 5
        {"s1", 2, {"b_mul"}, 40},           // the add buff is locked: skipped
        {"s1", 2, {"b_add"}, 25},
        {"s3", 2, {"b_none"}, 20},          // unknown effect type: ignored
        {"s1", 3, {"b_add"}, 0},            // no base damage for the level
    };
    for (const Case& c : cases) {
        // A new skill for each case keeps buffs unlocked in one case from counting in the next.
        HVRTitanSkillInfo skill(c.skill);
        skill.init();
        skill.setCurLevel(c.level);
        unlock(skill, c.unlocked);
        EXPECT_DOUBLE_EQ(skill.getDamage(), c.damage) << c.skill << " level " << c.level;
    }
}

TEST_F(TitanRecordsTest, HeroSkillsAndDamages) {
    HVRTitanHeroInfo hero("hero1");
    EXPECT_EQ(hero.getCharacterCategory(), TITAN_HERO);
    // Before init() the hero has no skills and deals 0, even though its id is in the database.
    EXPECT_DOUBLE_EQ(hero.getDPS(), 0);
    EXPECT_TRUE(hero.getSkills().empty());
    hero.init();
    EXPECT_DOUBLE_EQ(hero.getBaseDPS(), 150);
    EXPECT_DOUBLE_EQ(hero.getBaseClickDamage(), 10);

    // "s2;s1;s2;s3": the repeated id is kept once, the first skill of it stays.
    ASSERT_EQ(hero.getSkills().size(), 3u);
    // Remembers the object to show that reading the skills again keeps the existing one. This
    // differs from a skill's own init(), which rebuilds its lists.
    const HVRTitanSkillInfo* first = hero.getSkills().at("s2").get();
    hero.initSkills(HVRRecordHelpers::dbItem("hero1"));
    EXPECT_EQ(hero.getSkills().size(), 3u);
    EXPECT_EQ(hero.getSkills().at("s2").get(), first);
    std::vector<std::string> order;
    // Iteration goes by id and not by the order in the database text, which starts with s2.
    for (const auto& entry : hero.getSkills()) order.push_back(entry.first);
    EXPECT_EQ(order, (std::vector<std::string>{"s1", "s2", "s3"}));

    hero.updateDPS();
    hero.updateClickDamage();
    // The skills are still at level 0 and deal nothing, so the totals equal the base values.
    EXPECT_DOUBLE_EQ(hero.getDPS(), 150);
    EXPECT_DOUBLE_EQ(hero.getClickDamage(), 10);

    hero.setSkillLevel("s1", 2);
    hero.setSkillLevel("s3", 1);
    hero.setSkillLevel("s2", 2);
    hero.setSkillLevel("nope", 4);  // not the hero's: nothing
    // The buffs of s3 stay locked, so at level 1 it adds its plain 10, while s1 at level 2 gives
    // (20 + 5) x 2 = 50.
    unlock(*hero.getSkills().at("s1"), {"b_add", "b_mul"});
    // The totals are worked out again after levels and buffs have changed. Each update starts from
    // the base value, so the result is 210 and does not pile up on the earlier 150.
    hero.updateDPS();
    hero.updateClickDamage();
    EXPECT_DOUBLE_EQ(hero.getDPS(), 150 + 50 + 10);  // s1 and s3 add to the damage per second
    EXPECT_DOUBLE_EQ(hero.getClickDamage(), 10 + 4);  // s2 adds to the click damage
    // Setting the level of an unknown id must not create an entry for it.
    EXPECT_EQ(hero.getSkills().count("nope"), 0u);

    HVRTitanHeroInfo unknown("no_such_hero");
    unknown.init();
    EXPECT_TRUE(unknown.getSkills().empty());
    // The update also has to work with no skills and no database item behind the hero.
    unknown.updateDPS();
    EXPECT_DOUBLE_EQ(unknown.getDPS(), 0);
}

TEST_F(TitanRecordsTest, LevelFromTheDatabase) {
    HVRTitanLevelInfo level;
    // Enemy and boss exist from construction on, so they can be read before init().
    ASSERT_NE(level.getEnemyInfo(), nullptr);
    ASSERT_NE(level.getBossInfo(), nullptr);
    EXPECT_DOUBLE_EQ(level.getBossInfo()->getHP(), 0);

    // The item id is 26000000 plus the level number.
    level.init(3);  // item 26000003
    EXPECT_EQ(level.getLevelID(), 3);
    EXPECT_EQ(level.getEnemyWaveNum(), 5);
    EXPECT_EQ(level.getLevelBuildRequire(), "400005");
    EXPECT_EQ(level.getBossTimeLimit(), 60);
    EXPECT_EQ(level.getEnemyNum(), 10);
    // Rewards are split at | and empty pieces are dropped: "d|e|" has two entries and an empty
    // text has none.
    EXPECT_EQ(level.getEnemyReward(), (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(level.getEnemyReward2().empty());
    EXPECT_EQ(level.getEnemyReward3(), (std::vector<std::string>{"c"}));
    EXPECT_EQ(level.getBossReward(), (std::vector<std::string>{"d", "e"}));

    const HVRTitanEnemyInfo* enemy = level.getEnemyInfo();
    EXPECT_EQ(enemy->getCharacterCategory(), TITAN_ENEMY);
    // One database value, "singleblood" of 1.2e3, sets both the current and the full HP; the boss
    // gets both from "bossblood".
    EXPECT_DOUBLE_EQ(enemy->getHP(), 1200);
    EXPECT_DOUBLE_EQ(enemy->getFullHP(), 1200);
    EXPECT_EQ(enemy->getPic(), "enemy");
    EXPECT_DOUBLE_EQ(enemy->getEnemyDrop(), 2);
    const HVRTitanEnemyInfo* boss = level.getBossInfo();
    EXPECT_EQ(boss->getCharacterCategory(), TITAN_BOSS);
    EXPECT_DOUBLE_EQ(boss->getHP(), 50000);
    EXPECT_DOUBLE_EQ(boss->getFullHP(), 50000);
    EXPECT_EQ(boss->getPic(), "boss");
    EXPECT_DOUBLE_EQ(boss->getEnemyDrop(), 7.5);

    // A level without an item is empty; the largest level number does not overflow the item id.
    level.init(4);
    // The object is reused, so the waves, rewards and boss HP of level 3 must not remain.
    EXPECT_EQ(level.getEnemyWaveNum(), 0);
    EXPECT_TRUE(level.getEnemyReward().empty());
    EXPECT_DOUBLE_EQ(level.getBossInfo()->getHP(), 0);
    // 26000000 + 2147483647 = 2173483647 is beyond a 32-bit int, so a plain int sum would
    // overflow. The level number itself is kept unchanged.
    level.init(INT_MAX);
    EXPECT_EQ(level.getLevelID(), INT_MAX);
}

TEST_F(TitanRecordsTest, ScientificNumbers) {
    struct Case {
        const char* text;
        double value;
    };
    // Reading stops at the first character that does not belong to the number, so "7x" is 7 and
    // "abc" is 0. Values beyond the range of double stop at plus or minus DBL_MAX, and "nan"
    // becomes 0, which keeps the results finite.
    const Case cases[] = {{"1.5e3", 1500}, {"2E-2", 0.02}, {"42", 42},        {"", 0},       {"abc", 0},
                          {"7x", 7},       {"nan", 0},     {"1e400", DBL_MAX}, {"-1e400", -DBL_MAX}};
    for (const Case& c : cases) EXPECT_DOUBLE_EQ(HVRTitanController::getDoubleNumFromSciNum(c.text), c.value) << c.text;
}

TEST_F(TitanRecordsTest, BadListsGiveNoEntries) {
    struct Case {
        const char* skill;
        const char* buffid;
        const char* price;
        size_t skills;
        size_t buffs;
        std::vector<double> prices;
    };
    // Empty pieces are dropped and repeated skill ids merged, so ";s1;;s1;" leaves one skill. A
    // buff entry needs no level: b_mul alone counts. Text that is not a number keeps its place as
    // 0, so "x;1e999" gives 0 and DBL_MAX.
    const Case cases[] = {
        {"", "", "", 0, 0, {}},
        {";;", "||", ";;", 0, 0, {}},
        {"s1;", "b_add;|", "10;25;", 1, 1, {10, 25}},
        {";s1;;s1;", ";1|b_mul", "x;1e999", 1, 2, {0, DBL_MAX}},
    };
    for (const Case& c : cases) {
        // "price" and "harm" get the same text, so one expected list serves both parsers.
        Dictionary* item = makeDict({{"skill", c.skill}, {"buffid", c.buffid}, {"price", c.price}, {"harm", c.price}});
        HVRTitanHeroInfo hero("h");
        hero.initSkills(item);
        EXPECT_EQ(hero.getSkills().size(), c.skills) << c.skill;
        HVRTitanSkillInfo skill("s");
        skill.initBuffs(item);
        skill.initPrices(item);
        skill.initBaseDamages(item);
        EXPECT_EQ(skill.getBuffs().size(), c.buffs) << c.buffid;
        EXPECT_EQ(skill.getPrices(), c.prices) << c.price;
        EXPECT_EQ(skill.getBaseDamages(), c.prices) << c.price;
    }
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* item = makeBadDict({"skill", "buffid", "price", "harm"}, kind);
        HVRTitanHeroInfo hero("h");
        hero.initSkills(item);
        HVRTitanSkillInfo skill("s");
        skill.initBuffs(item);
        skill.initPrices(item);
        skill.initBaseDamages(item);
        // Level 1 makes getDamage() use the first base damage, where a bad number would show. At
        // level 0 the result would be 0 whatever the list holds.
        skill.setCurLevel(1);
        double damage = skill.getDamage();
        // Not-a-number is unequal to itself, so comparing the value with itself detects it.
        EXPECT_EQ(damage, damage);  // never not-a-number
        // Containers in place of text give empty lists, and without a base damage for level 1 the
        // damage is 0.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_TRUE(hero.getSkills().empty());
            EXPECT_TRUE(skill.getPrices().empty());
            EXPECT_DOUBLE_EQ(damage, 0);
        }
    }
}

}  // namespace
