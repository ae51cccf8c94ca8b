/*
 * Fills the folder mail for monster battle reports: the base class reads the mail, readReports
 * rebuilds the report list from it, and the first report in that list supplies firstExp.
 */
#include "model/HVRMailMonsterCellInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailReports.h"

using namespace engine;

HVRMailMonsterCellInfo::HVRMailMonsterCellInfo() : reports(Array::create()) {
    type = kMailType;
    channel = channelOf(kMailType);
}

HVRMailMonsterCellInfo* HVRMailMonsterCellInfo::create() {
    auto* info = new HVRMailMonsterCellInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailMonsterCellInfo::parse(const Dictionary* mail) {
    HVRMailInfo::parse(mail);
    // Comes after the base parse, so type and channel end as those of 18 whatever that parse
    // stored.
    HVRMailReports::keepFolderKind(*this, kMailType);
    HVRMailReports::readReports<HVRMailMonsterInfo>(mail, "monster", reports.get());
    auto* newest = dynamic_cast<HVRMailMonsterInfo*>(reports->objectAtIndex(0));
    // Without a first report the value drops to 0 rather than keeping that of an earlier parse.
    firstExp = newest ? newest->exp : 0;
}
