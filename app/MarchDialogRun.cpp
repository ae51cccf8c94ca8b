// The march dialog in the world: opened for a tile, filled by its quick fill, sent as a rally start
// (the kind that goes straight to the server from the world), and the line-up sent and the reply.

#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRTroopsController.h"
#include "model/HVRAllianceTeamInfo.h"
#include "model/HVRGlobalData.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRMarchDlg.h"

using namespace engine;
using nlohmann::json;

void runMarchDialog(DevServer& server, float interval) {
    HVRWorldController* world = HVRWorldController::getInstance();
    const Vec2 self = world->getSelfPoint();
    const uint32_t target = HVRWorldController::getIndexByPoint(self + Vec2(3, 2));
    server.setReply("world.march", {{"$echo", json::array({"point"})},
                                    {"allianceBattleTeam", {{"teamId", "team-dev-1"}, {"attackName", "Me"},
                                                            {"currSoldiers", "0"}, {"maxSoldiers", "5000"}}}});
    world->openMarchDeploy(target, 1, 0, 4, 1, "", 0);
    Director* director = Director::getInstance();
    director->mainLoop(interval);
    HVRSafeObject<HVRMarchDlg> dialog(dynamic_cast<HVRMarchDlg*>(HVRDialogController::getInstance()->getCurrentDialog()));
    if (!dialog) {
        std::printf("\nmarch dialog: not opened (march slots %d of %d in use)\n", world->getCurrentMarchCount(),
                    world->getMaxMarchCount());
        return;
    }
    std::printf("\nmarch dialog for tile %u: %zu soldier types, %zu generals ready, %d types chosen by the quick fill, "
                "cap %d\n",
                target, dialog->getSoldierIds().size(), dialog->getGeneralIds().size(), dialog->getSelectedTypeCount(),
                dialog->marchCap());
    const size_t before = server.received().size();
    dialog->onClickMarchBtn();
    for (int i = 0; i < 3000 && dialog->getParent(); ++i) {
        director->mainLoop(interval);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    const std::vector<json> frames = server.received();
    for (size_t i = before; i < frames.size(); ++i)
        if (frames[i].value("cmd", std::string()) == "world.march")
            std::printf("  sent world.march %s\n", frames[i]["params"].dump().c_str());
    if (HVRAllianceTeamInfo* rally = dialog->getStartedRally())
        std::printf("  reply: rally %s by %s, %d of %d soldiers; dialog %s\n", rally->getTeamId().c_str(),
                    rally->getAttackName().c_str(), rally->getCurrSoldiers(), rally->getMaxSoldiers(),
                    dialog->getParent() ? "open" : "closed");
    else
        std::printf("  reply: none (dialog %s)\n", dialog->getParent() ? "open" : "closed");
    server.setReply("world.march", {{"$echo", json::array({"point"})}, {"uuid", "march-dev-1"}});
}
