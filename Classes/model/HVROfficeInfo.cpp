#include "model/HVROfficeInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVROfficeInfo* HVROfficeInfo::create() {
    auto* office = new HVROfficeInfo();
    return engine::autoreleasedOrNull(office, office->init());
}

void HVROfficeInfo::parse(const engine::Dictionary* d) {
    if (!d) return;
    id = R::getInt(d, "id");
    name = HVRRecordHelpers::text(R::getString(d, "name"));
    icon = R::getString(d, "icon");
    std::string tipText = R::getString(d, "tips");
    if (!tipText.empty()) tips = HVRRecordHelpers::split(tipText, ";");
    std::string paramText = R::getString(d, "param");
    if (!paramText.empty()) params = HVRRecordHelpers::split(paramText, ";");
    R::readIfValue(d, "picVer", picVer);
    if (R::hasValue(d, "appointTime"))
        appointTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "appointTime"));
    isServant = id > kLastOfficialId;
}
