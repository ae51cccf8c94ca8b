/*
 * Turns ranking replies into the lists held by the shared rankList and then tells the views to
 * reload. The alliance rankings share one list and the player rankings another, so the latest
 * reply replaces whichever ranking was there before. Equipment details are not stored and go only
 * to the caller.
 */
#include "command/RankListCommands.h"

#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRRankNotifications.h"
#include "command/NetResult.h"
#include "model/HVRGlobalData.h"

using namespace engine;

namespace {

HVRRankListInfo& rankList() { return HVRGlobalData::shared()->rankList; }

void post(const char* name) { HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, nullptr); }

}  // namespace

void RankListCommandBase::onSuccess(Dictionary* params) {
    removeWaitInterface();
    if (m_list == kAllianceList) {
        // The list is rebuilt before the notification, so observers read the new rows.
        rankList().updateAllianceRanks(params);
        post(notice::kAllianceRank);
    } else {
        rankList().updatePlayerRanks(params);
        post(notice::kServerRank);
    }
}

NetResult* RankListCommandBase::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

// Any value but 1 counts as 0, so the command name and m_scope always agree: 2 gives "equip.rank"
// and scope 0.
EquipmentPowerRankListCommand::EquipmentPowerRankListCommand(int global)
    : CommandBase(global == 1 ? "equip.rank.global" : "equip.rank", kNoCheck), m_scope(global == 1 ? 1 : 0) {}

void EquipmentPowerRankListCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    rankList().updateEquipRanks(params, m_scope);
    post(notice::kEquipmentRankUpdate);
}

NetResult* EquipmentPowerRankListCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}

EquipmentPowerRankGetInfoCommand::EquipmentPowerRankGetInfoCommand(const std::string& uuid, int global)
    : CommandBase(global == 1 ? "equip.rank.detail.global" : "equip.rank.detail", kNoCheck),
      m_scope(global == 1 ? 1 : 0) {
    putParam("uuid", String::create(uuid));
}

void EquipmentPowerRankGetInfoCommand::onSuccess(Dictionary* params) {
    removeWaitInterface();
    // Only the callback receives the details, so a caller that sets none gets nothing.
    callSuccess(NetResult::createWithSuccess(params));
}

NetResult* EquipmentPowerRankGetInfoCommand::onError(Dictionary* params) {
    showRawError(params);
    return nullptr;
}
