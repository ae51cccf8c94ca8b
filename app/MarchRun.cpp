// The main job's march push in the world: the development server pushes "push.world.march" of an
// own attack two tiles from the city, and at its arrival the march's turn home; the march is
// followed each second of game time until it is home. The game clock runs with the frames meanwhile
// and stays as far ahead afterwards, so that it never goes back.
#include <atomic>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "controller/HVRQueueController.h"
#include "model/HVRClock.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using nlohmann::json;

namespace {

std::atomic<int64_t> g_ahead{0};  ///< milliseconds the game clock runs ahead of the system clock

int64_t systemMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

void runMarchPush(DevServer& server, float interval, bool verbose) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 self = world->getOwnCityPoint();
    if (self.x < 0) {
        std::printf("march push: no own city on the map\n");
        return;
    }
    g_ahead = HVRClock::deviceMilliseconds() - systemMilliseconds();
    HVRClock::setDeviceTimeSource([] { return systemMilliseconds() + g_ahead.load(); });
    const std::string uuid = "march-run-1";
    const uint32_t from = HVRWorldController::getIndexByPoint(self);
    const uint32_t to = HVRWorldController::getIndexByPoint(self + Vec2(2, 1));
    const std::string owner = HVRGlobalData::shared()->playerInfo.name;
    auto leg = [&](int state, uint32_t a, uint32_t b, int64_t start, int64_t end) {
        server.push({{"cmd", "push.world.march"},
                     {"params", {{"uuid", uuid}, {"oType", 0}, {"o", owner}, {"sp", a}, {"dp", b}, {"st", start},
                                 {"et", end}, {"sType", state}, {"mType", 0}, {"tType", 1}}}});
    };
    Director* director = Director::getInstance();
    auto marchNow = [&]() -> HVRMarchInfo* {
        auto it = world->marchs.find(uuid);
        return it == world->marchs.end() ? nullptr : it->second.get();
    };
    const int64_t start = static_cast<int64_t>(world->getTime());
    const int64_t arrival = start + 3000;
    leg(0, from, to, start, arrival);
    if (!stepUntil(interval, [&] { return marchNow() != nullptr; })) {
        std::printf("march push: the march did not arrive\n");
        return;
    }
    const double begin = world->getTime();
    int seconds = 0, turnedAt = -1;
    bool turnPushed = false;
    std::string states;
    int lastState = -2;
    const int framesPerSecond = static_cast<int>(1.0f / interval + 0.5f);
    // At most 10 minutes of game time; a frame moves the clock on by its interval.
    while (HVRMarchInfo* m = marchNow()) {
        if (seconds >= 600) break;
        if (m->displayState != lastState) {
            states += (states.empty() ? "" : " > ") + std::to_string(m->displayState);
            lastState = m->displayState;
        }
        if (turnedAt < 0 && m->state == 2) turnedAt = seconds;
        const double now = world->getTime();
        if (verbose) {
            // On its leg: no further than the leg's end.
            const double on = std::max(m->startTime, std::min(now, m->endTime));
            const Vec2 at = m->getCurrentPos(world->getPointByIndex(m->startPointIndex),
                                             world->getPointByIndex(m->endPointIndex), on);
            const int qid = HVRQueueController::getInstance()->getMarchQueueQid(uuid);
            auto row = HVRGlobalData::shared()->marchQueues.find(qid);
            const bool hasRow = row != HVRGlobalData::shared()->marchQueues.end();
            std::printf("  march %s at %d s: display state %d, state %d, at (%.2f, %.2f), row %s", uuid.c_str(),
                        seconds, m->displayState, m->state, at.x, at.y, hasRow ? "" : "none");
            if (hasRow)
                std::printf("code %d, %.0f s left", row->second.type,
                            std::max(0.0, row->second.updateTime - now) / 1000);
            std::printf("\n");
        }
        if (!turnPushed && now >= arrival) {
            // The server turns it home from its target: 6 s back (the map may have turned it
            // already, predicting the way back).
            turnPushed = true;
            leg(2, to, from, arrival, arrival + 6000);
            stepUntil(interval, [&] { return marchNow() && marchNow()->state == 2; });
            continue;
        }
        for (int f = 0; f < framesPerSecond && marchNow(); ++f) {
            g_ahead += static_cast<int64_t>(interval * 1000);
            director->mainLoop(interval);
        }
        ++seconds;
    }
    std::printf("march push: own march %s from (%.0f, %.0f) to (%.0f, %.0f) %s after %.0f s of game time "
                "(turned home at %d s), display states %s\n",
                uuid.c_str(), self.x, self.y, self.x + 2, self.y + 1, marchNow() ? "still out" : "home",
                (world->getTime() - begin) / 1000, turnedAt, states.c_str());
}
