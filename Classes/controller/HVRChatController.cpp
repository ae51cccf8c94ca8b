/*
 * Keeps the chat rows of the kingdom, alliance and board channels, passes them to the main screen
 * and the Java chat, and sends chat, moderation and alliance requests. A pushed message goes to
 * the end of its list and history rows to the front; both then reach Java as arrays stored under a
 * running index. Translation runs one job at a time: a worker thread fetches and parses, and a
 * scheduled poll applies the result and starts the next job. The job and its queue are shared
 * under translateMutex; the lists have no lock, so the worker must not touch them.
 */
#include "controller/HVRChatController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSettings.h"
#include "command/AllianceMembershipCommands.h"
#include "command/ChatCommands.h"
#include "command/NetResult.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRLocalController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRSceneController.h"
#include "controller/JNIScheduleObject.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRClock.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "network/HttpTransfer.h"

using namespace engine;
using R = HVRDictReader;

namespace {

// Names the poll for finished translations. Scheduling and unscheduling must use the same key and
// target, or the poll would go on running after the queue is empty.
const char* const kCollectKey = "HVRChatController.collectTranslation";
// The translation requests' own agent.
const char* const kTranslateUserAgent = "Halvaren-Chat/1.0";
constexpr size_t kTranslateMaxBody = 64 * 1024;
// Serves as the connect, read and total limit alike, so connecting and reading together have to
// fit into three seconds.
constexpr long kTranslateSeconds = 3;
// In this scene refreshLine leaves the main screen alone when a push asks for it.
constexpr int kReplayScene = 2;

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A null pointer and an empty string count as blank. The cast is needed because isspace is
// undefined for a negative char, which a byte of a UTF-8 letter can be.
bool isBlank(const char* text) {
    if (!text) return true;
    for (const char* c = text; *c; ++c)
        if (!std::isspace(static_cast<unsigned char>(*c))) return false;
    return true;
}

bool startsWithHttps(const std::string& url) {
    if (url.size() < 8) return false;
    std::string scheme = url.substr(0, 8);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return scheme == "https://";
}

// Callers have to check for null: an answer from the network or a dialog can arrive after the
// controller is gone, and it must not create a new one.
HVRChatController* existingChat() { return HVRSingleton<HVRChatController>::existing(); }

// An alliance line of the player's own alliance: the player is in one, and the line names no
// other ("allianceId", "senderAllianceId").
bool isOwnAllianceLine(const HVRChatInfo& record) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!player.isInAlliance()) return false;
    const std::string own = player.getAllianceId();
    // An empty id is passed over, so a line that carries neither id counts as the player's own.
    // With A as the own id, A and empty pass, while A and B fail.
    for (const std::string* named : {&record.allianceId, &record.senderAllianceId})
        if (!named->empty() && *named != own) return false;
    return true;
}

}  // namespace

HVRChatController::HVRChatController() {
    translateButtonOn = HVRGlobalData::shared()->publishRegion != "common";
    // The Java chat's questions about the controllers are answered from here on.
    JNIScheduleObject::getInstance();
}

HVRChatController::~HVRChatController() {
    // This has to come first: the worker runs a member function of this object, and destroying a
    // std::thread that is still joinable ends the program.
    stopTranslation();
    ChatServiceSnapshot::shared().clear(ChatServiceSnapshot::Store::kChat);
    ChatServiceSnapshot::shared().clear(ChatServiceSnapshot::Store::kUsers);
}

// --- the lists ---

std::deque<HVRChatInfo>* HVRChatController::listOf(int channel) {
    if (channel == 0) return &kingdomMessages;
    if (channel == 2) return &allianceMessages;
    if (channel == 3) return &boardMessages;
    // Channels 0, 2 and 3 have a list; for another number the caller has to handle null.
    return nullptr;
}

// Drops the rows of the account and allows both channels to ask for history again. The key counter
// is not reset, so a key taken before the call cannot match a row that arrives after it.
void HVRChatController::resetAccountState() {
    kingdomMessages.clear();
    allianceMessages.clear();
    boardMessages.clear();
    sentChatArrays.clear();
    ChatServiceSnapshot::shared().clear(ChatServiceSnapshot::Store::kChat);
    kingdomHistoryPending = true;
    kingdomHasMore = true;
    allianceHasMore = true;
}

// Gives a record its identity on the first request and leaves it unchanged afterwards; 0 means no
// key yet. Rows shift and are dropped while a translation or a question is pending, so that work
// refers to them by key and not by pointer.
int64_t HVRChatController::keyRecord(HVRChatInfo& record) {
    if (record.recordKey == 0) record.recordKey = m_nextKey++;
    return record.recordKey;
}

// Searches the three lists and returns null for key 0 or for a row dropped meanwhile. The pointer
// leads into a list, so it must not be kept across a change to that list.
HVRChatInfo* HVRChatController::findRecord(int64_t key) {
    if (key == 0) return nullptr;
    for (std::deque<HVRChatInfo>* list : {&kingdomMessages, &allianceMessages, &boardMessages})
        for (HVRChatInfo& record : *list)
            if (record.recordKey == key) return &record;
    return nullptr;
}

