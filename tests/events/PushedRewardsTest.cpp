/*
 * Checks how pushed rewards are kept, claimed, applied and flown. A login dictionary fills the
 * controller's list, a claim by id takes its entry out and sends a request, and two reply readers
 * write new amounts into the player's data and return a list of what flies. The flights themselves
 * are read back from the pop-up level, so a test notes the child count first and then looks at the
 * holders added after it. The steps of a test share the controller and the data, so the amounts
 * one step leaves are the starting point of the next.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRToolController.h"
#include "events/EventsFixture.h"
#include "model/HVRToolInfo.h"

using namespace engine;
using json = nlohmann::json;

namespace {

// An entry may be a string or an integer, so both become text for comparing. Another type, or a
// null entry, gives an empty string, which fails a comparison with real text instead of crashing.
std::string flyEntry(const Array* list, size_t index) {
    Ref* value = list->objectAtIndex(index);
    if (auto* text = dynamic_cast<String*>(value)) return text->getString();
    if (auto* number = dynamic_cast<Integer*>(value)) return std::to_string(number->getValue());
    return "";
}

class PushedRewardsTest : public EventsFixture {
protected:
    static HVRGCMRdController* rewards() { return HVRGCMRdController::getInstance(); }
    static std::vector<std::string> actIds() {
        std::vector<std::string> ids;
        for (const HVRGCMRewardInfo& reward : rewards()->gcmRewards) ids.push_back(reward.actId);
        return ids;
    }
    // The flying holders added to the pop-up level since `from`: each position and label text.
    static std::vector<std::pair<Vec2, std::string>> flights(size_t from) {
        // Counts on new holders standing behind the first `from` children. The text starts empty
        // for each holder, so one without a label gives "", and of several labels the last one
        // counts.
        std::vector<std::pair<Vec2, std::string>> found;
        const auto& children = popupLevel()->getChildren();
        for (size_t i = from; i < children.size(); ++i) {
            std::string text;
            for (Node* part : children[i]->getChildren())
                if (auto* label = dynamic_cast<HVRLabel*>(part)) text = label->getString();
            found.push_back({children[i]->getPosition(), text});
        }
        return found;
    }
};

TEST_F(PushedRewardsTest, LoginReplacesThePendingRewardsAndAClaimDropsItsOwn) {
    // Observed before the first login so that its post is counted too: two logins and one claim
    // make the 3 expected below.
    posts.observe(notice::kCityGcmRewardUpdate);
    const json pushed = json::array({{{"actId", "a1"}, {"title", "t"}}, {{"actId", "a2"}}});
    rewards()->initGCMRewardData(dict({{"pushActivity", pushed}}));
    rewards()->initGCMRewardData(dict({{"pushActivity", pushed}}));
    EXPECT_EQ(actIds(), (std::vector<std::string>{"a1", "a2"})) << "a second login replaces the list";

    rewards()->sendReward("a2");
    EXPECT_EQ(actIds(), std::vector<std::string>{"a1"});
    EXPECT_EQ(posts.count(notice::kCityGcmRewardUpdate), 3);
    ASSERT_TRUE(waitFor("activity.accept.reward", 1));
    EXPECT_EQ(lastSent("activity.accept.reward"), (json{{"actId", "a2"}}));
    rewards()->sendReward("none");
    EXPECT_EQ(actIds(), std::vector<std::string>{"a1"}) << "an unknown id drops nothing";
}

TEST_F(PushedRewardsTest, ReplyAmountsReplaceTheOwnedOnesAndFlyTheDifference) {
    data()->resources.silver = 1000;
    data()->resources.wood = 50;
    posts.observe(notice::kCityResourcesUpdate);
    // "money" is the total that replaces silver: 1500 over 1000 puts the name and then the
    // difference, 500, into the list. The goods set the item's count to 3 but add no entry, so the
    // list holds two.
    Array* fly = rewards()->retReward(dict({{"money", "1500"}, {"wood", "-20"}, {"goods", json::array({{{"itemId", "200001"}, {"count", "3"}}})}}));
    ASSERT_EQ(fly->count(), 2u);
    EXPECT_EQ(flyEntry(fly, 0), "money");
    EXPECT_EQ(flyEntry(fly, 1), "500");
    EXPECT_EQ(data()->resources.silver, 1500);
    EXPECT_EQ(data()->resources.wood, 50) << "a negative amount changes nothing and flies nothing";
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), 3);
    EXPECT_EQ(posts.count(notice::kCityResourcesUpdate), 1);

    // An error reply gives an empty list, not null, and its money of 9 is not applied.
    EXPECT_EQ(rewards()->retReward(dict({{"errorCode", "E1"}, {"money", "9"}}))->count(), 0u);
    EXPECT_EQ(data()->resources.silver, 1500);
}

TEST_F(PushedRewardsTest, RewardRecordsApplyTheirTotalsAndFlyTheirAmounts) {
    const size_t before = popupLevel()->getChildren().size();
    // For the item, count 12 is the new total and rewardAdd 2 is what flies. For the resource,
    // total 130 is stored and value 30 flies.
    Array* fly = rewards()->retReward2(
        list(json::array({{{"type", "7"}, {"value", {{"itemId", "200001"}, {"count", "12"}, {"rewardAdd", "2"}}}},
                          {{"type", "0"}, {"value", "30"}, {"total", "130"}},
                          {{"type", "9"}, {"value", "1"}}})),
        true);
    EXPECT_EQ(HVRToolController::getInstance()->getToolInfoById(200001)->getCNT(), 12);
    EXPECT_EQ(data()->resources.wood, 130);
    ASSERT_EQ(fly->count(), 2u) << "type 9 flies nothing";
    const auto flown = flights(before);
    ASSERT_EQ(flown.size(), 2u);
    EXPECT_EQ(flown[0].second, "+ 2") << "the item shows what it added";
    EXPECT_EQ(flown[1].second, " + 30");

    // Records past the first that is no dictionary are not read.
    Array* broken = list(json::array({{{"type", "0"}, {"total", "5"}}}));
    // With the junk in front the valid record comes second. Had it been read, wood would have gone
    // from 130 to 5.
    broken->insertObject(String::create("junk"), 0);
    rewards()->retReward2(broken, false);
    EXPECT_EQ(data()->resources.wood, 130);
}

TEST_F(PushedRewardsTest, FiveItemsFlyAsARowOfFourAndOneCentred) {
    const size_t before = popupLevel()->getChildren().size();
    Array* items = Array::create();
    for (int i = 0; i < 5; ++i) items->addObject(dict({{"itemId", "200001"}, {"count", "1"}}));
    rewards()->flyToolReward(items);
    // 40 frames of 1/60 s are about 0.67 s.
    step(1.0f / 60, 40);  // past the 0.5 s move out
    const Size window = Director::getInstance()->getWinSize();
    const float w = window.width / 2, h = window.height / 2;
    // Places are 90 apart and each line is centred on the window: four stand at -135, -45, 45 and
    // 135, the fifth alone at 0 and 90 lower.
    const std::vector<Vec2> expected = {{w - 135, h + 90}, {w - 45, h + 90}, {w + 45, h + 90}, {w + 135, h + 90}, {w, h}};
    const auto flown = flights(before);
    ASSERT_EQ(flown.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(flown[i].first.x, expected[i].x, 0.5f) << i;
        EXPECT_NEAR(flown[i].first.y, expected[i].y, 0.5f) << i;
    }
}

}  // namespace
