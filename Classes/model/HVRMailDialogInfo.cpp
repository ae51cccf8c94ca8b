/*
 * Copies one chat entry into a record, reading the type first because it decides which key gives
 * the uid and whether a text goes before the contents. Some fields are written on each call and
 * others only when their key is there, so a record parsed twice can keep older values of the
 * second kind.
 */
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
    // The text joins contents that were just read afresh, so parsing again does not stack it.
    if (type == 20) contents = HVRRecordHelpers::text("105589") + contents;
    if (type == 31) contents = HVRRecordHelpers::text("77000015") + contents;
    createTime = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "createTime"));
    pic = R::getString(d, "pic");
    picVer = R::getInt(d, "picVer");
    R::readIfPresent(d, "translationMsg", translationMsg);
    R::readIfPresent(d, "originalLang", originalLang);
    sendLocalTime = R::getString(d, "sendLocalTime");
    R::readIfPresent(d, "title", title);
    R::readIfPresent(d, "seqId", seqId);
    R::readIfPresent(d, "lastUpdateTime", lastUpdateTime);
    // The -1 tells an absent flag from one sent as 0.
    tipFlag = R::has(d, "tipFlag") ? R::getInt(d, "tipFlag") : -1;
    R::readIfPresent(d, "fromName", fromName);
    R::readIfPresent(d, "vip", vip);
    if (R::has(d, "vipEndTime")) vipEndTime = HVRRecordHelpers::clampInt(R::getInt64(d, "vipEndTime"));
    R::readIfPresent(d, "asn", asn);
    R::readIfPresent(d, "allianceId", allianceId);
    R::readIfPresent(d, "status", status);
}
