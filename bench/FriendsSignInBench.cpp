/*
 * Times the daily sign-in dialog's friend draw against a bare random draw from the same ids. Two
 * JSON lists are built and parsed once, outside the timed part; after that the first lambda works
 * through the dialog's own addFriends, the second on plain copies of the id strings. The list
 * sizes are checked before timing and the selection's size after it, so a run that read or drew
 * the wrong number ends as an error and not as a figure.
 */
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "Smoke.h"
#include "model/HVRFBFriendInfo.h"
#include "view/dialog/activity/HVRDailyRwdDlg.h"

using namespace engine;

namespace {

// A list text of `count` friends with ids "<prefix><i>", as the social kit stores it.
std::string listText(const char* prefix, int count) {
    // Starting from an explicit array makes a count of 0 dump as "[]"; a default json value would
    // dump as "null".
    nlohmann::json all = nlohmann::json::array();
    // With prefix "i", index 3 gets the id "i100000003". The two lists use different prefixes, so
    // an installed friend and an invitable one can't share an id.
    for (int i = 0; i < count; ++i)
        all.push_back({{"id", prefix + std::to_string(100000000 + i)}, {"name", "Friend " + std::to_string(i)}});
    return all.dump();
}

}  // namespace

// The sign-in friends panel's selection over 5,000 installed and 5,000 invitable friends: 14 and
// 6 drawn, no friend twice. Anchor, in the same iterations: the same counts of distinct ids drawn
// from the same lists into a std::unordered_set.
static void BM_DailyFriendSelection(benchmark::State& state) {
    const int count = smoke::sized(5000, 50);
    HVRDailyRwdDlg::Friends friends;
    friends.installed = HVRFBFriendInfo::parseList(listText("i", count));
    friends.invitable = HVRFBFriendInfo::parseList(listText("v", count));
    // Autoreleased objects left by the parsing go here, before timing starts. The entries are
    // still read below, so the two lists have to hold references of their own.
    AutoreleasePool::getInstance()->clear();
    if (friends.installed.size() != static_cast<size_t>(count) || friends.invitable.size() != static_cast<size_t>(count)) {
        state.SkipWithError("the lists were not read");
        return;
    }
    std::vector<std::string> installedIds, invitableIds;
    for (const auto& f : friends.installed) installedIds.push_back(f->id);
    for (const auto& f : friends.invitable) invitableIds.push_back(f->id);
    // A fixed seed repeats the same sequence from run to run, while the generator's state carries
    // on between iterations, so they don't all draw the same ids.
    std::mt19937 source{7};
    std::unordered_set<std::string> drawn;
    paired::run(
        state,
        [&] {
            friends.addFriends();
            benchmark::DoNotOptimize(friends.selection.data());
        },
        [&] {
            drawn.clear();
            // Both bounds are inclusive, hence size() - 1; with an empty list that would wrap
            // round to the largest size_t.
            std::uniform_int_distribution<size_t> installedPick(0, installedIds.size() - 1);
            std::uniform_int_distribution<size_t> invitablePick(0, invitableIds.size() - 1);
            while (drawn.size() < HVRDailyRwdDlg::kInstalledShown) drawn.insert(installedIds[installedPick(source)]);
            while (drawn.size() < HVRDailyRwdDlg::kPanelFriends) drawn.insert(invitableIds[invitablePick(source)]);
            benchmark::DoNotOptimize(drawn.size());
        },
        "set_ms");
    // Looks at the selection left by the last iteration only.
    if (friends.selection.size() != HVRDailyRwdDlg::kPanelFriends) state.SkipWithError("the selection is not 20 friends");
}
BENCHMARK(BM_DailyFriendSelection)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_DailyFriendSelection",
              "the sign-in friends panel's selection over 5,000 installed and 5,000 invitable friends",
              "the same counts of distinct ids drawn into a std::unordered_set",
              "set_ms",
              "ratio <= 3");
