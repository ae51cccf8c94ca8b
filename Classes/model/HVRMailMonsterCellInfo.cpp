#include "model/HVRMailMonsterCellInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;

HVRMailMonsterCellInfo::HVRMailMonsterCellInfo() : reports(Array::create()) { type = kMailType; }

HVRMailMonsterCellInfo* HVRMailMonsterCellInfo::create() {
    auto* info = new HVRMailMonsterCellInfo();
    return autoreleasedOrNull(info, info->init());
}

void HVRMailMonsterCellInfo::parse(Dictionary* mail) {
    uid = R::getString(mail, "uid");
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(mail, "createTime"));
    unread = R::getInt(mail, "unread");
    totalNum = R::getInt(mail, "totalNum");
    reports->removeAllObjects();
    for (Ref* entry : *R::getArray(mail, "monster")) {
        auto* dict = dynamic_cast<Dictionary*>(entry);
        if (!dict) continue;
        HVRMailMonsterInfo* report = HVRMailMonsterInfo::create();
        report->parse(dict);
        reports->addObject(report);
    }
    auto* newest = dynamic_cast<HVRMailMonsterInfo*>(reports->objectAtIndex(0));
    firstExp = newest ? newest->exp : 0;
}
