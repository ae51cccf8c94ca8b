/*
 * Exercises general records, their skill trees, skill cool-downs and attribute records against a
 * small set of tables the fixture loads. Dictionaries shaped like server data go into constructors
 * and parse methods, and the tests read the resulting fields back. The item tables supply what the
 * dictionaries leave out, such as which skills a tree holds and which conditions unlock them.
 * Skills find their general by uid in the shared global table, so lock and connection tests first
 * place generals there. The cool-down table is shared through the general manager, which the
 * fixture purges before each test.
 */
#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRLocalController.h"
#include "model/HVRAttributeInfo.h"
#include "model/HVRGeneralInfo.h"
#include "model/HVRGeneralSkillInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRSkillCDInfo.h"
#include "model/RecordsFixture.h"
#include "support/LocalTables.h"
#include "support/PostLog.h"

using namespace engine;

namespace {

// Gives each test purged managers, one set of tables and a fixed world clock; the item ids used in
// the tests refer to what is loaded here.
class GeneralInfoTest : public RecordsTest {
protected:
    void SetUp() override {
        RecordsTest::SetUp();
        HVRNotificationCenter::purgeNotificationCenter();
        HVRGeneralManager::purgeData();
        // The first argument holds the texts, the second the items; a general's name attribute is
        // a key into the texts, so gen_name gives Arthur. Skill 52001 stands in two trees, 50001
        // and 50002, and 51004 depends on it from tree 50000, which the cross-tree tests rest on.
        loadLocalTables(
            "gen_name=Arthur\n"
            "gen_desc=Brave\n"
            "108639=Gold\n108640=Wood\n108641=Stone\n108642=Iron\n108643=Food\n108644=Soul stones\n",
            "<tables>\n"
            "  <Group id=\"general\">\n"
            "    <ItemSpec id=\"100001\" name=\"gen_name\" description=\"gen_desc\" color=\"3\" captain=\"500\""
            " attack=\"2.5\" defense=\"1.5\" open=\"2\" cost=\"1;300\" ability=\"50000\"/>\n"
            "    <ItemSpec id=\"100002\" cost=\"1;2;3\" attack=\"1e30\"/>\n"
            "  </Group>\n"
            "  <Group id=\"ability\">\n"
            "    <ItemSpec id=\"50000\" skill=\"51001|51002|51003|51004\" position=\"1;1|1;2|2;1|2;2\"/>\n"
            "    <ItemSpec id=\"50001\" skill=\"52001\" position=\"1;1\"/>\n"
            "    <ItemSpec id=\"50002\" skill=\"53001|52001\" position=\"1;1|1;2\"/>\n"
            "    <ItemSpec id=\"50009\" skill=\"\"/>\n"
            "  </Group>\n"
            "  <Group id=\"skill\">\n"
            "    <ItemSpec id=\"51001\" max_lv=\"5\" type=\"0\" type_value=\"1\" base=\"1.5|2.5|3.5\" add=\"0.5|1\""
            " para1=\"101.9|102\" des_value=\"a|b\"/>\n"
            "    <ItemSpec id=\"51002\" condition_skill=\"51001;2|51003;1\"/>\n"
            "    <ItemSpec id=\"51003\"/>\n"
            "    <ItemSpec id=\"51004\" condition_skill=\"52001;1\"/>\n"
            "    <ItemSpec id=\"52001\" condition_skill=\"51001;3\"/>\n"
            "  </Group>\n"
            "</tables>\n");
        // World time in seconds, with a zone of 8 hours by which cool-down times are later
        // shifted.
        HVRGlobalData::shared()->setWorldTime(1450000000, 8);
    }

    // A general of the player's table.
    static HVRGeneralInfo& addGeneral(const std::string& uuid) {
        // The dictionary names no abilities, yet the tests find skills in trees 50000 and 50001 of
        // such a general, so the constructor supplies trees by itself. The returned reference
        // points into the shared table; one test holds two at once, so adding a general must not
        // move those already there.
        auto& generals = HVRGlobalData::shared()->generals;
        generals[uuid] = HVRGeneralInfo(makeDict({{"uuid", uuid}, {"generalId", "100001"}}));
        return generals[uuid];
    }

