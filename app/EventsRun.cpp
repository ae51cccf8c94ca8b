// The events: the login data's event lists, score event and pay-back event as the login's readers
// left them (the activity and pay-back sections), printed as the lists and tier they give; then the
// score event's next phase a "push.score.update" brings and the sign-in calendar of a scripted
// "signIn.info".

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "controller/HVRActivityController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using nlohmann::json;

namespace {

std::string idsOf(const Array* events) {
    std::string ids;
    if (events)
        for (Ref* object : *events)
            if (auto* event = dynamic_cast<HVRActivityEventObj*>(object))
                ids += (ids.empty() ? "" : ", ") + event->id + " (type " + std::to_string(event->type) + ")";
    return ids.empty() ? "none" : ids;
}

}  // namespace

void runEvents(DevServer& server, float interval, bool verbose) {
    HVRActivityController* activities = HVRActivityController::getInstance();
    // The login's activity section as its readers left it: the running and coming events, the month
    // cards, the score event.
    std::printf("events: login events %s; month cards %s\n", idsOf(activities->eventList.get()).c_str(),
                idsOf(activities->monthCardEventList.get()).c_str());
    // The login's pay-back event.
    RepayController* repay = RepayController::getInstance();
    std::printf("events: pay-back %s, %d points in tier %d of %zu\n", repay->isBegin() ? "running" : "not running",
                repay->getNewPayPoint(), repay->getLVIndexByPoint(repay->getNewPayPoint()), repay->repayRewards.size());

    // The score event's next phase, as "push.score.update" carries it in "params"."scoreAct".
    const json push = {{"cmd", "push.score.update"},
                       {"params", {{"scoreAct", {{"id", activities->currentEvent.id}, {"curPhase", "1"}}}}}};
    // The client's push road hands it to the activity controller (phases count from 1).
    server.push(push);
    if (!stepUntil(interval, [activities] { return activities->currentEvent.curPhase == 2; }))
        std::printf("events: the score push was not received\n");
    std::printf("events: score event %s in phase %d of %d\n", activities->currentEvent.id.c_str(),
                activities->currentEvent.curPhase, activities->currentEvent.maxPhase);

    // The sign-in calendar: the server says day 3 is signed.
    server.setReply("signIn.info", {{"currentDay", "3"}, {"isValid", "1"}, {"isVipValid", "0"},
                                    {"loginReward", json::array({{{"day", "1"}}, {{"day", "2"}}, {{"day", "3"}},
                                                                 {{"day", "4"}}, {{"day", "5"}}, {{"day", "6"}},
                                                                 {{"day", "7"}}})}});
    PortActController* port = PortActController::getInstance();
    port->startGetDailyRwdData();
    if (!stepUntil(interval, [port] { return !port->dailyRwdMap.empty(); })) {
        std::printf("events: the sign-in was not answered\n");
        return;
    }
    std::printf("events: sign-in day %d of %zu, today %s\n", port->currentDay, port->dailyRwdMap.size(),
                port->isValid ? "signed" : "open");
    if (verbose)
        std::printf("events: login offer kind %d, rolling text \"%s\"\n", activities->getLoginShowDlg(),
                    activities->getActInfo().c_str());
}
