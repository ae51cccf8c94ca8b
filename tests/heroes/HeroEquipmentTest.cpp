// The hero-equipment controller: the owned pieces, who wears what, the effect totals, the
// materials in the bag, the looks and the forge's odds.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeroNotifications.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "heroes/HeroesFixture.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using nlohmann::json;

namespace {

// The break-down notices with their gains, "item,gain,item,gain".
class GainsLog : public PostLog {
public:
    // Both break-down notices go to one log, so a test can tell from names which was posted and
    // from gains what it carried.
    GainsLog() : PostLog({notice::kEquipBreak, notice::kEquipBreakAll}) {}
    std::vector<std::string> gains;

protected:
    // Every notice handled here adds one entry to gains, even when its object is null or no Array.
    // The entry is then an empty string, so gains.back() still belongs to the latest notice.
    void onPost(Ref* object, const std::string& name) override {
        PostLog::onPost(object, name);
        std::string text;
        if (auto* list = dynamic_cast<Array*>(object))
            for (Ref* value : *list) text += (text.empty() ? "" : ",") + HVRDictReader::toString(value);
        gains.push_back(text);
    }
};

// The tests drive the shared controller through the same two entries as the game data: login()
// hands over the pieces, configure() the forge tables. Whatever a test set stays in the controller
// until another login, another valid table or purgeData() replaces it.
class HeroEquipmentTest : public HeroesTest {
protected:
    // The pieces as the login data sets them.
    static void login(const json& pieces) { equipment()->retInitData(heroes::dict({{"heroEquips", pieces}})); }
    // All values are strings, as the controller has to parse them from a server record. Hero 0
    // stands for a piece nobody wears: "sta" becomes "0" then and "1" for any positive hero, so
    // the two fields cannot contradict each other.
    static json piece(const std::string& uuid, const std::string& itemId, int hero, int power, const std::string& attr) {
        return {{"uuid", uuid},           {"itemId", itemId},
                {"heroid", std::to_string(hero)}, {"sta", hero > 0 ? "1" : "0"},
                {"power", std::to_string(power)}, {"attr", attr}};
    }
    // The index of the result is a quality from 0 to 5, the value its chance in percent.
    static std::array<float, 6> odds(const std::vector<int>& qualities) { return equipment()->MakeEquipmentPro(qualities); }
    // "k2" is read back through getChanceAbove() and "k9" through getRankStep(). Each needs
    // exactly five numbers separated by "|", for the qualities or steps 0 to 4.
    static void configure(const std::string& k2, const std::string& k9) {
        equipment()->retInitConf(heroes::dict({{"k2", k2}, {"k9", k9}}));
    }
};

TEST_F(HeroEquipmentTest, TheLoginReplacesThePiecesOnlyWithAnArray) {
    // The uuid "b" comes twice with different items and powers, and the uuids are out of order, so
    // one login covers duplicates and the sorted listing. "a" is unworn, which keeps its 3 out of
    // the total of effect 101.
    login({piece("b", "1000101", 7, 100, "101,5"), piece("a", "1000102", 0, 80, "101,3"), piece("b", "1000102", 0, 1, "")});
    EXPECT_EQ(equipment()->getAllEquipmentsUUID(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(equipment()->getEqumInforByUUID("b")->power, 100) << "the first of a uuid stays";
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(101), 5.f) << "only worn pieces count";
    // Without the key nothing changes; a "heroEquips" that is no array is refused; [] empties all.
    for (const json& login : {json::object(), json{{"heroEquips", "none"}}, json{{"heroEquips", {{"uuid", "x"}}}}})
        equipment()->retInitData(heroes::dict(login));
    EXPECT_EQ(equipment()->getAllEquipments().size(), 2u);
    // An empty array is a valid login, unlike a missing key. It has to clear what was derived from
    // the pieces too: the wearer table and the effect totals, not just the list.
    login(json::array());
    EXPECT_TRUE(equipment()->getAllEquipments().empty());
    // A hero who wears nothing has no table at all, so callers must check for null rather than for
    // an empty table.
    EXPECT_EQ(equipment()->getEQUMListByHeroId("7"), nullptr);
    EXPECT_TRUE(equipment()->getTotalEffects().empty());
    EXPECT_FLOAT_EQ(equipment()->getEqumEffectByHeroIdEffId("7", 101), 0.f);
}

TEST_F(HeroEquipmentTest, ThePiecesRecordFromTheServerAndItsItem) {
    // Entries short of a number are not built; a repeated effect keeps its first value.
    login(json::array({piece("p", "1000102", 7, 250, "101,2.5|102|,4|103,x|104,1.25|101,9")}));
    // Of the six attribute entries two survive: 102 has no value, ",4" has no effect id, "x" is no
    // number, and the second 101 comes too late to replace 2.5.
    const HVREQUMinfo* p = equipment()->getEqumInforByUUID("p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->itemId, 1000102);
    EXPECT_EQ(p->heroId, 7);
    EXPECT_TRUE(p->state);
    // Position, colour, the break-down flag and the icon are not in the server record. They are
    // looked up in the database by the itemId, so a piece depends on its item being there.
    EXPECT_EQ(p->position, 1);
    EXPECT_EQ(p->color, 3);
    EXPECT_TRUE(p->canAnalysis);
    EXPECT_EQ(p->icon, "eq_helm_2");
    ASSERT_EQ(p->attributes.size(), 2u);
    EXPECT_EQ(p->attributes.at(101).name, "eff_101");
    EXPECT_FLOAT_EQ(p->attributes.at(101).value, 2.5f);
    EXPECT_FLOAT_EQ(p->attributes.at(104).value, 1.25f);
    EXPECT_EQ(equipment()->getNameByEffectId(106), "eff_106");
    EXPECT_EQ(equipment()->getNameByEffectId(999), "");
    EXPECT_EQ(HVREQUMController::parseEQUMInfo(nullptr), nullptr);
    // This variant builds from a database item alone, without a server record. It is the way to
    // reach a recipe's lines, each a pair of material id and needed count.
    HVREQUMinfo* recipe =
        HVREQUMController::parseEQUMInfoLocal(HVRLocalController::shared()->DBXMLManager()->getObjectByKey("1000301"));
    ASSERT_NE(recipe, nullptr);
    EXPECT_EQ(recipe->forging, (std::vector<std::pair<int, int>>{{300010, 3}, {300020, 2}}));
}

// Two worn pieces of one hero on one post: the smaller uuid keeps the post, both count.
TEST_F(HeroEquipmentTest, TheWearerTableAndTheEffectTotals) {
    login({piece("h-2", "1000101", 7, 100, "101,5|102,1"), piece("h-1", "1000102", 7, 150, "101,3"),
           piece("c-1", "1000201", 7, 60, "103,2"), piece("o-1", "1000101", 8, 40, "101,1"), piece("f-1", "1000101", 0, 500, "101,50")});
    const HVREQUMController::PostTable* posts = equipment()->getEQUMListByHeroId("7");
    ASSERT_NE(posts, nullptr);
    // "h-2" comes first in the login, yet "h-1" holds post 1, so the order of the server's records
    // does not decide the wearer table.
    EXPECT_EQ(*posts, (HVREQUMController::PostTable{{1, "h-1"}, {2, "c-1"}}));
    EXPECT_EQ(equipment()->getEQUMListByHeroIdPos("7", 1)->uuid, "h-1");
    EXPECT_EQ(equipment()->getEQUMListByHeroIdPos("7", 6), nullptr);
    EXPECT_EQ(equipment()->getEQUMListByHeroIdPos("9", 1), nullptr);
    // Effects are summed over the worn pieces, not over the table: "h-2" lost the post but adds
    // its 5 to the 3 of "h-1".
    EXPECT_FLOAT_EQ(equipment()->getEqumEffectByHeroIdEffId("7", 101), 8.f) << "both helmets count";
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(101), 9.f) << "every worn piece of every hero";
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(105), 0.f);
    // Power goes by the table instead: 150 of "h-1" plus 60 of "c-1". The 100 of "h-2" is left
    // out, although its effects count above.
    EXPECT_EQ(equipment()->getEQUMTotalPowerByHeroId("7"), 210) << "the pieces on its posts";
    EXPECT_FLOAT_EQ(equipment()->getHeroPowerById("7"), 210.f);
    EXPECT_EQ(equipment()->getEQUMTotalPowerByHeroId("9"), 0);
    // What the hero may put on: nobody's unworn pieces and its own.
    EXPECT_EQ(equipment()->getUseableEqum("7", 1), (std::vector<std::string>{"f-1", "h-1", "h-2"}));
    // The free "f-1" with power 500 beats the 150 of "h-1" on the post.
    EXPECT_TRUE(equipment()->isHaveBetterEqum("7", 1));
    EXPECT_FALSE(equipment()->isHaveBetterEqum("7", 2)) << "nothing free for the clothes";
    // "Better" needs a worn piece to compare with. "f-1" is free for hero 9 as well, but an empty
    // post still answers false.
    EXPECT_FALSE(equipment()->isHaveBetterEqum("9", 1)) << "nothing worn there";
    // The free helmet is within the player's level 12; the worn clothes of level 20 are not.
    EXPECT_TRUE(equipment()->isUseableEqum("7", 1));
    EXPECT_FALSE(equipment()->isUseableEqum("7", 2));
    // The only clothes are worn by hero 7, so hero 8 has no candidate at all.
    EXPECT_FALSE(equipment()->isUseableEqum("8", 2));
    // The strongest of its post, strictly.
    EXPECT_TRUE(equipment()->isHaveBetterEqum(std::string("f-1")));
    // This login drops all the earlier pieces, leaving two helmets of the same power, so neither
    // is strictly the strongest.
    login({piece("x", "1000101", 0, 90, ""), piece("y", "1000102", 0, 90, "")});
    EXPECT_FALSE(equipment()->isHaveBetterEqum(std::string("x"))) << "an equal power is no better";
    EXPECT_FALSE(equipment()->isHaveBetterEqum(std::string("gone")));
}

// The effects of "equip_range" come from the march's hero alone; the group is read once, also
// when the database has none (an effect sum then costs no database search).
TEST_F(HeroEquipmentTest, PerHeroEffectsFollowTheMarchHeroAndTheGroupIsReadOnce) {
    login({piece("a", "1000101", 7, 1, "101,5|102,1"), piece("b", "1000201", 8, 1, "101,2|102,4")});
    // Both heroes' worn pieces add up: 1 from "a" and 4 from "b".
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(102), 5.f) << "no group: the total";
    // The group is spliced in before the closing tag, whose 11 characters are replaced and written
    // again. The "x" in "102|x" is no effect id and must not spoil the 102 beside it.
    ASSERT_TRUE(HVRLocalController::shared()->DBXMLManager()->initWithText(
        std::string(heroes::kDatabase).replace(std::string(heroes::kDatabase).find("</Database>"), 11,
                                               "<Group name=\"equip_range\"><ItemSpec id=\"1\" k1=\"102|x\"/></Group></Database>")));
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(102), 5.f) << "read once, when it held nothing";
    // Dropping the controller is what makes it read the group again. The pieces go with it, so the
    // login has to be repeated before any effect is asked for.
    HVREQUMController::purgeData();
    login({piece("a", "1000101", 7, 1, "101,5|102,1"), piece("b", "1000201", 8, 1, "101,2|102,4")});
    HVRWorldController::getInstance()->marchHeroId = "8";
    // Effect 102 is now in the group, so the 1 of hero 7 no longer counts and only the 4 of hero 8
    // is left.
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(102), 4.f) << "the march hero's";
    EXPECT_FLOAT_EQ(HVRCommonUtils::getEffectValueByNum(102, false), 4.f) << "the effect sum's share";
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(101), 7.f) << "not a per-hero effect";
    HVRWorldController::getInstance()->marchHeroId = "";
    // An empty march hero does not fall back to the total of 5; a per-hero effect without its hero
    // is worth nothing.
    EXPECT_FLOAT_EQ(equipment()->getEQUMEffect(102), 0.f) << "no march hero";
}