    static void setPoints(HVRGeneralInfo& general, const char* tree, const char* skill, int points) {
        HVRGeneralSkillInfo* found = general.getSkill(tree, skill);
        // ASSERT leaves only this helper, not the calling test, and works only in a function
        // returning void.
        ASSERT_NE(found, nullptr) << skill;
        found->points = points;
    }
};

TEST_F(GeneralInfoTest, ServerGeneralReadsKeysTreesAndAbilities) {
    // The log has to exist before the general does, because the posts are sent while the general
    // is constructed.
    PostLog chosen({notice::kGeneralAbilityChoose});
    HVRGeneralInfo general(makeDict(
        {{"uuid", "g1"}, {"generalId", "100001"}, {"level", "7"}, {"att", "8"}, {"defence", "9"}, {"exp", "10"},
         {"maxExp", "11"}, {"status", "1"}, {"maxForces", "12"}, {"pos", "2"}, {"hp", "13"}, {"num", "14"},
         {"rank", "15"}, {"color", "4"},
         {"ability", makeArray({makeDict({{"ids", "50000|50001"}}),
                                makeDict({{"id", "50000"}, {"51001", "3"}, {"99999", "4"}}),
                                makeDict({{"id", "77777"}, {"51003", "9"}}),
                                makeDict({{"id", "50001"}, {"52001", makeDict({})}}),
                                "not a dictionary",
                                makeDict({{"id", "50000"}, {"51003", "6"}})})}}));
    EXPECT_EQ(general.uuid, "g1");
    EXPECT_EQ(general.generalId, "100001");
    EXPECT_EQ(general.level, 7);
    EXPECT_EQ(general.attack, 8);
    EXPECT_EQ(general.defence, 9);
    EXPECT_EQ(general.exp, 10);
    EXPECT_EQ(general.maxExp, 11);
    EXPECT_EQ(general.status, 1);
    EXPECT_EQ(general.maxForces, 12);
    EXPECT_EQ(general.pos, 2);
    EXPECT_EQ(general.hp, 13);
    EXPECT_EQ(general.num, 14);
    EXPECT_EQ(general.rank, 15);
    EXPECT_EQ(general.color, 0);  // only updates read the colour

    EXPECT_EQ(chosen.count(), 3);
    // Two ids are listed but three trees exist, so skillTrees can hold more than abilityIds;
    // neither may be used in place of the other.
    ASSERT_EQ(general.skillTrees.size(), 3u);
    EXPECT_EQ(general.skillTrees["50000"].size(), 4u);
    HVRGeneralSkillInfo* skill = general.getSkill("50000", "51001");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->generalUid, "g1");
    EXPECT_EQ(skill->treeId, "50000");
    EXPECT_EQ(skill->points, 3);
    EXPECT_EQ(general.getSkill("50000", "99999"), nullptr);  // unknown skills are ignored
    EXPECT_EQ(general.getSkill("50000", "51003")->points, 0);  // the list ends at the non-dictionary
    // A dictionary in place of the points counts as 0.
    EXPECT_EQ(general.getSkill("50001", "52001")->points, 0);
    EXPECT_EQ(general.abilityIds, (std::vector<std::string>{"50000", "50001"}));

    // Copies share the skills.
    HVRGeneralInfo copy(general);
    // Same pointer, not an equal skill: points changed through the copy show in the original.
    EXPECT_EQ(copy.getSkill("50000", "51001"), skill);
}

// An update treats an empty text, a container and a missing key alike: the field keeps its value,
// so level stays 5, hp 7 and rank 2 while att goes from 6 to 60.
TEST_F(GeneralInfoTest, UpdateReplacesOnlyNonEmptyValues) {
    HVRGeneralInfo general(makeDict({{"level", "5"}, {"att", "6"}, {"hp", "7"}, {"rank", "2"}}));
    general.updateGeneralData(makeDict({{"level", ""}, {"att", "60"}, {"hp", makeDict({})}, {"color", "3"},
                                        {"maxForces", "900"}, {"exp", "1"}, {"maxExp", "2"}, {"defence", "3"},
                                        {"status", "1"}}));
    EXPECT_EQ(general.level, 5);  // empty keeps the old level
    EXPECT_EQ(general.attack, 60);
    EXPECT_EQ(general.hp, 7);     // a dictionary is no value
    EXPECT_EQ(general.rank, 2);   // missing
    EXPECT_EQ(general.color, 3);
    EXPECT_EQ(general.maxForces, 900);
    EXPECT_EQ(general.exp + general.maxExp + general.defence + general.status, 1 + 2 + 3 + 1);
    general.updateGeneralData(nullptr, true);
    EXPECT_EQ(general.attack, 60);
}

