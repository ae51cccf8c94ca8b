// The events: an event list, a score event and a pay-back event handed to the login's own readers
// (the activity and pay-back sections), printed as the lists and tier they give; then the score
// event a "push.score.update" brings and the sign-in calendar of a scripted "signIn.info".

#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "RunSteps.h"
#include "DevServer.h"
#include "Engine.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRActivityController.h"
#include "controller/PortActController.h"
#include "controller/RepayController.h"
#include "model/HVRActivityEventObj.h"
#include "model/HVRGlobalData.h"

using namespace engine;
using nlohmann::json;

namespace {

// Server milliseconds of a moment seconds away from the server clock.
std::string serverMs(int seconds) {
    return std::to_string((static_cast<int64_t>(HVRGlobalData::shared()->getTimeStamp()) + seconds) * 1000);
}

Ref* toValue(const json& value) {
    if (value.is_object()) {
        Dictionary* dict = Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it) dict->setObject(toValue(it.value()), it.key());
        return dict;
    }
    if (value.is_array()) {
        Array* list = Array::create();
        for (const json& entry : value) list->addObject(toValue(entry));
        return list;
    }
    return String::create(value.is_string() ? value.get<std::string>() : value.dump());
}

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
    // The login's activity section: a running event, one to come, two month cards.
    const json login = {
        {"activity", json::array({{{"id", "57102"}, {"startTime", serverMs(600)}, {"endTime", serverMs(7200)}},
                                  {{"id", "57103"}, {"startTime", serverMs(-60)}, {"endTime", serverMs(86400)}},
                                  {{"id", "57101"}, {"startTime", serverMs(-60)}, {"endTime", serverMs(3600)}},
                                  {{"id", "57104"}, {"startTime", serverMs(-60)}, {"endTime", serverMs(86400)}}})},
        {"scoreAct", {{"id", "s1"}, {"curPhase", "0"}, {"maxPhase", "2"}, {"rankReward", json::array({{{"rank", "1"}}})}}}};
    HVRCommonUtils::initActivity(static_cast<Dictionary*>(toValue(login)));
    std::printf("events: login events %s; month cards %s\n", idsOf(activities->eventList.get()).c_str(),
                idsOf(activities->monthCardEventList.get()).c_str());

    RepayController* repay = RepayController::getInstance();
    repay->initRepayInfo(static_cast<Dictionary*>(toValue(
        {{"startTime", serverMs(-3600)}, {"endTime", serverMs(3600)}, {"payPoint", "150"},
         {"payRewards", json::array({{{"point", "300"}}, {{"point", "100"}}, {{"point", "500"}}})}})));
    std::printf("events: pay-back %s, %d points in tier %d of %zu\n", repay->isBegin() ? "running" : "not running",
                repay->getNewPayPoint(), repay->getLVIndexByPoint(repay->getNewPayPoint()), repay->repayRewards.size());

    // The score event's next phase, as "push.score.update" carries it in "params"."scoreAct".
    const json push = {{"cmd", "push.score.update"}, {"params", {{"scoreAct", {{"id", "s1"}, {"curPhase", "1"}}}}}};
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