TEST_F(HeroEquipmentTest, BreakingDownRemovesOnlyUnwornBreakablePieces) {
    // "worn" and "free" are the same item, so only being worn can make the difference between
    // them.
    login({piece("worn", "1000101", 7, 1, ""), piece("fixed", "1000201", 0, 1, ""), piece("free", "1000101", 0, 1, ""),
           piece("blue", "1000102", 0, 1, "")});
    EXPECT_FALSE(equipment()->decompositionEquipment("worn"));
    EXPECT_FALSE(equipment()->decompositionEquipment("fixed")) << "may not be broken down";
    EXPECT_FALSE(equipment()->decompositionEquipment("gone"));
    // The list goes by the item's flag alone and therefore holds "worn", which
    // decompositionEquipment() has just refused. Being listed does not mean a piece can be
    // removed.
    EXPECT_EQ(equipment()->getAnalysisEquipmentsUUID(), (std::vector<std::string>{"blue", "free", "worn"}));
    EXPECT_TRUE(equipment()->isHaveCanAnalysisEquioments(2));
    EXPECT_FALSE(equipment()->isHaveCanAnalysisEquioments(0));
    // Only "free" goes: "blue" is of quality 3, "worn" is on a hero and "fixed" may not be broken
    // down.
    equipment()->deleteHavedAnalysisEquioments(2);
    EXPECT_EQ(equipment()->getAllEquipmentsUUID(), (std::vector<std::string>{"blue", "fixed", "worn"}));
    EXPECT_TRUE(equipment()->decompositionEquipment("blue"));
    EXPECT_EQ(equipment()->getAllEquipmentsUUID(), (std::vector<std::string>{"fixed", "worn"}));
}

