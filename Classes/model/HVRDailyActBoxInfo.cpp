/*
 * Fills a reward box from a server dictionary or a database item through the same updateData, so
 * an absent key leaves the earlier value standing.
 */
#include "model/HVRDailyActBoxInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRDailyActBoxInfo* HVRDailyActBoxInfo::create() { return engine::autoreleasedOrNull(new HVRDailyActBoxInfo(), true); }

void HVRDailyActBoxInfo::initData(const std::string& id) { updateData(HVRRecordHelpers::dbItem(id)); }

void HVRDailyActBoxInfo::updateData(const engine::Dictionary* d) {
    if (!d) return;
    R::readIfPresent(d, "point", point);
    if (R::has(d, "info")) info = d->objectForKey("info");
}
