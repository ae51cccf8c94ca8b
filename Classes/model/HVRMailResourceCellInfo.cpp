/*
 * Builds the folder of gathering reports and copies the first reward of its newest report into
 * plain fields, so a reader of the folder need not open the report. The reports must be read
 * before that reward, which is taken from the rebuilt list.
 */
#include "model/HVRMailResourceCellInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRMailReports.h"
#include "model/HVRMailResourceInfo.h"

using namespace engine;
using R = HVRDictReader;

HVRMailResourceCellInfo* HVRMailResourceCellInfo::create() {
    auto* info = new HVRMailResourceCellInfo();
    return autoreleasedOrNull(info, info->init());
}

bool HVRMailResourceCellInfo::init() {
    if (!HVRMailInfo::init()) return false;
    HVRMailReports::keepFolderKind(*this, kMailType);
    reports = Array::create();
    return true;
}

void HVRMailResourceCellInfo::parse(const Dictionary* mail) {
    HVRMailInfo::parse(mail);
    HVRMailReports::keepFolderKind(*this, kMailType);
    // readReports clears the list without a null test, so the array must exist even if init has
    // not made it.
    if (!reports) reports = Array::create();
    HVRMailReports::readReports<HVRMailResourceInfo>(mail, "collect", reports.get());
    // Reset first, so that a newest report without rewards does not leave the values of an earlier
    // parse.
    hasReward = false;
    firstRewardType = firstRewardValue = 0;
    auto* newest = dynamic_cast<HVRMailResourceInfo*>(reports->objectAtIndex(0));
    if (newest && newest->reward && newest->reward->count() > 0) {
        auto* first = dynamic_cast<Dictionary*>(newest->reward->objectAtIndex(0));
        hasReward = true;
        firstRewardType = R::getInt(first, "t");
        firstRewardValue = R::getInt(first, "v");
    }
}
