#pragma once

#include "Engine.h"
#include "controller/HVREQUMController.h"
#include "model/HVRDictReader.h"

// A hero-equipment piece made owned as the server sends one ("uuid", "itemId", "heroid", "sta",
// "power", "attr"), the wearer and effect tables rebuilt; the owned record, null without a uuid.
// A uuid already owned keeps its record.
inline HVREQUMinfo* ownHeroPiece(engine::Dictionary* fields) {
    HVREQUMController* equipment = HVREQUMController::getInstance();
    equipment->pushUpdateEqum(fields);
    equipment->updateEQUMESortHero();
    equipment->updateEQUMEffect();
    return equipment->getEqumInforByUUID(HVRDictReader::getString(fields, "uuid"));
}