TEST_F(HeroEquipmentTest, MaterialsInTheBag) {
    // A material's id is its base id plus the quality: 300014 is quality 4 of 300010, and 300020
    // is quality 0 of the next material.
    tools()->getToolInfoById(300011)->setCNT(2);
    tools()->getToolInfoById(300012)->setCNT(1);
    tools()->getToolInfoById(300014)->setCNT(4);
    tools()->getToolInfoById(300020)->setCNT(2);
    EXPECT_EQ(equipment()->getCountMateralItemIdAndColor("300010", 4), 4);
    EXPECT_EQ(equipment()->getCountMateralItemIdAndColor("300010", 3), 0);
    EXPECT_EQ(equipment()->getCountMateralItemIdAndColor("399990", 0), 0);
    // The highest quality with enough pieces wins. Quality 1 also has the 2 asked for, but quality
    // 4 with its 4 is the answer.
    EXPECT_EQ(equipment()->getBetterMateralByItemIdAndCount("300010", 2), 4);
    EXPECT_EQ(equipment()->getBetterMateralByItemIdAndCount("300010", 5), -1);
    // A count of 0 is met by any existing quality, even one with none in the bag, so the answer is
    // the top quality.
    EXPECT_EQ(equipment()->getBetterMateralByItemIdAndCount("300010", 0), 5) << "quality 5 exists";
    EXPECT_EQ(equipment()->getBetterMateralByItemIdAndCount("iron", 0), -1);
    // A line of 3 is not met by 2 of quality 1 and 1 of quality 2; a recipe without lines is.
    tools()->getToolInfoById(300014)->setCNT(0);
    EXPECT_FALSE(equipment()->isExistMaterialsForEquipment("1000301"));
    // One quality has to cover a line by itself; counts of several are not added up. With 3 of
    // quality 3 the first line is met, and the 2 of 300020 already meet the second.
    tools()->getToolInfoById(300013)->setCNT(3);
    EXPECT_TRUE(equipment()->isExistMaterialsForEquipment("1000301"));
    EXPECT_TRUE(equipment()->isExistMaterialsForEquipment("1000302"));
    // Only materials with a count above 0 are listed, so 300014, set back to 0 above, is missing.
    EXPECT_EQ(equipment()->getAllMateraluuId(), (std::vector<std::string>{"300011", "300012", "300013", "300020"}));

    // Forge use: 5 of 3 owned leaves 0; unknown items and entries that are no count are skipped.
    equipment()->updateMateralCountByItemId(heroes::array({"300013", "300011", "999999", "300012"}),
                                            heroes::array({"5", "x", "1", "-1"}));
    EXPECT_EQ(tools()->getToolInfoById(300013)->getCNT(), 0);
    // A count that is refused leaves its material untouched: "x" takes nothing, and "-1" neither
    // takes nor adds a piece.
    EXPECT_EQ(tools()->getToolInfoById(300011)->getCNT(), 2);
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 1);
    // Using up an unknown item must not create an entry for it in the bag.
    EXPECT_FALSE(tools()->hasToolInfo(999999));
}

