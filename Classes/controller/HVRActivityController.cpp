#include "controller/HVRActivityController.h"

#include "model/HVRActivityEventObj.h"

namespace {
HVRActivityController* g_activity = nullptr;
}

HVRActivityController* HVRActivityController::getInstance() {
    if (!g_activity) g_activity = new HVRActivityController();
    return g_activity;
}

void HVRActivityController::purgeData() {
    delete g_activity;
    g_activity = nullptr;
}

void HVRActivityController::paraseEventObj(const engine::Array* list) {
    engine::Array* entries = engine::Array::create();
    if (list) {
        for (engine::Ref* object : *list) {
            auto* dict = dynamic_cast<engine::Dictionary*>(object);
            if (!dict) continue;
            HVRActivityEventObj* entry = HVRActivityEventObj::create();
            entry->parse(dict);
            entries->addObject(entry);
        }
    }
    m_activityList = entries;
}
