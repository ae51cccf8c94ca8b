#include "model/HVRMailDialogInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRMailDialogInfo* HVRMailDialogInfo::create() {
    auto* info = new HVRMailDialogInfo();
    return engine::autoreleasedOrNull(info, info->init());
}

void HVRMailDialogInfo::parse(const engine::Dictionary* d) {
    type = R::getInt(d, "type");
    uid = R::getString(d, type == 35 ? "fromUid" : "uid");
    fromUid = R::getString(d, "fromUid");
    toUid = R::getString(d, "toUid");
    contents = R::getString(d, "contents");
    if (type == 20) contents = HVRRecordHelpers::text("105589") + contents;
    if (type == 31) contents = HVRRecordHelpers::text("77000015") + contents;
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    pic = R::getString(d, "pic");
    picVer = R::getInt(d, "picVer");
    if (R::has(d, "translationMsg")) translationMsg = R::getString(d, "translationMsg");
    if (R::has(d, "originalLang")) originalLang = R::getString(d, "originalLang");
    sendLocalTime = R::getString(d, "sendLocalTime");
    if (R::has(d, "title")) title = R::getString(d, "title");
    if (R::has(d, "seqId")) seqId = R::getInt(d, "seqId");
    if (R::has(d, "lastUpdateTime")) lastUpdateTime = R::getInt(d, "lastUpdateTime");
    if (R::has(d, "tipFlag")) tipFlag = R::getInt(d, "tipFlag");
    if (R::has(d, "fromName")) fromName = R::getString(d, "fromName");
    if (R::has(d, "vip")) vip = R::getInt(d, "vip");
    if (R::has(d, "vipEndTime")) vipEndTime = HVRRecordHelpers::clampInt(R::getInt64(d, "vipEndTime"));
    if (R::has(d, "asn")) asn = R::getString(d, "asn");
    if (R::has(d, "allianceId")) allianceId = R::getString(d, "allianceId");
    if (R::has(d, "status")) status = R::getInt(d, "status");
}
