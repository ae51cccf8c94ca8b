/*
 * Builds a chat message from a server dictionary in one pass of the constructor. Fields are read
 * first, with several accepting a second key that overrides the first; then the texts are cut to
 * their limits, and last the shown message is composed. Composing depends on post, type and the
 * report fields, so it has to follow the reading. Battle reports get a line built from a text key
 * and a player's name, and alliance greetings are replaced by their text.
 */
#include "model/HVRChatInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRChatGreeting.h"
#include "model/HVRDictReader.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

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
    // The same pattern recurs below: the first key is read plainly, then a second key replaces the
    // value if it was sent. Here "name" wins over "senderName".
    R::readIfPresent(d, "name", senderName);
    // Stands after both name reads so that the system's name replaces whatever name was sent.
    if (senderUid == "3000002") senderName = HVRRecordHelpers::text("3000002");
    msg = R::getString(d, "msg");
    R::readIfPresent(d, "message", msg);
    time = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "time"));
    asn = R::getString(d, "asn");
    R::readIfPresent(d, "abbr", asn);
    vip = R::getInt(d, "vip");
    translationMsg = R::getString(d, "translationMsg");
    R::readIfPresent(d, "translate", translationMsg);
    originalLang = R::getString(d, "originalLang");
    R::readIfPresent(d, "lang", originalLang);
    post = R::getInt(d, "post");
    gmFlag = R::getInt(d, "gmFlag");
    banTime = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, "banTime"));
    banGmName = R::getString(d, "banGmName");
    officer = R::getString(d, "officer");
    allianceId = R::getString(d, "allianceId");
    R::readIfPresent(d, "senderAllianceId", senderAllianceId);
    R::readIfPresent(d, "type", typeCopy);
    itemId = R::getInt(d, "itemId");
    R::readIfPresent(d, "senderPicVer", senderPicVer);
    sendLocalTime = R::getString(d, "sendLocalTime");
    // Only a whole number: a clamped seq would stay the newest for good.
    R::readIfWholeInt(d, "seqId", seqId);
    R::readIfPresent(d, "lastUpdateTime", lastUpdateTime);
    reportAtt = R::getString(d, "reportAtt");
    reportDef = R::getString(d, "reportDef");
    reportLang = R::getString(d, "reportLang");
    reportUid = R::getString(d, "reportUid");
    R::readIfPresent(d, "reportAttAbbr", reportAttAbbr);
    R::readIfPresent(d, "reportDefAbbr", reportDefAbbr);
    // The next four fields are filled only for their own post kind, so post must have been read by
    // now. For other kinds they keep their defaults even if the key was sent.
    if (post == CHAT_POST_REPORT_WITH_UID && R::has(d, "reportUid")) sharedReportUid = R::getString(d, "reportUid");
    if (post == CHAT_POST_EQUIPMENT && R::has(d, "equipId")) equipId = R::getInt(d, "equipId");
    if (post == CHAT_POST_RALLY && R::has(d, "teamUuid")) teamUuid = R::getString(d, "teamUuid");
    if (post == CHAT_POST_LOTTERY && R::has(d, "lotteryInfo")) lotteryInfo = R::getString(d, "lotteryInfo");
    // A sent value counts even when it is 0; only an absent key falls back to the player's own on
    // the alliance channel, or to 0 elsewhere.
    if (R::has(d, "shili"))
        shili = R::getInt(d, "shili");
    else
        shili = type == 2 ? HVRRecordHelpers::ownPlayer().shili : 0;
    honor = R::getInt(d, "honor");
    setSenderPic(R::getString(d, "senderPic"));
    // Runs after setSenderPic, so a sent "icon" replaces its result and does not pass through the
    // picture name rule.
    R::readIfPresent(d, "icon", senderPic);
    // Cut before composing: the names put into a report line are already short, and the composed
    // line itself is not cut.
    boundTexts();
    composeMessage();
}

void HVRChatInfo::boundTexts() {
    for (std::string* text : {&msg, &translationMsg, &lotteryInfo}) HVRRecordHelpers::boundText(*text, kMaxTextChars);
    for (std::string* text : {&senderUid, &senderName, &asn, &originalLang, &banGmName, &officer, &allianceId,
                              &senderAllianceId, &sendLocalTime, &reportAtt, &reportDef, &reportLang, &reportUid,
                              &reportAttAbbr, &reportDefAbbr, &sharedReportUid, &teamUuid, &senderPic})
        HVRRecordHelpers::boundText(*text, kMaxNameChars);
}

void HVRChatInfo::setSenderPic(const std::string& pic) {
    if (pic.empty()) {
        senderPic = "g026.png";
    } else if (pic.find("g0") == std::string::npos || pic.find(".png") != std::string::npos) {
        // "g026.png" and "abc" are kept as they are, while "g026" has the "g0" but no ".png" and
        // goes to getUserHeadPic.
        senderPic = pic;
    } else {
        senderPic = HVRCommonUtils::getUserHeadPic(pic);
    }
}

void HVRChatInfo::composeMessage() {
    if (post == CHAT_POST_BATTLE_REPORT) {
        // With reportLang "115277", reportDef "Ann" and reportDefAbbr "KOR" the name is
        // "(KOR)Ann"; a key outside namesDefender takes the attacker's pair instead. The message
        // that was sent is overwritten.
        std::string name = namesDefender(reportLang) ? withTag(reportDef, reportDefAbbr) : withTag(reportAtt, reportAttAbbr);
        msg = HVRRecordHelpers::textFromOne(reportLang, {name});
    }
    // Only the three greetings turn into text; any other key stays the sender's own words.
    if (type == 2) {
        // keyOf compares the whole message, so a greeting with even one extra character stays an
        // ordinary message.
        const std::string key = HVRChatGreeting::keyOf(msg);
        if (!key.empty()) {
            isNotice = true;
            isNewMemberMsg = true;
            msg = HVRRecordHelpers::text(key);
        }
    }
}
