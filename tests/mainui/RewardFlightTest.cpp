/*
 * Follows rewards as they fly across the main screen: icons pop up in the collect node, wait, then
 * move to the avatar, the store or the resource bar. Quest rewards come from a small local table,
 * while prison and helicopter rewards come from lists handed to their controllers. Icons are found
 * as named sprites and bar flights as HVRFlyTip children, so the tests clear the collect node
 * between cases. Time advances through run(), and its lengths match the stages of the animation.
 */
#include <gtest/gtest.h>

#include "support/QuestFill.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "Ext/GUI/HVRFloatingText.h"
#include "controller/HVRExploreTaskController.h"
#include "controller/HVRTaskController.h"
#include "controller/HVRWhipController.h"
#include "mainui/MainScreenSupport.h"
#include "support/LocalTables.h"
#include "view/guiExt/HVRFlyTip.h"

using namespace engine;

namespace {

// In a quest row, item and num are parallel lists split at the bar: 2100101 gives 3 of 200001 and
// 4 of 200002. The goods rows supply the pictures. Each quest serves a different route: mixed
// rewards, experience alone, gold alone, a single item.
constexpr const char* kRewards =
    "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
    "<tables>\n"
    "  <Group id=\"goods\">\n"
    "    <ItemSpec id=\"200001\" icon=\"item200001\"/>\n"
    "    <ItemSpec id=\"200002\" icon=\"item200002\"/>\n"
    "    <ItemSpec id=\"200003\" icon=\"item200003\"/>\n"
    "  </Group>\n"
    "  <Group id=\"quest\">\n"
    "    <ItemSpec id=\"2100101\" item=\"200001|200002\" num=\"3|4\" gold=\"100\" food=\"2000\"/>\n"
    "    <ItemSpec id=\"2100102\" item=\"200001|200002|200003\" num=\"1|2|3\" wood=\"50\" exp=\"80\"/>\n"
    "    <ItemSpec id=\"2100103\" exp=\"120\"/>\n"
    "    <ItemSpec id=\"2100104\" gold=\"30\"/>\n"
    "    <ItemSpec id=\"2100105\" item=\"200001\" num=\"1\"/>\n"
    "  </Group>\n"
    "</tables>\n";

class RewardFlightTest : public MainScreenTest {
protected:
    void SetUp() override {
        MainScreenTest::SetUp();
        loadLocalTables(nullptr, kRewards);
        window = Director::getInstance()->getWinSize();
        // Truncated to a whole number, so with an odd window width it lies half a unit left of
        // width / 2. The icon rows are measured from this value, the bar flights from the exact
        // half.
        centre = static_cast<int>(window.width / 2);
    }

    Node* collect() const { return ui()->m_collectNode.get(); }
    // The flight icons (named by their picture) in the collect node, in order.
    std::vector<Sprite*> icons(const std::string& picture = "") const {
        std::vector<Sprite*> found;
        for (Node* child : collect()->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child);
            if (!sprite || sprite->getName().empty()) continue;
            // Without a picture name every named sprite counts except the frames, which sit under
            // helicopter icons and would double the count; with a name only that picture is
            // returned.
            if (picture.empty() ? sprite->getName() != "main_ui/head_frame.png" : sprite->getName() == picture)
                found.push_back(sprite);
        }
        return found;
    }
    std::vector<HVRFlyTip*> tips() const {
        std::vector<HVRFlyTip*> found;
        for (Node* child : collect()->getChildren())
            if (auto* tip = dynamic_cast<HVRFlyTip*>(child)) found.push_back(tip);
        return found;
    }
    // The order matters: flyReward takes the quest remembered just before, not an argument.
    void flyQuest(const char* questId) {
        ui()->rememberClaimedQuest(questId);
        ui()->flyReward();
    }
    // A null value leaves the key out altogether, which gives an entry with a type but no amount.
    static Dictionary* reward(int type, Ref* value) {
        Dictionary* entry = Dictionary::create();
        entry->setObject(Integer::create(type), "type");
        if (value) entry->setObject(value, "value");
        return entry;
    }
    // Ids and amounts are strings split at the bar and matched by position.
    static Dictionary* items(const char* ids, const char* amounts) {
        Dictionary* value = Dictionary::create();
        value->setObject(String::create(ids), "itemId");
        value->setObject(String::create(amounts), "rewardAdd");
        return value;
    }

    Size window;
    int centre = 0;
};

