#include "controller/HVRMailController.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/ChatCommands.h"
#include "command/MailCommands.h"
#include "command/MailSendCommands.h"
#include "controller/HVRRewardController.h"
#include "controller/JNIScheduleObject.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMailDialogInfo.h"
#include "model/HVRMailAllianceMonsterInfo.h"
#include "model/HVRMailInfo.h"
#include "model/HVRMailMonsterCellInfo.h"
#include "model/HVRMailMonsterInfo.h"
#include "model/HVRMailResourceCellInfo.h"
#include "model/HVRMailResourceHelpCellInfo.h"
#include "model/HVRMailResourceHelpInfo.h"
#include "model/HVRMailResourceInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRPlayerInfo.h"
#include "network/HttpTransfer.h"

HVRMailController::HVRMailController() {
    // The Java chat's mail gate reads the switch through the schedule object; the battle reports'
    // reward texts are read by the reward controller.
    JNIScheduleObject::getInstance();
    HVRRewardController::getInstance();
}

void HVRMailController::notifyMailMsgToAndroid(engine::Array* list, const std::string& channelId,
                                               const std::string& extra, bool flag) {
    const int key = ChatServiceTarvel::m_curSendMailIndex;
    chatMailArrays[key] = list ? list : engine::Array::create();
    ChatServiceTarvel::notifyMessageIndex(key, channelId, extra, flag);
    ChatServiceTarvel::m_curSendMailIndex = key + 1;
}

HVRMailDialogInfo* HVRMailController::parseChatRoomDic(engine::Dictionary* message, bool, bool, bool) {
    if (!message) return nullptr;
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    if (dialog) dialog->parse(message);
    return dialog;
}

namespace {

engine::Ref* engineValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (engine::Ref* member = engineValue(it.value())) dict->setObject(member, it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        for (const nlohmann::json& item : value)
            if (engine::Ref* member = engineValue(item)) array->addObject(member);
        return array;
    }
    if (value.is_string()) return engine::String::create(value.get<std::string>());
    if (value.is_null() || value.is_discarded()) return nullptr;
    return engine::String::create(value.dump());
}

}  // namespace

engine::Dictionary* HVRMailController::parseChatRoomJsonMsg(const std::string& text) const {
    const nlohmann::json parsed = engine::network::parseJsonAnswer(text.data(), text.size());
    return parsed.is_object() ? static_cast<engine::Dictionary*>(engineValue(parsed)) : nullptr;
}

void HVRMailController::setOldOpenMailInfo(HVRMailInfo* mail) { m_oldOpenMail = mail; }

void HVRMailController::getAllianceMember() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!player.isInAlliance()) return;
    auto* command = new GetInviteeCommand();
    command->putParam("allianceId", engine::String::create(player.getAllianceId()));
    command->sendAndRelease();
}

engine::Array* HVRMailController::getSortMailByTime(engine::Array* uids) const {
    if (!uids) return nullptr;
    const auto& mails = HVRGlobalData::shared()->mails;
    constexpr int64_t kOldest = std::numeric_limits<int64_t>::min();
    auto timeOf = [&mails](engine::Ref* uid) -> int64_t {
        auto* text = dynamic_cast<engine::String*>(uid);
        if (!text) return kOldest;
        auto found = mails.find(text->getString());
        return found != mails.end() && found->second ? static_cast<int64_t>(found->second->createTime) : kOldest;
    };
    // A stable sort; each uid is held while the array is refilled.
    std::vector<engine::Ref*> order(uids->begin(), uids->end());
    std::stable_sort(order.begin(), order.end(),
                     [&timeOf](engine::Ref* a, engine::Ref* b) { return timeOf(a) > timeOf(b); });
    for (engine::Ref* uid : order) uid->retain();
    uids->removeAllObjects();
    for (engine::Ref* uid : order) {
        uids->addObject(uid);
        uid->release();
    }
    return uids;
}

// --- the store ---