TEST_F(GeneralInfoTest, DatabaseGeneralForAGeneralNotOwned) {
    HVRGlobalData::shared()->generalConfig.attackBase = 2.f;
    HVRGlobalData::shared()->generalConfig.defenceBase = 1.f;
    HVRGeneralInfo general;
    general.setXMLGeneralInfo("100001");
    EXPECT_EQ(general.generalId, "100001");
    EXPECT_EQ(general.level, 1);
    EXPECT_EQ(general.color, 3);
    EXPECT_EQ(general.hp, 500);
    // 3 x 2.5 is 7.5 and the fraction is cut; rounding would give 8.
    EXPECT_EQ(general.attack, 7);   // (1 + 2) x 2.5
    EXPECT_EQ(general.defence, 3);  // (1 + 1) x 1.5
    EXPECT_EQ(general.open, 2);
    // The cost text "1;300" splits into type 1 and value 300; a text of three parts, as in item
    // 100002, sets neither.
    EXPECT_EQ(general.costType, 1);
    EXPECT_EQ(general.costValue, 300);
    EXPECT_EQ(general.ability, "50000");
    EXPECT_EQ(general.skillTrees.count("50000"), 1u);
    EXPECT_EQ(general.exp, 0);
    EXPECT_EQ(general.maxExp, 25);
    EXPECT_EQ(general.name, "Arthur");
    EXPECT_EQ(general.getName(), "Arthur");
    EXPECT_EQ(general.getDesc(), "Brave");

    HVRGeneralInfo odd;
    odd.setXMLGeneralInfo("100002");  // three cost parts are ignored; a huge factor saturates
    EXPECT_EQ(odd.costType, 0);
    EXPECT_EQ(odd.costValue, 0);
    EXPECT_EQ(odd.attack, INT_MAX);
    // An id without an item is accepted: hp and name stay at 0 and empty, while maxExp still
    // becomes 25 and so does not come from the item.
    HVRGeneralInfo missing;
    missing.setXMLGeneralInfo("nope");
    EXPECT_EQ(missing.hp, 0);
    EXPECT_EQ(missing.maxExp, 25);
    EXPECT_TRUE(missing.name.empty());
}

TEST_F(GeneralInfoTest, QueriesOverAbilitiesAndTrees) {
    HVRGeneralInfo general(makeDict({{"uuid", "g1"},
                                     {"ability", makeArray({makeDict({{"ids", "50000|50002|50001"}}),
                                                            makeDict({{"id", "50000"}, {"51001", "2"}, {"51003", "5"}})})}}));
    // Positions count from 0 in the order of the id list, here 50000, 50002, 50001. An empty id
    // gives 3, one past the last, and an unknown id gives 0, the same answer as for the first
    // ability.
    EXPECT_EQ(general.getAbilityIndex("50002"), 1);
    EXPECT_EQ(general.getAbilityIndex(""), 3);
    EXPECT_EQ(general.getAbilityIndex("12345"), 0);
    EXPECT_EQ(general.getUsePoint("50000"), 7);
    EXPECT_EQ(general.getUsePoint("50001"), 0);
    EXPECT_EQ(general.getUsePoint("nope"), 0);
    EXPECT_TRUE(general.checkHaveStudy("51001"));
    // The skill is in the tree but holds no points, so being present does not count as studied.
    EXPECT_FALSE(general.checkHaveStudy("51002"));
    EXPECT_FALSE(general.checkHaveStudy("nope"));
    EXPECT_EQ(general.getAbilityBySkillId("51001"), "50000");
    // 50001 also holds this skill and comes last in the id list, so "last" refers to the trees'
    // own order, not to that list.
    EXPECT_EQ(general.getAbilityBySkillId("52001"), "50002");  // the last tree holding it
    // The fallback looks like a real match; callers cannot tell an unknown skill by the result.
    EXPECT_EQ(general.getAbilityBySkillId("nope"), "50000");
    EXPECT_EQ(general.getSkill("nope", "51001"), nullptr);
    EXPECT_EQ(general.getPower(), 0);

    // The types 0 to 5 follow the texts 108639 to 108644 in order; the numbers on either side give
    // an empty name.
    const char* const costs[] = {"Gold", "Wood", "Stone", "Iron", "Food", "Soul stones"};
    for (int type = 0; type < 6; ++type) EXPECT_EQ(HVRGeneralInfo::getCostName(type), costs[type]);
    EXPECT_EQ(HVRGeneralInfo::getCostName(6), "");
    EXPECT_EQ(HVRGeneralInfo::getCostName(-1), "");

    // A tree without skills adds nothing and announces nothing.
    PostLog chosen({notice::kGeneralAbilityChoose});
    HVRGeneralManager::getInstance()->addGeneralAbility(general, "50009");
    HVRGeneralManager::getInstance()->addGeneralAbility(general, "nope");
    EXPECT_EQ(general.skillTrees.count("50009"), 0u);
    EXPECT_EQ(chosen.count(), 0);
}

