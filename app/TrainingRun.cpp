// The main job's training: ten soldiers ordered in a barracks through its training dialog against
// the development server's scripted "army.add", then the barracks' queue printed.
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "DevServer.h"
#include "Engine.h"
#include "RunSteps.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNetController.h"
#include "controller/HVRQueueController.h"
#include "model/HVRGlobalData.h"
#include "view/dialog/soldier/HVRProduceSoldierDlgNew.h"

using namespace engine;

namespace {

// Records what the barracks is told.
struct TrainingTold : Ref {
    // Takes only a String; another object or null fails the cast and leaves the text as it was.
    void onQuickTroops(Ref* object) {
        if (auto* text = dynamic_cast<String*>(object)) told = text->getString();
    }
    // Empty until the notice arrives, which is what the wait in runTraining tests.
    std::string told;
};

}  // namespace

// Fills the gaps in the client's data first, then scripts the reply, listens for the notice and
// presses the train button. The dialog comes after the data, since its unit and its maximum are
// read from it once it exists.
void runTraining(DevServer& server, float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int key = city->getMaxLvBuildByType(423000, 999);
    if (key <= 0 || !city->hasBuilding(key)) {
        std::printf("training: no barracks in the city\n");
        return;
    }
    // The data set names the barracks' units and the training ground only when the server sends
    // them; the client's copy gets the account's first soldier type and room for ten.
    HVRFunBuildInfo& barracks = city->getFunbuildById(key);
    // The first soldier in the account's map, or "107000" when the map is empty.
    std::string unit = data->soldiers.empty() ? "107000" : data->soldiers.begin()->first;
    // Only an empty list is filled, for example with "1;107000"; one the server sent stays.
    if (barracks.openArms.empty()) barracks.openArms = "1;" + unit;
    if (data->soldiers[unit].id.empty()) data->soldiers[unit].id = unit;
    // Milliseconds, held in a double because the product is too large for an int. The casts to
    // int64_t below matter: std::to_string of a double would add six decimals.
    const double start = static_cast<double>(data->getTimeStamp()) * 1000;
    // The account's soldier queue (type 1, queue 1) takes the job.
    const HVRQueueInfo* soldierQueue = HVRQueueController::getInstance()->getQueue(HVRQueueInfo::makeQueueId(1, 1));
    // The reply reuses the uuid of the queue the account already has, so that it speaks of the
    // same queue; the fixed name serves only when there is none.
    const std::string queueUuid = soldierQueue ? soldierQueue->uuid : std::string("q-train-1");
    // The job ends 100000 ms after its start, so the queue line should show a length of 100 s.
    server.setReply("army.add", {{"finish", std::to_string(static_cast<int64_t>(start + 100000))},
                                 {"queue",
                                  {{"qid", "1"}, {"type", "1"}, {"uuid", queueUuid},
                                   {"startTime", std::to_string(static_cast<int64_t>(start))},
                                   {"updateTime", std::to_string(static_cast<int64_t>(start + 100000))},
                                   {"itemObj", {{"itemId", unit}}}}}});

    HVRProduceSoldierDlgNew* dialog = HVRProduceSoldierDlgNew::create(key, 0, false);
    if (!dialog) {
        std::printf("training: the dialog did not open\n");
        return;
    }
    // The dialog is still asked for its parent after the reply, when it may have left the screen.
    // This reference keeps it alive until the release at the end.
    dialog->retain();
    if (dialog->getTrainMax() < 10) {
        HVRFunBuildInfo& ground = data->buildings[410000090];
        ground.key = 410000090;
        ground.itemId = ground.type = 410000;
        // The ground supplies just what is short of ten: a maximum of 4 gives 6.
        ground.para1 = 10 - dialog->getTrainMax();
    }
    auto* told = new TrainingTold();
    // Registered before the button is pressed, so the notice cannot come before there is a
    // listener.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(told, &TrainingTold::onQuickTroops,
                                                                 notice::kQuickTroops);
    HVRDialogController::getInstance()->addDialogInView(dialog, true);
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(interval);
    dialog->setCount(10);
    std::printf("training: barracks %d (level %d), unit %s, %d of at most %d ordered, %s\n", key, barracks.level,
                dialog->getCurrentId().c_str(), dialog->getCount(), dialog->getTrainMax(),
                dialog->getTrainButton() && dialog->getTrainButton()->isEnabled() ? "train enabled" : "train disabled");
    dialog->onTrainBtnClick(nullptr, Control::EventType::TOUCH_UP_INSIDE);
    // The result is not tested: on a timeout the line below prints an empty text between the
    // quotes.
    stepUntil(interval, [&] { return !told->told.empty(); });
    HVRQueueController* queues = HVRQueueController::getInstance();
    // Looked up again, because the pointer taken before the order may be null or out of date once
    // the reply is in.
    const HVRQueueInfo* queue = queues->getQueue(HVRQueueInfo::makeQueueId(1, 1));
    std::printf("  reply: the barracks told \"%s\", %d in training, dialog %s\n", told->told.c_str(),
                data->soldiers[unit].train, dialog->getParent() ? "open" : "gone back");
    if (queue)
        std::printf("  queue %d (%s): type %d, key %s, %.0f s of %.0f left\n", queue->qid, queue->uuid.c_str(),
                    queue->type, queue->key.c_str(), queue->finishSeconds() - data->getWorldTime(),
                    queue->finishSeconds() - queue->startSeconds());
    else
        std::printf("  no queue from the reply\n");
    // Unregistered before the release, which gives up the reference from new, so the centre is not
    // left with a pointer to a deleted object.
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(told, notice::kQuickTroops);
    told->release();
    HVRDialogController::getInstance()->removeAllDialog();
    for (int i = 0; i < 30; ++i) Director::getInstance()->mainLoop(interval);
    dialog->release();
}
