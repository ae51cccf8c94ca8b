// The general manager (skill trees, points, effect values, on-duty places, look-ups), the altar
// heroes' effects and the lord's talents, on the suite's database.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "controller/HVRHeroController.h"
#include "heroes/HeroesFixture.h"

using namespace engine;
using nlohmann::json;

namespace {

class GeneralsTalentsTest : public HeroesTest {
protected:
    static HVRGeneralInfo& added(const json& record) {
        generals()->addGeneral(heroes::dict(record));
        return data()->generals.at(record.value("uuid", std::string()));
    }
};

TEST_F(GeneralsTalentsTest, LearntSkillsGiveTheirEffectValuesAcrossGenerals) {
    added(heroes::general("g1", 0, {{{"id", "50000"}, {"51001", "3"}, {"51002", "3"}, {"51003", "2"}},
                                    {{"id", "50001"}, {"52001", "1"}}}));
    generals()->resetGeneralSkillEffectValue();
    // Base + (level - 1) x add; hundredths with "type_value" 0; a skill of another type, or whose
    // lists differ in length (52001), gives nothing.
    const struct {
        int effect;
        float value;
    } values[] = {{101, 7.f}, {102, 10.f}, {103, 0.07f}, {104, 0.1f}, {105, 0.f}, {106, 0.f}};
    for (const auto& v : values) EXPECT_FLOAT_EQ(generals()->getValueByEffect(v.effect), v.value) << v.effect;
    // A second general's skill adds to the same effect; a skill at level 0 gives nothing.
    added(heroes::general("g2", 0, {{{"id", "50000"}, {"51001", "1"}, {"51002", "0"}}}));
    generals()->resetGeneralSkillEffectValue();
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 12.f);
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(103), 0.07f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(101, true), 12.f) << "the effect sum's share";
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(101, false), 0.f) << "only with the generals asked for";

    // While the player's own lord is held (state 2), every value reads 0; back at 1 the values
    // return without a rebuild.
    data()->leaders["10001"].heroState = 2;
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 0.f);
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(101, true), 0.f);
    data()->leaders["10001"].heroState = 1;
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 12.f);
    data()->leaders["10001"].heroState = 2;
    data()->playerInfo.uid = "";
    EXPECT_FLOAT_EQ(generals()->getValueByEffect(101), 12.f) << "no own uid: no restriction";
}

TEST_F(GeneralsTalentsTest, TreesArePlacedAndLinkedByIndex) {
    HVRGeneralInfo& general = added(heroes::general("g1", 0));
    EXPECT_EQ(general.treeList, (std::vector<std::string>{"50000", "50001", "50002"}));
    const HVRGeneralSkillInfo* first = general.getSkill("50000", "51001");
    const HVRGeneralSkillInfo* second = general.getSkill("50000", "51002");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // "relation" "|51003": the empty first entry keeps the second one's place.
    EXPECT_TRUE(first->relations.empty());
    EXPECT_EQ(second->relations, std::vector<std::string>{"51003"});
    EXPECT_EQ(second->row, 2);
    EXPECT_EQ(second->column, 1);
    EXPECT_EQ(second->getUpgradeSkillMaxPoint(), 5);
    // A place short of a number is not built.
    EXPECT_NE(general.getSkill("50002", "53001"), nullptr);
    EXPECT_EQ(general.getSkill("50002", "53002"), nullptr);

    generals()->updateGeneralSkill(general, "50000", "51002", 2);
    EXPECT_EQ(general.getSkill("50000", "51002")->points, 2);
    PostLog posts({notice::kGeneralSkillUpdate});
    generals()->updateGeneralSkill(general, "50000", "59999", 2);
    generals()->updateGeneralSkill(general, "59999", "51002", 2);
    EXPECT_EQ(posts.count(), 0) << "nothing for a missing skill or tree";
    generals()->removeGeneralAbility(general, "50001");
    EXPECT_EQ(general.treeList, (std::vector<std::string>{"50000", "50002"}));
    EXPECT_EQ(general.getSkill("50001", "52001"), nullptr);
    generals()->resetGeneralAbility(general, "70001|70002");
    EXPECT_EQ(general.abilityIds, (std::vector<std::string>{"70001", "70002"}));
}

