/*
 * Drives the port's reward controller, and in the last test the repay controller, without opening
 * their dialogs. Hand-built replies go straight into the parsing and reply methods, and the
 * results are read from the controllers' fields, the observed posts, the frames sent, the calls to
 * the host and the nodes on the pop-up level. Both controllers are singletons that keep their
 * state from one step to the next. Several checks build on what the previous case left behind, so
 * the order of cases matters.
 */
#include <string>
#include <vector>

#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVREventNotifications.h"
#include "events/EventsFixture.h"

using namespace engine;
using json = nlohmann::json;

namespace {

class PortRewardsTest : public EventsFixture {
protected:
    static PortActController* port() { return PortActController::getInstance(); }
    static json sevenDays() {
        json days = json::array();
        for (int day = 1; day <= 7; ++day)
            days.push_back({{"day", std::to_string(day)}, {"reward", json::array({{{"type", "7"}}})}});
        return days;
    }
    // Keeps the order of the calls, so a cancel before a push can be checked. The rfind with
    // position 0 is a prefix test, and the "|" in it makes the whole call name match. Each use
    // must see just the calls made since the previous one, or the cases that expect none would
    // fail.
    static std::vector<std::string> noticeCalls() {
        std::vector<std::string> notices;
        for (const std::string& call : takeHostCalls())
            if (call.rfind("pushNotification|", 0) == 0 || call.rfind("cancelNotification|", 0) == 0)
                notices.push_back(call);
        return notices;
    }
};

TEST_F(PortRewardsTest, BoxesReachedByOnlineTime) {
    // k4 is absent, so reading ends after k3, and the 90 under k5 is never reached.
    port()->parseTimeDiv(dict({{"k1", "5"}, {"k2", "30"}, {"k3", "60"}, {"k5", "90"}}));
    EXPECT_EQ(port()->timeDivs, (std::vector<int>{5, 30, 60})) << "the steps stop at the first missing key";
    // The steps are minutes and the argument is seconds: 5 becomes 300, so 299 reaches no box and
    // 300 the first; 1800 is exactly the second step of 30.
    const std::pair<int, int> cases[] = {{0, 0}, {299, 0}, {300, 1}, {1800, 2}, {3599, 2}, {3601, 3}};
    for (const auto& c : cases) EXPECT_EQ(port()->getLvByTime(c.first), c.second) << c.first << " s";
}

// The day is held to the seven of the calendar: a reply of "9" is stored as 7. The first argument
// picks the sign-in or the VIP flag and post, and both posts carry the stored day as text, not the
// one received.
TEST_F(PortRewardsTest, SignInDataAndClaimsKeepTheDayWithinTheCalendar) {
    port()->endGetDailyRwdData(dict({{"currentDay", "0"}, {"isValid", "1"}, {"loginReward", sevenDays()}}));
    EXPECT_EQ(port()->currentDay, 7) << "day 0 signed reads as the last day";
    EXPECT_EQ(port()->dailyRwdMap.size(), 7u);

    struct Case {
        int vip;
        const char* day;
        int isValid;
        int expectedDay;
        const char* hint;
    };
    const Case cases[] = {
        {0, "9", 0, 7, "All seven days signed"},
        {0, "3", 0, 3, "Signed in"},
        {1, "4", 0, 4, ""},  // VIP claims show no hint
    };
    posts.observe(notice::kPortLoginRdEnd);
    posts.observe(notice::kPortVipLoginRdEnd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.day);
        // A card left by the case before would be read as this one's hint, and the VIP case
        // expects none.
        removeHintCards();
        // Set back to 0 so that the 1 expected below can come only from the claim.
        port()->isValid = c.isValid;
        port()->endGetCheckInRwd(dict({{"day", c.day}, {"reward", json::array({{{"type", "0"}, {"value", "1"}}})}}), c.vip);
        EXPECT_EQ(port()->currentDay, c.expectedDay);
        EXPECT_EQ(c.vip ? port()->isVipValid : port()->isValid, 1);
        EXPECT_EQ(shownHintText(), c.hint);
        EXPECT_EQ(posts.objectsOf(c.vip ? notice::kPortVipLoginRdEnd : notice::kPortLoginRdEnd).back(),
                  std::to_string(c.expectedDay));
    }
    // An error keeps the day and still ends the claim.
    port()->endGetCheckInRwd(dict({{"errorCode", "E100001"}, {"day", "1"}}), 0);
    // The 4 was left by the VIP case above; the "1" in the error reply is not taken over.
    EXPECT_EQ(port()->currentDay, 4);
    EXPECT_EQ(posts.objectsOf(notice::kPortLoginRdEnd).back(), "4");
}