// Columns and rows are 155 apart, with the first row at 550 and the second at 395. A last row of
// one sits at the centre. A last row of two should sit at -77.5 and 77.5, but whole numbers make
// it -78 and 77, still 155 apart.
TEST_F(RewardFlightTest, IconsLayOutInRowsOfThreeWithAShortLastRowCentred) {
    struct Case {
        const char* quest;
        std::vector<std::string> pictures;
        std::vector<Vec2> positions;  // offsets from (c, -H)
    } cases[] = {
        {"2100101",
         {"item200001.png", "item200002.png", "ui_gold_big.png", "ui_food_max.png"},
         {{-155, 550}, {0, 550}, {155, 550}, {0, 395}}},
        {"2100102",
         {"item200001.png", "item200002.png", "item200003.png", "ui_wood_max.png", "item785.png"},
         {{-155, 550}, {0, 550}, {155, 550}, {-78, 395}, {77, 395}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quest);
        collect()->removeAllChildren();
        flyQuest(c.quest);
        std::vector<Sprite*> shown = icons();
        ASSERT_EQ(shown.size(), c.pictures.size());
        for (size_t i = 0; i < shown.size(); ++i) {
            EXPECT_EQ(shown[i]->getName(), c.pictures[i]);
            EXPECT_EQ(shown[i]->getPosition(), Vec2(centre + c.positions[i].x, c.positions[i].y - window.height)) << i;
            EXPECT_FLOAT_EQ(shown[i]->getScale(), 0.0f) << "icons pop up from nothing";
        }
    }
}

TEST_F(RewardFlightTest, ExperienceAloneFliesToTheAvatarWithoutBarFlight) {
    flyQuest("2100103");
    std::vector<Sprite*> shown = icons();
    ASSERT_EQ(shown.size(), 1u);
    Sprite* icon = shown[0];
    EXPECT_EQ(icon->getName(), "item785.png");
    // The screen removes the icon after its flight; the extra reference keeps the object alive so
    // its parent can still be read, and release() balances it.
    icon->retain();
    // The first 1.3 is 0.3 of pop and 1 second of waiting, then 0.5 of movement; the extra 0.02
    // lets the last frame land.
    run(1.3f + 0.5f + 0.02f);  // grown, waited, moved
    EXPECT_NEAR(icon->getPositionX(), 100, 0.5f);
    EXPECT_NEAR(icon->getPositionY(), -80, 0.5f);
    run(0.5f);
    EXPECT_EQ(icon->getParent(), nullptr) << "removed after its flight";
    icon->release();
    EXPECT_TRUE(tips().empty()) << "experience starts no resource-bar flight";
}

// Gold shrinks in place and hands over to ten tips on their way to the bar, whereas an item flies
// itself and starts no tips.
TEST_F(RewardFlightTest, GoldPopsThenStartsTheBarFlightAndItemsBounceTheStore) {
    flyQuest("2100104");
    ASSERT_EQ(icons("ui_gold_big.png").size(), 1u);
    run(1.0f);
    EXPECT_TRUE(tips().empty());
    run(0.6f);  // 0.3 s of pop, 1 s wait, 0.2 s shrink
    EXPECT_TRUE(icons("ui_gold_big.png").empty());
    std::vector<HVRFlyTip*> flying = tips();
    ASSERT_EQ(flying.size(), 10u);
    EXPECT_EQ(flying[0]->getIconKind(), 5);

    collect()->removeAllChildren();
    flyQuest("2100105");
    ASSERT_EQ(icons("item200001.png").size(), 1u);
    // Just after the 1.3 seconds of pop and wait, so the flight has begun and the store is caught
    // in mid-bounce.
    run(1.3f + 0.1f);
    EXPECT_LT(ui()->m_store->getScale(), 1.0f) << "the store button bounces as the item flies in";
    run(1.5f);
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(tips().empty()) << "an item flies to the store, not to the bar";
}

TEST_F(RewardFlightTest, AReplacedQuestFliesTheClaimedQuestsReward) {
    auto recommend = [](const char* id) {
        Dictionary* quest = Dictionary::create();
        quest->setObject(String::create(id), "id");
        fillRecommendedQuest(quest);
    };
    // The first recommended quest replaces nothing, so its update flies no reward.
    recommend("2100101");
    ui()->onQuestStateUpdate();
    EXPECT_TRUE(icons().empty());
    // The claimed quest has to be remembered before the new one arrives. One experience icon shows
    // that the claimed 2100103 was flown; the newly recommended 2100102 would have shown five.
    ui()->rememberClaimedQuest("2100103");
    recommend("2100102");
    ui()->onQuestStateUpdate();
    std::vector<Sprite*> shown = icons();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->getName(), "item785.png");

    collect()->removeAllChildren();
    // An empty id and one missing from the table must both end quietly, with no icon.
    for (const char* quest : {"", "9999999"}) {
        ui()->rememberClaimedQuest(quest);
        ui()->flyReward();
        EXPECT_TRUE(icons().empty()) << "nothing without a claimed quest of the database: " << quest;
    }
}