namespace {

using R = HVRDictReader;

void post(const char* name, engine::Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

HVRMailCountObj& counters() { return HVRGlobalData::shared()->mailCount; }

bool isAnnouncement(int type) { return type == 10 || type == 15 || type == 16; }

// The unread and total counters of a mail's channel; none for the personal channel's counters
// when `personal` is false.
struct CounterPair {
    int* unread = nullptr;
    int* total = nullptr;
};

CounterPair counterPairOf(const HVRMailInfo& mail) {
    HVRMailCountObj& c = counters();
    if (mail.channel == 4) return {&c.fightR, &c.fightT};
    if (mail.channel == 5) return {&c.modR, &c.modT};
    if (mail.channel == 3) return {&c.studioR, &c.studioT};
    if (isAnnouncement(mail.type)) return {&c.saveR, &c.saveT};
    if (mail.channel != 0) return {&c.sysR, &c.sysT};
    return {&c.perR, &c.perT};
}

void raise(int* counter) {
    if (counter && *counter < std::numeric_limits<int>::max()) ++*counter;
}

// Counters never go below 0.
void lower(int* counter) {
    if (counter && *counter > 0) --*counter;
}

// The kind getCountByType counts a mail under for removeMail's count.
int countKindOf(const HVRMailInfo& mail) {
    if (mail.channel == 4 || mail.channel == 5 || mail.channel == 3) return mail.channel;
    if (isAnnouncement(mail.type)) return 2;
    return mail.channel != 0 ? 1 : 0;
}

bool hasRewardLeft(const HVRMailInfo& mail) { return !mail.rewardId.empty() && mail.rewardStatus != 1; }

HVRMailInfo* heldMail(const std::string& uid) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

std::vector<std::string> commaList(const std::string& text) { return HVRRecordHelpers::split(text, ","); }

template <class T>
void appendOnce(std::vector<T>& list, const T& value) {
    if (std::find(list.begin(), list.end(), value) == list.end()) list.push_back(value);
}

template <class T>
void eraseValue(std::vector<T>& list, const T& value) {
    list.erase(std::remove(list.begin(), list.end(), value), list.end());
}

// The "mread.batch" list of a channel.
int selectorOfChannel(int channel) {
    switch (channel) {
        case 2: return 2;
        case 3: return 3;
        case 4: return 6;
        case 5: return 10;
        default: return 0;
    }
}

}  // namespace

HVRMailInfo* HVRMailController::addMailToList(engine::Dictionary* dict, bool withDetail) {
    const std::string uid = R::getString(dict, "uid");
    if (!dict || uid.empty()) return nullptr;
    const int type = R::getInt(dict, "type");
    HVRMailInfo* mail = nullptr;
    switch (type) {
        case HVRMailResourceCellInfo::kMailType: mail = createResourceCellInfo(dict); break;
        case HVRMailResourceHelpCellInfo::kMailType: mail = HVRMailResourceHelpCellInfo::create(); break;
        case HVRMailMonsterCellInfo::kMailType: mail = HVRMailMonsterCellInfo::create(); break;
        case HVRMailAllianceMonsterInfo::kMailType: mail = HVRMailAllianceMonsterInfo::create(); break;
        default: mail = HVRMailInfo::create(); break;
    }
    if (!mail) return nullptr;
    if (type != HVRMailResourceCellInfo::kMailType) mail->parse(dict);
    mail->isDetailLoaded = withDetail;
    HVRGlobalData::shared()->mails[uid] = mail;
    if (withDetail) {
        parseDetail(mail, R::getDict(dict, "detail"), true);
    } else if (mail->status == 0 && mail->channel != 0) {
        const CounterPair pair = counterPairOf(*mail);
        raise(pair.unread);
        raise(pair.total);
        if (mail->type == 16) raise(&counters().upR);
    }
    return mail;
}

void HVRMailController::addMail(engine::Dictionary* mail, bool withDetail, bool notify) {
    addMailToList(mail, withDetail);
    if (withDetail || !notify) return;
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

void HVRMailController::addMails(engine::Array* list, bool withDetail) {
    if (list) {
        HVRSafeObject<engine::Array> held(list);
        for (engine::Ref* object : *held)
            if (auto* mail = dynamic_cast<engine::Dictionary*>(object)) addMailToList(mail, withDetail);
    }
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
    post(notice::kMailPersonChatChange);
}

int HVRMailController::getCountByType(int kind) const {
    int count = 0;
    // No branch on the records' fields: their loads overlap along the map's walk.
    for (const auto& entry : HVRGlobalData::shared()->mails) {
        const HVRMailInfo* mail = entry.second.get();
        if (!mail) continue;
        const int channel = mail->channel;
        const int otherKind = isAnnouncement(mail->type) ? 2 : channel != 0 ? 1 : 0;
        count += static_cast<int>((channel == kind) | (otherKind == kind));
    }
    return count;
}

bool HVRMailController::isMailFull(int kind) const {
    if (kind < 0 || kind > 2) return true;
    const std::array<int, 3>& limits = HVRGlobalData::shared()->mailConfig;
    const int limit = kind == 2 ? limits[2] : kind == 1 ? limits[1] : limits[0];
    int count = 0;
    for (const auto& entry : HVRGlobalData::shared()->mails) {
        const HVRMailInfo* mail = entry.second.get();
        if (!mail) continue;
        const int folder = mail->save != 0 ? 2 : mail->channel == 0 ? 1 : 0;
        count += folder == kind;
    }
    return count >= limit;
}

int HVRMailController::getMailTabTypeByInfo(const HVRMailInfo* mail) const {
    if (!mail) return 1;
    if (mail->channel == 3) return 3;
    if (isAnnouncement(mail->type)) return 2;
    if (mail->type == 0 || mail->type == 1) return 0;
    return mail->type == 24 ? 4 : 1;
}

HVRMailInfo* HVRMailController::takeMail(const std::string& uid, bool lowerCounters) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    if (found == mails.end()) return nullptr;
    HVRMailInfo* mail = found->second.get();
    if (mail) {
        mail->retain();
        mail->autorelease();
        if (lowerCounters) {
            const CounterPair pair = counterPairOf(*mail);
            if (mail->status == 0) lower(pair.unread);
            lower(pair.total);
            if (mail->type == 16 && mail->status == 0) lower(&counters().upR);
        }
    }
    mails.erase(found);
    handedContents.erase(uid);
    return mail;
}

void HVRMailController::removeMail(const std::string& uids, const std::string&, int index) {
    if (uids.empty()) return;
    int count = 0;
    for (const std::string& uid : commaList(uids)) {
        if (const HVRMailInfo* mail = heldMail(uid)) {
            count = getCountByType(countKindOf(*mail));
            break;
        }
    }
    auto* command = new MailDeleteCommand(uids, count);
    command->removeOnSuccess(index);
    command->sendAndRelease();
}

void HVRMailController::endRemoveMail(const std::string& uids, int index) {
    for (const std::string& uid : commaList(uids)) {
        HVRMailInfo* mail = takeMail(uid, true);
        if (!mail) continue;
        if (mail->type == 35)
            ChatServiceTarvel::deleteChatRoom(mail->chatRoomId.empty() ? uid : mail->chatRoomId);
        else if (mail->channel > 0)
            ChatServiceTarvel::deleteMail(uid, 4, mail->type);
    }
    post(notice::kMailListDelete, engine::Integer::create(index));
}

void HVRMailController::removeMail(const std::string& uids) {
    for (const std::string& uid : commaList(uids)) {
        HVRMailInfo* mail = heldMail(uid);
        if (!mail) continue;
        if (mail->save != 0)
            mail->save = 0;
        else
            takeMail(uid, false);
    }
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

// --- the selection ---

void HVRMailController::addToOpMails(const std::string& uid, int channel) {
    if (!uid.empty())
        appendOnce(opMails, uid);
    else if (channel > 1)
        appendOnce(opChannels, channel);
}

void HVRMailController::removeFromOpMails(const std::string& uid, int channel) {
    if (!uid.empty())
        eraseValue(opMails, uid);
    else if (channel > 1)
        eraseValue(opChannels, channel);
}

bool HVRMailController::isInOpMails(const std::string& uid, int channel) const {
    if (channel > 1 && std::find(opChannels.begin(), opChannels.end(), channel) != opChannels.end()) return true;
    return std::find(opMails.begin(), opMails.end(), uid) != opMails.end();
}

void HVRMailController::addFromUidsToOpMail(const std::string& fromUid) {
    if (!fromUid.empty()) appendOnce(opFromUids, fromUid);
}

void HVRMailController::removeFromUidFromOpMails(const std::string& fromUid) { eraseValue(opFromUids, fromUid); }

void HVRMailController::clearOpMails() {
    opMails.clear();
    opFromUids.clear();
    opChannels.clear();
}

bool HVRMailController::canOp() const { return !opMails.empty() || !opChannels.empty(); }

bool HVRMailController::canOpReward() {
    opMails.erase(std::remove_if(opMails.begin(), opMails.end(),
                                 [](const std::string& uid) {
                                     const HVRMailInfo* mail = heldMail(uid);
                                     return mail && !hasRewardLeft(*mail);
                                 }),
                  opMails.end());
    return canOp();
}

namespace {

// The selection as the batch requests send it: the uids, and the channels less one.
std::pair<std::string, std::string> selectionTexts(const std::vector<std::string>& uids, const std::vector<int>& channels) {
    std::string uidList;
    for (const std::string& uid : uids) uidList += (uidList.empty() ? "" : ",") + uid;
    std::string typeList;
    for (int channel : channels) typeList += (typeList.empty() ? "" : ",") + std::to_string(channel - 1);
    return {uidList, typeList};
}

}  // namespace

void HVRMailController::removeAllOpMails() {
    const auto [uids, types] = selectionTexts(opMails, opChannels);
    for (const std::string& uid : opMails) deleteChatRoomById(uid);
    if (!canOp()) return;
    (new MailBatchDelCommand(uids, types))->sendAndRelease();
    for (const std::string& fromUid : opFromUids) {
        const HVRMailInfo* mail = heldMail(fromUid);
        if (mail && mail->type != 35) ChatServiceTarvel::deleteUserMail(fromUid);
    }
}

void HVRMailController::endRemoveAllOpMails(engine::Dictionary* result) {
    int worst = 0;
    const std::vector<std::string> selected = opMails;
    for (const std::string& uid : selected) worst = std::max(worst, updateMailCount(uid));
    if (result) {
        HVRMailCountObj& c = counters();
        int* unread[] = {nullptr, &c.saveR, &c.studioR, &c.fightR, &c.modR};
        int* total[] = {nullptr, &c.saveT, &c.studioT, &c.fightT, &c.modT};
        std::vector<std::pair<std::string, engine::Ref*>> entries(result->begin(), result->end());
        for (const auto& [key, value] : entries) {
            if (key.empty()) continue;
            const char digit = key.back();
            if (digit < '0' || digit > '9') continue;
            const int d = digit - '0';
            updateMailCountByType(d + 1);
            const int n = std::max(0, dynamic_cast<engine::String*>(value) ? R::toInt(value) : 0);
            if (n > 0) worst = std::max(worst, 2);
            if (d < 1 || d > 4) continue;
            *(key.size() == 1 ? unread[d] : total[d]) = n;
        }
    }
    if (worst == 2) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105507"), 0, 3.0f);
    const std::vector<int> channels = opChannels;
    for (int channel : channels)
        if (getCountByType(channel) == 0) reloadMailMore(selectorOfChannel(channel), 0, 20);
    clearOpMails();
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

void HVRMailController::rewardAllOpMails() {
    if (!canOpReward()) return;
    const auto [uids, types] = selectionTexts(opMails, opChannels);
    if (!uids.empty() || !types.empty()) (new MailBatchRewardCommand(uids, types))->sendAndRelease();
}

void HVRMailController::endRewardAllOpMails() {
    auto collect = [](HVRMailInfo& mail) {
        mail.rewardStatus = 1;
        mail.status = 1;
    };
    for (const std::string& uid : opMails)
        if (HVRMailInfo* mail = heldMail(uid)) collect(*mail);
    for (int channel : opChannels)
        for (const auto& entry : HVRGlobalData::shared()->mails)
            if (entry.second && entry.second->channel == channel && !entry.second->rewardId.empty())
                collect(*entry.second);
    clearOpMails();
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

int HVRMailController::updateMailCount(const std::string& uid) {
    const HVRMailInfo* mail = heldMail(uid);
    if (!mail) return 0;
    if (mail->save != 0) return 1;
    if (hasRewardLeft(*mail)) return 2;
    takeMail(uid, true);
    return 0;
}

int HVRMailController::updateMailCountByType(int channel) {
    if (channel < 2) return 0;
    int result = 0;
    std::vector<std::string> gone;
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || mail->channel != channel) continue;
        if (hasRewardLeft(*mail))
            result = 2;
        else if (mail->save != 0)
            result = std::max(result, 1);
        else
            gone.push_back(uid);
    }
    for (const std::string& uid : gone) takeMail(uid, false);
    return result;
}

// --- the requests ---

void HVRMailController::removeMailFromServer(const std::string& uids, int num) {
    (new MailDeleteCommand(uids, num))->sendAndRelease();
}

void HVRMailController::reloadMailMore(int selector, int num, int offset) {
    (new MailReadBatchCommand(selector, num, offset))->sendAndRelease();
}

void HVRMailController::notyfyReadMail(const std::string& uid, int type) {
    (new MailReadStatusCommand(uid, type))->sendAndRelease();
}

void HVRMailController::readMailFromServer(const std::string& uids, const std::string& types) {
    (new MailReadCommand(uids, types))->sendAndRelease();
}

void HVRMailController::getUpdateMail(const std::string& time) {
    (new GetUpdateMailCommand(time))->sendAndRelease();
}

void HVRMailController::removeAllMailFromServer() { (new MailDeleteAllCommand())->sendAndRelease(); }

bool HVRMailController::sendMail(const std::string& name, const std::string& title, const std::string& contents,
                                 const std::string& allianceId, const std::string& mailUid, bool getUnread, int type,
                                 const std::string& thanksUid, bool showHint) {
    return sendMailToServer(name, title, contents, "", allianceId, mailUid, getUnread, type, "", thanksUid,
                            showHint);
}

bool HVRMailController::sendMailToServer(const std::string& name, const std::string& title,
                                         const std::string& contents, const std::string& sendLocalTime,
                                         const std::string& allianceId, const std::string& mailUid, bool getUnread,
                                         int type, const std::string& targetUid, const std::string& thanksUid,
                                         bool showHint) {
    if (name.empty() || contents.empty()) {
        HVRCommonUtils::flyText(HVRRecordHelpers::text(name.empty() ? "105509" : "105540"), engine::Color3B::RED,
                                0.5f);
        return false;
    }
    (new MailSendCommand(name, title, contents, allianceId, mailUid, getUnread, type, thanksUid, showHint,
                         sendLocalTime, targetUid))
        ->sendAndRelease();
    return true;
}

// --- the details ---

namespace {

using Parser = void (HVRMailController::*)(const std::string&, engine::Dictionary*);

// The content parser of each kind, for "mail.read" and for mails added with their detail. A kind
// without a row takes its "contents" text, then "like".
struct DetailRow {
    int type;
    Parser parser;
    bool thenText;  ///< the "contents" text follows
};

const Parser kBattle = &HVRMailController::refreshMailContent;

const DetailRow kDetailRows[] = {
    {4, kBattle, false},
    {5, kBattle, false},
    {21, nullptr, false},
    {7, &HVRMailController::refreshGeneralTrainConten, false},
    {8, &HVRMailController::refreshDetectContent, false},
    {9, &HVRMailController::refreshOcupyContnet, false},
    {12, &HVRMailController::refreshDiGongContnet, false},
    {14, &HVRMailController::refreshExploreContnet, false},
    {18, &HVRMailController::refreshAttackMonsterContnet, false},
    {36, &HVRMailController::refreshAttackMonsterContnet, false},
    {17, &HVRMailController::refreshAllianceInviteContnet, false},
    {27, &HVRMailController::refreshAllianceKickOutContent, false},
    {26, &HVRMailController::refreshInviteTeleportContent, false},
    {1, &HVRMailController::refreshMailDialogContent, false},
    {20, &HVRMailController::refreshMailDialogContent, false},
    {25, &HVRMailController::refreshAllianceApplyContnet, false},
    {32, &HVRMailController::refreshAllianceApplyContnet, false},
    {30, &HVRMailController::refreshWorldBossConten, true},
    {33, &HVRMailController::refreshPrisonContent, false},
    {38, &HVRMailController::refreshMissileContent, false},
};

const DetailRow* detailRowOf(int type) {
    for (const DetailRow& row : kDetailRows)
        if (row.type == type) return &row;
    return nullptr;
}

}  // namespace

void HVRMailController::parseDetail(HVRMailInfo* mail, engine::Dictionary* detail, bool fromList) {
    if (!mail) return;
    const int type = mail->type;
    if (fromList && (type == 5 || type == 18 || type == 21 || mail->channel == 0)) return;
    HVRSafeObject<HVRMailInfo> held(mail);
    const std::string uid = mail->uid;
    handedContents.erase(uid);
    const DetailRow* row = detailRowOf(type);
    if (row && row->parser) (this->*row->parser)(uid, detail);
    if (row && !row->thenText) return;
    refreshMailContent(uid, R::getString(detail, "contents"));
    if (!row && R::hasValue(detail, "like")) mail->like = R::getInt(detail, "like");
}

void HVRMailController::keepContent(const char* parser, const std::string& uid, engine::Dictionary* detail,
                                    const std::string* contents) {
    if (!heldMail(uid)) return;
    HandedContent& handed = handedContents[uid];
    handed.parsers.push_back(parser);
    if (detail) handed.detail = detail;
    if (contents) handed.contents = *contents;
}

void HVRMailController::refreshMailContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshMailContent", uid, detail);
}
void HVRMailController::refreshMailContent(const std::string& uid, const std::string& contents) {
    keepContent("refreshMailContent(text)", uid, nullptr, &contents);
}
void HVRMailController::refreshGeneralTrainConten(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshGeneralTrainConten", uid, detail);
}
void HVRMailController::refreshDetectContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshDetectContent", uid, detail);
}
void HVRMailController::refreshOcupyContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshOcupyContnet", uid, detail);
}
void HVRMailController::refreshDiGongContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshDiGongContnet", uid, detail);
}
void HVRMailController::refreshExploreContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshExploreContnet", uid, detail);
}
void HVRMailController::refreshAttackMonsterContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshAttackMonsterContnet", uid, detail);
    if (auto* report = dynamic_cast<HVRMailAllianceMonsterInfo*>(heldMail(uid))) report->parseContent(detail);
}
void HVRMailController::refreshAllianceInviteContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshAllianceInviteContnet", uid, detail);
}
void HVRMailController::refreshAllianceApplyContnet(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshAllianceApplyContnet", uid, detail);
}
void HVRMailController::refreshAllianceKickOutContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshAllianceKickOutContent", uid, detail);
}
void HVRMailController::refreshInviteTeleportContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshInviteTeleportContent", uid, detail);
}
void HVRMailController::refreshMailDialogContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshMailDialogContent", uid, detail);
}
void HVRMailController::refreshWorldBossConten(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshWorldBossConten", uid, detail);
}
void HVRMailController::refreshPrisonContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshPrisonContent", uid, detail);
}
void HVRMailController::refreshMissileContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshMissileContent", uid, detail);
}

