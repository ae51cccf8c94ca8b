// The alliance joined by "al.apply" (the development server's reply carries the alliance): the
// record (uid, tag, name, rank) and the rights of its rank; then left by "al.leave": the reset
// record. One line.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "DevServer.h"
#include "Engine.h"
#include "command/AllianceMembershipCommands.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRDialogController.h"
#include "model/HVRGlobalData.h"

using namespace engine;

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

void runAlliance(DevServer&, float interval) {
    const std::string applied = "al-7";
    (new ApplyAllianceCommand(applied))->sendAndRelease();
    if (!waitForMembership(true, interval)) {
        std::printf("alliance: \"al.apply\" to %s not answered with an alliance\n", applied.c_str());
        return;
    }
    HVRDialogController::getInstance()->removeAllDialog();
    HVRAllianceManager* alliance = HVRAllianceManager::getInstance();
    const int rank = HVRGlobalData::shared()->playerInfo.allianceInfo.rank;
    std::string rights;
    for (int type = 0; type < kRankTypeCount; ++type)
        if (alliance->checkRight(type, rank))
            rights += std::string(rights.empty() ? "" : " ") + HVRAllianceManager::kRankFields[type];
    std::printf("alliance joined (\"al.apply\"): %s; rights: %s; ", recordText().c_str(),
                rights.empty() ? "none" : rights.c_str());

    (new LeaveAllianceCommand())->sendAndRelease();
    const bool left = waitForMembership(false, interval);
    HVRDialogController::getInstance()->removeAllDialog();
    std::printf("left (\"al.leave\"%s): %s, %zu events\n", left ? "" : " not answered", recordText().c_str(),
                alliance->getEvents().size());
}
