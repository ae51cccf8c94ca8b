#include "command/MissileCommands.h"

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/BuildingCommands.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name); }

}  // namespace

void MissileEndCommand::onSuccess(Dictionary* params) {
    HVRGlobalData* data = HVRGlobalData::shared();
    HVRArmyInfo& missile = data->missiles[m_id];
    if (missile.id.empty()) {
        missile.id = m_id;
        missile.isSoldier = false;
        missile.isMissile = true;
        missile.idSuffix = H::parseInt(m_id) % 100;
    }
    missile.train = 0;
    missile.free = R::getInt(params, "free");
    HVRCommonUtils::flyHint(missile.getHeadIcon(0), H::text("103675"), H::text("103676", {missile.getName()}), 1,
                            3.0f);
    ResultParser::parseResult(getCommand(), m_id, params);
    post(notice::kArmyNumChange);
    post(notice::kTroopsChange);
    post(notice::kQuickTroopsHarvest);
    data->playerInfo.collectedArmyPower = 0;
}
