#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "model/HVRScoreEventDetail.h"

namespace engine {
class Node;
class ProgressTimer;
}  // namespace engine
class HVRLabel;

// What the score event's dialog and its tip show alike: the three-step bar, the rank and score
// texts and the rewards of the steps.
namespace HVRScoreEventBar {

constexpr double kSegment = 0.33;  ///< each step fills a third of the bar, less a point

// The bar's fill (0 to 1) of a score against the three thresholds: a third of the bar per step,
// the last going on at its slope past the third threshold. The quotient is rounded to single
// precision, the product and sum taken in double precision and the result rounded again. A step
// without width (a threshold of 0 first, or one equal to or below the one before) counts full
// only once the score passed it.
float progress(int score, int s1, int s2, int s3);
// The integer part of the fill in percent.
int percentOf(float fill);
// The bar itself ("hd_ui16.png", growing left to right, empty), put alone into `holder`; null
// without a holder or the picture.
engine::ProgressTimer* placeBar(engine::Node* holder);

// The round's place: above 5000 "5000+", unranked (0) "5000+" while running, else "~".
std::string ownRankText(int rank, bool running);
// The overall place: above 5000 "5000+", unranked "~" in the first phase before it runs, else
// "5000+".
std::string totalRankText(int totalRank, int curPhase, bool running);
// The score with thousands separators; "~" for 0.
std::string scoreText(int score);

// The countdown the dialog and the tip show: while the start is ahead, the INI text 105804 with the
// time to it; else while the end is ahead, 105805 with the time to it; once both passed nothing
// (`text` untouched: the shown text stays).
enum class Countdown {
    ToStart,  ///< the event has not begun
    ToEnd,    ///< the event runs
    Over,     ///< both passed
};
Countdown countdown(int64_t toStart, int64_t toEnd, std::string& text);

// The picture, name and count text ("X" + count in plain decimal) of a step's reward.
struct ShownReward {
    std::string picture;
    std::string name;
    std::string count;
};
ShownReward shownReward(const HVRScoreReward& reward);

// The steps of a "score.info" reply: with its three thresholds each present step's reward goes
// to `rewards`, and once the third step is there the answer is the bar's fill of the score;
// none otherwise.
std::optional<float> readSteps(const HVRScoreEventDetail& detail, std::array<ShownReward, 3>& rewards);

constexpr float kTipIconSize = 65;  ///< the larger side of a reward's picture in the tip
// The tip of a step's reward while its node shows: the picture (none for an empty name) in the
// emptied icon node, the name and the count.
void showTip(engine::Node* tipNode, engine::Node* iconNode, HVRLabel* nameLabel, HVRLabel* countLabel,
             const std::string& picture, const std::string& name, const std::string& count);

}  // namespace HVRScoreEventBar
