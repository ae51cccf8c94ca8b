// The alliance joined by a "push.al.join" of the development server: one line with the record
// (uid, tag, name, rank) and the rights of its rank; then left by a "push.al.leave": one line with
// the reset record.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using nlohmann::json;

namespace {

// Runs frames until the player's membership is as wanted; false when it never came.
bool waitForMembership(bool inAlliance, float interval) {
    for (int i = 0; i < 3000; ++i) {
        if (HVRGlobalData::shared()->playerInfo.isInAlliance() == inAlliance) return true;
        Director::getInstance()->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

std::string recordText() {
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    return "uid \"" + alliance.uid + "\", tag \"" + alliance.abbr + "\", name \"" + alliance.name + "\", rank " +
           std::to_string(alliance.rank);
}

}  // namespace

void runAlliance(DevServer& server, float interval) {
    server.push({{"cmd", "push.al.join"},
                 {"params", {{"alliance", {{"uid", "al-run"}, {"abbr", "RUN"}, {"alliancename", "Runners"},
                                           {"rank", "4"}, {"curMember", "12"}, {"maxMember", "50"}}}}}});
    if (!waitForMembership(true, interval)) {
        std::printf("alliance: \"push.al.join\" not applied\n");
        return;
    }
    HVRDialogController::getInstance()->removeAllDialog();
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    const int rank = HVRGlobalData::shared()->playerInfo.allianceInfo.rank;
    std::string rights;
    for (int type = 0; type < kRankTypeCount; ++type)
        if (alliance->checkRight(type, rank))
            rights += std::string(rights.empty() ? "" : " ") + HVRAllianceManager::kRankFields[type];
    std::printf("alliance joined (\"push.al.join\"): %s; rights: %s; ", recordText().c_str(),
                rights.empty() ? "none" : rights.c_str());

    server.push({{"cmd", "push.al.leave"}, {"params", json::object()}});
    const bool left = waitForMembership(false, interval);
    HVRDialogController::getInstance()->removeAllDialog();
    std::printf("left (\"push.al.leave\"%s): %s, %zu events\n", left ? "" : " not applied",
                recordText().c_str(), alliance->getEvents().size());
}