// Delays rise by 0.2 from 0 to 1.8 over the ten tips, which share one start and one target. The
// icon kind equals the flight kind except for 18, which uses icon 17; 17 itself is not accepted as
// a flight kind.
TEST_F(RewardFlightTest, TheBarFlightSendsTenTipsPerKindWithRisingDelays) {
    struct Case {
        int kind;
        Vec2 end;
        int tipKind;
    } cases[] = {
        {0, {120, -40}, 0}, {1, {550, -40}, 1}, {2, {415, -40}, 2}, {3, {260, -40}, 3},
        {5, {window.width - 150, -85}, 5}, {18, {20, -110}, 17},
    };
    const Vec2 start(window.width / 2, 350 - window.height);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        collect()->removeAllChildren();
        ui()->onFlyOutPut(nullptr, c.kind);
        std::vector<HVRFlyTip*> flying = tips();
        ASSERT_EQ(flying.size(), 10u);
        for (size_t i = 0; i < flying.size(); ++i) {
            EXPECT_NEAR(flying[i]->getDelay(), 0.2f * i, 1e-5f);
            EXPECT_EQ(flying[i]->getStart(), start);
            EXPECT_EQ(flying[i]->getTarget(), c.end);
            EXPECT_EQ(flying[i]->getIconKind(), c.tipKind);
        }
    }
    collect()->removeAllChildren();
    // One check after all four calls is enough, since a tip from any of them would remain in the
    // node.
    for (int kind : {4, 6, -1, 17}) ui()->onFlyOutPut(nullptr, kind);
    EXPECT_TRUE(tips().empty()) << "kinds outside the table fly nothing";
}

// The same seed is replayed with two flights placed between the first and second draw. If a flight
// drew from std::rand, the second and third numbers would no longer match the recorded ones.
TEST_F(RewardFlightTest, ABarFlightLeavesTheProcessWideRandomSequenceAlone) {
    std::srand(12345);
    const int expected[3] = {std::rand(), std::rand(), std::rand()};
    std::srand(12345);
    const int first = std::rand();
    ui()->onFlyOutPut(nullptr, 3);
    ui()->onFlyOutPut(nullptr, 5);
    const int second = std::rand();
    const int third = std::rand();
    EXPECT_EQ(first, expected[0]);
    EXPECT_EQ(second, expected[1]);
    EXPECT_EQ(third, expected[2]);
}

// Amounts may arrive as Double, Integer or String, and 1234.6 is rounded to 1235. The later entry
// of type 5 replaces the earlier, so "+9" shows and "+7" does not. Output follows the screen's own
// order, not the list's: type 5 comes before type 3 although it was added later.
TEST_F(RewardFlightTest, PrisonGainFloatsRoundedAmountsAndFliesTheirBars) {
    Array* list = Array::create();
    list->addObject(reward(3, Double::create(1234.6)));
    list->addObject(reward(6, Integer::create(500)));  // the prison shows no experience
    list->addObject(reward(5, String::create("7")));
    list->addObject(reward(5, String::create("9")));  // the last of a kind counts
    list->addObject(reward(12, Integer::create(3)));  // unknown kind
    list->addObject(reward(0, nullptr));              // no amount: not shown
    // A list element that is not a dictionary must be skipped without disturbing its neighbours.
    list->addObject(String::create("not a reward"));
    HVRWhipController::getInstance()->setRewardList(list);
    ui()->flyPrisonReward();
    std::vector<std::string> texts;
    for (Node* child : collect()->getChildren())
        if (auto* floating = dynamic_cast<HVRFloatingText*>(child)) {
            texts.push_back(floating->getText());
            EXPECT_EQ(floating->getPosition(), Vec2(window.width / 2, 350 - window.height));
        }
    EXPECT_EQ(texts, (std::vector<std::string>{"+9", "+1235"}));
    std::vector<int> kinds;
    for (HVRFlyTip* tip : tips()) kinds.push_back(tip->getIconKind());
    // Two kinds with ten tips each, in the same order as the texts.
    ASSERT_EQ(kinds.size(), 20u);
    EXPECT_EQ(kinds.front(), 5);
    EXPECT_EQ(kinds.back(), 3);
}