TEST_F(GeneralsTalentsTest, SkillPointsComeWithTheLordsLevel) {
    HVRGeneralInfo& lord = added(heroes::general("g1", 0, {{{"id", "50000"}, {"51001", "2"}}, {{"id", "50002"}, {"53001", "1"}}}));
    EXPECT_EQ(generals()->getTotalSkillPoint(lord), 9);
    EXPECT_EQ(generals()->getTotalUsedSkillPoint(lord), 3);
    EXPECT_EQ(generals()->getTotalFreeSkillPoint(lord), 6);
    EXPECT_EQ(generals()->getTotalAbilitySkillPoint(lord, "50000"), 2);
    EXPECT_EQ(generals()->getTotalAbilitySkillPoint(lord, "59999"), 0);
    data()->levelUpReward = 5;  // no points item for this level
    EXPECT_EQ(generals()->getTotalSkillPoint(lord), 0);
    EXPECT_EQ(generals()->getTotalFreeSkillPoint(lord), -3);
}

TEST_F(GeneralsTalentsTest, TheOnDutyPlacesFollowEveryChange) {
    added(heroes::general("g-b", 1));
    EXPECT_EQ(generals()->generalPlaces, (std::map<int, std::string>{{1, "g-b"}, {2, ""}, {3, ""}}));
    added(heroes::general("g-a", 1));
    added(heroes::general("g-c", 0));
    EXPECT_EQ(generals()->generalPlaces, (std::map<int, std::string>{{1, "g-a"}, {2, "g-b"}, {3, ""}}));
    // A general of status 1 that comes back with another status leaves its place.
    added(heroes::general("g-a", 2));
    EXPECT_EQ(generals()->generalPlaces, (std::map<int, std::string>{{1, "g-b"}, {2, ""}, {3, ""}}));
    PostLog posts({notice::kGeneralNumChange});
    generals()->retRemoveGeneral("g-b");
    EXPECT_EQ(generals()->generalPlaces, (std::map<int, std::string>{{1, ""}, {2, ""}, {3, ""}}));
    generals()->retRemoveGeneral("gone");
    EXPECT_EQ(posts.count(), 1);
    EXPECT_TRUE(generals()->isAlreadyGetGeneral("100001")) << "the obtained mark stays";
    EXPECT_EQ(generals()->getGeneralNumById("100001"), 2);
}

TEST_F(GeneralsTalentsTest, AbilityLimitsByColourAndLevel) {
    HVRGeneralConfig& config = data()->generalConfig;
    config.abilityCounts = {{0, 2}, {1, 3}};
    config.abilityOpenLevels = {{1, 1}, {10, 2}, {20, 3}};
    const struct {
        int colour, level, opened, next;
    } cases[] = {{0, 15, 2, -1}, {1, 15, 2, 20}, {1, 25, 3, -1}, {1, 0, 0, 1}, {5, 30, 0, -1}};
    for (const auto& c : cases) {
        HVRGeneralInfo general;
        general.color = c.colour;
        general.level = c.level;
        EXPECT_EQ(generals()->getTotalOpenedAbility(general), c.opened) << c.colour << " " << c.level;
        EXPECT_EQ(generals()->getNextAbilityOpenLevel(general), c.next) << c.colour << " " << c.level;
    }
    config.abilityOpenLevels = {{1, 1}};
    HVRGeneralInfo general;
    general.color = 1;
    general.level = 5;
    EXPECT_EQ(generals()->getNextAbilityOpenLevel(general), INT_MAX) << "no level opens more";
    EXPECT_EQ(generals()->getGeneralAbilityNum(), 2);
}

TEST_F(GeneralsTalentsTest, LookUpsMarksCoolDownsAndTheAttributeDefinitions) {
    data()->playerMax = {60, 70, 25};
    EXPECT_EQ(generals()->getGeneralLevelStr(69), "69");
    EXPECT_EQ(generals()->getGeneralLevelStr(70), "Top");
    EXPECT_EQ(generals()->getBgBySkill("51002"), "UI_Skill_icon_frame_red.png");
    EXPECT_EQ(generals()->getBgBySkill("52001"), "UI_Skill_icon_frame_blue.png");
    EXPECT_EQ(generals()->getBgBySkill("53002"), "UI_Skill_icon_frame_green.png");
    EXPECT_EQ(generals()->getBgBySkill("99999"), "UI_Skill_icon_frame_red.png");

    EXPECT_FALSE(generals()->isSkillClick("g1", "51001"));
    generals()->saveSkillClick("g1", "51001");
    EXPECT_TRUE(generals()->isSkillClick("g1", "51001"));
    generals()->saveAbilityLevelClick("100001", 10);
    generals()->saveAbilityLevelClick("100001", 4);
    EXPECT_TRUE(generals()->isAbilityLevelClick("100001", 10)) << "a lower level does not replace a higher";
    EXPECT_FALSE(generals()->isAbilityLevelClick("100001", 11));

    // The protection's time left: its end minus now, never the time since it ended.
    EXPECT_EQ(generals()->getProtectTime(), 0);
    const int now = data()->getWorldTime();
    HVRSkillCDInfo* protection = HVRSkillCDInfo::create();
    protection->endTime = now + 100;
    generals()->skillCDs["612000"] = protection;
    EXPECT_EQ(generals()->getProtectTime(), 100);
    protection->endTime = now - 100;
    EXPECT_EQ(generals()->getProtectTime(), 0);

    // Area 1 by type (2 before 1), area 2; area 4 after a missing area 3 is left as read.
    EXPECT_EQ(generals()->attributeSort.at(1), (std::vector<int>{2, 1}));
    EXPECT_EQ(generals()->attributeSort.at(2), std::vector<int>{3});
    ASSERT_EQ(generals()->attributeInfos.count(2), 1u);
    EXPECT_TRUE(generals()->attributeInfos.at(2)->inMail);
    EXPECT_TRUE(generals()->attributeInfos.at(2)->isAttack);
}

