#include "model/HVRChatInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// The message marker of an alliance notice; the text before it is the notice's text key.
const char* const kNoticeMarker = "_sanbuqujp20150921";

// Report keys whose line names the defender instead of the attacker.
bool namesDefender(const std::string& key) { return key == "115277" || key == "115278" || key == "115283"; }

std::string withTag(const std::string& name, const std::string& tag) {
    return tag.empty() ? name : "(" + tag + ")" + name;
}

}  // namespace

HVRChatInfo::HVRChatInfo(const engine::Dictionary* d) {
    senderUid = R::getString(d, "senderUid");
    type = R::getInt(d, "type");
    senderName = R::getString(d, "senderName");
    if (R::has(d, "name")) senderName = R::getString(d, "name");
    if (senderUid == "3000002") senderName = HVRRecordHelpers::text("3000002");
    msg = R::getString(d, "msg");
    if (R::has(d, "message")) msg = R::getString(d, "message");
    time = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "time"));
    asn = R::getString(d, "asn");
    if (R::has(d, "abbr")) asn = R::getString(d, "abbr");
    vip = R::getInt(d, "vip");
    translationMsg = R::getString(d, "translationMsg");
    if (R::has(d, "translate")) translationMsg = R::getString(d, "translate");
    originalLang = R::getString(d, "originalLang");
    if (R::has(d, "lang")) originalLang = R::getString(d, "lang");
    post = R::getInt(d, "post");
    gmFlag = R::getInt(d, "gmFlag");
    banTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "banTime"));
    banGmName = R::getString(d, "banGmName");
    officer = R::getString(d, "officer");
    allianceId = R::getString(d, "allianceId");
    if (R::has(d, "senderAllianceId")) senderAllianceId = R::getString(d, "senderAllianceId");
    if (R::has(d, "type")) typeCopy = R::getInt(d, "type");
    itemId = R::getInt(d, "itemId");
    if (R::has(d, "senderPicVer")) senderPicVer = R::getInt(d, "senderPicVer");
    sendLocalTime = R::getString(d, "sendLocalTime");
    if (R::has(d, "seqId")) seqId = R::getInt(d, "seqId");
    if (R::has(d, "lastUpdateTime")) lastUpdateTime = R::getInt(d, "lastUpdateTime");
    reportAtt = R::getString(d, "reportAtt");
    reportDef = R::getString(d, "reportDef");
    reportLang = R::getString(d, "reportLang");
    reportUid = R::getString(d, "reportUid");
    if (R::has(d, "reportAttAbbr")) reportAttAbbr = R::getString(d, "reportAttAbbr");
    if (R::has(d, "reportDefAbbr")) reportDefAbbr = R::getString(d, "reportDefAbbr");
    if (post == CHAT_POST_REPORT_WITH_UID && R::has(d, "reportUid")) sharedReportUid = R::getString(d, "reportUid");
    if (post == CHAT_POST_EQUIPMENT && R::has(d, "equipId")) equipId = R::getInt(d, "equipId");
    if (post == CHAT_POST_RALLY && R::has(d, "teamUuid")) teamUuid = R::getString(d, "teamUuid");
    if (post == CHAT_POST_LOTTERY && R::has(d, "lotteryInfo")) lotteryInfo = R::getString(d, "lotteryInfo");
    if (R::has(d, "shili"))
        shili = R::getInt(d, "shili");
    else
        shili = type == 2 ? HVRRecordHelpers::ownPlayer().shili : 0;
    honor = R::getInt(d, "honor");
    setSenderPic(R::getString(d, "senderPic"));
    if (R::has(d, "icon")) senderPic = R::getString(d, "icon");
    composeMessage();
}

void HVRChatInfo::setSenderPic(const std::string& pic) {
    if (pic.empty()) {
        senderPic = "g026.png";
    } else if (pic.find("g0") == std::string::npos || pic.find(".png") != std::string::npos) {
        senderPic = pic;
    } else {
        senderPic = HVRCommonUtils::getUserHeadPic(pic);
    }
}

void HVRChatInfo::composeMessage() {
    if (post == CHAT_POST_BATTLE_REPORT) {
        std::string name = namesDefender(reportLang) ? withTag(reportDef, reportDefAbbr) : withTag(reportAtt, reportAttAbbr);
        msg = HVRRecordHelpers::text(reportLang, {name});
    }
    if (type == 2) {
        size_t marker = msg.find(kNoticeMarker);
        if (marker != std::string::npos) {
            isNotice = true;
            msg = HVRRecordHelpers::text(msg.substr(0, marker));
        }
    }
}
