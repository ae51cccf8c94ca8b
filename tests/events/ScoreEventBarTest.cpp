// The score event's bar, its place and score texts, and the "score.info" reply read once for the
// dialog and the tip.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include <nlohmann/json.hpp>

#include "logincommands/LoginCommandsFixture.h"
#include "model/HVRScoreEventDetail.h"
#include "view/dialog/activity/HVRScoreEventBar.h"

namespace {

using nlohmann::json;
namespace Bar = HVRScoreEventBar;

// Both steps together, as a bar would use them: progress() gives the fraction and percentOf() the
// whole percent.
int percent(int score, int s1, int s2, int s3) { return Bar::percentOf(Bar::progress(score, s1, s2, s3)); }

TEST(ScoreEventBarTest, EachStepFillsAThirdAndTheLastGoesOnAtItsSlope) {
    const struct {
        // A third is 0.33 and the percent is cut, not rounded: 30 of 100 gives 9.9 and shows 9, 31
        // gives 10.23 and shows 10. The third step therefore ends at 99. Beyond it the last slope
        // goes on, 0.33 a point here, so 303 is 99.99 and still 99, while 304 passes 100 and is
        // held there.
        int score, s1, s2, s3, expected;
    } cases[] = {
        {0, 100, 200, 300, 0},     {30, 100, 200, 300, 9},    {31, 100, 200, 300, 10},
        {100, 100, 200, 300, 33},  {101, 100, 200, 300, 33},  {150, 100, 200, 300, 49},
        {200, 100, 200, 300, 66},  {300, 100, 200, 300, 99},  {303, 100, 200, 300, 99},
        {304, 100, 200, 300, 100}, {1000000, 100, 200, 300, 100}, {-50, 100, 200, 300, 0},
        // Steps without width: full once passed, empty before; never not-a-number.
        {0, 0, 200, 300, 0},       {1, 0, 200, 300, 33},      {0, 0, 0, 0, 0},
        {5, 0, 0, 0, 99},          {100, 100, 100, 300, 33},  {150, 100, 100, 300, 74},
        {250, 100, 200, 200, 99},  {200, 100, 200, 200, 66},  {250, 100, 200, 150, 99},
        // Server values at the ends of the range.
        {1, INT_MIN, 5, 10, 66},   {INT_MAX, -10, -5, 0, 100}, {INT_MIN, INT_MAX, INT_MAX, INT_MAX, 0},
        {INT_MAX, 0, INT_MAX - 1, INT_MAX, 99}, {INT_MAX, -10, -5, INT_MIN, 99},
    };
    // A difference such as 5 - INT_MIN does not fit an int, so these cases fail if the widths are
    // taken in int. In the INT_MIN case the score 1 is 4 short of 5 in a span of over two billion,
    // which rounds to the full second step, 66.
    for (const auto& c : cases)
        EXPECT_EQ(percent(c.score, c.s1, c.s2, c.s3), c.expected)
            << c.score << " of " << c.s1 << ", " << c.s2 << ", " << c.s3;
}

TEST(ScoreEventBarTest, PlacesAndScoresShowAsThePlayerReadsThem) {
    // 5000 is the last place shown exactly. Rank 0 means no place: "~" while the event is not
    // running, but "5000+" once it is.
    const struct {
        int rank;
        bool running;
        const char* expected;
    } own[] = {{5001, true, "5000+"}, {5000, true, "5000"}, {1, false, "1"}, {0, false, "~"}, {0, true, "5000+"}};
    for (const auto& c : own) EXPECT_EQ(Bar::ownRankText(c.rank, c.running), c.expected) << c.rank << " " << c.running;

    // The phase matters for rank 0 alone: "~" needs phase 1 and an event that is not running, and
    // phase 2 gives "5000+" either way.
    const struct {
        int rank, phase;
        bool running;
        const char* expected;
    } total[] = {{5001, 1, false, "5000+"}, {12, 1, false, "12"}, {0, 1, false, "~"},
                 {0, 1, true, "5000+"},     {0, 2, false, "5000+"}, {0, 2, true, "5000+"}};
    for (const auto& c : total)
        EXPECT_EQ(Bar::totalRankText(c.rank, c.phase, c.running), c.expected) << c.rank << " " << c.phase << " " << c.running;

    // A score of 0 shows as "~", like a missing place.
    EXPECT_EQ(Bar::scoreText(0), "~");
    EXPECT_EQ(Bar::scoreText(1234567), "1,234,567");
}

TEST(ScoreEventBarTest, TheReplyIsReadOnceAndBadPartsLeaveTheirDefaults) {
    HVRScoreEventDetail detail;
    // Numbers arrive as strings. A rank that is no number and a total rank that is an object both
    // end as 0 without stopping the fields after them.
    detail.parse(makeReply({{"score", "1500"}, {"rank", "x"}, {"totalRank", json::object()}, {"name", "k"}, {"event", "a|b"},
                            {"reward", json::array({{{"score", "100"}, {"reward", json::array({{{"type", "7"}, {"value", {{"id", "200001"}, {"num", "3"}}}}})}},
                                                    "not a step",
                                                    {{"score", "300"}, {"reward", json::array({{{"type", "5"}, {"value", "1"}}, {{"type", "5"}, {"value", "2"}}})}}})}}));
    EXPECT_EQ(detail.score, 1500);
    EXPECT_EQ(detail.rank, 0);
    EXPECT_EQ(detail.totalRank, 0);
    EXPECT_EQ(detail.nameKey, "k");
    EXPECT_EQ(detail.event, "a|b");
    ASSERT_TRUE(detail.hasThresholds);
    EXPECT_TRUE(detail.thresholds[0].present);
    EXPECT_EQ(detail.thresholds[0].score, 100);
    ASSERT_TRUE(detail.thresholds[0].hasReward);
    EXPECT_EQ(detail.thresholds[0].reward.type, 7);
    EXPECT_EQ(detail.thresholds[0].reward.value, 200001);
    EXPECT_EQ(detail.thresholds[0].reward.count, 3);
    // The text in the middle keeps its place in the list, so the step with 300 stays third and
    // does not move up.
    EXPECT_FALSE(detail.thresholds[1].present);
    EXPECT_EQ(detail.thresholds[1].score, 0);
    EXPECT_TRUE(detail.thresholds[2].present);
    EXPECT_FALSE(detail.thresholds[2].hasReward) << "two rewards are no step reward";

    // Two steps, a plain string and an empty list all count as no thresholds. Each gets a new
    // detail, so nothing read earlier can show through.
    for (const json& steps : {json::array({json::object(), json::object()}), json("100"), json::array()}) {
        HVRScoreEventDetail other;
        other.parse(makeReply({{"reward", steps}}));
        EXPECT_FALSE(other.hasThresholds) << steps.dump();
    }
}

}  // namespace