// Appends first and trims afterwards, so a full list loses its front row and stays at
// kMaxChannelMessages. The key goes to the stored copy; the caller's record is left without one.
void HVRChatController::storePushed(std::deque<HVRChatInfo>& list, HVRChatInfo& newest, const HVRChatInfo& record) {
    list.push_back(record);
    keyRecord(list.back());
    if (list.size() > kMaxChannelMessages) list.pop_front();
    // A push with an equal or lower seqId is listed but does not replace the newest copy. The copy
    // is taken from the list so that it carries the key.
    if (record.seqId > newest.seqId) newest = list.back();
}

// Puts an older row at the front. A full list takes nothing, because making room would cost either
// a newer row at the end or the row just added. The result is then null, as it is for channels
// other than 0 and 2.
HVRChatInfo* HVRChatController::insertHistory(int channel, const HVRChatInfo& record, bool newest) {
    std::deque<HVRChatInfo>* list = channel == 0 ? &kingdomMessages : (channel == 2 ? &allianceMessages : nullptr);
    if (!list) return nullptr;
    HVRChatInfo* stored = nullptr;
    if (list->size() < kMaxChannelMessages) {
        list->push_front(record);
        stored = &list->front();
        keyRecord(*stored);
        // The old first row now has a row before it.
        if (list->size() > 1) (*list)[1].closeBehindPrevious = false;
    }
    // The newest copy can advance even when the list was full; it is then taken from the argument,
    // which got no key here.
    HVRChatInfo& newestCopy = channel == 0 ? newestKingdomMessage : newestAllianceMessage;
    if (newest && record.seqId > newestCopy.seqId) newestCopy = stored ? *stored : record;
    return stored;
}

// --- pushes and history ---

void HVRChatController::receiveChat(Dictionary* params) {
    const HVRChatInfo record(params);
    // Tested before anything is stored or shown, so a line of another alliance reaches neither the
    // list nor Java.
    if (record.type == 2 && !isOwnAllianceLine(record)) {
        logMessage("HVRChatController::receiveChat: an alliance line of no alliance of the player's is dropped");
        return;
    }
    if (record.type == 0) {
        storePushed(kingdomMessages, newestKingdomMessage, record);
        if (record.post == CHAT_POST_NOTICE && params) HVRLuaController::getInstance()->addChatNotice(params);
    } else if (record.type == 2) {
        storePushed(allianceMessages, newestAllianceMessage, record);
    }
    // A record of a type other than 0 and 2 is kept in no list here, but it still goes to Java and
    // through the refresh below.
    Array* one = Array::create();
    if (HVRChatMailInfo* wrapped = HVRChatMailInfo::create(record, true)) one->addObject(wrapped);
    notifyChatMsgToAndroid(one);
    updateContent();
    refreshLine(record.type, true);
}

// Brings the chat line of the main screen up to date. Without the native chat it is updated
// directly; with it, the line is refreshed just while that chat is not showing. Pushes pass true
// for sceneTest and history pages pass false, so a page is shown in the replay scene too.
void HVRChatController::refreshLine(int type, bool sceneTest) {
    const HVRSceneController* scenes = HVRSingleton<HVRSceneController>::existing();
    if (sceneTest && scenes && scenes->getCurrentSceneId() == kReplayScene) return;
    HVRMainScreenSeam* screen = HVRMainScreenSeam::current();
    if (!screen) return;
    if (!ChatServiceTarvel::enableNativeChat) {
        screen->updateChatInfo(type);
    } else if (!ChatServiceTarvel::isChatShowing) {
        screen->refreshChatInfo(type);
    }
}

// Refuses a request once the channel's history has ended or its list is full, since insertHistory
// would discard the rows anyway. sendRequestChatFromAndroid can also be called directly and does
// not make these tests.
bool HVRChatController::sendRequestChat(int channel) {
    if (channel == 0) {
        if (!kingdomHasMore || kingdomMessages.size() >= kMaxChannelMessages) return false;
    } else if (channel == 2) {
        if (!allianceHasMore || allianceMessages.size() >= kMaxChannelMessages) return false;
    } else {
        return false;
    }
    return sendRequestChatFromAndroid(channel);
}

bool HVRChatController::sendRequestChatFromAndroid(int channel) {
    std::deque<HVRChatInfo>* list = channel == 0 || channel == 2 ? listOf(channel) : nullptr;
    if (!list) return false;
    // The range is inclusive and begins after the rows already held: with 40 held and a page of
    // 20, it asks for 40 to 59.
    const int held = static_cast<int>(list->size());
    (new GetChatCommand(channel, held, held + kHistoryPage - 1))->sendAndRelease();
    // receiveNoMessage takes no channel, so it reports for the one remembered here.
    historyChannel = channel;
    return true;
}

void HVRChatController::receiveNoMessage() { ChatServiceTarvel::postNoMoreMessage(historyChannel); }

