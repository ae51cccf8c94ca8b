#include "scene/world/HVRWorldController.h"

#include "command/LoginFollowUpCommands.h"

#include "model/HVRDictReader.h"
#include "model/HVRMarchInfo.h"

void HVRWorldController::doWhenBackToGame(engine::Array*, bool) { ++m_backToGameCount; }

void HVRWorldController::destroySingleton(HVRWorldController* controller) {
    HVRWorldMapData::purgeData();
    controller->release();
}

engine::Vec2 HVRWorldController::getViewPointByIndex(int index) const {
    const engine::Vec2 tile = getPointByIndex(index);
    return engine::Vec2(tile.x * 128, tile.y * 64);
}

engine::Vec2 HVRWorldController::getCrossPointAtCity(const HVRMarchInfo* march, float factor) const {
    if (!march) return engine::Vec2(-1, -1);
    const engine::Vec2 start = getViewPointByIndex(march->startPointIndex);
    const engine::Vec2 target = getViewPointByIndex(march->endPointIndex);
    return target + (start - target) * (0.1f * factor);
}

void HVRWorldController::getServerList() { (new CrossServerListCommand())->sendAndRelease(); }

const HVRServerListInfo* HVRWorldController::getServerById(int serverId) const {
    for (const HVRServerListInfo& server : serverList)
        if (server.id == serverId) return &server;
    return nullptr;
}

void HVRWorldController::initSelfPoint(const engine::Dictionary* world) {
    enterMap(0);
    const int point = HVRDictReader::getInt(world, "point");
    setSelfPoint(point != 0 ? getPointByIndex(point) : engine::Vec2(-1, -1));
}

void HVRWorldController::initMarchesAndStamina(const engine::Dictionary* world) {
    initMarchInfo(dynamic_cast<engine::Array*>(world ? world->objectForKey("m") : nullptr));
    HVRDictReader::readIfPresent(world, "stamina", stamina);
    HVRDictReader::readIfPresent(world, "lastStaminaTime", lastStaminaTime);
}

void HVRWorldController::initLordData(const engine::Dictionary* lord) { pveLevel = HVRDictReader::getInt(lord, "pveLevel"); }