TEST_F(GeneralInfoTest, SkillReadsItsDefinitionLastValueFirst) {
    HVRGeneralSkillInfo* skill = HVRGeneralSkillInfo::create("51001", 2, "g1", "50000");
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->skillId, "51001");
    EXPECT_EQ(skill->getTotalSkillPoint(), 2);
    EXPECT_EQ(skill->getUpgradeSkillPointNeed(), 1);
    EXPECT_EQ(skill->getUpgradeSkillMaxPoint(), 5);
    EXPECT_EQ(skill->skillType, 0);
    EXPECT_EQ(skill->typeValue, 1);
    // The number lists come out reversed, "1.5|2.5|3.5" as 3.5, 2.5, 1.5, whereas desValues keeps
    // the order of the text. In para1 the 101.9 also loses its fraction on the way to int.
    EXPECT_EQ(skill->baseValues, (std::vector<float>{3.5f, 2.5f, 1.5f}));
    EXPECT_EQ(skill->addValues, (std::vector<float>{1.f, 0.5f}));
    EXPECT_EQ(skill->para1Values, (std::vector<int>{102, 101}));
    EXPECT_EQ(skill->desValues, (std::vector<std::string>{"a", "b"}));

    // An id without an item still yields an object, so a non-null result does not mean the skill
    // is defined.
    HVRGeneralSkillInfo* bare = HVRGeneralSkillInfo::create("unknown", 0, "", "50000");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->maxPoint, 0);
    EXPECT_TRUE(bare->baseValues.empty());
}

TEST_F(GeneralInfoTest, LockFollowsTheConditionsInTheSkillsOwnTree) {
    // The general must sit in the shared table: a skill carries its owner's uid, and an unlearnt
    // one whose owner is not found there counts as locked.
    HVRGeneralInfo& general = addGeneral("g1");
    HVRGeneralSkillInfo* skill = general.getSkill("50000", "51002");  // needs 51001 at 2 or 51003 at 1
    ASSERT_NE(skill, nullptr);
    EXPECT_TRUE(skill->isLocked());
    setPoints(general, "50000", "51001", 1);
    EXPECT_TRUE(skill->isLocked());
    setPoints(general, "50000", "51003", 1);
    EXPECT_FALSE(skill->isLocked());  // one condition met is enough
    setPoints(general, "50000", "51003", 0);
    setPoints(general, "50000", "51001", 2);
    EXPECT_FALSE(skill->isLocked());

    // 51004 needs 52001, which lives in another tree: never met from tree 50000.
    setPoints(general, "50001", "52001", 9);
    EXPECT_TRUE(general.getSkill("50000", "51004")->isLocked());
    EXPECT_FALSE(general.getSkill("50000", "51003")->isLocked());  // no conditions

    EXPECT_TRUE(HVRGeneralSkillInfo::create("51002", 0, "", "50000")->isLocked());       // no general
    // 51003 has no conditions and is open in a known general, so here the missing general alone
    // locks it.
    EXPECT_TRUE(HVRGeneralSkillInfo::create("51003", 0, "nobody", "50000")->isLocked());  // unknown general
    // One point of its own opens the skill even with no general to ask.
    EXPECT_FALSE(HVRGeneralSkillInfo::create("51002", 1, "nobody", "50000")->isLocked()); // learnt
}