// Takes the answer to a history request. Without a msg array it reports that there are no messages
// and stores nothing; entries that are not dictionaries are skipped.
void HVRChatController::retRequestChat(Dictionary* params, int channel) {
    auto* messages = params ? dynamic_cast<Array*>(params->objectForKey("msg")) : nullptr;
    if (!messages) {
        receiveNoMessage();
        return;
    }
    const size_t count = messages->count();
    // Fewer rows than a page means the history ends here, and Java is told before the rows are
    // handed over. When there are rows, the channel's flag is cleared below as well, which stops
    // sendRequestChat.
    if (count < static_cast<size_t>(kHistoryPage) && (channel == 0 || channel == 2)) {
        ChatServiceTarvel::postChannelNoMoreData(channel, true);
        if (count == 0) {
            receiveNoMessage();
            return;
        }
    }
    if (channel == 0) {
        kingdomHistoryPending = false;
        if (count < static_cast<size_t>(kHistoryPage)) kingdomHasMore = false;
        Array* wrapped = Array::create();
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            const HVRChatInfo record(entry);
            // Rows are pushed to the front one after another, so the page has to run from newer to
            // older for the list to read oldest first: 9, 8, 7 end up as 7, 8, 9.
            insertHistory(0, record, false);
            if (HVRChatMailInfo* row = HVRChatMailInfo::create(record, false)) wrapped->addObject(row);
        }
        notifyChatMsgToAndroid(wrapped);
        refreshLine(0, false);
        updateContent();
    } else if (channel == 2) {
        if (count < static_cast<size_t>(kHistoryPage)) allianceHasMore = false;
        Array* all = Array::create();
        Array* byJavaType[3] = {Array::create(), Array::create(), Array::create()};
        addAllianceMessage(all);
        for (Ref* object : *messages) {
            auto* entry = dynamic_cast<Dictionary*>(object);
            if (!entry) continue;
            const HVRChatInfo record(entry);
            insertHistory(2, record, false);
            HVRChatMailInfo* row = HVRChatMailInfo::create(record, false);
            if (!row) continue;
            // The channel of the wrapped row is the index into byJavaType; the test keeps a value
            // outside 0 to 2 from reaching past the array.
            if (row->channel >= 0 && row->channel < 3) byJavaType[row->channel]->addObject(row);
            all->addObject(row);
        }
        for (Array* part : byJavaType) notifyChatMsgToAndroid(part);
        if (!ChatServiceTarvel::isChatShowing)
            if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateChatInfo(2);
        updateContent();
    }
}

// Shows the alliance's announcement as a chat row in the leader's name. The row is made locally
// from the player's alliance data and stamped with the device clock. An empty announcement leaves
// the list as it is.
void HVRChatController::addAllianceMessage(Array* out) {
    const HVRAllianceInfo& alliance = HVRGlobalData::shared()->playerInfo.allianceInfo;
    if (alliance.announce.empty()) return;
    // Once: the record of an earlier page goes, the new one stands at the list's end.
    allianceMessages.erase(std::remove_if(allianceMessages.begin(), allianceMessages.end(),
                                          [this](const HVRChatInfo& record) {
                                              return record.recordKey == m_announcementKey;
                                          }),
                           allianceMessages.end());
    // A row whose neighbour went has another row before it.
    for (HVRChatInfo& record : allianceMessages) record.closeBehindPrevious = false;
    Dictionary* dict = Dictionary::create();
    char line[1024];
    std::snprintf(line, sizeof line, "%s (%s)", alliance.announce.c_str(), HVRRecordHelpers::text("101207").c_str());
    dict->setObject(String::create(line), "msg");
    dict->setObject(String::create(alliance.leaderName), "senderName");
    dict->setObject(String::create("2"), "type");
    dict->setObject(String::create(alliance.leaderUid), "senderUid");
    dict->setObject(String::create(alliance.leaderPic), "senderPic");
    dict->setObject(String::create(std::to_string(alliance.leaderPicVer)), "senderPicVer");
    dict->setObject(String::create(std::to_string(alliance.honor)), "honor");
    HVRChatInfo record(dict);
    record.time = static_cast<int>(HVRClock::deviceSeconds());
    record.asn = alliance.abbr;
    allianceMessages.push_back(record);
    if (allianceMessages.size() > kMaxChannelMessages) allianceMessages.pop_front();
    // The key is that of the stored copy, which is what the removal above looks for when the next
    // page arrives.
    m_announcementKey = keyRecord(allianceMessages.back());
    if (HVRChatMailInfo* row = HVRChatMailInfo::create(record, false)) {
        row->msgType = 2;
        if (out) out->addObject(row);
    }
}

// --- sending ---

bool HVRChatController::sendCountryChat(const char* msg, int channel, int post, std::string sendLocalTime,
                                        const char* dialog, Array* msgarr, std::string) {
    if (isBlank(msg)) {
        // The scene lifted for the keyboard goes back down.
        if (Scene* scene = Director::getInstance()->getRunningScene())
            if (scene->getPositionY() != 0) scene->setPositionY(0);
        HVRCommonUtils::flyHint("icon_Chat.png", HVRRecordHelpers::text("105316"), HVRRecordHelpers::text("105311"),
                                2, 3.0f);
        return false;
    }
    const char* name = channel == 0 ? "chat.country" : (channel == 2 ? "al.msg" : nullptr);
    if (name)
        (new CountryChatCommand(name, msg, post, sendLocalTime, dialog ? dialog : "", msgarr, ""))->sendAndRelease();
    HVRCommonUtils::addGAEvent("Chat", channel == 0 ? "World" : "", 1, "");
    return true;
}

void HVRChatController::sendNotice(std::string msg, int itemId, bool usePoint, std::string sendLocalTime) {
    (new NoticeChatCommand(msg, usePoint, itemId, sendLocalTime))->sendAndRelease();
}

// --- the Java chat ---