// --- the report folders ---

HVRMailResourceCellInfo* HVRMailController::createResourceCellInfo(engine::Dictionary* mail) {
    HVRMailResourceCellInfo* folder = HVRMailResourceCellInfo::create();
    if (folder) folder->parse(mail);
    return folder;
}

namespace {

template <class Report, class Folder>
void appendReport(engine::Dictionary* report, Folder* folder) {
    if (!report || !folder || !folder->reports) return;
    Report* record = Report::create();
    if (!record) return;
    record->parse(report);
    folder->reports->addObject(record);
}

}  // namespace

void HVRMailController::addOneResourceToMail(engine::Dictionary* report, HVRMailResourceCellInfo* folder) {
    appendReport<HVRMailResourceInfo>(report, folder);
}
void HVRMailController::addOneMonsterToMail(engine::Dictionary* report, HVRMailMonsterCellInfo* folder) {
    appendReport<HVRMailMonsterInfo>(report, folder);
}
void HVRMailController::addOneResourceHelpToMail(engine::Dictionary* report, HVRMailResourceHelpCellInfo* folder) {
    appendReport<HVRMailResourceHelpInfo>(report, folder);
}

// --- conversations ---

void HVRMailController::addOneDialogToMailEnd(engine::Dictionary* message, const std::string& uid) {
    if (!message) return;
    HVRMailInfo* conversation = heldMail(uid);
    if (!conversation) {
        const std::string key = R::getString(message, "uid");
        if (key.empty()) return;
        conversation = HVRMailInfo::create();
        conversation->parse(message);
        HVRGlobalData::shared()->mails[key] = conversation;
    }
    if (!conversation->dialogs) conversation->dialogs = engine::Array::create();
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    dialog->parse(message);
    conversation->dialogs->addObject(dialog);
}

void HVRMailController::addOneDialogToMail(HVRMailInfo* conversation, engine::Dictionary* message, bool) {
    if (!conversation || !message) return;
    if (!conversation->dialogs) conversation->dialogs = engine::Array::create();
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    dialog->parse(message);
    conversation->dialogs->insertObject(dialog, 0);
}

void HVRMailController::backInitTranslateMails(engine::Array* results, const std::string&) {
    translatedResults = results;
}

void HVRMailController::deleteChatRoomById(const std::string& uid) { deletedChatRooms.push_back(uid); }
