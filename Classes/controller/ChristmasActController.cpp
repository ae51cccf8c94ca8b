#include "controller/ChristmasActController.h"

#include "model/HVRDictReader.h"

using namespace engine;

void ChristmasActController::endGetActTime(Dictionary* params) {
    m_actTime = params;
    hasPhaseTimes = params != nullptr;
}

void ChristmasActController::endGetExchangeData(Dictionary* params, int mode) {
    m_exchange = params;
    m_exchangeMode = mode;
}

void ChristmasActController::endExchange(Dictionary* params) { m_exchangeResult = params; }

void ChristmasActController::endGetLogin14Day(Dictionary* params) {
    login14Rewards.clear();
    login14Day = HVRDictReader::getInt(params, "day");
    login14Valid = HVRDictReader::getInt(params, "valid") != 0;
    Array* rewards = HVRDictReader::findArray(params, "rewards");
    if (!rewards) return;
    int day = 1;
    for (Ref* object : *rewards) {
        if (auto* reward = dynamic_cast<Dictionary*>(object)) login14Rewards[day] = reward;
        ++day;
    }
}

void ChristmasActController::endGetLogin14RD(Dictionary* params) { m_login14Reward = params; }