std::vector<HVRSafeObject<Array>> HVRChatController::batchesOf(Array* array, size_t batch) {
    std::vector<HVRSafeObject<Array>> parts;
    if (!array) return parts;
    // A small array is passed on itself and not copied, and an empty one still gives one empty
    // part. A larger one is split in order: 45 entries with a batch of 20 give 20, 20 and 5.
    if (array->count() <= batch) {
        parts.emplace_back(array);
        return parts;
    }
    Array* part = nullptr;
    for (Ref* object : *array) {
        if (!part || part->count() == batch) {
            part = Array::create();
            parts.emplace_back(part);
        }
        part->addObject(object);
    }
    return parts;
}

// The array is stored before its index is announced, so it is in place when the index is used to
// fetch it. The index then moves on, so the next array does not take the same slot.
void HVRChatController::notifyChatMsgToAndroid(Array* array) {
    const int key = ChatServiceTarvel::m_curSendChatIndex;
    sentChatArrays.store(key, array);
    ChatServiceTarvel::notifyMessageIndex(key, "0", "", false);
    ChatServiceTarvel::m_curSendChatIndex = key + 1;
}

void HVRChatController::deliverToJava(Array* part, int javaType, const std::string& channelId,
                                      const std::string& extra, bool flag) {
    if (javaType == 0 || javaType == 1) {
        notifyChatMsgToAndroid(part);
    } else if (javaType == 2 || javaType == 3) {
        HVRMailController::getInstance()->notifyMailMsgToAndroid(part, channelId, extra, flag);
    }
}

// Hands an array to Java in parts, then updates the native side once. Types 0 and 1 are chat rows,
// refreshed as channels 0 and 2; types 2 and 3 go through the mail controller, which is what
// channelId, extra and flag are for.
void HVRChatController::notifyMsgToAndroid(Array* array, int javaType, std::string channelId, std::string extra,
                                           bool flag) {
    // A null array becomes an empty one, so the count below works and the delivery still runs
    // once.
    HVRSafeObject<Array> whole(array ? array : Array::create());
    for (const HVRSafeObject<Array>& part : batchesOf(whole.get(), kHandOverBatch))
        deliverToJava(part.get(), javaType, channelId, extra, flag);
    // While the Java chat is showing, the main screen and the mail notifications are left out.
    if (ChatServiceTarvel::isChatShowing) return;
    HVRMainScreenSeam* screen = HVRMainScreenSeam::current();
    if (javaType == 0 || javaType == 1) {
        if (screen) screen->refreshChatInfo(javaType == 0 ? 0 : 2);
        updateContent();
    } else if (javaType == 3) {
        // The count is that of the whole array and not of the last part, so listeners hear of the
        // additions once.
        post(notice::kMailListAdd, Integer::create(static_cast<int>(whole->count())));
        post(notice::kMailListChange);
    }
}

void HVRChatController::getNewMsg(std::string channelState) {
    // With the new mail list enabled, the request also carries the time of the last mail update.
    if (HVRMailController::getInstance()->getIsNewMailListEnable()) {
        (new GetNewMailMsgCommand(channelState, ChatServiceTarvel::getMailLastUpdateTime()))->sendAndRelease();
    } else {
        (new GetNewMsgCommand(channelState))->sendAndRelease();
    }
}

// Gives way to other traffic: while a request is being processed, the command is released unsent
// and is not tried again from here. The explicit release is needed because sendAndRelease is not
// reached on that path.
void HVRChatController::getMultiUserInfo(const std::vector<std::string>& uids) {
    auto* command = new GetMultiUserInfoCommand(uids);
    if (HVRNetController::shared()->isProcessing()) {
        command->release();
        return;
    }
    command->sendAndRelease();
}

// Rebuilds the user entries of the answer under the field names of the user records, caches them
// by uid and hands them to Java in parts. If no usable entry remains, nothing is announced.
void HVRChatController::getMultiUserInfoCallback(Dictionary* params) {
    auto* users = params ? dynamic_cast<Array*>(params->objectForKey("uids")) : nullptr;
    if (!users) return;
    Array* records = Array::create();
    for (Ref* object : *users) {
        auto* user = dynamic_cast<Dictionary*>(object);
        if (!user) continue;
        Dictionary* record = Dictionary::create();
        // The two helpers copy a field when the answer has it, so an absent one stays absent
        // instead of turning into an empty text or 0. shili and honor are written below in either
        // case.
        auto text = [&](const char* from, const char* to) {
            if (R::has(user, from)) record->setObject(String::create(R::getString(user, from)), to);
        };
        auto number = [&](const char* from, const char* to) {
            if (R::has(user, from)) record->setObject(Integer::create(R::getInt(user, from)), to);
        };
        text("uid", "uid");
        text("allianceId", "allianceId");
        number("rank", "allianceRank");
        text("name", "userName");
        text("pic", "headPic");
        number("picVer", "headPicVer");
        number("gmFlag", "mGmod");
        number("lastUpdateTime", "lastUpdateTime");
        number("vipLevel", "vipLevel");
        number("vipEndTime", "vipEndTime");
        text("abbr", "asn");
        number("serverId", "serverId");
        number("crossFightSrcServerId", "crossFightSrcServerId");
        record->setObject(Integer::create(R::getInt(user, "shili")), "shili");
        record->setObject(Integer::create(R::getInt(user, "honor")), "honor");
        const std::string uid = R::getString(user, "uid");
        // An entry without a uid has no cache key but is still handed over.
        if (!uid.empty()) userCache->setObject(record, uid);
        records->addObject(record);
    }
    if (records->count() == 0) return;
    for (const HVRSafeObject<Array>& part : batchesOf(records, kHandOverBatch)) {
        // Stores, announces and advances in the same order as notifyChatMsgToAndroid, but with an
        // index of its own.
        const int key = ChatServiceTarvel::m_curUserInfoIndex;
        userInfoArrays.store(key, part.get());
        ChatServiceTarvel::notifyUserInfo(key);
        ChatServiceTarvel::m_curUserInfoIndex = key + 1;
    }
}