TEST_F(PortRewardsTest, CargoNoticeOnlyForAClaimAhead) {
    struct Case {
        const char* name;
        int ahead;
        bool on;
        std::vector<std::string> calls;
    };
    // The old notice is cancelled before the new one is pushed under the same id, so calling
    // addPush again does not leave two. The delay is the distance from now, 600 seconds. With the
    // time past or the switch off, the host gets neither call.
    const Case cases[] = {
        {"ahead", 600, true, {"cancelNotification|89757", "pushNotification|89757|600|The cargo ship is in|0|16"}},
        {"past", -5, true, {}},
        {"switched off", 600, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        port()->cargoOn = c.on;
        port()->cargoRewardTime = kNow + c.ahead;
        port()->addPush();
        EXPECT_EQ(noticeCalls(), c.calls);
    }
    // The last case left the switch off, so it is turned on again before asking whether a past
    // cargo can be claimed.
    port()->cargoOn = true;
    port()->cargoRewardTime = kNow - 5;
    EXPECT_TRUE(port()->isCanRwd());
}

TEST_F(PortRewardsTest, FailedCargoClaimIsSentAgainThreeTimesForEachClaim) {
    server.setSilent("cargo.reward", true);  // no reply resets the count
    // Waits for at least this many frames and so cannot notice one too many. That is why a few
    // more frames are pumped before each exact count.
    auto sentAtLeast = [this](size_t count) { return pumpUntil([&] { return framesOf("cargo.reward").size() >= count; }); };
    port()->startTimeRwd();
    ASSERT_TRUE(sentAtLeast(1));
    // One claim and four failures give 1 + 3 = 4 frames, as the fourth failure finds the retry
    // count already at 3.
    for (int fail = 0; fail < 4; ++fail) port()->getTimeRewardFail();
    ASSERT_TRUE(sentAtLeast(4));
    pumpFrames(5);
    EXPECT_EQ(framesOf("cargo.reward").size(), 4u) << "three re-sends, the fourth failure stays silent";
    EXPECT_EQ(port()->cargoRetry, 3);
    // A new claim has its own re-sends, though no reply came in between.
    port()->startTimeRwd();
    port()->getTimeRewardFail();
    // startTimeRwd must set the retry count back to 0: 4 frames so far, the new claim and its one
    // re-send make 6. With the old count of 3 the failure would send nothing and the total would
    // stop at 5.
    ASSERT_TRUE(sentAtLeast(6));
    pumpFrames(5);
    EXPECT_EQ(framesOf("cargo.reward").size(), 6u);
}

TEST_F(PortRewardsTest, CargoReplyTakesTheNextTimeEvenWithAnError) {
    posts.observe(notice::kNewTimeRwdEnd);
    // A count other than 0 is needed to see that the reply resets it, even when it carries an
    // error.
    port()->cargoRetry = 2;
    port()->endTimeRwd(dict({{"errorCode", "E1"}, {"cargo", {{"rewardTime", ms(kNow + 60)}, {"rewardInfo", "r"}}}}));
    EXPECT_EQ(port()->cargoRewardTime, kNow + 60);
    EXPECT_EQ(port()->cargoRewardInfo, "r");
    EXPECT_EQ(port()->cargoRetry, 0);
    EXPECT_EQ(posts.count(notice::kNewTimeRwdEnd), 1);
    // Without a "cargo" section or with a bad one nothing is read.
    port()->endTimeRwd(dict({{"cargo", "text"}}));
    // The section is a text here instead of a dictionary, so the time from the reply before must
    // survive.
    EXPECT_EQ(port()->cargoRewardTime, kNow + 60);
}

TEST_F(PortRewardsTest, ToolFlightsStandSideBySideAndSkipNothingToShow) {
    ASSERT_NE(popupLevel(), nullptr);
    // The level may already hold other nodes, so only those added after this point are looked at.
    const size_t before = popupLevel()->getChildren().size();
    port()->flyToolReward(list(json::array({{{"value", {{"itemId", "200001"}, {"rewardAdd", "2"}}}},
                                            {{"value", {{"itemId", "200361"}, {"rewardAdd", "1"}}}},
                                            {{"value", {{"itemId", "200001"}, {"rewardAdd", "0"}}}}})),
                          true);
    std::vector<float> xs;
    std::vector<bool> labelled;
    for (size_t i = before; i < popupLevel()->getChildren().size(); ++i) {
        Node* child = popupLevel()->getChildren()[i];
        // The flights are the children at z order 1; anything else the call adds is passed over.
        if (child->getLocalZOrder() != 1) continue;
        xs.push_back(child->getPositionX());
        bool label = false;
        for (Node* part : child->getChildren()) label |= dynamic_cast<HVRLabel*>(part) != nullptr;
        labelled.push_back(label);
    }
    const float w = Director::getInstance()->getWinSize().width;
    // Two flights stand 150 to either side of the middle. The skipped third entry takes no place,
    // otherwise the others would be shifted.
    EXPECT_EQ(xs, (std::vector<float>{w / 2 - 150, w / 2 + 150})) << "the entry of amount 0 is skipped";
    EXPECT_EQ(labelled, (std::vector<bool>{true, false})) << "item 200361 shows no number";
}

TEST_F(PortRewardsTest, PayBackTiersAndTheirIndex) {
    posts.observe("repay.info.init");
    // The tiers come out of order on purpose. Of the two with 500 points, the one whose reward is
    // a text is dropped, while the one with no reward key is kept.
    const json tiers = json::array({{{"point", "300"}, {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", "2"}}}}})}},
                                    {{"point", "100"}, {"reward", json::array({{{"type", "6"}, {"value", "50"}}})}},
                                    {{"point", "500"}, {"reward", "bad"}},
                                    {{"point", "500"}}});
    RepayController* repay = RepayController::getInstance();
    repay->initRepayInfo(dict({{"startTime", ms(kNow - 10)}, {"endTime", ms(kNow + 10)}, {"payPoint", "0"},
                               {"payRewards", tiers}}));
    std::vector<int> points;
    for (const auto& tier : repay->repayRewards) points.push_back(tier.point);
    EXPECT_EQ(points, (std::vector<int>{0, 100, 300, 500})) << "sorted behind a zero tier; a bad reward list drops its tier";
    // Reply types are translated on reading: "7" becomes kind 1 with its item id, and "6" becomes
    // kind 5.
    EXPECT_EQ(repay->repayRewards[2].rewards.at(0).kind, 1);
    EXPECT_EQ(repay->repayRewards[2].rewards.at(0).id, "200001");
    EXPECT_EQ(repay->repayRewards[1].rewards.at(0).kind, 5);
    EXPECT_EQ(posts.count("repay.info.init"), 1);

    repay->repayRewards.resize(3);  // 0, 100, 300
    // The index is that of the first tier above the points, capped at the last one. 0 points give
    // 1 (tier 100), and 100 gives 2 (tier 300) because a reached tier no longer counts. 400 is
    // above every tier and stays at 2.
    const std::pair<int, int> cases[] = {{0, 1}, {100, 2}, {400, 2}};
    for (const auto& c : cases) EXPECT_EQ(repay->getLVIndexByPoint(c.first), c.second) << c.first;

    repay->addPoint(0);
    EXPECT_EQ(posts.count("repay.info.init"), 1) << "an equal total changes nothing";
    repay->addPoint(150);
    EXPECT_EQ(repay->getNewPayPoint(), 150);
    // Going from 0 to 150 passes the tier of 100, which moves the index from 1 to 2.
    EXPECT_TRUE(repay->getChangeLV());
    EXPECT_EQ(posts.count("repay.info.init"), 2);

    data()->publishRegion = "common";
    repay->initRepayInfo(dict({{"startTime", ms(kNow - 10)}, {"endTime", ms(kNow + 10)}, {"payRewards", tiers}}));
    // The same list now keeps its incoming order, 300, 100, 500. The entry with the bad reward is
    // dropped here too, which leaves three.
    EXPECT_EQ(repay->repayRewards.size(), 3u) << "never running: unsorted, no zero tier";
    EXPECT_EQ(repay->repayRewards[0].point, 300);
}

}  // namespace