TEST_F(HeroEquipmentTest, ABreakDownOrCombineReplyGivesItsGainsToTheBag) {
    tools()->getToolInfoById(300012)->setCNT(3);
    // The log has to exist before the reply is handled, or it would miss the notice.
    GainsLog posts;
    equipment()->updateMateralCountByItemId(
        heroes::dict({{"goods", {{{"itemId", "300012"}, {"count", "8"}}, {{"itemId", "999999"}, {"count", "1"}},
                                 "x", {{"itemId", "300013"}, {"count", "lots"}}, {{"itemId", "300014"}, {"count", "2"}}}},
                      {"add", {{"itemId", "300015"}, {"count", "1"}}},
                      {"dec", {{"itemId", "300020"}, {"count", "-4"}}}}),
        false);
    // A reply's "count" is the new total, not an amount to add: 3 owned and "8" in the reply make
    // 8, not 11.
    EXPECT_EQ(tools()->getToolInfoById(300012)->getCNT(), 8);
    EXPECT_EQ(tools()->getToolInfoById(300013)->getCNT(), 0);
    EXPECT_EQ(tools()->getToolInfoById(300014)->getCNT(), 2);
    EXPECT_EQ(tools()->getToolInfoById(300015)->getCNT(), 1);
    EXPECT_EQ(tools()->getToolInfoById(300020)->getCNT(), 0) << "a negative count is no count";
    ASSERT_EQ(posts.names, std::vector<std::string>{notice::kEquipBreak});
    // The notice carries the difference to the old count, 8 - 3 = 5 and 2 - 0 = 2. Skipped entries
    // do not show up, and neither does 300015, because "add" changes the bag but is not a gain of
    // "goods".
    EXPECT_EQ(posts.gains, std::vector<std::string>{"300012,5,300014,2"});
    // Without "goods" nothing is posted; with the all flag the other notice.
    equipment()->updateMateralCountByItemId(heroes::dict({{"goods", "none"}}), true);
    // An empty "goods" array still counts as a reply and is posted with no gains, while the "none"
    // before it posts nothing.
    equipment()->updateMateralCountByItemId(heroes::dict({{"goods", json::array()}}), true);
    EXPECT_EQ(posts.names, (std::vector<std::string>{notice::kEquipBreak, notice::kEquipBreakAll}));
    EXPECT_EQ(posts.gains.back(), "");
}