// --- moderation and the block list ---

void HVRChatController::shieldPlayer(std::string uid) {
    if (!uid.empty()) (new ChatLockCommand(uid))->sendAndRelease();
}

void HVRChatController::unShieldPlayer(std::string uid, std::string name) {
    if (uid.empty() || name.empty()) return;
    const HVRChatShieldInfo& shield = HVRGlobalData::shared()->chatShield;
    // The command needs the uuid of the block entry and not the player's uid, so a player who is
    // not blocked is turned away before the lookup.
    if (!shield.isShield(uid)) return;
    (new ChatUnLockCommand(shield.getUuid(uid)))->sendAndRelease();
}

// Returns 0 for an index outside the table: 1 gives 14400, 4 gives 0.
int HVRChatController::getBanTime(int index) const {
    static const int kDurations[] = {3600, 14400, 28800, 86400};
    return index >= 0 && index < 4 ? kDurations[index] : 0;
}

void HVRChatController::banPlayer(std::string uid, int index) {
    int duration = getBanTime(index);
    // An unknown index therefore bans for the shortest duration in the table and not for 0.
    if (duration == 0) duration = 3600;
    if (!uid.empty()) (new ChatBanCommand(uid, duration))->sendAndRelease();
}

void HVRChatController::unBanPlayer(std::string uid) {
    if (!uid.empty()) (new ChatUnBanCommand(uid))->sendAndRelease();
}

void HVRChatController::reportPlayerChatContent(std::string uid, std::string content) {
    (new ReportPlayChatCommand(uid, content))->sendAndRelease();
}

void HVRChatController::reportCustomHeadPic(std::string uid) {
    (new ReportCustomHeadPicCommand(uid))->sendAndRelease();
}

// --- alliance actions and views from the chat ---

namespace {

// A null result and an object of another class both count as failure, since dynamic_cast gives
// null for them.
bool succeeded(Ref* object) {
    auto* result = dynamic_cast<NetResult*>(object);
    return result && result->getErrorCode() == NetResult::kSuccess;
}

}  // namespace

void HVRChatController::joinAnnounceInvitation(std::string allianceId) {
    auto* command = new ApplyAllianceCommand(allianceId);
    command->setCallback(CallFuncO::create(
        [](Ref* result) {
            if (succeeded(result)) ChatServiceTarvel::onJoinAnnounceInvitationSuccess();
        },
        nullptr));
    command->sendAndRelease();
}

// Invites a player and, once the server has accepted, announces it in the alliance channel. The
// name waits in inviteName, because the callback captures nothing.
void HVRChatController::inviteJoinAlliance(std::string uid, std::string name) {
    inviteName = name;
    auto* command = new InvitesAllianceCommand(uid);
    command->setCallback(CallFuncO::create(
        [](Ref* result) {
            // The controller may have been destroyed while the request was under way, so it is
            // looked up again here.
            HVRChatController* chat = existingChat();
            if (!chat) return;
            // Taken out and cleared before the result is judged, so a failed invitation leaves no
            // name behind for a later answer.
            const std::string invited = chat->inviteName;
            chat->inviteName.clear();
            if (!succeeded(result) || invited.empty()) return;
            const std::string line = HVRRecordHelpers::textFromOne("115182", {invited}) + "  (" +
                                     HVRRecordHelpers::text("115181") + ")";
            chat->sendCountryChat(line.c_str(), 2, CHAT_POST_INVITATION, "", "", nullptr);
        },
        nullptr));
    command->sendAndRelease();
}

void HVRChatController::joinAlliance(std::string uid) {
    auto* command = new GetUserInfoCommand(uid);
    command->setCallback(CallFuncO::create(&HVRChatController::joinAllianceCallback, nullptr));
    command->sendAndRelease();
}

void HVRChatController::joinAllianceCallback(Ref* result) {
    if (Dictionary* alliance = userInfoAlliance(result)) showAlliancePage(alliance);
}

// The data lies two levels deep, in a dictionary named alliance inside another of that name. If a
// level is absent the result is null, and joinAllianceCallback opens no page.
Dictionary* HVRChatController::userInfoAlliance(Ref* result) {
    Dictionary* data = NetResult::dataDictionary(result);
    Dictionary* outer = data ? R::findDict(data, "alliance") : nullptr;
    return outer ? R::findDict(outer, "alliance") : nullptr;
}

void HVRChatController::showAlliancePage(Dictionary* alliance) {
    if (!alliance) return;
    Dictionary* args = Dictionary::create();
    args->setObject(alliance, "alliance");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (HVRBaseDialog* page = dialogs->createDialog("HVRCheckAllianceInfoDlg", args))
        dialogs->addDialogInView(page, true);
}

