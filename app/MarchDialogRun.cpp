// The march dialog in the world: opened for a tile, filled by its quick fill, sent as a rally start
// (the kind that goes straight to the server from the world), and the line-up sent and the reply.

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "command/GeneralCommands.h"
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
    const Vec2 self = world->getOwnCityPoint();
    const uint32_t target = HVRWorldController::getIndexByPoint(self + Vec2(3, 2));
    server.setReply("world.march", {{"$echo", json::array({"point"})},
                                    {"allianceBattleTeam", {{"teamId", "team-dev-1"}, {"attackName", "Me"},
                                                            {"currSoldiers", "0"}, {"maxSoldiers", "5000"}}}});
    // A march needs a ready general: the altar's recruit is completed first when none is.
    bool ready = false;
    for (const auto& entry : HVRGlobalData::shared()->heroes) ready = ready || entry.second.heroStatus == 2;
    if (!ready && !HVRGlobalData::shared()->heroes.empty()) {
        const std::string heroId = HVRGlobalData::shared()->heroes.begin()->first;
        server.setReply("altar.complete", {{"altarHeroId", heroId}});
        (new InvokeAltarHerotimeCommand(heroId, ""))->sendAndRelease();
        stepUntil(interval, [&] { return HVRGlobalData::shared()->heroes[heroId].heroStatus == 2; });
        std::printf("march general: %s recruited at the altar (\"altar.complete\"), status %d\n", heroId.c_str(),
                    HVRGlobalData::shared()->heroes[heroId].heroStatus);
    }
    // A rally start (march type 4, first waiting time): the kind the world sends straight away.
    const bool slotFree = world->getCurrentMarchCount() < world->getMaxMarchCount();
    HVRSafeObject<HVRMarchDlg> dialog;
    if (slotFree) {
        world->openMarchDeploy(target, 1, 0, 4, 1, "", 0);
        dialog = dynamic_cast<HVRMarchDlg*>(HVRDialogController::getInstance()->getCurrentDialog());
    } else {
        // Every slot in use: the controller would show its limit notice; opened as it would be.
        dialog = HVRMarchDlg::create(HVRWorldController::getIndexByPoint(self), target, 1, 0, 4, 1, "", 0);
        if (dialog) HVRDialogController::getInstance()->addDialogInView(dialog.get(), true);
    }
    Director* director = Director::getInstance();
    director->mainLoop(interval);
    if (!dialog) {
        std::printf("march dialog: not opened\n");
        return;
    }
    std::printf("march dialog for tile %u (%s): %zu soldier types, %zu generals ready, quick fill chose %d types, "
                "%d of cap %d\n",
                target, slotFree ? "a march slot free" : "every march slot in use, opened directly",
                dialog->getSoldierIds().size(), dialog->getGeneralIds().size(), dialog->getSelectedTypeCount(),
                dialog->chosenSum(), dialog->marchCap());
    const size_t before = server.received().size();
    dialog->onClickMarchBtn();
    stepUntil(interval, [&] { return !dialog->getParent(); });
    const std::vector<json> frames = server.received();
    for (size_t i = before; i < frames.size(); ++i)
        if (frames[i].value("cmd", std::string()).rfind("world.march", 0) == 0)
            std::printf("  sent %s %s\n", frames[i].value("cmd", std::string()).c_str(), frames[i]["params"].dump().c_str());
    if (HVRAllianceTeamInfo* rally = dialog->getStartedRally())
        std::printf("  reply: rally %s by %s, %d of %d soldiers; dialog %s\n", rally->getTeamId().c_str(),
                    rally->getAttackName().c_str(), rally->getCurrSoldiers(), rally->getMaxSoldiers(),
                    dialog->getParent() ? "open" : "closed");
    else
        std::printf("  reply: none (dialog %s%s)\n", dialog->getParent() ? "open" : "closed",
                    dialog->getParent() ? ", nothing sent" : "");
    server.setReply("world.march", {{"$echo", json::array({"point"})}, {"uuid", "march-dev-1"}});
    HVRDialogController::getInstance()->removeAllDialog();
    director->mainLoop(interval);
}
