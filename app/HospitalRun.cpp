// The main job's hospital: one soldier type healed through the hospital dialog against the
// development server's scripted "hospital.cure", then the healing queue printed.
#include <algorithm>
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRCommonUtils.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/hospital/HVRHospitalDlg.h"

using namespace engine;

// Works in one pass: the client's data is topped up first, then the reply is scripted, then the
// dialog is opened, clicked and stepped. The dialog and the army controller read that data, so the
// order matters.
void runHospital(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    int key = city->getMaxLvBuildByType(411000, 999);
    if (key <= 0 || !city->hasBuilding(key)) {
        // The client's copy gets a hospital when the account has none yet.
        key = 411000091;
        // The key is the item id times 1000 plus the position: 411000 * 1000 + 91 = 411000091.
        HVRFunBuildInfo& hospital = data->buildings[key];
        hospital.key = key;
        hospital.itemId = hospital.type = 411000;
        hospital.pos = 91;
        hospital.level = 1;
        hospital.state = FUN_BUILD_IDLE;
    }
    HVRFunBuildInfo& hospital = city->getFunbuildById(key);
    // Raised to ten, the number of soldiers treated below; a higher value stays.
    if (hospital.para1 < 10) hospital.para1 = 10;
    // With no soldiers the id falls back to 107000, and the index on the next line then creates
    // the record.
    const std::string unit = data->soldiers.empty() ? "107000" : data->soldiers.begin()->first;
    if (data->soldiers[unit].id.empty()) data->soldiers[unit].id = unit;
    HVRTreatInfo& entry = data->treats[unit];
    entry.id = unit;
    // At least ten wounded, so the ten chosen further down never exceed what is there.
    if (entry.dead < 10) entry.dead = 10;
    // The account's first healing queue (type 3, queue 1) takes the job.
    const int qid = HVRQueueInfo::makeQueueId(1, 3);
    HVRQueueInfo& free = data->queues[qid];
    free.qid = qid;
    free.type = 3;
    // Widened before the multiplication, since seconds times 1000 would overflow 32 bits. The
    // scripted finish is 100000 ms later, so a queue taken from this reply runs 100 s.
    const int64_t start = static_cast<int64_t>(data->getTimeStamp()) * 1000;
    // Set before the click below, which sends the request. An existing queue keeps its uuid; an
    // empty one gets a fixed id.
    server.setReply("hospital.cure", {{"finish", std::to_string(start + 100000)},
                                      {"queue",
                                       {{"qid", "1"}, {"type", "3"}, {"uuid", free.uuid.empty() ? "q-heal-1" : free.uuid},
                                        {"startTime", std::to_string(start)},
                                        {"updateTime", std::to_string(start + 100000)}}}});

    HVRHospitalDlg* dialog = HVRHospitalDlg::create(hospital);
    if (!dialog) {
        std::printf("hospital: the dialog did not open\n");
        return;
    }
    // getParent() is still called after the dialog has left the view, so this reference keeps the
    // object alive until the release at the end.
    dialog->retain();
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(interval);
    // Written straight into the shared record, so the dialog has to be told by the refresh that
    // follows.
    entry.treatNum = 10;
    dialog->refreshTreatNum();
    // The client's copy holds what the healing costs, so it is sent without a purchase.
    HVRArmyController* army = HVRArmyController::getInstance();
    HVRResourceInfo& stock = data->resources;
    // std::max lifts a stock that is too small and leaves a larger one untouched.
    stock.food = std::max(stock.food, army->getTreatFood(10, entry));
    stock.wood = std::max(stock.wood, army->getTreatWood(10, entry));
    stock.iron = std::max(stock.iron, army->getTreatIron(10, entry));
    stock.stone = std::max(stock.stone, army->getTreatStone(10, entry));
    dialog->refreshTreatNum();
    const int wounded = entry.dead;
    std::printf("hospital: %d of %d wounded %s chosen, %s, gold price %d", entry.treatNum, wounded,
                unit.c_str(), HVRCommonUtils::timeLeftToCountDown(dialog->getTreatTime(), ":").c_str(),
                dialog->getGoldPrice());
    dialog->onHealthClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The result is not checked: if the dialog stays, the lines below still print and report it as
    // open.
    stepUntil(interval, [&] { return !dialog->getParent(); });
    HVRQueueController* queues = HVRQueueController::getInstance();
    const int busy = queues->getMinTimeQidByType(3, "");
    // kNoQueue becomes a null pointer here, which selects the second message.
    const HVRQueueInfo* queue = busy == HVRQueueController::kNoQueue ? nullptr : queues->getQueue(busy);
    if (queue)
        std::printf("; healing queue %d (%s): %d healing, %.0f s of %.0f left, dialog %s\n", queue->qid,
                    queue->uuid.c_str(), entry.heal, queue->finishSeconds() - data->getWorldTime(),
                    queue->finishSeconds() - queue->startSeconds(), dialog->getParent() ? "open" : "closed");
    else
        std::printf("; no healing queue from the reply, dialog %s\n", dialog->getParent() ? "open" : "closed");
    HVRDialogController::getInstance()->removeAllDialog();
    // Frames run after the removal and before the last reference is given up.
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(interval);
    dialog->release();
}
