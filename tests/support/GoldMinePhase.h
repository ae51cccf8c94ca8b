#pragma once

#include <string>

#include "Engine.h"
#include "controller/HVRGoldMineController.h"
#include "model/HVRGlobalData.h"

// The friends' gold mine put into a phase by a gold-mine record, as the login data and the work
// replies hand it over: the mine switched on and the run's times set around the server clock's now.
enum class MinePhase {
    Idle,         ///< the last run's reward collected
    Working,      ///< `left` seconds to the finish of a run of `span` seconds
    RewardReady,  ///< finished, its reward waiting
};

inline void setMinePhase(MinePhase phase, int left = 600, int span = 1200, int helpCount = 0) {
    HVRGoldMineController* mine = HVRGoldMineController::getInstance();
    mine->goldMineSwitch = true;
    const long long now = HVRGlobalData::shared()->getTimeStamp();
    const long long finish = phase == MinePhase::Working ? now + left : now - 10;
    engine::Dictionary* record = engine::Dictionary::create();
    record->setObject(engine::String::create(phase == MinePhase::Idle ? "1" : "0"), "rw");
    record->setObject(engine::String::create(std::to_string(finish * 1000)), "ft");
    record->setObject(engine::String::create(std::to_string((finish - span) * 1000)), "st");
    record->setObject(engine::String::create(std::to_string(helpCount)), "hn");
    mine->parseGoldMine(record);
}