TEST_F(GeneralsTalentsTest, HeroEffectsAddOnlyWellFormedEntries) {
    HVRHeroController* heroesController = HVRHeroController::getInstance();
    for (const char* entry : {"101;2.5", "101;2.5", "101", "101;1;2", "x;1", "102;y", "103;-1"})
        heroesController->insertEffect(entry);
    EXPECT_FLOAT_EQ(heroesController->getHeroEffect(101), 5.f);
    EXPECT_FLOAT_EQ(heroesController->getHeroEffect(102), 0.f);
    EXPECT_FLOAT_EQ(heroesController->getHeroEffect(103), -1.f);
    data()->heroes["300001"].heroId = "300001";
    EXPECT_FALSE(heroesController->isUnlock("300001"));
    heroesController->unlockHero("300001");
    heroesController->unlockHero("399999");
    EXPECT_TRUE(heroesController->isUnlock("300001"));
    EXPECT_EQ(data()->heroes.count("399999"), 0u);
}

TEST_F(GeneralsTalentsTest, TalentsLearnWithinTheirPointsAndMaximum) {
    // The login's levels: unknown ids and levels that are no number are skipped.
    talents()->initController(heroes::dict(
        {{"talent", {{{"id", "2"}, {"level", "1"}}, {{"id", "99"}, {"level", "3"}}, {{"id", "7"}, {"level", "x"}}, "bad"}}}));
    EXPECT_EQ(talents()->getTalentLevel(2), 1);
    EXPECT_EQ(talents()->getTalentLevel(7), 0);
    EXPECT_EQ(talents()->totalPoints, 9);
    EXPECT_EQ(talents()->remainingPoints, 8);
    EXPECT_TRUE(talents()->getInfoById(7)->isLock()) << "talent 2 at level 1 opens it";

    // Three points, a maximum of 5: three raises leave 0, a fourth posts nothing.
    data()->playerInfo.level = 3;
    talents()->getInfoById(2)->curLevel = 0;
    talents()->makeEndowment();
    ASSERT_EQ(talents()->remainingPoints, 3);
    PostLog posts({notice::kTalentStatusChange});
    for (int i = 0; i < 4; ++i) talents()->updateTalentLevel(7);
    EXPECT_EQ(talents()->getTalentLevel(7), 3);
    EXPECT_EQ(talents()->remainingPoints, 0);
    EXPECT_EQ(posts.objectsOf(notice::kTalentStatusChange), (std::vector<std::string>{"7", "7", "7"}));
    // A level-up recounts: 9 points at level 12, 3 learnt.
    data()->playerInfo.level = 12;
    talents()->makeEndowment();
    EXPECT_EQ(talents()->remainingPoints, 6);
    // At its maximum a talent is not raised, points or not; an unknown id changes nothing.
    talents()->updateTalentLevel(9);
    talents()->updateTalentLevel(9);
    talents()->updateTalentLevel(404);
    EXPECT_EQ(talents()->getTalentLevel(9), 1);
    EXPECT_EQ(talents()->remainingPoints, 5);
    talents()->getInfoById(2)->curLevel = 1;
    talents()->getInfoById(9)->curLevel = 0;
    EXPECT_EQ(talents()->getTalentData(), "2;1|7;3");

    // The agreed clear: each learnt talent back to 0 with its notice, then one without an object.
    posts.names.clear();
    posts.objects.clear();
    talents()->clearTalentLevels();
    EXPECT_EQ(posts.objectsOf(notice::kTalentStatusChange), (std::vector<std::string>{"2", "7", ""}));
    EXPECT_EQ(talents()->remainingPoints, talents()->totalPoints);
    EXPECT_EQ(talents()->getTalentData(), "");
}

}  // namespace