TEST_F(HeroEquipmentTest, TheLooksOfTheQualities) {
    // Frames are numbered one above the quality, so quality 3 uses "tool_4.png". The rows for 6
    // and -1 lie just outside the range and fall back to white and the first frame.
    const struct {
        int quality;
        Color3B colour;
        const char* frame;
        bool particle;
    } grades[] = {{0, Color3B(197, 197, 197), "tool_1.png", false}, {3, Color3B(160, 0, 235), "tool_4.png", true},
                  {4, Color3B(235, 103, 0), "tool_5.png", true},    {5, Color3B(235, 23, 0), "tool_6.png", false},
                  {6, Color3B(255, 255, 255), "tool_1.png", false}, {-1, Color3B(255, 255, 255), "tool_1.png", false}};
    for (const auto& g : grades) {
        SCOPED_TRACE(g.quality);
        EXPECT_EQ(equipment()->getColorByType(g.quality), g.colour);
        EXPECT_EQ(equipment()->getToolBgByColor(g.quality), g.frame);
        if (!g.particle) {
            EXPECT_EQ(equipment()->getPartcleByColor(g.quality), nullptr);
        }
    }
    EXPECT_EQ(equipment()->getQualityByColor(6), "");
    EXPECT_EQ(equipment()->getQualityByColor(-1), "");
}