void HVRChatController::joinAllianceBtnClick() {
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Holds just while the dialogs are closed and the list is created. A return added before the
    // reset at the end would leave it set for later dialogs.
    player.openFromChat = true;
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    dialogs->removeAllDialog();
    Dictionary* args = Dictionary::create();
    args->setObject(String::create("11"), "type");
    if (HVRBaseDialog* list = dialogs->createDialog("HVRJoinAllianceDlg", args)) dialogs->addDialogInView(list, true);
    player.openFromChat = false;
}

void HVRChatController::showPlayerInfo(std::string uid) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The player's own profile replaces the open dialogs, unless the chat dialog has to be
    // returned to. Another player's profile is added without closing them.
    if (uid == HVRGlobalData::shared()->playerInfo.uid && !ChatServiceTarvel::isChatDialogNeedBack)
        dialogs->removeAllDialog();
    Dictionary* args = Dictionary::create();
    args->setObject(String::create(uid), "uid");
    if (HVRBaseDialog* profile = dialogs->createDialog("HVRRoleInfoDlg", args)) dialogs->addDialogInView(profile, true);
}

void HVRChatController::sendMail(std::string name, std::string uid) {
    HVRMailController::getInstance()->openMailDialogViewFirst(name, uid, "", 0);
}

void HVRChatController::showLatestMessage(int channel) {
    if (channel != 0 && channel != 2) return;
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->updateChatInfo(channel);
    HVRLuaController::getInstance()->changeChatNotice();
}

void HVRChatController::updateContent(Ref*) { post(notice::kChatUpdate); }

// --- translation ---

std::string HVRChatController::translateEndpoint() {
    // queueTranslation asks for the address before it makes a job, so a changed country or setting
    // applies to later jobs and not to those already waiting.
    return HVRSettings::get(HVRGlobalData::shared()->getCountry() == "CN" ? "translateUrlChina" : "translateUrl");
}

// Counts the waiting jobs; the one in progress is held in currentTranslation and is not part of
// the queue.
size_t HVRChatController::translationsQueued() const {
    std::lock_guard<std::mutex> lock(m_translation->translateMutex);
    return m_translation->translateQueue.size();
}

bool HVRChatController::isTranslating() const {
    std::lock_guard<std::mutex> lock(m_translation->translateMutex);
    return m_translation->currentTranslation != nullptr;
}

// Has a row translated unless it already is. The stored consent decides: "0" does nothing, "1"
// queues the row, and another value, such as that of a player who was not asked yet, brings up the
// question.
void HVRChatController::addLocalTranslate(HVRChatInfo* record) {
    if (!record || !record->translationMsg.empty()) return;
    // The key is assigned before the question is shown, because the answer comes later and finds
    // the row by it.
    const int64_t key = keyRecord(*record);
    const std::string consent = UserDefault::getInstance()->getStringForKey(kTranslateConsentKey);
    if (consent == "0") return;
    if (consent != "1") {
        askTranslateConsent(key);
        return;
    }
    queueTranslation(key, record->msg);
}

void HVRChatController::askTranslateConsent(int64_t key) {
    HVRNotices* notices = HVRNotices::current();
    // One question is open at a time; a request for another row meanwhile ends here and is not
    // remembered.
    if (!notices || m_consentAsked) return;
    m_consentAsked = true;
    // Holds the key and not the record, since the row may be gone by the time the player answers.
    // The choice is saved even when the controller no longer exists.
    auto answer = [key](bool agreed) {
        UserDefault::getInstance()->setStringForKey(kTranslateConsentKey, agreed ? "1" : "0");
        UserDefault::getInstance()->flush();
        HVRChatController* chat = existingChat();
        if (!chat) return;
        chat->m_consentAsked = false;
        HVRChatInfo* record = chat->findRecord(key);
        if (agreed && record && record->translationMsg.empty()) chat->queueTranslation(key, record->msg);
    };
    notices->show(HVRRecordHelpers::text("chat_translate_consent"), [answer] { answer(true); }, 0, false,
                  [answer] { answer(false); });
}

// Translates a text that is not a chat row. It does not ask for consent: without a stored "1", or
// without a callback, it returns false and done is not called.
bool HVRChatController::translateText(const std::string& text, TranslatedText done) {
    if (!done || UserDefault::getInstance()->getStringForKey(kTranslateConsentKey) != "1") return false;
    // These keys count down while keyRecord counts up, so the two sequences move apart and a text
    // is not mistaken for a queued row.
    return queueTranslation(m_nextTextKey--, text, std::move(done));
}

