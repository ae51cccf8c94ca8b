// The main job's city march: the infantry's troops in training walk out of the barracks along the
// city's walking path, fade out on arrival, and the march ends with "msg_troops_change".
#include <cstdio>

#include "Engine.h"
#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRBuildingController.h"
#include "model/HVRGlobalData.h"
#include "scene/building/HVRMainCityArmy.h"

using namespace engine;

namespace {

struct MarchEnd : Ref {
    void onTroopsChange(Ref*) { ++ended; }
    int ended = 0;
};

}  // namespace

void runCityMarch(float interval) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRBuildingController* city = HVRBuildingController::getInstance();
    const int barracksKey = city->getMaxLvBuildByType(423000, 999);
    Scene* running = Director::getInstance()->getRunningScene();
    if (barracksKey <= 0 || !running) {
        std::printf("city march: no barracks in the city\n");
        return;
    }
    // Walking paths start at positions 6 to 9 of the cities of forces 1 and 2: the account's force
    // has none, so the client's copy walks the first city's path from a barracks record at the path's
    // start, taken away again afterwards.
    const int force = data->playerForce();
    data->setPlayerForce(1);
    city->initPosPath();
    const int position = city->getWalkerPaths().begin()->first;
    const int key = 423000000 + position;
    const bool madeRecord = !city->hasBuilding(key);
    HVRFunBuildInfo& record = data->buildings[key];
    record.key = key;
    record.itemId = record.type = 423000;
    record.pos = position;
    const auto counted = city->trainingCounts.find(423000);
    const int troops = counted == city->trainingCounts.end() ? 0 : counted->second;

    auto* end = new MarchEnd();
    HVRNotificationCenter* notices = HVRNotificationCenter::sharedNotificationCenter();
    notices->addObserver(end, &MarchEnd::onTroopsChange, notice::kTroopsChange);
    Layer* layer = Layer::create();
    running->addChild(layer);
    HVRMainCityArmy* march = HVRMainCityArmy::create(layer, nullptr, key);
    int soldiers = 0, arrived = 0;
    float seconds = 0;
    if (march) {
        march->retain();
        layer->addChild(march);
        soldiers = march->getSoldierCount();
        while (march->getParent() && seconds < 60) {
            Director::getInstance()->mainLoop(interval);
            seconds += interval;
        }
        arrived = march->getArrivedCount();
        march->release();
    }
    std::printf("city march: barracks %d, %d troops in training: %d soldier%s from position %d, %d arrived in %.1f s, "
                "\"%s\" %d\n",
                barracksKey, troops, soldiers, soldiers == 1 ? "" : "s", position, arrived, seconds, notice::kTroopsChange,
                end->ended);
    notices->removeObserver(end, notice::kTroopsChange);
    end->release();
    layer->removeFromParent();
    if (madeRecord) data->buildings.erase(key);
    data->setPlayerForce(force);
    city->initPosPath();
}
