/*
 * Joins an achievement's database definition with the player's progress. An id is resolved to its
 * item, and the dictionary form of setXmlData() does the actual reading, also when updateData()
 * meets an "id". updateData() takes a whole server entry, while updateNumData() takes a count and
 * notifies observers when the reward becomes claimable. Both compare through hasReachedTarget(),
 * so the definition has to be loaded before progress means anything.
 */
#include "model/HVRAchievementInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "model/HVRCityTable.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRAchievementInfo::initData(const std::string& itemId) { setXmlData(itemId); }

void HVRAchievementInfo::setXmlData(const std::string& itemId) { setXmlData(HVRRecordHelpers::dbItem(itemId)); }

void HVRAchievementInfo::setXmlData(const engine::Dictionary* item) {
    if (!item) return;
    id = R::getString(item, "id");
    series = R::getInt(item, "series");
    seriesKey = R::getString(item, "series");
    // A target of 0 would be reached without any progress, so an item without "para1" asks for 1.
    target = R::hasValue(item, "para1") ? R::getDouble(item, "para1") : 1.0;
    show = R::getInt(item, "show");
    level = R::getInt(item, "level");
    medal = R::getString(item, "medal");
    iconMain = R::getString(item, "icon_main") + ".png";
    iconSub = R::getString(item, "icon_sub") + ".png";
    name = HVRRecordHelpers::text(R::getString(item, "type"));
    // The target is written into the text, so it must be read before this.
    description = HVRRecordHelpers::text(R::getString(item, "dialog"), {HVRCommonUtils::ITOA_K(target)});
}

void HVRAchievementInfo::updateData(const engine::Dictionary* d) {
    if (!d) return;
    // The definition goes first because the check below compares the new count with its target.
    if (R::has(d, "id")) setXmlData(R::getString(d, "id"));
    R::readIfPresent(d, "num", currentValue);
    R::readIfPresent(d, "state", state);
    // Tested after "state" is read, so an entry sent as claimed (2) does not fall back to 1.
    if (hasReachedTarget()) {
        claimable = 1;
        state = 1;
    }
    // The server sends the whole reward list: it replaces the one kept.
    if (R::has(d, "reward")) {
        engine::Array* list = engine::Array::create();
        for (engine::Ref* entry : *R::getArray(d, "reward"))
            if (dynamic_cast<engine::Dictionary*>(entry)) list->addObject(entry);
        rewards = list;
    }
}

void HVRAchievementInfo::updateNumData(const engine::Dictionary* d) {
    R::readIfPresent(d, "num", currentValue);
    if (visible && claimable != 1 && hasReachedTarget()) {
        // Set before posting, so observers already see the flag and the next push does not post
        // again.
        claimable = 1;
        HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kAchievementVisibleChange);
    }
}

// Posts nothing itself. With show 5, the first call at main-building level 5 returns true, the
// following ones false.
bool HVRAchievementInfo::refreshVisibleFlag() {
    bool nowVisible = HVRCityTable::mainCityLevel() >= show;
    bool changed = nowVisible != visible;
    visible = nowVisible;
    return changed;
}