// Makes the job current when none is running and otherwise puts it at the end of the queue. The
// result is false when the address is not https, and true when the job was taken or its key is
// already current or waiting.
bool HVRChatController::queueTranslation(int64_t key, const std::string& text, TranslatedText done) {
    const std::string endpoint = translateEndpoint();
    if (!startsWithHttps(endpoint)) {
        logMessage("HVRChatController::addLocalTranslate: the translation address is not https; nothing sent");
        return false;
    }
    // What the worker needs is copied into the job here, so it does not have to read settings,
    // language or chat rows from its own thread.
    auto job = std::make_shared<TranslationJob>();
    job->key = key;
    job->text = text;
    job->language = HVRLocalController::shared()->getLanguageFileName();
    job->endpoint = endpoint;
    job->caFile = HVRSettings::get("translateCaFile");
    job->owner = std::move(done);
    bool start = false;
    {
        std::lock_guard<std::mutex> lock(m_translation->translateMutex);
        if (m_translation->currentTranslation && m_translation->currentTranslation->key == key) return true;
        for (const auto& waiting : m_translation->translateQueue)
            if (waiting->key == key) return true;
        if (m_translation->currentTranslation) {
            m_translation->translateQueue.push_back(job);
        } else {
            m_translation->currentTranslation = job;
            start = true;
        }
    }
    // Done outside the lock, because startWorker may wait for the former thread and starts one
    // that takes the same mutex first.
    if (start) startWorker();
    return true;
}

void HVRChatController::startWorker() {
    // The former worker has delivered its result by now but must still be joined: assigning to a
    // joinable std::thread ends the program.
    if (m_worker.joinable()) m_worker.join();
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    // An interval of 0 runs the poll on each frame. It stays scheduled from job to job, hence the
    // test.
    if (!scheduler->isScheduled(kCollectKey, this))
        scheduler->schedule([this](float dt) { collectTranslation(dt); }, this, 0, false, kCollectKey);
    m_worker = std::thread(&HVRChatController::localTranslate, this);
}

// Runs on the worker thread. The answer is passed on even when it is empty, because
// onGoogleTranslateBack has to mark the job done; otherwise the poll would wait on and the queue
// would stand still.
void HVRChatController::localTranslate() {
    std::shared_ptr<TranslationJob> job;
    {
        std::lock_guard<std::mutex> lock(m_translation->translateMutex);
        job = m_translation->currentTranslation;
    }
    if (!job) return;
    const std::string body = googleTranslate(job->text, job->language);
    onGoogleTranslateBack(body);
}

// Returns the body of a 200 answer and an empty string for a failed transfer or another status.
// The call blocks until the transfer ends, which is why it belongs on the worker thread.
std::string HVRChatController::googleTranslate(std::string text, std::string targetLang) {
    std::shared_ptr<TranslationJob> job;
    {
        std::lock_guard<std::mutex> lock(m_translation->translateMutex);
        job = m_translation->currentTranslation;
    }
    if (!job || !startsWithHttps(job->endpoint)) return std::string();
    using network::encodeQueryValue;
    // Text and language are encoded because an ampersand would otherwise begin a new field: a&b
    // would arrive as the text a.
    const std::string form = "client=it&text=" + encodeQueryValue(text) + "&sl=auto&tl=" +
                             encodeQueryValue(targetLang) +
                             "&hl=en-EN&multires=1&ssel=0&tsel=0&sc=1&ie=UTF-8&oe=UTF-8";
    network::HttpTransferRequest request;
    request.method = "POST";
    request.url = job->endpoint;
    request.headers = {"Content-Type: application/x-www-form-urlencoded"};
    request.body.assign(form.begin(), form.end());
    // The https test covers the configured address alone, and a redirect could lead to one that
    // was not tested.
    request.followRedirects = false;
    request.userAgent = kTranslateUserAgent;
    request.caFile = job->caFile;
    request.connectTimeoutSeconds = kTranslateSeconds;
    request.readTimeoutSeconds = kTranslateSeconds;
    request.totalTimeoutSeconds = kTranslateSeconds;
    request.maxBodyBytes = kTranslateMaxBody;
    // stopTranslation sets this flag from the other thread, so that its join need not wait for the
    // time limits.
    request.cancel = &m_translation->cancel;
    network::HttpTransferResult result = network::performHttpTransfer(nullptr, request);
    if (!result.transferred) {
        logMessage("HVRChatController::googleTranslate curl is error: %s", result.error.c_str());
        return std::string();
    }
    if (result.responseCode != 200) return std::string();
    return std::string(result.body.begin(), result.body.end());
}

// Also runs on the worker thread. It parses without the lock and takes it just to publish the
// outcome. Without a sentences array, translated stays false; otherwise the trans pieces are
// joined as they are, so "Hi. " and "Bye." give "Hi. Bye."
void HVRChatController::onGoogleTranslateBack(std::string body) {
    bool translated = false;
    std::string translation;
    std::string source;
    const nlohmann::json reply = network::parseJsonAnswer(body.data(), body.size());
    if (reply.is_object()) {
        auto sentences = reply.find("sentences");
        if (sentences != reply.end() && sentences->is_array()) {
            translated = true;
            for (const nlohmann::json& sentence : *sentences) {
                if (!sentence.is_object()) continue;
                auto trans = sentence.find("trans");
                if (trans != sentence.end() && trans->is_string()) translation += trans->get<std::string>();
            }
            auto src = reply.find("src");
            if (src != reply.end() && src->is_string()) source = src->get<std::string>();
        }
    }
    std::lock_guard<std::mutex> lock(m_translation->translateMutex);
    if (!m_translation->currentTranslation) return;
    m_translation->currentTranslation->translated = translated;
    m_translation->currentTranslation->translation = translation;
    m_translation->currentTranslation->source = source;
    // Set under the same lock as the results, so a poll that sees done sees them complete. The
    // worker does not write to the job after this, which lets collectTranslation read it without
    // the lock.
    m_translation->currentTranslation->done = true;
}