// The conditions used to be looked up in the first general of the table, whoever owned the skill.
TEST_F(GeneralInfoTest, ConnectionChecksTheSkillsOwnGeneral) {
    // a_first meets the condition on 51001 with 5 points while b_own has none, so reading the
    // wrong general would give true below.
    HVRGeneralInfo& first = addGeneral("a_first");
    HVRGeneralInfo& own = addGeneral("b_own");
    setPoints(first, "50000", "51001", 5);
    HVRGeneralSkillInfo* skill = own.getSkill("50000", "51002");  // needs 51001 at 2 or 51003 at 1
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->canConnect("51001"));
    EXPECT_FALSE(skill->canConnect("51003"));
    EXPECT_TRUE(skill->canConnect("51004"));  // not a condition of this skill
    setPoints(own, "50000", "51001", 2);
    EXPECT_TRUE(skill->canConnect("51001"));
    // Each condition is judged by itself: 51003 still has 0 points although 51001 now meets its
    // own condition.
    EXPECT_FALSE(skill->canConnect("51003"));

    // Conditions found in the second tree count too; skills without conditions always connect.
    HVRGeneralSkillInfo* other = own.getSkill("50000", "51004");  // needs 52001 at 1
    // isLocked searches only the skill's own tree, but canConnect also accepts points from another
    // one: 52001 in tree 50001 satisfies 51004 in tree 50000.
    EXPECT_FALSE(other->canConnect("52001"));
    setPoints(own, "50001", "52001", 1);
    EXPECT_TRUE(other->canConnect("52001"));
    EXPECT_TRUE(own.getSkill("50000", "51003")->canConnect("51001"));
    // With an unknown general the answer is true, the opposite leaning to isLocked, which reports
    // such a skill as locked.
    EXPECT_TRUE(HVRGeneralSkillInfo::create("51002", 0, "nobody", "50000")->canConnect("51001"));
}

TEST_F(GeneralInfoTest, CoolDownsAreRebuiltAndReplacedEntriesReleased) {
    auto& table = HVRGeneralManager::getInstance()->skillCDs;
    // Here a non-dictionary entry is skipped and c3 after it is still read, unlike the ability
    // list, which ends at one. Entries are keyed by skill id, so c1 and c3 compete for 612000.
    HVRGeneralInfo::parseCDTime(makeDict(
        {{"skill", makeArray({makeDict({{"skillId", "612000"}, {"uuid", "c1"}, {"startTime", "1450000000000"},
                                        {"endTime", "0"}, {"stat", "2"}, {"ownerId", "g1"}}),
                              makeDict({{"skillId", "612001"}, {"uuid", "c2"}}), "not a dictionary",
                              makeDict({{"skillId", "612000"}, {"uuid", "c3"}})})}}));
    // Newly created records also carry a reference of the autorelease pool; clearing it leaves
    // only the table's, which gives the count of 1 below its meaning.
    AutoreleasePool::getInstance()->clear();
    ASSERT_EQ(table.size(), 2u);
    HVRSkillCDInfo* kept = table["612000"].get();
    EXPECT_EQ(kept->uuid, "c3");  // the later entry wins; the earlier one is released (no leak)
    EXPECT_EQ(kept->getReferenceCount(), 1u);

    HVRSkillCDInfo* old = table["612001"].get();
    // Keeps the record alive past the rebuild so its count can still be read; the 1 that remains
    // is this reference.
    old->retain();
    HVRGeneralInfo::parseCDTime(makeDict({{"skill", makeArray({makeDict({{"skillId", "7"}})})}}));
    EXPECT_EQ(old->getReferenceCount(), 1u);  // the table let go of it
    old->release();
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(table.count("7"), 1u);

    // The first round still finds entry 7 in the table, so it shows that an unreadable list clears
    // old cool-downs instead of keeping them.
    for (BadValue kind : {BadValue::Dictionary, BadValue::Huge, BadValue::NotANumber}) {
        HVRGeneralInfo::parseCDTime(makeDict({{"skill", makeBadValue(kind)}}));
        EXPECT_TRUE(table.empty()) << badValueName(kind);
    }
    HVRGeneralInfo::parseCDTime(nullptr);
    EXPECT_TRUE(table.empty());
}

