#pragma once

#include <string>

#include "controller/HVRBuildingController.h"
#include "model/HVRArmyInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRQueueInfo.h"

// A city with a hospital for the hospital's tests: soldier type 107001 costs 10 food a soldier to
// heal (heal_res 100 %) and 10 s a soldier; the hospital (411000 on position 1) holds `capacity`.
namespace hospital_data {

constexpr int kHospitalKey = 411000001;
constexpr int kHealQueueId = 3301;

inline HVRGlobalData* data() { return HVRGlobalData::shared(); }

inline HVRArmyInfo& putSoldier(const std::string& id) {
    HVRArmyInfo& soldier = data()->soldiers[id];
    soldier.id = id;
    soldier.food = 10;
    soldier.healRes = 100;
    soldier.trainTime = 10;
    soldier.healTime = 1000;
    soldier.idSuffix = std::stoi(id) % 100;
    return soldier;
}

inline HVRTreatInfo& putWounded(const std::string& id, int dead) {
    putSoldier(id);
    HVRTreatInfo& entry = data()->treats[id];
    entry.id = id;
    entry.dead = dead;
    return entry;
}

inline HVRFunBuildInfo& putHospital(int capacity) {
    HVRFunBuildInfo& record = data()->buildings[kHospitalKey];
    record.key = kHospitalKey;
    record.itemId = record.type = 411000;
    record.pos = 1;
    record.level = 5;
    record.name = "n411000";
    record.para1 = capacity;
    record.state = FUN_BUILD_IDLE;
    return record;
}

// The hospital's healing queue: idle, or running a job from start to finish (world seconds).
inline HVRQueueInfo& putHealQueue(int start = 0, int finish = 0) {
    HVRQueueInfo& queue = data()->queues[kHealQueueId];
    queue.qid = kHealQueueId;
    queue.type = 3;
    queue.key = finish > 0 ? "heal" : "";
    queue.startTime = start;
    queue.updateTime = finish;
    return queue;
}

inline void setStock(int food, int other) {
    HVRResourceInfo& stock = data()->resources;
    stock.food = food;
    stock.wood = stock.stone = stock.iron = other;
}

}  // namespace hospital_data