// One item in the list changes the route of everything: gold and experience also fly to the item's
// target at (40, -80) instead of the bar and the avatar. Two items, gold and experience make four
// icons.
TEST_F(RewardFlightTest, HelicopterRewardWithAnItemFliesEveryIconToTheBag) {
    Array* list = Array::create();
    list->addObject(reward(7, items("200001|200002", "5|6")));
    list->addObject(reward(5, Integer::create(50)));
    list->addObject(reward(6, Integer::create(20)));
    list->addObject(reward(1, Integer::create(99)));  // read, not shown
    HVRExploreTaskController::getInstance()->setRewardList(list);
    ui()->flyHelicopterReward();
    std::vector<Sprite*> shown = icons();
    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0]->getName(), "item200001.png");
    EXPECT_EQ(shown[1]->getName(), "item200002.png");
    EXPECT_EQ(shown[2]->getName(), "ui_gold_big.png");
    EXPECT_EQ(shown[3]->getName(), "item785.png");
    EXPECT_EQ(icons("main_ui/head_frame.png").size(), 4u) << "a frame under every icon";
    // All four are held across their removal, so that the parent check after the flight reads live
    // objects.
    for (Sprite* icon : shown) icon->retain();
    run(1.3f + 0.5f + 0.02f);
    for (Sprite* icon : shown) {
        EXPECT_NEAR(icon->getPositionX(), 40, 0.5f) << icon->getName();
        EXPECT_NEAR(icon->getPositionY(), -80, 0.5f) << icon->getName();
    }
    run(0.5f);
    for (Sprite* icon : shown) {
        EXPECT_EQ(icon->getParent(), nullptr);
        icon->release();
    }
    EXPECT_TRUE(tips().empty()) << "with an item no icon starts a bar flight";
    EXPECT_TRUE(icons("main_ui/head_frame.png").empty());
}

// Without an item each icon takes its own route. Experience starts no bar flight, so the ten tips
// belong to type 0 alone.
TEST_F(RewardFlightTest, HelicopterRewardWithoutItemFliesResourcesToTheirBars) {
    Array* list = Array::create();
    list->addObject(reward(0, Integer::create(300)));
    list->addObject(reward(6, Integer::create(20)));
    HVRExploreTaskController::getInstance()->setRewardList(list);
    ui()->flyHelicopterReward();
    ASSERT_EQ(icons().size(), 2u);
    run(2.0f);
    std::vector<HVRFlyTip*> flying = tips();
    ASSERT_EQ(flying.size(), 10u);
    EXPECT_EQ(flying[0]->getIconKind(), 0);
}

TEST_F(RewardFlightTest, HonourBadgeFliesToTheAvatarWhereverItIsNow) {
    // Moved before the flight starts, so a target fixed at the usual position of the avatar would
    // miss.
    ui()->m_headTouchLayer->setPosition(Vec2(210, 700));
    const Vec2 from(300, 400);
    ui()->flyHonorIcon(from);
    Sprite* badge = nullptr;
    // The badge hangs on the scene itself, not in the collect node, so the icon helpers would not
    // find it.
    for (Node* child : scene()->getChildren())
        if (child->getName() == "honor_10001.png") badge = dynamic_cast<Sprite*>(child);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getLocalZOrder(), 10000);
    EXPECT_EQ(badge->getPosition(), from);
    Node* head = ui()->m_headTouchLayer.get();
    // The avatar and the badge have different parents, so the position goes through world space
    // into the scene's space before the offset of (30, -30) is added.
    const Vec2 target =
        scene()->convertToNodeSpace(head->getParent()->convertToWorldSpace(head->getPosition())) + Vec2(30, -30);
    badge->retain();
    // Half a second of flight plus a small margin; the later 0.6 seconds cover the fade and the
    // removal.
    run(0.52f);
    EXPECT_NEAR(badge->getPositionX(), target.x, 0.5f);
    EXPECT_NEAR(badge->getPositionY(), target.y, 0.5f);
    run(0.6f);
    EXPECT_EQ(badge->getParent(), nullptr) << "faded out and removed";
    badge->release();
}

TEST_F(RewardFlightTest, AvatarAndStoreTargetsFollowTheirButtonsOnEveryCall) {
    struct Case {
        const char* name;
        Node* node;
        // A pointer to a member function lets one loop check both getters against their own node.
        Vec2 (HVRGameUI::*point)() const;
    } cases[] = {
        {"avatar", ui()->m_pic.get(), &HVRGameUI::getHeadPicWorldPoint},
        {"store", ui()->m_store.get(), &HVRGameUI::getStoreWorldPoint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.node, nullptr);
        // Each point is read at two positions. A value cached on the first call would pass here
        // and fail after the move to (140, 66).
        c.node->setPosition(Vec2(0, 0));
        EXPECT_EQ((ui()->*c.point)(), c.node->getParent()->convertToWorldSpace(Vec2::ZERO));
        c.node->setPosition(Vec2(140, 66));  // the bars slid
        EXPECT_EQ((ui()->*c.point)(), c.node->getParent()->convertToWorldSpace(Vec2(140, 66)));
    }
    EXPECT_EQ(ui()->getStoreBtn(), ui()->m_store.get());
}

}  // namespace
