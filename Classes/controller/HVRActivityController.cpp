#include "controller/HVRActivityController.h"

#include "model/HVRGlobalData.h"

#include "model/HVRActivityEventObj.h"

namespace {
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

void HVRActivityController::enterGameOpenView() {
    HVRGlobalData* data = HVRGlobalData::shared();
    data->openViewOnEnter = false;
    data->openViewOnEnterByInvite = false;
}
