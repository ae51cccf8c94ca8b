/*
 * Asks the server about the player's own marches that are past their end time but still in state
 * 0. check notes such a march by uuid with the world time, refresh sends one request for all of
 * them once every note is old enough, and the reply replaces the marches of ownerType 0 in the
 * world.
 */
#include "controller/HVRTimeUpMarchProcesser.h"

#include "command/WorldCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;

namespace {
double now() { return HVRWorldController::getInstance()->getTime(); }
}  // namespace

void HVRTimeUpMarchProcesser::addTimeUpMarch(const std::string& uuid) {
    if (uuid.empty() || m_marches.count(uuid)) return;
    m_marches[uuid] = now();
}

void HVRTimeUpMarchProcesser::check(const HVRMarchInfo& m) { check(m, now()); }

// A march of the player in state 0 that is not yet past its end keeps a note it already has; a
// march that fails the first test loses its note.
void HVRTimeUpMarchProcesser::check(const HVRMarchInfo& m, double worldTime) {
    if (m.ownerType == 0 && m.state == 0 && m.ownerName == HVRGlobalData::shared()->playerInfo.name) {
        if (worldTime > m.endTime) addTimeUpMarch(m.uuid);
        return;
    }
    if (!m_marches.empty()) m_marches.erase(m.uuid);
}

bool HVRTimeUpMarchProcesser::isNeedSendRequest() const {
    if (m_marches.empty()) return false;
    // A note made at 1000 is old enough at 6001 but not at 6000, and a single newer note holds
    // back the request for all.
    const double limit = now() - 5000;
    for (const auto& entry : m_marches)
        if (!(entry.second < limit)) return false;
    return true;
}

void HVRTimeUpMarchProcesser::sendRequest() {
    const double stamp = now();
    for (auto& entry : m_marches) entry.second = stamp;
    (new WorldMarchTimeUpCheckCommand())->sendAndRelease();
    ++m_retries;
}

void HVRTimeUpMarchProcesser::refresh() {
    if (m_retries > 2) return;
    if (isNeedSendRequest()) sendRequest();
}

void HVRTimeUpMarchProcesser::requestDataBack(Dictionary* d) {
    clear();
    if (!d) return;
    HVRArmyController* army = HVRArmyController::getInstance();
    if (R::has(d, "leaderState")) army->refreshLeaderState(d);
    if (Array* soldiers = R::findArray(d, "army"))
        for (Ref* element : *soldiers)
            if (auto* soldier = dynamic_cast<Dictionary*>(element)) army->refreshArmyFreeNum(soldier);
    HVRWorldController* world = HVRWorldController::getInstance();
    const double at = now();
    for (auto it = world->marchs.begin(); it != world->marchs.end();) {
        // Keeps the march alive while m refers to it, as the erase below drops the map's own
        // entry.
        HVRSafeObject<HVRMarchInfo> held = it->second;
        if (!held || held->ownerType != 0) {
            ++it;
            continue;
        }
        HVRMarchInfo& m = *held;
        HVRWorldSeam* scene = HVRWorldSeam::current();
        if (scene) scene->removeMarchByTag(m.marchTag);
        m.endTime = at;
        m.displayState = -1;
        m.state = 2;
        if (world->marchViewActive && scene) scene->updateMarchTarget(m, at, 1000);
        it = world->marchs.erase(it);
    }
    world->stationedMarchTable.clear();
    world->removeAllQueue();
    // Comes last, so the removal above cannot touch the new marches; a reply without "m" adds
    // none.
    if (Array* marches = R::findArray(d, "m")) world->initMarchInfo(marches);
}
