/*
 * Builds one row for the message views from either of two sources. initWithChat copies a chat
 * message's fields, while initWithMail combines a mail dialog entry with the player's own data
 * when the player is the sender. Both finish with resolveCustomPic, which needs the sender's uid
 * and picture version already set. Row values such as msgType and post tell mail rows from chat
 * rows.
 */
#include "model/HVRChatMailInfo.h"

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRUrlImageCache.h"
#include "model/HVRChatInfo.h"
#include "model/HVREquipEntries.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"

namespace {

// Mail conversation senders: 0 the player, 23 and 24 moderators, 35 a sender with its own fields.
bool isOwnSenderType(int type) { return type == 0 || type == 23; }
// Type 23 is in both groups: the row shows the player's own data and still counts as a moderator's
// message.
bool isModeratorType(int type) { return type == 23 || type == 24; }

}  // namespace

HVRChatMailInfo* HVRChatMailInfo::create(const HVRChatInfo& message, bool isMail) {
    auto* row = new HVRChatMailInfo();
    return engine::autoreleasedOrNull(row, row->initWithChat(message, isMail));
}

HVRChatMailInfo* HVRChatMailInfo::create(HVRMailInfo* mail, HVRMailDialogInfo* dialog, bool isMail, int channel) {
    auto* row = new HVRChatMailInfo();
    return engine::autoreleasedOrNull(row, row->initWithMail(mail, dialog, isMail, channel));
}

std::string HVRChatMailInfo::timeText() const { return HVRCommonUtils::timeStampToDHM(time); }

void HVRChatMailInfo::setVipText(int vip) {
    vipText = vip > 0 ? HVRRecordHelpers::text("103001", {std::to_string(vip)}) : std::string();
}

void HVRChatMailInfo::resolveCustomPic() {
    // Without an uploaded picture the address and cache path stay empty and isPicCached stays
    // false, leaving pic as the row's picture.
    if (senderUid.empty() || !HVRCommonUtils::isUseCustomPic(picVer)) return;
    customPicUrl = HVRCommonUtils::getCustomPicUrl(senderUid, picVer);
    // The cache path is made from the address, and only the file's existence is checked; nothing
    // is downloaded here.
    cachedPicPath = HVRUrlImageCache::shared()->getCachePath(customPicUrl);
    isPicCached = engine::FileUtils::getInstance()->isFileExist(cachedPicPath);
}

bool HVRChatMailInfo::initWithChat(const HVRChatInfo& m, bool mailFlag) {
    if (!Node::init()) return false;
    pic = m.senderPic;
    picVer = m.senderPicVer;
    setVipText(m.vip);
    time = m.time;
    isSelfMsg = m.senderUid == HVRRecordHelpers::ownPlayer().uid;
    isMail = mailFlag ? 1 : 0;
    // Chat type 0 becomes channel 0 and type 2 becomes channel 1. Another type keeps the present
    // value, -1 on a new row.
    channel = m.type == 0 ? 0 : (m.type == 2 ? 1 : channel);
    msgType = m.type;
    msg = m.msg;
    translationMsg = m.translationMsg;
    senderName = m.senderName;
    senderUid = m.senderUid;
    asn = m.asn;
    post = m.post;
    gmFlag = m.gmFlag;
    allianceId = m.allianceId;
    reportUid = m.reportUid;
    reportUid2 = m.sharedReportUid;
    equipId = m.equipId;
    teamUuid = m.teamUuid;
    lotteryInfo = m.lotteryInfo;
    originalLang = m.originalLang;
    itemId = m.itemId;
    sendLocalTime = m.sendLocalTime;
    seqId = m.seqId;
    lastUpdateTime = m.lastUpdateTime;
    isNotice = m.isNotice;
    shili = m.shili;
    honor = m.honor;
    // Text is set only when the entry has both a name and a number, so a view never gets half of
    // the pair, such as "|name".
    if (post == CHAT_POST_EQUIPMENT && equipId > 0) {
        const HVREquipEntries::Entry& entry = HVREquipEntries::shared()->entry(equipId);
        if (!entry.name.empty() && !entry.number.empty()) text = entry.number + "|" + entry.name;
    }
    resolveCustomPic();
    return true;
}

bool HVRChatMailInfo::initWithMail(HVRMailInfo* m, HVRMailDialogInfo* d, bool mailFlag, int mailChannel) {
    // The pointers are tested before anything reads them; a missing mail or dialog makes the init
    // fail.
    if (!m || !d || !Node::init()) return false;
    const HVRPlayerInfo& player = HVRRecordHelpers::ownPlayer();
    time = d->createTime;
    // The uid test also catches the player's own messages that carry another sender type. Name,
    // picture and alliance then come from the current player record, not from the dialog.
    if (isOwnSenderType(d->type) || d->uid == player.uid) {
        isSelfMsg = true;
        pic = player.pic;
        picVer = player.picVer;
        senderName = player.name;
        senderUid = player.uid;
        gmFlag = player.gmFlag;
        allianceId = player.getAllianceId();
        asn = player.allianceInfo.abbr;
        // The player's VIP text needs an end time still ahead of the world clock; otherwise
        // vipText stays empty. For other senders the dialog's vip is used without a time check.
        if (player.vipEndTime > HVRGlobalData::shared()->getWorldTime()) setVipText(d->vip);
        if (d->type == 23) senderName += "@mod";
    } else {
        pic = d->pic;
        picVer = d->picVer;
        senderName = d->fromName;
        senderUid = d->uid;
        allianceId = d->allianceId;
        asn = d->asn;
        setVipText(d->vip);
        if (isModeratorType(d->type)) senderName += "@mod";
    }
    isMail = mailFlag ? 1 : 0;
    msgType = 3;
    channel = mailChannel;
    msg = d->contents;
    translationMsg = d->translationMsg;
    originalLang = d->originalLang;
    sendLocalTime = d->sendLocalTime;
    seqId = d->seqId;
    lastUpdateTime = d->lastUpdateTime;
    // Mail rows use their own post values: 200 for types 23 and 24 whatever tipFlag says, else 100
    // when tipFlag is 1, else 0.
    if (isModeratorType(d->type))
        post = 200;
    else
        post = d->tipFlag == 1 ? 100 : 0;
    if (m->report) reportUid2 = m->report->valueForKey("id")->getString();
    resolveCustomPic();
    return true;
}