// The scheduler's side of the translation, where chat rows may be changed. It returns at once
// until the worker has marked the current job done, and its own shared_ptr keeps the job alive
// once gotoNextTranslate has replaced it.
void HVRChatController::collectTranslation(float) {
    std::shared_ptr<TranslationJob> job;
    {
        std::lock_guard<std::mutex> lock(m_translation->translateMutex);
        if (!m_translation->currentTranslation || !m_translation->currentTranslation->done) return;
        job = m_translation->currentTranslation;
    }
    // A job with an owner came from translateText: the callback hears of success and failure
    // alike, and no row is looked up.
    if (job->owner) {
        // The next job is taken first: the owner may queue another text.
        gotoNextTranslate();
        job->owner(job->translated, job->source, job->translation);
        return;
    }
    // After a failure the row keeps its empty translationMsg, so addLocalTranslate will accept it
    // again.
    if (job->translated) {
        // By key: a record dropped from its list meanwhile gets nothing.
        if (HVRChatInfo* record = findRecord(job->key)) {
            record->originalLang = job->source;
            record->translationMsg = job->translation;
            record->showOriginal = false;
            record->textHeight = -1;  // the row is measured again
            updateContent();
        }
    }
    gotoNextTranslate();
}

// Makes the first waiting job current and starts a worker for it, or clears the current job and
// ends the poll. A new request after that finds no current job and schedules the poll again.
void HVRChatController::gotoNextTranslate() {
    bool next = false;
    {
        std::lock_guard<std::mutex> lock(m_translation->translateMutex);
        if (m_translation->translateQueue.empty()) {
            m_translation->currentTranslation = nullptr;
        } else {
            m_translation->currentTranslation = m_translation->translateQueue.front();
            m_translation->translateQueue.pop_front();
            next = true;
        }
    }
    if (next) {
        startWorker();
    } else {
        Director::getInstance()->getScheduler()->unschedule(kCollectKey, this);
    }
}

void HVRChatController::stopTranslation() {
    m_translation->cancel = true;
    // Joined before the mutex is taken: the worker locks it to publish its result, so holding it
    // here would leave both waiting for each other.
    if (m_worker.joinable()) m_worker.join();
    Director::getInstance()->getScheduler()->unschedule(kCollectKey, this);
    std::lock_guard<std::mutex> lock(m_translation->translateMutex);
    // Jobs dropped here do not reach their callbacks.
    m_translation->currentTranslation = nullptr;
    m_translation->translateQueue.clear();
}

// Cuts the source language and the translation out of a bracketed answer by position, without a
// JSON parser. For [[["Hallo","Hello"]],,"en",,,,0.9] it gives lang en and translation Hallo. A
// reply shorter than five characters returns false and leaves both outputs untouched.
bool HVRChatController::getTranslateInfo(std::string reply, std::string& lang, std::string& translation) const {
    if (reply.size() < 5) return false;
    const std::string::size_type commas = reply.rfind(",,,,");
    const size_t a = commas == std::string::npos ? reply.size() - 1 : commas;
    // Drops the four opening characters and what follows the last run of four commas; the example
    // leaves Hallo","Hello"]],,"en" here.
    const std::string s = a > 4 ? reply.substr(4, a - 4) : std::string();
    const std::string::size_type mark = s.rfind("\"]],,\"");
    // Points at the last character of the mark, so the language starts right after it. Without a
    // mark it is the last index of s, which leaves the language empty.
    const long c = mark == std::string::npos ? static_cast<long>(s.size()) - 1 : static_cast<long>(mark) + 5;
    std::string code = c + 1 < static_cast<long>(s.size()) ? s.substr(static_cast<size_t>(c + 1)) : std::string();
    // Removes the closing quote: en" becomes en.
    if (!code.empty()) code.pop_back();
    const std::string body = c > 5 ? s.substr(0, static_cast<size_t>(c - 5)) : std::string();
    std::vector<std::string> segments;
    size_t start = 0;
    // Segments are separated by "],[" and hold the translation before the original, so the part in
    // front of the first "," is kept. A piece without that separator is skipped.
    while (start <= body.size()) {
        const size_t cut = body.find("\"],[\"", start);
        const std::string piece = body.substr(start, cut == std::string::npos ? std::string::npos : cut - start);
        const size_t pair = piece.find("\",\"");
        if (pair != std::string::npos) segments.push_back(piece.substr(0, pair));
        if (cut == std::string::npos) break;
        start = cut + 5;
    }
    lang = code;
    translation.clear();
    // Segments are joined with one space, so Hallo. and Welt. give Hallo. Welt.
    for (size_t i = 0; i < segments.size(); ++i) translation += (i ? " " : "") + segments[i];
    return true;
}

void HVRChatController::callXCApiForGoogleTranslate() {
    const std::string code = HVRLocalController::shared()->getLanguageFileName();
    // With de as the language file name, the call is action=Google_Translate_TargetLang.de; an
    // empty name makes no call.
    if (!code.empty()) HVRGameController::getInstance()->callXCApi("action=Google_Translate_TargetLang." + code);
}

void HVRChatController::translateOptimize(std::string method, std::string originalLang, std::string userLang,
                                          std::string msg, std::string translationMsg) {
    (new TranslateOptimizeCommand(method, originalLang, userLang, msg, translationMsg))->sendAndRelease();
}
