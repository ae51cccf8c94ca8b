#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Engine.h"
#include "Goals.h"
#include "Paired.h"
#include "base/JsonReader.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using nlohmann::json;

namespace {

constexpr int64_t kWorldNow = 1'700'000'000;
constexpr int kMarches = 200;

// A full march dictionary as the server sends it (every scalar a text), the i-th of the set:
// others' marches on their way and own marches staying at resources, none due.
json fullMarch(int i) {
    const double now = kWorldNow * 1000.0;
    const bool own = i % 4 == 0;
    json army = json::array();
    for (int arm = 0; arm < 4; ++arm)
        army.push_back({{"armId", std::to_string(arm)}, {"total", std::to_string(100 + i)}, {"dead", "0"}, {"mvp", ""}});
    json segments = json::array();
    for (int leg = 0; leg < 3; ++leg) segments.push_back({{"mt", "600000"}});
    return {{"uuid", "m-" + std::to_string(i)}, {"sp", std::to_string(1000 + i)}, {"dp", std::to_string(5000 + i)},
            {"st", std::to_string(now - 1000)}, {"et", std::to_string(now + 3'600'000)}, {"mt", "3601000"},
            {"mt2", segments}, {"asn", "ABC"}, {"tct", "-1"}, {"sType", own ? "1" : "0"}, {"team", ""},
            {"mType", "0"}, {"tType", own ? "3" : "1"}, {"oType", own ? "0" : "1"}, {"o", own ? "Me" : "Other"},
            {"tali", ""}, {"color", "255000128"},
            {"es", {{"501010", {{"st", std::to_string(now - 10)}, {"et", std::to_string(now + 10)}}}}},
            {"ouid", "u-" + std::to_string(i)}, {"monsterLevel", "0"}, {"monsterCount", "0"}, {"shili", "3"},
            {"honor", "0"}, {"altarHeroId", ""}, {"countryFlag", "DE"}, {"army", army},
            {"q", "100000"}, {"spd", "1"}, {"sdt", std::to_string(now)}, {"collected", "0"}};
}

// The marches of a reply: {"m": [...]}.
std::string marchesText() {
    json list = json::array();
    for (int i = 0; i < kMarches; ++i) list.push_back(fullMarch(i));
    return json{{"m", list}}.dump();
}

// The engine values the Java side makes of the text: the reply's array of march dictionaries.
struct Marches {
    explicit Marches(const std::string& text) : reply(readJsonObject(text.data(), text.size(), 64)) {
        if (reply) reply->release();  // the holder keeps the one reference
    }
    Array* get() const { return reply ? dynamic_cast<Array*>(reply->objectForKey("m")) : nullptr; }
    HVRSafeObject<Dictionary> reply;
};

void purgeWorld() { HVRSingleton<HVRWorldController>::purge(); }

void prepare() {
    Director::getInstance()->end();
    purgeWorld();
    HVRGlobalData::purgeData();
    HVRClock::setDeviceTime(kWorldNow);
    HVRGlobalData::shared()->setWorldTime(kWorldNow, 0);
    HVRGlobalData::shared()->playerInfo.name = "Me";
    HVRWorldController::getInstance()->resetTime(kWorldNow * 1000.0);
}

}  // namespace

// The world controller's frame over 200 marches without a world scene, beside a plain loop over
// 200 records in a vector doing the same due checks (goal: within 20 x the loop, under 50 us).
static void BM_WorldTick(benchmark::State& state) {
    prepare();
    HVRWorldController* world = HVRWorldController::getInstance();
    Marches marches(marchesText());
    world->initMarchInfo(marches.get());
    struct Plain {
        int ownerType, state, marchType;
        double endTime;
        std::string team, uuid;
    };
    std::vector<Plain> plain;
    for (const auto& entry : world->marchs)
        plain.push_back({entry.second->ownerType, entry.second->state, entry.second->marchType, entry.second->endTime,
                         entry.second->team, entry.second->uuid});
    long due = 0;
    paired::run(
        state, [&] { world->update(1.0f / 60); },
        [&] {
            const double now = world->getTime();
            for (const Plain& m : plain) {
                if (m.uuid.empty() || (m.marchType == 4 && m.team != m.uuid)) continue;
                if (m.state == 2 ? now - 100 > m.endTime : m.endTime < now - 10000) ++due;
                else benchmark::DoNotOptimize(m.endTime - now);
            }
        },
        "plain_loop_ms");
    state.counters["marches"] = static_cast<double>(world->marchs.size());
    if (world->marchs.size() != kMarches || due != 0) state.SkipWithError("the tick did not run over 200 marches");
    purgeWorld();
    HVRGlobalData::purgeData();
    Director::getInstance()->end();
}
BENCHMARK(BM_WorldTick)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_WorldTick",
              "the world controller's per-frame update over 200 marches with no world scene",
              "a plain loop doing the same due checks over 200 records in a vector",
              "plain_loop_ms",
              "time_us < 50; ratio <= 20");

// Reading 200 full marches into the march table, beside parsing their JSON text (goal: under the
// parse of their bytes).
static void BM_InitMarchInfo(benchmark::State& state) {
    prepare();
    HVRWorldController* world = HVRWorldController::getInstance();
    const std::string text = marchesText();
    Marches marches(text);
    paired::run(
        state,
        [&] {
            world->marchs.clear();
            world->initMarchInfo(marches.get());
        },
        [&] { benchmark::DoNotOptimize(json::parse(text)); }, "json_parse_ms");
    state.counters["bytes"] = static_cast<double>(text.size());
    if (world->marchs.size() != kMarches) state.SkipWithError("not every march was read");
    purgeWorld();
    HVRGlobalData::purgeData();
    Director::getInstance()->end();
}
BENCHMARK(BM_InitMarchInfo)->UseManualTime()->Unit(benchmark::kMicrosecond);
HVR_BENCH_ROW("BM_InitMarchInfo",
              "`initMarchInfo` reading 200 full marches from a reply's engine values",
              "nlohmann-json parsing their text",
              "json_parse_ms",
              "ratio < 1");
