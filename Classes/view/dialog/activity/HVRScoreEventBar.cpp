/*
 * Stateless functions turn one score-event reply into display values. readSteps looks up each
 * step's reward through shownReward and passes the score and thresholds to progress, whose 0-to-1
 * result percentOf turns into a whole percent. placeBar yields an empty bar, so its caller has to
 * apply that percent afterwards. showTip works on plain strings, the same three that a ShownReward
 * carries.
 */
#include "view/dialog/activity/HVRScoreEventBar.h"

#include "Engine.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNumberText.h"
#include "Ext/HVRTextHelpers.h"
#include "controller/HVRRewardController.h"
#include "model/HVRRecordHelpers.h"

namespace HVRScoreEventBar {

namespace {

constexpr int kRankShown = 5000;

// The share of one step, rounded to single precision; a step without width is all or nothing.
double share(int score, int from, int to) {
    // This also keeps the divisor below above zero: share(0, 0, 0) is 0 and share(1, 0, 0) is 1.
    if (to <= from) return score > to ? 1.0 : 0.0;
    // In double precision: server values far apart must not overflow.
    const double done = static_cast<double>(score) - static_cast<double>(from);
    return static_cast<float>(done / (static_cast<double>(to) - static_cast<double>(from)));
}

}  // namespace

Countdown countdown(int64_t toStart, int64_t toEnd, std::string& text) {
    // Zero counts as reached: toStart 0 with toEnd 60 gives ToEnd, and 0 for both gives Over.
    if (toStart > 0) {
        text = HVRRecordHelpers::text("105804", {CC_SECTOA(HVRRecordHelpers::clampInt(toStart))});
        return Countdown::ToStart;
    }
    if (toEnd > 0) {
        text = HVRRecordHelpers::text("105805", {CC_SECTOA(HVRRecordHelpers::clampInt(toEnd))});
        return Countdown::ToEnd;
    }
    return Countdown::Over;
}

engine::ProgressTimer* placeBar(engine::Node* holder) {
    using namespace engine;
    if (!holder) return nullptr;
    // Emptying the holder first means a repeated call replaces the bar instead of stacking a
    // second one; if the picture then fails to load, the holder stays empty.
    holder->removeAllChildrenWithCleanup(true);
    ProgressTimer* bar = ProgressTimer::create(HVRLoadSprite::createSprite("hd_ui16.png"));
    if (!bar) return nullptr;
    bar->setType(ProgressTimer::Type::BAR);
    // The midpoint's x of 0 pins the left edge, and the change rate below varies the width only,
    // so the height stays full at any percentage.
    bar->setMidpoint(Vec2(0, 1));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPercentage(0);
    holder->addChild(bar);
    return bar;
}

float progress(int score, int s1, int s2, int s3) {
    double fill = 0;
    // With thresholds 100, 200 and 400, a score of 150 takes the second branch: 0.33 + 0.5 * 0.33
    // = 0.495. A score of 400 gives 0.99, and the bar is full from 407 on.
    if (score <= s1) fill = share(score, 0, s1) * kSegment;
    else if (score <= s2) fill = kSegment + share(score, s1, s2) * kSegment;
    else fill = 2 * kSegment + share(score, s2, s3) * kSegment;
    const auto rounded = static_cast<float>(fill);
    if (!(rounded < 1)) return 1;
    // A negative score makes the first share negative, for example -50 against 100 gives -0.165,
    // which is shown as an empty bar.
    if (!(rounded > 0)) return 0;
    return rounded;
}

// The cast cuts off the fraction: a fill of 0.495 gives 49.
int percentOf(float fill) { return static_cast<int>(fill * 100); }

std::string ownRankText(int rank, bool running) {
    // The limit itself still shows as a number: 5000 gives "5000", 5001 gives "5000+".
    if (rank > kRankShown) return "5000+";
    if (rank != 0) return std::to_string(rank);
    return running ? "5000+" : "~";
}

std::string totalRankText(int totalRank, int curPhase, bool running) {
    if (totalRank > kRankShown) return "5000+";
    if (totalRank != 0) return std::to_string(totalRank);
    return curPhase == 1 && !running ? "~" : "5000+";
}

std::string scoreText(int score) { return score == 0 ? "~" : CC_CMDITOA(score); }

ShownReward shownReward(const HVRScoreReward& reward) {
    HVRRewardController* rewards = HVRRewardController::getInstance();
    return {rewards->getPicByType(reward.type, reward.value), rewards->getNameByType(reward.type, reward.value),
            "X" + std::to_string(reward.count)};
}

std::optional<float> readSteps(const HVRScoreEventDetail& detail, std::array<ShownReward, 3>& rewards) {
    if (!detail.hasThresholds) return std::nullopt;
    // An absent first or second step stays at 0 and so has no width. With only the third present
    // at 300, a score of 150 gives 0.66 + 0.5 * 0.33 = 0.825.
    std::array<int, 3> scores = {0, 0, 0};
    for (size_t i = 0; i < detail.thresholds.size(); ++i) {
        const HVRScoreThreshold& step = detail.thresholds[i];
        if (!step.present) continue;
        scores[i] = step.score;
        // A step that is absent or has no reward leaves its slot as the caller passed it in.
        if (step.hasReward) rewards[i] = shownReward(step.reward);
    }
    // Tested after the loop, so the rewards of the first two steps are filled in even when no fill
    // is returned.
    if (!detail.thresholds[2].present) return std::nullopt;
    return progress(detail.score, scores[0], scores[1], scores[2]);
}

void showTip(engine::Node* tipNode, engine::Node* iconNode, HVRLabel* nameLabel, HVRLabel* countLabel,
             const std::string& picture, const std::string& name, const std::string& count) {
    // A hidden tip is left as it was, so the node has to be made visible before this call.
    if (!tipNode || !tipNode->isVisible()) return;
    if (iconNode) {
        // The old icon goes before the new one is made; an empty name or a missing picture thus
        // leaves no icon rather than the previous reward's.
        iconNode->removeAllChildren();
        if (engine::Sprite* icon = picture.empty() ? nullptr : HVRLoadSprite::createSprite(picture)) {
            HVRCommonUtils::setSpriteMaxSize(icon, kTipIconSize, true);
            iconNode->addChild(icon);
        }
    }
    setLabelText(nameLabel, name);
    setLabelText(countLabel, count);
}

}  // namespace HVRScoreEventBar
