#include "controller/HVRTroopsController.h"

#include <algorithm>
#include <cstdint>

#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

void HVRTroopsController::initWall(const engine::Dictionary* wall) {
    HVRDictReader::readIfPresent(wall, "autoType", autoWallType);
    if (HVRDictReader::has(wall, "defense")) initDefenceData(HVRDictReader::getDict(wall, "defense"));
}

bool HVRTroopsController::selHero(int delta) {
    const int64_t selected = static_cast<int64_t>(m_selectedGenerals) + delta;
    if (selected > HVRGlobalData::shared()->marchGeneralMax) return false;
    m_selectedGenerals = HVRRecordHelpers::clampInt(selected);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kTroopsBattle);
    return true;
}

bool HVRTroopsController::isFullHero() const { return m_selectedGenerals >= HVRGlobalData::shared()->marchGeneralMax; }

void HVRTroopsController::resetGeneralToSend() {
    // A server limit beyond any line-up creates no more slots than kMaxGeneralSlots.
    const int slots = std::min(HVRGlobalData::shared()->marchGeneralMax, kMaxGeneralSlots);
    for (int slot = 0; slot < slots; ++slot) generalSlots[slot].clear();
}
