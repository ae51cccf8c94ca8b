#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchClient.h"
#include "Engine.h"
#include "Ext/HVRSettings.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "Smoke.h"
#include "controller/HVRNetController.h"
#include "scene/HVRSceneContainer.h"
#include "view/dialog/facebook/BaoZangView.h"

using namespace engine;

namespace {

// The stored list of `count` friends who play, as the social kit writes it; `first` numbers the ids.
std::string friendsText(int count, long long first) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < count; ++i)
        list.push_back({{"id", std::to_string(first + i)}, {"name", "Friend number " + std::to_string(i)}});
    return list.dump();
}

struct PlainFriend {
    std::string id;
    std::string name;
};

}  // namespace

// The treasure mine's friend poll of 500 stored friends (the JSON parse, the records, the picker's
// rows, the strip's order and its invite tile), beside a raw parse of the same text into 500 plain
// structs, in the same run (counter "ratio"; goal within 2).
static void BM_TreasureMineFriendPoll(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const std::string writable = (std::filesystem::temp_directory_path() / "hvr-treasure-mine-bench/").string();
    std::filesystem::create_directories(writable);
    startBenchClient(writable, [] { return HVRSceneContainer::create(); });
    HVRSettings::set("socialGraphHost", "https://127.0.0.1:9");  // the tiles' pictures, refused at once
    BaoZangView* view = BaoZangView::create();
    if (!view) {
        state.SkipWithError("the view was not made");
        return;
    }
    view->retain();
    // Two lists in turn, so that each poll reads a new one (a list read before is kept).
    const std::string texts[] = {friendsText(count, 10000000000LL), friendsText(count, 20000000000LL)};
    int turn = 0;
    std::string text = texts[0];
    size_t sink = 0;
    paired::run(
        state,
        [&] {
            text = texts[turn++ % 2];
            UserDefault::getInstance()->setStringForKey("installFriendsInfo", text);
            view->checkFriendsData(0);
            sink += view->getShownFriends()->count();
        },
        [&] {
            std::vector<PlainFriend> friends;
            const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
            friends.reserve(list.size());
            for (const nlohmann::json& item : list)
                friends.push_back({item.value("id", std::string()), item.value("name", std::string())});
            sink += friends.size();
        },
        "parse_ms");
    benchmark::DoNotOptimize(sink);
    if (view->getAllFriends()->count() != static_cast<size_t>(count)) state.SkipWithError("the friends were not read");
    UserDefault::getInstance()->setStringForKey("installFriendsInfo", "");
    view->release();
    HVRNetController::purgeShared();  // the friends' requests that never went out
    Director::getInstance()->mainLoop(1 / 60.f);
    Director::getInstance()->mainLoop(1 / 60.f);
    leaveBenchFolder(writable);
}
BENCHMARK(BM_TreasureMineFriendPoll)->Arg(smoke::sized(500, 20))->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_TreasureMineFriendPoll/500",
              "the treasure mine's friend poll of 500 stored friends (records, picker rows, strip order, invite tile)",
              "a raw `nlohmann::json::parse` of the same text into 500 plain structs", "parse_ms", "ratio <= 2");