// The head of the hero wearing it sits in the icon's lower right corner: at (-d, d) for size -1.
TEST_F(HeroEquipmentTest, AnIconWithItsWearersHead) {
    login({piece("p", "1000101", 300001, 1, ""), piece("q", "1000102", 0, 1, "")});
    data()->heroes["300001"].icon = "hero_valka";
    // The frames are registered before any icon is made, under the icon names with ".png" added,
    // since that is how the pictures are found.
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("heads_test.png", Rect(0, 0, 40, 40)), "hero_valka.png");
    SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("eq_test.png", Rect(0, 0, 50, 100)), "eq_helm_1.png");
    // Half the width of the 40 pixel head at its scale of 0.3, which is 6. Moving the head's
    // centre inwards by this much puts its edges flush with the corner.
    const float d = 40 * 0.5f * 0.3f;
    for (int size : {-1, 100}) {
        SCOPED_TRACE(size);
        Node* holder = Node::create();
        equipment()->createEQUMIcon("p", holder, size, true);
        auto* picture = dynamic_cast<Sprite*>(holder->getChildByTag(1));
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->getLocalZOrder(), 1);
        // Size -1 keeps the picture at its own 100 pixels. With a given size the longer side fills
        // 80 percent of it, here 80 of 100.
        EXPECT_FLOAT_EQ(picture->getContentSize().height * picture->getScale(), size == -1 ? 100.f : 80.f);
        Node* head = holder->getChildByTag(2);
        ASSERT_NE(head, nullptr);
        EXPECT_FLOAT_EQ(head->getScale(), 0.3f);
        // For size 100 the corner is at (50, -50) from the middle, which puts the head at (44,
        // -44).
        EXPECT_EQ(head->getPosition(), size == -1 ? Vec2(-d, d) : Vec2(50 - d, -50 + d));
    }
    Node* unworn = Node::create();
    equipment()->createEQUMIcon("q", unworn, 100, true);
    EXPECT_EQ(unworn->getChildrenCount(), 1u) << "no head";
    Node* none = Node::create();
    equipment()->createEQUMIcon("gone", none, 100, true);
    EXPECT_EQ(none->getChildrenCount(), 0u);
}

// The forge's odds with "k2" 0|0|0|8|4 and "k9" 1|0.5|0.25|0|0.
TEST_F(HeroEquipmentTest, TheForgesOddsByTheChosenMaterials) {
    configure("0|0|0|8|4", "1|0.5|0.25|0|0");
    // In the first case the best material is 2, so the fixed 8 and 4 for qualities 3 and 4 apply
    // and 88 is left, shared about one to two between the single 1 and the two 2s. With {3, 3} the
    // 8 drops out, as 3 is no longer above the best, and quality 3 gets 100 - 4 = 96.
    const struct {
        std::vector<int> materials;
        std::array<float, 6> chances;
    } cases[] = {
        {{2, 2, 1}, {0, 29.34f, 58.66f, 8, 4, 0}},
        {{3, 3}, {0, 0, 0, 96, 4, 0}},
        {{}, {0, 0, 0, 8, 4, 0}},  // no material: the fixed chances, nothing written elsewhere
        {{9, -1}, {0, 0, 0, 8, 4, 0}},  // qualities outside 0 to 5 are no materials
        {{5, 1}, {0, 0, 0, 0, 0, 0}},  // filled below
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.materials));
        const std::array<float, 6> got = odds(c.materials);
        // This row is recognised by its materials. Its zeros are placeholders and must not reach
        // the comparison below, hence the continue.
        if (c.materials == std::vector<int>{5, 1}) {
            // The best of quality 5: nothing above it, every chance adds to 100; quality 2 to 4
            // lie between and still get a share.
            float sum = 0;
            for (float chance : got) sum += chance;
            EXPECT_NEAR(sum, 100.f, 1e-3f);
            EXPECT_EQ(got[0], 0.f);
            for (int q = 2; q <= 4; ++q) EXPECT_GT(got[static_cast<size_t>(q)], 0.f) << q;
            continue;
        }
        for (size_t q = 0; q < 6; ++q) EXPECT_NEAR(got[q], c.chances[q], 1e-3f) << q;
    }
    // A table of four or six parts, or of a part that is no number, leaves the one configured.
    for (const char* bad : {"1|2|3|4", "1|2|3|4|5|6", "1|2|x|4|5", "1||3|4|5"}) configure(bad, bad);
    // Each refused table has a 4 at index 3, so accepting one of them would show here instead of
    // the 8.
    EXPECT_FLOAT_EQ(equipment()->getChanceAbove(3), 8.f);
    EXPECT_FLOAT_EQ(equipment()->getRankStep(1), 0.5f);
    // The tables have parts for 0 to 4 only, so asking for 5 has to give 0 rather than read past
    // the end.
    EXPECT_FLOAT_EQ(equipment()->getChanceAbove(5), 0.f) << "never set";
    // Before any table a single material quality gets everything.
    HVREQUMController::purgeData();
    // Without "k2" nothing is set aside for higher qualities, so the whole 100 goes to quality 1.
    EXPECT_EQ(odds({1, 1}), (std::array<float, 6>{0, 100, 0, 0, 0, 0}));
}

}  // namespace
