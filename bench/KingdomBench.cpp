/*
 * Times two kingdom updates, each beside a bare pass over the same input. The first applies a page
 * of bulletin texts to the throne's war information view, with a fixture struct that opens the
 * client and the dialog and closes them again. The second sends an officer push through the
 * dispatcher over a world filled with marches, and needs no view or run folder. Each one checks
 * the resulting state after its timing, so a fast run that did nothing is marked as an error.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "BenchClient.h"
#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "RunFolder.h"
#include "command/NetResult.h"
#include "command/PushBase.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "platform/Log.h"
#include "scene/HVRSceneContainer.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/kingdom/WarBuildInfoPopUpView.h"

using namespace engine;

namespace {

// Used to build the page and again to check how many lines the view kept.
constexpr int kBulletinLines = 40;

// A bulletin page of 40 lines as the Java side hands it over: JSON texts of attacks, rallies and
// takings between five players of two alliances.
Array* bulletinPage() {
    const char* names[] = {"Aldric", "Brenna", "Cato", "Dagny", "Eldon"};
    Array* lines = Array::create();
    for (int i = 0; i < kBulletinLines; ++i) {
        // Lines are one minute apart and cycle through their cases. For i = 4 the type is 0, Eldon
        // of "al-7" attacks Aldric and team is 0; for i = 3 the type is 1, Dagny of "al-9" attacks
        // Eldon and team is 1. One line in four thus has an attacker from the player's own
        // alliance, while the defender is from "al-9" throughout.
        nlohmann::json line = {{"time", 1699990000000 + i * 60000},
                               {"type", i % 2},
                               {"att", {{"uid", "ua" + std::to_string(i)}, {"name", names[i % 5]}, {"abbr", "NRW"},
                                        {"allianceId", i % 4 ? "al-9" : "al-7"}, {"team", i % 3 == 0 ? 1 : 0}}},
                               {"def", {{"uid", "ud" + std::to_string(i)}, {"name", names[(i + 1) % 5]}, {"abbr", ""},
                                        {"allianceId", "al-9"}}}};
        lines->addObject(String::create(line.dump()));
    }
    return lines;
}

// Owns what the bulletin benchmark needs from start to teardown. The view stays null when it could
// not be created, so a user must test it before touching the reply.
struct Bulletin {
    std::string writable;
    HVRSafeObject<WarBuildInfoPopUpView> view;
    HVRSafeObject<Dictionary> reply;

    Bulletin() {
        writable = (std::filesystem::temp_directory_path() / "hvr-kingdom-bench/").string();
        std::filesystem::create_directories(writable);
        startBenchClient(writable, [] { return HVRSceneContainer::create(); });
        HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
        player.name = "Cato";
        player.setAllianceId("al-7");
        HVRWorldCityInfo throne;
        throne.setInfo(600 + 600 * 1201 + 1);
        throne.cityType = WORLD_CITY_THRONE;
        view = WarBuildInfoPopUpView::create(throne);
        // Leaving here still counts as a finished constructor, so the destructor runs and closes
        // the client. The reply is then null.
        if (!view) return;
        HVRDialogController::getInstance()->addDialog(view.get(), false, true);
        view->showTab(WarBuildInfoPopUpView::kBulletinFace);
        Director::getInstance()->mainLoop(1.0f / 60);
        reply = Dictionary::create();
        reply->setObject(bulletinPage(), "result");
    }
    ~Bulletin() {
        HVRDialogController::getInstance()->removeAllDialog();
        Director::getInstance()->mainLoop(1.0f / 60);
        // Dropped by hand because members are destroyed only after this body, which for the view
        // would be after the director has ended.
        view = nullptr;
        Director::getInstance()->end();
        leaveBenchFolder(writable);
    }
};

// A bulletin page of 40 lines applied to the throne's war information: each line parsed, its
// sides told and its text composed, and the list reloaded keeping its rows. Goal: within 3 times
// the anchor, the same 40 texts parsed by nlohmann-json alone.
void BM_KingdomBulletinPage(benchmark::State& state) {
    Bulletin bulletin;
    if (!bulletin.view) {
        state.SkipWithError("the war information did not open");
        return;
    }
    Array* lines = static_cast<Array*>(bulletin.reply->objectForKey("result"));
    WarBuildInfoPopUpView* view = bulletin.view.get();
    paired::run(
        state,
        [&] {
            // Each round starts from an empty list, so the cost stays that of one page and the
            // count checked at the end is that of a single page.
            view->getBulletin()->removeAllObjects();
            view->historyDataBack(NetResult::createWithSuccess(bulletin.reply.get()));
            // Frees the result object made in this round; the reply inside it is held by the
            // fixture.
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            for (Ref* line : *lines) {
                // With exceptions turned off, a bad text gives a discarded value instead of
                // throwing out of the timed body.
                nlohmann::json parsed = nlohmann::json::parse(static_cast<String*>(line)->getString(), nullptr, false);
                benchmark::DoNotOptimize(parsed);
            }
        },
        "json_parse_ms");
    if (view->getBulletin()->count() != static_cast<size_t>(kBulletinLines)) state.SkipWithError("the lines were not all kept");
}
BENCHMARK(BM_KingdomBulletinPage)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_KingdomBulletinPage",
              "a 40-line \"kingdom.fight.bulletin\" page applied to the throne's war information",
              "the same 40 texts parsed by nlohmann-json alone",
              "json_parse_ms",
              "ratio <= 3");

// A "push.kingdom.officer.add" through the push dispatcher over 2,000 marches: the marches of the
// named owner take the office, the player's record and the banner. Goal: within 2 times the
// anchor, one walk of the same marches comparing owner names.
void BM_KingdomOfficerPush(benchmark::State& state) {
    HVRGlobalData::purgeData();
    HVRGlobalData* data = HVRGlobalData::shared();
    data->initFinished = true;
    data->playerInfo.name = "Tester";
    // Swallows log lines, so writing them is not part of the measured time. The sink is reset
    // after the check.
    setLogSink([](const std::string&) {});
    HVRWorldController* world = HVRWorldController::getInstance();
    world->marchs.clear();
    const int marches = 2000;
    for (int i = 0; i < marches; ++i) {
        HVRMarchInfo* march = HVRMarchInfo::create();
        // Starting at 100000 gives all ids the same number of digits, so their text order is also
        // their number order.
        march->uuid = "march-" + std::to_string(100000 + i);
        // Every hundredth march belongs to the player, 20 of the 2,000. The others share names by
        // remainder: i = 350 gives "Owner 50".
        march->ownerName = i % 100 == 0 ? "Tester" : "Owner " + std::to_string(i % 300);
        world->marchs[march->uuid] = march;
    }
    HVRSafeObject<Dictionary> message(Dictionary::create());
    Dictionary* params = Dictionary::create();
    params->setObject(String::create("216005"), "officer");
    params->setObject(String::create("Tester"), "o");
    message->setObject(String::create("push.kingdom.officer.add"), "cmd");
    message->setObject(params, "params");
    int named = 0;
    // Built once outside the timing, so the walk compares texts without making a string each time.
    const std::string owner = "Tester";
    paired::run(
        state,
        [&] {
            PushBase::handleResponse(message.get());
            AutoreleasePool::getInstance()->clear();
        },
        [&] {
            // Reset in each round, so the counter reports the matches of one walk, 20, and not a
            // running sum.
            named = 0;
            for (const auto& entry : world->marchs) named += entry.second->ownerName == owner;
            benchmark::DoNotOptimize(named);
        },
        "walk_ms");
    // The player's record and the first march are tested. The march made first, "march-100000", is
    // one of the player's, so in key order it stands at the front.
    if (data->playerInfo.officer != "216005" || world->marchs.begin()->second->officer != "216005")
        state.SkipWithError("the office did not reach the player and the marches");
    state.counters["named_marches"] = named;
    world->marchs.clear();
    setLogSink(nullptr);
    HVRGlobalData::purgeData();
}
BENCHMARK(BM_KingdomOfficerPush)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_KingdomOfficerPush",
              "a \"push.kingdom.officer.add\" over 2,000 marches through the push dispatcher",
              "one walk of the marches comparing owner names",
              "walk_ms",
              "ratio <= 2");

}  // namespace