TEST_F(GeneralInfoTest, CoolDownTimesOnTheWorldClockAndTextsOnlyWhenPresent) {
    HVRSkillCDInfo* record = HVRSkillCDInfo::create();
    EXPECT_TRUE(record->uuid.empty());
    EXPECT_EQ(record->startTime, 0);
    // Server times are in milliseconds: 1450000060500 becomes 1450000060 seconds, the half second
    // cut, and then gains 8 x 3600 = 28800 for the zone.
    record->parse(makeDict({{"uuid", "c1"}, {"ownerId", "g1"}, {"skillId", "612000"}, {"stat", "3"},
                            {"startTime", "1450000000000"}, {"endTime", "1450000060500"}}));
    EXPECT_EQ(record->uuid, "c1");
    EXPECT_EQ(record->ownerId, "g1");
    EXPECT_EQ(record->skillId, "612000");
    EXPECT_EQ(record->stat, 3);
    EXPECT_EQ(record->startTime, 1450000000 + 8 * 3600);
    EXPECT_EQ(record->endTime, 1450000060 + 8 * 3600);
    // startTime is missing here and is still reset to 0, while uuid and stat keep their values, so
    // a partial dictionary cannot change one time alone.
    record->parse(makeDict({{"endTime", "0"}}));
    EXPECT_EQ(record->uuid, "c1");
    EXPECT_EQ(record->stat, 3);
    EXPECT_EQ(record->startTime, 0);  // times are read always; 0 stays 0
    EXPECT_EQ(record->endTime, 0);
}

TEST_F(GeneralInfoTest, AttributeFromItsDatabaseItem) {
    HVRAttributeInfo attribute(makeDict({{"id", "600"}, {"area", "2"}, {"type", "3"}, {"show", "1"},
                                         {"effect", "101"}, {"name", "n"}, {"icon", "i"}, {"description", "d"},
                                         {"where", "battle,mail"}, {"mail_order", "4"},
                                         {"attack_defend", "attack"}}));
    EXPECT_EQ(attribute.id, 600);
    EXPECT_EQ(attribute.area, 2);
    EXPECT_EQ(attribute.type, 3);
    EXPECT_EQ(attribute.show, 1);
    EXPECT_EQ(attribute.effect, "101");
    EXPECT_EQ(attribute.name, "n");
    EXPECT_EQ(attribute.icon, "i");
    EXPECT_EQ(attribute.description, "d");
    EXPECT_TRUE(attribute.inMail);
    EXPECT_EQ(attribute.mailOrder, 4);
    EXPECT_TRUE(attribute.isAttack);
    EXPECT_FALSE(attribute.isDefend);

    HVRAttributeInfo both(makeDict({{"id", "1"}, {"attack_defend", "attack_defend"}, {"where", "city"}}));
    EXPECT_TRUE(both.isAttack);
    EXPECT_TRUE(both.isDefend);
    EXPECT_FALSE(both.inMail);

    // create returns an object even so; the mail entry in where is ignored along with area.
    HVRAttributeInfo* noId = HVRAttributeInfo::create(makeDict({{"area", "2"}, {"where", "mail"}}));
    EXPECT_EQ(noId->area, 0);  // nothing is read without an id
    EXPECT_FALSE(noId->inMail);
}

TEST_F(GeneralInfoTest, BadValuesGiveDefaults) {
    const std::initializer_list<const char*> keys = {
        "uuid", "generalId", "level", "att", "defence", "exp", "maxExp", "status", "maxForces", "pos", "hp", "num",
        "rank", "color", "ability", "id", "ids", "skillId", "ownerId", "startTime", "endTime", "stat", "area",
        "type", "show", "effect", "name", "where", "mail_order", "attack_defend", "skill"};
    for (BadValue kind : {BadValue::Dictionary, BadValue::Array, BadValue::Huge, BadValue::HugeNegative,
                          BadValue::NotANumber}) {
        SCOPED_TRACE(badValueName(kind));
        Dictionary* bad = makeBadDict(keys, kind);
        HVRGeneralInfo general(bad);
        general.updateGeneralData(bad);
        HVRSkillCDInfo::create()->parse(bad);
        HVRAttributeInfo attribute(bad);
        HVRGeneralInfo::parseCDTime(bad);
        // "ability" as an array of bad values, and as entries holding them.
        HVRGeneralInfo withAbilities(makeDict({{"ability", makeArray({bad, makeBadValue(kind)})}}));
        // HugeNegative and NotANumber have no set results here; they must only pass through the
        // constructors and parsers without a crash.
        if (kind == BadValue::Dictionary || kind == BadValue::Array) {
            EXPECT_EQ(general.level, 0);
            EXPECT_TRUE(general.uuid.empty());
            EXPECT_TRUE(general.abilityIds.empty());
            EXPECT_EQ(attribute.id, 0);
            EXPECT_TRUE(HVRGeneralManager::getInstance()->skillCDs.empty());
        }
        if (kind == BadValue::Huge) {
            EXPECT_EQ(general.level, INT_MAX);
        }
    }
}

}  // namespace
