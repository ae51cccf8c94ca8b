/*
 * Keeps the client's mail records in step with the server: dictionaries that arrive become records
 * in the uid-keyed map of HVRGlobalData, and the unread and total counters beside that map follow
 * each arrival, reading and deletion. Requests leave as command objects, while the "end" methods
 * apply an outcome to the records and then post notices so that lists can redraw. Conversations
 * and chat rooms take a second path: each message is stored in its conversation and also handed to
 * the Java chat under a numbered key. Long pages are applied in parts over several frames, and
 * each channel, folder and conversation is trimmed to a bound. Pointers taken from the map are
 * borrowed, so code that posts notices or removes mails has to hold a record or look it up again.
 */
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
#include "Ext/HVRMailNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/ChatCommands.h"
#include "command/MailCommands.h"
#include "command/MailSendCommands.h"
#include "command/MissileCommands.h"
#include "command/QuestNoticeCommands.h"
#include "command/WorldCommands.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRNotices.h"
#include "controller/HVRRewardController.h"
#include "controller/JNIScheduleObject.h"
#include "model/HVRChatMailInfo.h"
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

// Remembers the constructing thread as the owner, which postedToMainThread compares against. The
// first use therefore has to come from the engine's main thread; with another owner, work posted
// to the main thread would find itself on the wrong thread and be posted again each time.
HVRMailController::HVRMailController() : m_ownerThread(std::this_thread::get_id()) {
    // The Java chat's mail gate reads the switch through the schedule object; the battle reports'
    // reward texts are read by the reward controller.
    JNIScheduleObject::getInstance();
    HVRRewardController::getInstance();
}

// Stores the list under the current index, announces that index, then moves it on. The store comes
// first because the index is what the receiver gets to find the list by. With the index at 7, the
// list is kept and announced as 7 and the next batch gets 8.
void HVRMailController::notifyMailMsgToAndroid(engine::Array* list, const std::string& channelId,
                                               const std::string& extra, bool flag) {
    const int key = ChatServiceTarvel::m_curSendMailIndex;
    pendingMailMsgs.store(key, list);
    ChatServiceTarvel::notifyMessageIndex(key, channelId, extra, flag);
    ChatServiceTarvel::m_curSendMailIndex = key + 1;
}

void HVRMailController::notifyMailMsgToIOS(engine::Array*, int, const std::string&) {}

// parseChatRoomDic: with the chat rooms, below.

namespace {

// Converts parsed JSON into engine objects by recursion. Objects and arrays keep their shape,
// strings stay strings, and numbers and booleans become their JSON text, so 5 is read back as "5"
// and true as "true".
engine::Ref* engineValue(const nlohmann::json& value) {
    if (value.is_object()) {
        engine::Dictionary* dict = engine::Dictionary::create();
        for (auto it = value.begin(); it != value.end(); ++it)
            if (engine::Ref* member = engineValue(it.value())) dict->setObject(member, it.key());
        return dict;
    }
    if (value.is_array()) {
        engine::Array* array = engine::Array::create();
        // A null item is left out instead of leaving a gap, so later items move up: [1,null,2]
        // gives an array of two strings, and positions need not match those in the JSON.
        for (const nlohmann::json& item : value)
            if (engine::Ref* member = engineValue(item)) array->addObject(member);
        return array;
    }
    if (value.is_string()) return engine::String::create(value.get<std::string>());
    // A null result tells the calling level to drop the member, so a key whose value is null looks
    // the same as a missing key.
    if (value.is_null() || value.is_discarded()) return nullptr;
    return engine::String::create(value.dump());
}

}  // namespace

// Gives null for anything but a JSON object at the top level, a bare array or number included. The
// cast holds because engineValue returns a Dictionary for every object.
engine::Dictionary* HVRMailController::parseChatRoomJsonMsg(const std::string& text) const {
    const nlohmann::json parsed = engine::network::parseJsonAnswer(text.data(), text.size());
    return parsed.is_object() ? static_cast<engine::Dictionary*>(engineValue(parsed)) : nullptr;
}

void HVRMailController::setOldOpenMailInfo(HVRMailInfo* mail) { m_oldOpenMail = mail; }

// Sends nothing when chat rooms are off or the player has no alliance, and the caller is not told.
// The parameter is set before sendAndRelease, which ends this method's hold on the command.
void HVRMailController::getAllianceMember() {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    if (!getChatRoomEnable() || !player.isInAlliance()) return;
    auto* command = new GetInviteeCommand();
    command->putParam("allianceId", engine::String::create(player.getAllianceId()));
    command->sendAndRelease();
}

// Sorts the given array of uids in place, newest mail first, and returns that same array, so the
// caller's copy of the pointer sees the new order too. A null array gives null.
engine::Array* HVRMailController::getSortMailByTime(engine::Array* uids) const {
    if (!uids) return nullptr;
    const auto& mails = HVRGlobalData::shared()->mails;
    // The sort key for entries that are no string or whose mail is not held. They gather at the
    // end and, the sort being stable, keep their order among themselves.
    constexpr int64_t kOldest = std::numeric_limits<int64_t>::min();
    auto timeOf = [&mails](engine::Ref* uid) -> int64_t {
        auto* text = dynamic_cast<engine::String*>(uid);
        if (!text) return kOldest;
        auto found = mails.find(text->getString());
        return found != mails.end() && found->second ? static_cast<int64_t>(found->second->createTime) : kOldest;
    };
    // Each uid's time looked up once; a stable sort; each uid is held while the array is refilled.
    std::vector<std::pair<int64_t, engine::Ref*>> order;
    order.reserve(uids->count());
    for (engine::Ref* uid : *uids) order.emplace_back(timeOf(uid), uid);
    std::stable_sort(order.begin(), order.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    // The array may own the last reference to a uid, so emptying it without this extra one could
    // destroy the objects about to be added back. The loop below gives the reference up once the
    // array holds the object again.
    for (const auto& entry : order) entry.second->retain();
    uids->removeAllObjects();
    for (const auto& entry : order) {
        uids->addObject(entry.second);
        entry.second->release();
    }
    return uids;
}

// Newest first; mails of equal time keep their order. The comparison reads through the pointers
// directly, so the vector must hold no null.
void HVRMailController::sortMailsByTime(std::vector<HVRMailInfo*>& mails) {
    std::stable_sort(mails.begin(), mails.end(),
                     [](const HVRMailInfo* a, const HVRMailInfo* b) { return a->createTime > b->createTime; });
}

// --- the store ---

namespace {

using R = HVRDictReader;

void post(const char* name, engine::Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// The shared counters themselves, not a copy: what is written through this reference is at once
// what the rest of the program reads.
HVRMailCountObj& counters() { return HVRGlobalData::shared()->mailCount; }

// These three types are counted together as kind 2, whatever channel they came in, unless the
// channel is 3, 4 or 5, which is tested earlier.
bool isAnnouncement(int type) { return type == 10 || type == 15 || type == 16; }

// The unread and total counters of a mail's channel; none for the personal channel's counters
// when `personal` is false.
struct CounterPair {
    // Null pointers are allowed: raise and lower ignore them, so an empty pair makes counting a
    // no-op.
    int* unread = nullptr;
    int* total = nullptr;
};

// The order of the tests decides. Channels 3, 4 and 5 win over the type, and the type wins over
// the remaining channels: a type 10 mail in channel 4 counts under the fight pair, while in
// channel 2 or 0 it counts under the save pair. The pointers lead into the shared counters, so two
// mails share a pair exactly when the addresses are equal, which countArrival uses.
CounterPair counterPairOf(const HVRMailInfo& mail) {
    HVRMailCountObj& c = counters();
    if (mail.channel == 4) return {&c.fightR, &c.fightT};
    if (mail.channel == 5) return {&c.modR, &c.modT};
    if (mail.channel == 3) return {&c.studioR, &c.studioT};
    if (isAnnouncement(mail.type)) return {&c.saveR, &c.saveT};
    if (mail.channel != 0) return {&c.sysR, &c.sysT};
    return {&c.perR, &c.perT};
}

// Stops at the largest int instead of overflowing, which would be undefined for a signed value.
void raise(int* counter) {
    if (counter && *counter < std::numeric_limits<int>::max()) ++*counter;
}

// Counters never go below 0.
void lower(int* counter) {
    if (counter && *counter > 0) --*counter;
}

// The kind getCountByType counts a mail under for removeMail's count.
int countKindOf(const HVRMailInfo& mail) {
    // Tests in the same order as counterPairOf. Channel 4 with type 10 gives 4, channel 2 with
    // type 10 gives 2, channel 2 with type 7 gives 1 and channel 0 with type 1 gives 0.
    if (mail.channel == 4 || mail.channel == 5 || mail.channel == 3) return mail.channel;
    if (isAnnouncement(mail.type)) return 2;
    return mail.channel != 0 ? 1 : 0;
}

// A mail with an uncollected reward is spared by trimChannel and by both updateMailCount methods,
// so changing this test changes which mails can disappear.
bool hasRewardLeft(const HVRMailInfo& mail) { return !mail.rewardId.empty() && mail.rewardStatus != 1; }

// Null both for an unknown uid and for an entry without a record. The pointer is borrowed from the
// map and is good only while the map or another holder keeps the record.
HVRMailInfo* heldMail(const std::string& uid) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

std::vector<std::string> commaList(const std::string& text) { return HVRRecordHelpers::split(text, ","); }

// Keeps the list free of duplicates in order of first insertion. The search is linear, which suits
// the short selection lists it serves.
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
    // Channels 4 and 5 do not map to their own numbers but to lists 6 and 10. Any other channel, 0
    // and 1 included, falls to list 0.
    switch (channel) {
        case 2: return 2;
        case 3: return 3;
        case 4: return 6;
        case 5: return 10;
        default: return 0;
    }
}

}  // namespace

namespace {

// The reports of a report folder; null for any other mail.
engine::Array* folderReports(HVRMailInfo* mail) {
    // The result can also be null for a folder whose report list is not set, so callers test the
    // array and not the kind of mail.
    if (auto* gathering = dynamic_cast<HVRMailResourceCellInfo*>(mail)) return gathering->reports.get();
    if (auto* monsters = dynamic_cast<HVRMailMonsterCellInfo*>(mail)) return monsters->reports.get();
    if (auto* helps = dynamic_cast<HVRMailResourceHelpCellInfo*>(mail)) return helps->reports.get();
    return nullptr;
}

// A folder read from the server keeps its newest reports (they come first) up to the bound.
void boundFolderReports(HVRMailInfo* mail) {
    engine::Array* reports = folderReports(mail);
    while (reports && reports->count() > HVRMailController::kReportsPerFolder) reports->removeLastObject();
}

}  // namespace

// Chooses the record class from the type, fills it from the dictionary and cuts a folder's reports
// to the bound. The bound comes last because parsing is what fills the list. The record is neither
// in the map nor counted yet; addMailToList does both.
HVRMailInfo* HVRMailController::makeMailRecord(engine::Dictionary* dict) {
    const int type = R::getInt(dict, "type");
    HVRMailInfo* mail = nullptr;
    bool folder = true;  // a report folder, whose reports are bounded
    switch (type) {
        case HVRMailResourceCellInfo::kMailType: mail = createResourceCellInfo(dict); break;
        case HVRMailResourceHelpCellInfo::kMailType: mail = HVRMailResourceHelpCellInfo::create(); break;
        case HVRMailMonsterCellInfo::kMailType: mail = HVRMailMonsterCellInfo::create(); break;
        case HVRMailAllianceMonsterInfo::kMailType:
            mail = HVRMailAllianceMonsterInfo::create();
            folder = false;
            break;
        default:
            mail = HVRMailInfo::create();
            folder = false;
            break;
    }
    // createResourceCellInfo has already parsed its dictionary, so the gathering folder is left
    // out here; otherwise it would be parsed twice.
    if (mail && type != HVRMailResourceCellInfo::kMailType) mail->parse(dict);
    if (folder) boundFolderReports(mail);
    return mail;
}

namespace {

// A mail read (on the device) stays read when the server sends it again unread.
void keepReadMark(const HVRMailInfo& held, HVRMailInfo& mail) {
    if (held.status != 0 && mail.status == 0) mail.status = held.status;
}

// The counters of a mail added without its detail: a first arrival's when unread (outside the
// personal channel), else what changed against the record it replaces.
void countArrival(const HVRMailInfo* replaced, const HVRMailInfo& mail) {
    // The personal channel is left to the conversation code, which counts by message, so a mail
    // arriving there raises nothing here.
    const bool counted = mail.channel != 0;
    const bool unread = mail.status == 0;
    // A replaced personal record was not counted here either, so its successor is treated like a
    // first arrival. A mail that arrives already read raises neither the unread counter nor the
    // total.
    if (!replaced || replaced->channel == 0) {
        if (!counted || !unread) return;
        const CounterPair pair = counterPairOf(mail);
        raise(pair.unread);
        raise(pair.total);
        if (mail.type == 16) raise(&counters().upR);
        return;
    }
    const CounterPair before = counterPairOf(*replaced);
    // A mail that moves to the personal channel gets the empty pair: its old counters are lowered
    // and nothing is raised in their place.
    const CounterPair after = counted ? counterPairOf(mail) : CounterPair{};
    const bool wasUnread = replaced->status == 0;
    // The total moves only when the mail changes pairs. An unread system mail sent again as read
    // keeps sysT and lowers sysR by one; a read one that moves to channel 4 lowers sysT, raises
    // fightT and leaves both unread counters alone.
    if (before.total != after.total) {
        lower(before.total);
        raise(after.total);
    }
    if (before.unread != after.unread || wasUnread != unread) {
        if (wasUnread) lower(before.unread);
        if (unread) raise(after.unread);
    }
    // Unread mails of type 16 are counted a second time in upR, beside their pair, so that counter
    // needs its own before and after comparison.
    const bool was16 = replaced->type == 16 && wasUnread;
    const bool is16 = counted && mail.type == 16 && unread;
    if (was16 && !is16) lower(&counters().upR);
    if (is16 && !was16) raise(&counters().upR);
}

// Channels 0 to 5 have a slot each and all other numbers share slot 6. The tally array must
// therefore have at least seven entries, and slot 6 can be the sum of several channels.
size_t channelIndex(int channel) { return channel >= 0 && channel < 6 ? static_cast<size_t>(channel) : 6; }

bool isReportFolder(int type) { return type == 21 || type == 5 || type == 18; }

// Conversations and report folders count their unread messages or reports ("unread").
bool countsItsUnread(const HVRMailInfo& mail) {
    // For these types the unread counter goes down by the record's own unread number, not by one
    // per mail, which is why trimChannel asks this before it chooses how to count a mail out.
    const int t = mail.type;
    return t == 0 || t == 1 || t == 20 || t == 23 || t == 24 || isReportFolder(t);
}

// A conversation's or folder's counters as its deletion lowers them: the total by one, the
// unread by its unread messages or reports.
void lowerConversationCounters(const HVRMailInfo& mail) {
    HVRMailCountObj& c = counters();
    // A negative unread count is taken as 0, since subtracting it would raise the counter. The
    // results are held at 0 as well: with sysR at 5 and 8 unread reports, sysR ends at 0.
    const int unread = std::max(0, mail.unread);
    // Folders count under the system pair whatever their channel, so they are tested before
    // channel 5.
    if (isReportFolder(mail.type)) {
        lower(&c.sysT);
        c.sysR = std::max(0, c.sysR - unread);
    } else if (mail.channel == 5) {
        lower(&c.modT);
        c.modR = std::max(0, c.modR - unread);
    } else {
        lower(&c.perT);
        c.perR = std::max(0, c.perR - unread);
    }
}

}  // namespace

// Builds the record, puts it in the map and then either parses the detail or counts the arrival; a
// mail that comes with its detail leaves the counters alone. The result is null for a missing
// dictionary or uid, and also when the channel was so full that the new mail itself was removed
// again. Callers must not take null to mean that the input was bad.
HVRMailInfo* HVRMailController::addMailToList(engine::Dictionary* dict, bool withDetail) {
    const std::string uid = R::getString(dict, "uid");
    if (!dict || uid.empty()) return nullptr;
    HVRMailInfo* mail = makeMailRecord(dict);
    if (!mail) return nullptr;
    mail->isDetailLoaded = withDetail;
    auto slot = HVRGlobalData::shared()->mailSlot(uid);
    // Holds the old record across the assignment below, which gives up the map's reference,
    // because the counting and the channel check still read it.
    const HVRSafeObject<HVRMailInfo> replaced = slot->second;
    // This has to come before countArrival, which reads the new status: done later, a mail already
    // read here would be counted as unread.
    if (replaced && !withDetail) keepReadMark(*replaced, *mail);
    slot->second = mail;
    if (withDetail)
        parseDetail(mail, R::getDict(dict, "detail"), true);
    else
        countArrival(replaced.get(), *mail);
    // The old channel tells the tally which slot to lower; -1 says that no record was replaced and
    // the map grew by one.
    return keepChannelBound(mail, replaced ? replaced->channel : -1) ? mail : nullptr;
}

// Rebuilds the tallies with a walk over the whole map and notes the map's size at that moment.
// That size is how keepChannelBound tells whether the tallies can still be carried forward.
void HVRMailController::recountChannels() {
    m_channelHeld.fill(0);
    const auto& mails = HVRGlobalData::shared()->mails;
    for (const auto& entry : mails)
        if (entry.second) ++m_channelHeld[channelIndex(entry.second->channel)];
    m_channelsCountedAt = mails.size();
}

// Call this after the mail is in the map. It returns false when the mail did not stay, and the
// caller must then stop working on it. Normally the tallies are adjusted by one; the full walk is
// needed only when the map's size changed elsewhere.
bool HVRMailController::keepChannelBound(HVRMailInfo* mail, int replacedChannel) {
    const auto& mails = HVRGlobalData::shared()->mails;
    // The size before this insertion. If the tallies were taken at 100 mails and a new one makes
    // 101, this gives 100 and they are carried on. Had two mails left in between, it would give 98
    // and force a recount, which already includes the new mail.
    const size_t before = mails.size() - (replacedChannel < 0 ? 1 : 0);
    if (before != m_channelsCountedAt) {
        recountChannels();
    } else {
        if (replacedChannel >= 0) {
            size_t& count = m_channelHeld[channelIndex(replacedChannel)];
            if (count > 0) --count;
        }
        ++m_channelHeld[channelIndex(mail->channel)];
        m_channelsCountedAt = mails.size();
    }
    if (m_channelHeld[channelIndex(mail->channel)] <= kMailsPerChannel) return true;
    // Trimming may remove this very mail from the map, and its uid is still read afterwards.
    HVRSafeObject<HVRMailInfo> held(mail);
    trimChannel(mail->channel, mail);
    // Compares the record and not just the uid, so the answer is true only if this object is the
    // one the map holds.
    return getHeldMail(mail->uid) == mail;
}

// Removes the oldest mails of one channel. Saved mails, mails with a reward left and the newest
// arrival are passed over. If those alone exceed the bound, the newest arrival goes after all, so
// the channel does not grow without limit.
void HVRMailController::trimChannel(int channel, const HVRMailInfo* newest) {
    // The oldest first; among equal times, the map's order.
    std::vector<std::pair<int, std::string>> unpinned;
    size_t held = 0;
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || mail->channel != channel) continue;
        ++held;
        if (mail.get() != newest && mail->save == 0 && !hasRewardLeft(*mail)) unpinned.emplace_back(mail->createTime, uid);
    }
    // The tally can be over the bound while this channel is not, since slot 6 adds up several
    // channels. The exact count made here decides, and the tallies are then rebuilt.
    if (held <= kMailsPerChannel) {
        recountChannels();
        return;
    }
    // The target is kMailsAfterTrim, not the bound itself. Were the bound 10 and the target 8, the
    // eleventh mail would remove three, and the next two arrivals would fit without another trim.
    // The unsigned subtraction relies on the target being no larger than the bound.
    const size_t leaving = std::min(held - kMailsAfterTrim, unpinned.size());
    std::stable_sort(unpinned.begin(), unpinned.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    auto evict = [this](const std::string& uid) {
        const HVRMailInfo* mail = getHeldMail(uid);
        // Conversations and folders are counted out by their unread messages and then taken
        // without counting; other mails are counted out inside takeMail. Doing both for one mail
        // would lower its total twice.
        if (mail && countsItsUnread(*mail)) {
            lowerConversationCounters(*mail);
            takeMail(uid, false);
        } else {
            takeMail(uid, true);
        }
    };
    for (size_t i = 0; i < leaving; ++i) evict(unpinned[i].second);
    held -= leaving;
    if (held > kMailsPerChannel && newest) {
        // Copied, since the uid is still needed while the record that owns the text is leaving the
        // map.
        const std::string uid = newest->uid;
        evict(uid);
        engine::logMessage("HVRMailController: channel %d is full of saved and rewarded mails; a new one was not kept",
                           channel);
    }
    if (leaving > 0)
        engine::logMessage("HVRMailController: channel %d held more than %zu mails; the %zu oldest left", channel,
                           kMailsPerChannel, leaving);
    // takeMail changes the map but not the tallies, so they are taken anew once all evictions are
    // done.
    recountChannels();
}

// With a detail no notice is posted, even when notify is true. applyPagePart relies on this: it
// adds many entries this way and posts a single notice at the end of the page.
void HVRMailController::addMail(engine::Dictionary* mail, bool withDetail, bool notify) {
    addMailToList(mail, withDetail);
    if (withDetail || !notify) return;
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

// Posts the three notices once for the whole list, and also when the list is null, so a caller can
// count on them. Entries that are no dictionary are skipped and the rest still added, unlike in a
// page, which ends at such an entry.
void HVRMailController::addMails(engine::Array* list, bool withDetail) {
    if (list) {
        // Keeps the list alive while its entries are added, as the caller's reference may be the
        // last one.
        HVRSafeObject<engine::Array> held(list);
        for (engine::Ref* object : *held)
            if (auto* mail = dynamic_cast<engine::Dictionary*>(object)) addMailToList(mail, withDetail);
    }
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
    post(notice::kMailPersonChatChange);
}

namespace {

constexpr const char* kPageKey = "applyMailPage";

// The first held folder of a kind, in key order.
HVRMailInfo* firstFolderOf(int mailType) {
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second && entry.second->type == mailType) return entry.second.get();
    return nullptr;
}

// The folder kind a list's pages fill: 5 gathering, 7 monsters, 8 resource help; 0 for none.
int folderTypeOfList(int listType) {
    switch (listType) {
        case 5: return HVRMailResourceCellInfo::kMailType;
        case 7: return HVRMailMonsterCellInfo::kMailType;
        case 8: return HVRMailResourceHelpCellInfo::kMailType;
        default: return 0;
    }
}

}  // namespace

HVRMailController::~HVRMailController() {
    // The scheduled function captures this object, so it must not outlive it.
    engine::Director::getInstance()->getScheduler()->unschedule(kPageKey, this);
}

// Queues a page and applies its first part at once if no part has run in this frame. What is left,
// and any page queued behind it, is worked off by a function scheduled for every frame under
// kPageKey, which takes itself off when applyPagePart reports nothing left.
void HVRMailController::addMailPage(engine::Array* entries, int listType) {
    if (!entries) return;
    Page page;
    page.entries = entries;
    page.listType = listType;
    // Noted on arrival so that applyPagePart can drop the page if another player is logged in by
    // the time its turn comes.
    page.account = HVRGlobalData::shared()->playerInfo.uid;
    // Held: a page entry of the folder's uid replaces it in the mail map.
    if (const int folderType = folderTypeOfList(listType)) page.folder = firstFolderOf(folderType);
    m_pages.push_back(std::move(page));
    // One part a frame: a page that comes while one applies, or in the frame a part was applied,
    // waits for the next frame.
    engine::Director* director = engine::Director::getInstance();
    // A page ahead of this one is already being worked off, and the same scheduled function will
    // reach this page.
    if (m_pages.size() > 1) return;
    // When the page is finished right here, nothing is left to schedule.
    if (m_pagePartFrame != director->getTotalFrames() && !applyPagePart()) return;
    director->getScheduler()->schedule(
        [this](float) {
            if (!applyPagePart()) engine::Director::getInstance()->getScheduler()->unschedule(kPageKey, this);
        },
        this, 0, false, kPageKey);
}

// Applies the next part of the front page and returns true while anything is left in the queue.
// Between frames the progress is kept in the page's next index.
bool HVRMailController::applyPagePart() {
    while (!m_pages.empty() && m_pages.front().account != HVRGlobalData::shared()->playerInfo.uid) {
        engine::logMessage("HVRMailController: a mail page of another player was dropped");
        m_pages.pop_front();
    }
    if (m_pages.empty()) return false;
    // Set before the entries are applied, so that a page added by a listener in the meantime sees
    // that this frame's part is taken and waits.
    m_pagePartFrame = engine::Director::getInstance()->getTotalFrames();
    // The page stays alive through what its entries post.
    const Page page = m_pages.front();
    engine::Array& entries = *page.entries;
    // Were the limit 20, a page of 45 entries would take three frames: 0 to 19, 20 to 39 and 40 to
    // 44.
    const size_t end = std::min(entries.count(), page.next + kPageEntriesPerFrame);
    size_t i = page.next;
    for (; i < end; ++i) {
        auto* entry = dynamic_cast<engine::Dictionary*>(entries.objectAtIndex(i));
        // An entry that is no dictionary ends the whole page, not just this part: i stays below
        // end, so the page is popped further down.
        if (!entry) break;
        const int type = R::getInt(entry, "type");
        // A report goes into the folder noted when the page arrived, if its type fits the list
        // asked for. Any other entry becomes a mail of its own. With no fitting folder the cast
        // gives null and the report is ignored.
        if (type == 21 && page.listType == 8)
            addOneResourceHelpToMail(entry, dynamic_cast<HVRMailResourceHelpCellInfo*>(page.folder.get()));
        else if (type == 5 && page.listType == 5)
            addOneResourceToMail(entry, dynamic_cast<HVRMailResourceCellInfo*>(page.folder.get()));
        else if (type == 18 && page.listType == 7)
            addOneMonsterToMail(entry, dynamic_cast<HVRMailMonsterCellInfo*>(page.folder.get()));
        else
            addMail(entry, true, true);
    }
    // A page's end: its last entry, or one that is no dictionary.
    if (i < entries.count() && i == end) {
        // Listeners may have changed the queue while the entries were applied, so progress is
        // written back only if the front is still the same page.
        if (!m_pages.empty() && m_pages.front().entries == page.entries) m_pages.front().next = end;
        return true;
    }
    if (!m_pages.empty() && m_pages.front().entries == page.entries) m_pages.pop_front();
    // Sent after the page has left the queue. The number is the page's full length, including
    // entries that were skipped or came after the one that ended it.
    post(notice::kMailListAdd, engine::Integer::create(static_cast<int>(entries.count())));
    return !m_pages.empty();
}

// Counts mails whose channel number equals the kind or whose group does: 2 for announcements, 1
// for other mails outside channel 0, and 0 for the rest. A type 7 mail in channel 4 is counted for
// kind 4 and also for kind 1.
int HVRMailController::getCountByType(int kind) const {
    int count = 0;
    // No branch on the records' fields: their loads overlap along the walk.
    for (const HVRSafeObject<HVRMailInfo>* slot : HVRGlobalData::shared()->mailSlots()) {
        const HVRMailInfo* mail = slot->get();
        if (!mail) continue;
        const int channel = mail->channel;
        const int otherKind = isAnnouncement(mail->type) ? 2 : channel != 0 ? 1 : 0;
        // The bitwise "or" evaluates both sides without a branch and adds at most 1, so an
        // announcement in channel 2 is counted once for kind 2 although both tests hold.
        count += static_cast<int>((channel == kind) | (otherKind == kind));
    }
    return count;
}

// The kinds here are 0 for system, 1 for personal and 2 for saved, which is not the numbering of
// getCountByType. An unknown kind is reported as full, and so is a kind whose limit is 0.
bool HVRMailController::isMailFull(int kind) const {
    if (kind < 0 || kind > 2) return true;
    const std::array<int, 3>& limits = HVRGlobalData::shared()->mailConfig;
    const int limit = kind == 2 ? limits[2] : kind == 1 ? limits[1] : limits[0];
    int count = 0;
    for (const HVRSafeObject<HVRMailInfo>* slot : HVRGlobalData::shared()->mailSlots()) {
        const HVRMailInfo* mail = slot->get();
        if (!mail) continue;
        // Saving wins over the channel: a saved personal mail counts against the saved limit and
        // not the personal one.
        const int folder = mail->save != 0 ? 2 : mail->channel == 0 ? 1 : 0;
        count += folder == kind;
    }
    return count >= limit;
}

// The first match wins, so channel 3 gives tab 3 even for an announcement type. Null and every
// type not named here fall to tab 1.
int HVRMailController::getMailTabTypeByInfo(const HVRMailInfo* mail) const {
    if (!mail) return 1;
    if (mail->channel == 3) return 3;
    if (isAnnouncement(mail->type)) return 2;
    if (mail->type == 0 || mail->type == 1) return 0;
    return mail->type == 24 ? 4 : 1;
}

HVRMailInfo* HVRMailController::getHeldMail(const std::string& uid) const {
    const auto& mails = HVRGlobalData::shared()->mails;
    const auto found = mails.find(uid);
    return found != mails.end() ? found->second.get() : nullptr;
}

// Swaps a held record for the one the map has now under the same uid, which may be a newer object.
// On false the mail has left the map and the held reference is unchanged, so the caller can still
// read the old record.
bool HVRMailController::refreshHeldMail(HVRSafeObject<HVRMailInfo>& held) const {
    HVRMailInfo* current = held ? getHeldMail(held->uid) : nullptr;
    if (!current) return false;
    held = current;
    return true;
}

// Takes a mail out of the map and returns it, or null if the uid is not held or has no record.
// Callers that have counted the mail out themselves, or whose counters come from the server, pass
// false. The uid must not refer to the map's own key, because it is read again after the entry is
// erased.
HVRMailInfo* HVRMailController::takeMail(const std::string& uid, bool lowerCounters) {
    auto& mails = HVRGlobalData::shared()->mails;
    auto found = mails.find(uid);
    if (found == mails.end()) return nullptr;
    HVRMailInfo* mail = found->second.get();
    if (mail) {
        // The map's reference ends with the erase below. Retain followed by autorelease keeps the
        // record alive until the pool is next drained, which lets callers read the returned mail
        // without owning it.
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
    // The kept detail is looked up by uid, so it has to go with the mail or a later mail of that
    // uid would find it.
    handedContents.erase(uid);
    return mail;
}

// Only asks the server; the records stay until the answer. The count sent along is that of the
// first listed mail that is held, or 0 when none is, and the request goes out in either case.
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

// Carries out the deletion here: each mail is counted out and removed, then the Java chat is told.
// Uids that are not held are skipped, so a repeated call lowers nothing twice.
void HVRMailController::endRemoveMail(const std::string& uids, int index) {
    for (const std::string& uid : commaList(uids)) {
        HVRMailInfo* mail = takeMail(uid, true);
        if (!mail) continue;
        // Rooms are deleted by room id, with the uid standing in when that is empty. Other mails
        // of channel 0 are not passed on here; endRemoveDialogMail deals with conversations.
        if (mail->type == 35)
            ChatServiceTarvel::deleteChatRoom(mail->chatRoomId.empty() ? uid : mail->chatRoomId);
        else if (mail->channel > 0)
            ChatServiceTarvel::deleteMail(uid, 4, mail->type);
    }
    post(notice::kMailListDelete, engine::Integer::create(index));
}

// Works in two steps without asking the server: a saved mail loses its save mark and stays, and an
// unsaved one leaves the map. The counters are not touched in either case.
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
    // A uid takes precedence; the channel is looked at only when the uid is empty. Channels 0 and
    // 1 cannot be selected as a whole.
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
    // Selecting a whole channel covers every mail in it, whether or not the uid was picked.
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

// Sender uids alone do not count as a selection, since the batch requests carry just mail uids and
// channels.
bool HVRMailController::canOp() const { return !opMails.empty() || !opChannels.empty(); }

// Changes the selection as it tests it: held mails without a reward left are dropped from it. Uids
// that are not held stay, because nothing is known here about their rewards.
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
    // Uids "a" and "b" with channels 2 and 4 give "a,b" and "1,3". endRemoveAllOpMails adds the
    // one back when it reads the answer.
    std::string uidList;
    for (const std::string& uid : uids) uidList += (uidList.empty() ? "" : ",") + uid;
    std::string typeList;
    for (int channel : channels) typeList += (typeList.empty() ? "" : ",") + std::to_string(channel - 1);
    return {uidList, typeList};
}

}  // namespace

// Sends the selection for deletion but does not clear it, because endRemoveAllOpMails goes through
// the same lists afterwards.
void HVRMailController::removeAllOpMails() {
    const auto [uids, types] = selectionTexts(opMails, opChannels);
    // Chat rooms leave at once and on their own path. Their uids were already put into the request
    // text above.
    for (const std::string& uid : opMails) deleteChatRoomById(uid);
    if (!canOp()) return;
    (new MailBatchDelCommand(uids, types))->sendAndRelease();
    for (const std::string& fromUid : opFromUids) {
        const HVRMailInfo* mail = heldMail(fromUid);
        if (mail && mail->type != 35) ChatServiceTarvel::deleteUserMail(fromUid);
    }
}

// Applies a batch deletion. The selected mails are removed one by one, then the answer's entries
// clear whole channels and overwrite their counters. The variable worst keeps the highest outcome
// met: 0 for removed, 1 for saved, 2 for a reward still waiting, and 2 brings up the hint.
void HVRMailController::endRemoveAllOpMails(engine::Dictionary* result) {
    int worst = 0;
    const std::vector<std::string> selected = opMails;
    for (const std::string& uid : selected) worst = std::max(worst, updateMailCount(uid));
    if (result) {
        HVRMailCountObj& c = counters();
        // Indexed by the last digit of a key; entry 0 is a placeholder, and the range test in the
        // loop keeps other digits away from these arrays.
        int* unread[] = {nullptr, &c.saveR, &c.studioR, &c.fightR, &c.modR};
        int* total[] = {nullptr, &c.saveT, &c.studioT, &c.fightT, &c.modT};
        std::vector<std::pair<std::string, engine::Ref*>> entries(result->begin(), result->end());
        for (const auto& [key, value] : entries) {
            if (key.empty()) continue;
            // The last character, if a digit, is the channel less one, and the key's length tells
            // the two counters apart. Key "3" with value 4 clears channel 4 and sets fightR to 4;
            // a longer key ending in 3 sets fightT.
            const char digit = key.back();
            if (digit < '0' || digit > '9') continue;
            const int d = digit - '0';
            updateMailCountByType(d + 1);
            // A value that is no string, or a negative one, counts as 0.
            const int n = std::max(0, dynamic_cast<engine::String*>(value) ? R::toInt(value) : 0);
            if (n > 0) worst = std::max(worst, 2);
            if (d < 1 || d > 4) continue;
            *(key.size() == 1 ? unread[d] : total[d]) = n;
        }
    }
    if (worst == 2) HVRCommonUtils::flyHint("", "", HVRRecordHelpers::text("105507"), 0, 3.0f);
    const std::vector<int> channels = opChannels;
    // A selected channel that is now empty is asked for again, through the list number that
    // belongs to it.
    for (int channel : channels)
        if (getCountByType(channel) == 0) reloadMailMore(selectorOfChannel(channel), 0, 20);
    // Cleared after the last loop that reads the selection and before the notices, so listeners
    // find nothing selected.
    clearOpMails();
    post(notice::kMailListChange);
    post(notice::kMailSaveListChange);
}

void HVRMailController::rewardAllOpMails() {
    // This call also prunes the selection, so it has to come before the texts are built.
    if (!canOpReward()) return;
    const auto [uids, types] = selectionTexts(opMails, opChannels);
    if (!uids.empty() || !types.empty()) (new MailBatchRewardCommand(uids, types))->sendAndRelease();
}

// Marks the selected mails as collected and read. Mails picked by uid are marked outright; those
// reached through a channel need a reward id, so ordinary mails in that channel keep their status.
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

// Returns 0 if the mail was removed or is not held, 1 if it stays because it is saved and 2 if a
// reward is left. The save mark is tested first, so a saved mail with a reward gives 1.
int HVRMailController::updateMailCount(const std::string& uid) {
    const HVRMailInfo* mail = heldMail(uid);
    if (!mail) return 0;
    if (mail->save != 0) return 1;
    if (hasRewardLeft(*mail)) return 2;
    takeMail(uid, true);
    return 0;
}

// Does the same for a whole channel, but here a waiting reward outranks the save mark: one such
// mail makes the result 2, which later saved mails cannot lower.
int HVRMailController::updateMailCountByType(int channel) {
    if (channel < 2) return 0;
    int result = 0;
    // The uids are gathered first because takeMail erases from the map that the loop is walking.
    // The mails are then taken without counting, as the caller writes the server's numbers.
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
    reloadMailMore(selector, num, offset, nullptr);
}

// The callback has to be set before sending, because the command is given up right after. Null is
// allowed; the three-argument form passes it.
void HVRMailController::reloadMailMore(int selector, int num, int offset, engine::CallFuncO* failed) {
    auto* command = new MailReadBatchCommand(selector, num, offset);
    command->setFailCallback(failed);
    command->sendAndRelease();
}

void HVRMailController::notyfyReadMail(const std::string& uid, int type) {
    (new MailReadStatusCommand(uid, type))->sendAndRelease();
}

void HVRMailController::readMailFromServer(const std::string& uids, const std::string& types) {
    readMailFromServer(uids, types, nullptr);
}

void HVRMailController::readMailFromServer(const std::string& uids, const std::string& types,
                                           engine::CallFuncO* failed) {
    auto* command = new MailReadCommand(uids, types);
    command->setFailCallback(failed);
    command->sendAndRelease();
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

// A true result means that the request was sent, not that the mail was accepted. An empty title is
// allowed. When both name and contents are empty, the message about the name is shown.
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

// The Parser type picks the refreshMailContent overload that takes a dictionary; parseDetail also
// calls the one that takes a text.
const Parser kBattle = &HVRMailController::refreshMailContent;

// Looked up by type, one row each. A row with no parser and no text, as for 21, leaves the detail
// unread, whereas a type missing from the table gets the plain text treatment. Removing a row
// therefore does not switch a kind off.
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

// Hands a mail's detail to the parser of its kind. For mails coming from a list, folders and the
// whole personal channel are left out, and their details are taken only when the call does not
// come from a list.
void HVRMailController::parseDetail(HVRMailInfo* mail, engine::Dictionary* detail, bool fromList) {
    if (!mail) return;
    const int type = mail->type;
    if (fromList && (type == 5 || type == 18 || type == 21 || mail->channel == 0)) return;
    // Parsers work by uid and look the mail up themselves, so the record is held here in case the
    // map lets go of it in the meantime.
    HVRSafeObject<HVRMailInfo> held(mail);
    const std::string uid = mail->uid;
    // keepContent adds to an existing entry, so the old one is dropped first; otherwise a second
    // reading would list its parsers after those of the first.
    handedContents.erase(uid);
    const DetailRow* row = detailRowOf(type);
    if (row && row->parser) (this->*row->parser)(uid, detail);
    if (row && !row->thenText) return;
    refreshMailContent(uid, R::getString(detail, "contents"));
    // Read only when the key has a value, so an answer without it leaves the number already held.
    if (!row && R::hasValue(detail, "like")) mail->like = R::getInt(detail, "like");
}

// Remembers which parsers ran for a mail and what they were given. Several calls add to one entry.
// A uid that is not held leaves no trace, which keeps entries from piling up for mails that are
// gone.
void HVRMailController::keepContent(const char* parser, const std::string& uid, engine::Dictionary* detail,
                                    const std::string* contents) {
    if (!heldMail(uid)) return;
    HandedContent& handed = handedContents[uid];
    handed.parsers.push_back(parser);
    if (detail) handed.detail = detail;
    // Null means that no text was handed over and the earlier one stays; an empty text does
    // replace it.
    if (contents) handed.contents = *contents;
}

// --- the report folders ---

HVRMailResourceCellInfo* HVRMailController::createResourceCellInfo(engine::Dictionary* mail) {
    HVRMailResourceCellInfo* folder = HVRMailResourceCellInfo::create();
    if (folder) folder->parse(mail);
    return folder;
}

namespace {

// Adds a report at the end of the folder without counting or notices, as used for pages. A full
// folder ignores it, while a pushed report goes in front and drives out the last one.
template <class Report, class Folder>
void appendReport(engine::Dictionary* report, Folder* folder) {
    if (!report || !folder || !folder->reports || folder->reports->count() >= HVRMailController::kReportsPerFolder)
        return;
    Report* record = Report::create();
    if (!record) return;
    record->parse(report);
    folder->reports->addObject(record);
}

// The pushed report: the first entry of the push's list, when it is a dictionary.
engine::Dictionary* pushedReport(engine::Dictionary* push, const char* list) {
    engine::Array* reports = R::findArray(push, list);
    if (!reports || reports->count() == 0) return nullptr;
    return dynamic_cast<engine::Dictionary*>(reports->objectAtIndex(0));
}

template <class Report>
bool holdsReport(engine::Array& reports, const std::string& uid) {
    // Without a uid there is nothing to compare, so such a report is taken as new.
    if (uid.empty()) return false;
    for (engine::Ref* object : reports)
        if (auto* report = dynamic_cast<Report*>(object); report && report->uid == uid) return true;
    return false;
}

// The pushed report of a held folder; null when there is none, or when the folder holds it already.
template <class Report, class Folder>
Report* frontReport(engine::Dictionary* push, const std::string& folderUid, const char* list, Folder*& folder) {
    folder = dynamic_cast<Folder*>(heldMail(folderUid));
    engine::Dictionary* entry = pushedReport(push, list);
    if (!folder || !folder->reports || !entry || holdsReport<Report>(*folder->reports, R::getString(entry, "uid")))
        return nullptr;
    Report* report = Report::create();
    if (report) report->parse(entry);
    return report;
}

// The newest report in front; past the bound the oldest leave.
void putFrontReport(engine::Array& reports, engine::Ref* report) {
    reports.insertObject(report, 0);
    while (reports.count() > HVRMailController::kReportsPerFolder) reports.removeLastObject();
}

// Raises the folder's own numbers and the system unread counter, but not sysT: there a folder
// counts as one mail however many reports it holds.
void countPushedReport(HVRMailInfo& folder, const char* listNotice) {
    raise(&folder.unread);
    raise(&folder.totalNum);
    raise(&counters().sysR);
    post(notice::kMailListChange);
    post(listNotice);
}

// Stores a folder that arrives by push, replacing any record under its uid. It is kept even when
// it arrives read or with another type; it is just not counted or announced then.
template <class Folder>
void firstFolder(engine::Dictionary* push, int kind, const char* listNotice) {
    const std::string uid = R::getString(push, "uid");
    if (!push || uid.empty()) return;
    Folder* folder = Folder::create();
    if (!folder) return;
    folder->parse(push);
    boundFolderReports(folder);
    folder->isDetailLoaded = false;
    // The push itself stands for one unread report, so zero counts are lifted to 1 before they are
    // used.
    if (folder->unread == 0) folder->unread = 1;
    if (folder->totalNum == 0) folder->totalNum = 1;
    HVRGlobalData::shared()->mails[uid] = folder;
    if (folder->status != 0 || folder->type != kind) return;
    raise(&counters().sysR);
    // A total of 1 means that this is the folder's first report, so the folder is new to the
    // channel's total; with more, just the unread counter moves.
    if (folder->totalNum == 1) raise(&counters().sysT);
    post(listNotice);
    post(notice::kMailListChange);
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

void HVRMailController::addOneResourceToMail(engine::Dictionary* push, const std::string& folderUid) {
    HVRMailResourceCellInfo* folder = nullptr;
    HVRMailResourceInfo* report = frontReport<HVRMailResourceInfo>(push, folderUid, "collect", folder);
    // The report is checked completely before anything changes, so one without a usable first
    // reward leaves folder, counters and lists as they were.
    if (!report || !report->reward || report->reward->count() == 0) return;
    auto* first = dynamic_cast<engine::Dictionary*>(report->reward->objectAtIndex(0));
    if (!first) return;
    putFrontReport(*folder->reports, report);
    // The folder carries the time and first reward of its newest report, so it moves up when mails
    // are sorted by time.
    folder->createTime = report->createTime;
    folder->firstRewardType = R::getInt(first, "t");
    folder->firstRewardValue = R::getInt(first, "v");
    countPushedReport(*folder, notice::kMailResourceListChange);
}

void HVRMailController::addOneResourceHelpToMail(engine::Dictionary* push, const std::string& folderUid) {
    HVRMailResourceHelpCellInfo* folder = nullptr;
    HVRMailResourceHelpInfo* report = frontReport<HVRMailResourceHelpInfo>(push, folderUid, "collect", folder);
    if (!report) return;
    putFrontReport(*folder->reports, report);
    folder->createTime = report->createTime;
    countPushedReport(*folder, notice::kMailResourceListChange);
}

void HVRMailController::addOneMonsterToMail(engine::Dictionary* push, const std::string& folderUid) {
    HVRMailMonsterCellInfo* folder = nullptr;
    HVRMailMonsterInfo* report = frontReport<HVRMailMonsterInfo>(push, folderUid, "monster", folder);
    if (!report) return;
    putFrontReport(*folder->reports, report);
    // As with the other folders, time and leading value follow the newest report; here the value
    // is the experience.
    folder->createTime = report->createTime;
    folder->firstExp = report->exp;
    countPushedReport(*folder, notice::kMailMonsterListChange);
}

void HVRMailController::pushMailResourceFirst(engine::Dictionary* push) {
    firstFolder<HVRMailResourceCellInfo>(push, HVRMailResourceCellInfo::kMailType, notice::kMailResourceListChange);
}
void HVRMailController::pushMailMonsterFirst(engine::Dictionary* push) {
    firstFolder<HVRMailMonsterCellInfo>(push, HVRMailMonsterCellInfo::kMailType, notice::kMailMonsterListChange);
}
void HVRMailController::pushMailResourceHelpFirst(engine::Dictionary* push) {
    firstFolder<HVRMailResourceHelpCellInfo>(push, HVRMailResourceHelpCellInfo::kMailType,
                                             notice::kMailResourceListChange);
}

namespace {

// Removes the first report of the uid, up to the first empty entry; true when one went.
template <class Report>
bool removeReport(engine::Array* reports, const std::string& reportUid) {
    if (!reports) return false;
    for (size_t i = 0; i < reports->count(); ++i) {
        auto* report = dynamic_cast<Report*>(reports->objectAtIndex(i));
        if (!report) break;
        if (report->uid != reportUid) continue;
        reports->removeObjectAtIndex(i);
        return true;
    }
    return false;
}

}  // namespace

// Takes one report out of a gathering or help folder and asks the server to delete it. The request
// and the notice go out even if the report was not found here; only the counters depend on that.
void HVRMailController::removeOneMailResource(const std::string& folderUid, const std::string& reportUid, int) {
    HVRMailInfo* folder = heldMail(folderUid);
    if (!folder) return;
    engine::Array* reports = nullptr;
    bool removed = false;
    if (auto* gathering = dynamic_cast<HVRMailResourceCellInfo*>(folder)) {
        reports = gathering->reports.get();
        removed = removeReport<HVRMailResourceInfo>(reports, reportUid);
    } else if (auto* helps = dynamic_cast<HVRMailResourceHelpCellInfo*>(folder)) {
        reports = helps->reports.get();
        removed = removeReport<HVRMailResourceHelpInfo>(reports, reportUid);
    }
    // A true result also proves that the report list is set, since removeReport returns false for
    // a null one, so it can be read below.
    if (removed) {
        lower(&folder->totalNum);
        // Only a folder emptied by this removal leaves the system channel's count.
        if (reports->count() == 0) lower(&counters().sysT);
    }
    removeMailFromServer(reportUid, 1);
    post(notice::kMailListDelete);
}

void HVRMailController::removeResourceMail(const std::string& uid, int rowIndex) {
    HVRMailInfo* mail = heldMail(uid);
    if (!mail) return;
    const int type = mail->type;
    // Folders wait for the server: the command carries the row and the record stays for now. Any
    // other mail leaves the map at once, without a request and without counting.
    if (isReportFolder(type)) {
        auto* command = new MailDialogDeleteCommand("", type, uid);
        command->removeOnSuccess(rowIndex);
        command->sendAndRelease();
        return;
    }
    takeMail(uid, false);
    post(notice::kMailListDelete, engine::Integer::create(rowIndex));
}

// Finishes the deletion of a conversation or folder. The counters are lowered by its unread number
// first, so takeMail is told not to count.
void HVRMailController::endRemoveDialogMail(const std::string& uid, int index) {
    HVRMailInfo* mail = heldMail(uid);
    if (!mail) return;
    lowerConversationCounters(*mail);
    if (!isReportFolder(mail->type) && mail->channel == 0) ChatServiceTarvel::deleteUserMail(mail->fromUid);
    takeMail(uid, false);
    post(notice::kMailListDelete, engine::Integer::create(index));
}

// --- conversations ---

bool HVRMailController::postedToMainThread(std::function<void()> work) const {
    if (std::this_thread::get_id() == m_ownerThread) return false;
    engine::Director::getInstance()->getScheduler()->runOnMainThread(std::move(work));
    return true;
}

namespace {

bool javaChatShows() { return ChatServiceTarvel::isChatShowing; }

// Posts nothing while the Java chat is on screen. Otherwise both notices go out, and the flag
// decides which comes first.
void postConversationChanges(bool listFirst) {
    if (javaChatShows()) return;
    post(listFirst ? notice::kMailListChange : notice::kMailPersonChatChange);
    post(listFirst ? notice::kMailPersonChatChange : notice::kMailListChange);
}

HVRMailDialogInfo* newMessage(engine::Dictionary* message) {
    HVRMailDialogInfo* dialog = HVRMailDialogInfo::create();
    if (dialog) dialog->parse(message);
    return dialog;
}

// Creates the message list on first use, so callers get a list they can add to without a test.
engine::Array& messagesOf(HVRMailInfo& conversation) {
    if (!conversation.dialogs) conversation.dialogs = engine::Array::create();
    return *conversation.dialogs;
}

const std::string& messageUidOf(engine::Ref* message) {
    // Static, because the function returns a reference: an object that is no message gives this
    // empty text instead of one that dies on return.
    static const std::string none;
    auto* dialog = dynamic_cast<HVRMailDialogInfo*>(message);
    return dialog ? dialog->uid : none;
}

// A message the player sent ("fromUid" the player's uid).
bool isOwnMessage(const HVRMailDialogInfo& message) {
    const std::string& me = HVRGlobalData::shared()->playerInfo.uid;
    // While the player's uid is empty no message counts as the player's own; otherwise one without
    // a sender would match.
    return !me.empty() && message.fromUid == me;
}

bool isModeratorType(int type) { return type == 23 || type == 24; }

}  // namespace

// Opens the conversation with a player. If none is held, a local record is made under the sender's
// uid, so a message can be written before the server knows of any exchange. The switch then
// decides between the Java chat and the dialog of the game.
void HVRMailController::openMailDialogViewFirst(const std::string& name, const std::string& fromUid,
                                                const std::string& modLanguage, int type) {
    m_openedConversations.push_back({name, fromUid, modLanguage, type});
    if (ChatServiceTarvel::isChatDialogNeedBack) {
        ChatServiceTarvel::clearCurMailData();
        ChatServiceTarvel::isChatDialogNeedBack = false;
    }
    HVRMailInfo* conversation = nullptr;
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || mail->fromUid != fromUid) continue;
        // Type 0 accepts held types 0 and 1, and 23 and 24 stand for each other. Any other type
        // matches nothing and leads to a new record.
        if ((type == 0 && mail->type < 2) || (isModeratorType(type) && isModeratorType(mail->type))) {
            conversation = mail.get();
            break;
        }
    }
    if (!conversation) {
        if (fromUid.empty()) return;
        // The values are put in as strings, as engineValue delivers them, so the usual parse can
        // fill the record.
        engine::Dictionary* d = engine::Dictionary::create();
        auto put = [d](const char* key, const std::string& value) { d->setObject(engine::String::create(value), key); };
        const HVRGlobalData* data = HVRGlobalData::shared();
        put("type", std::to_string(type));
        put("createTime", std::to_string(static_cast<int64_t>(data->renewTime(data->getWorldTime() * 1000.0))));
        put("rewardId", "");
        put("contents", "");
        put("fromName", name);
        put("fromUid", fromUid);
        put("uid", fromUid);
        put("modLanguage", modLanguage);
        put("save", "0");
        put("rewardStatus", "0");
        put("itemIdFlag", "0");
        // The new record starts out read, as it has no message that could be unread.
        put("status", "1");
        conversation = HVRMailInfo::create();
        if (!conversation) return;
        conversation->parse(d);
        HVRGlobalData::shared()->mails[fromUid] = conversation;
    }
    if (HVRGlobalData::shared()->nativeMailSwitch == 1) {
        handleMailMessageForOpen(conversation);
        return;
    }
    engine::Dictionary* args = engine::Dictionary::create();
    args->setObject(engine::String::create(conversation->uid), "uid");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (HVRBaseDialog* view = dialogs->createDialog("HVRMailViewDlg", args))
        dialogs->addDialogInView(view, true, false, false);
}

// Gives a conversation to the Java chat and brings that chat up if it is not showing. The messages
// are sent over only if the chat has not asked for this sender's data before; the conversation's
// details are set every time.
void HVRMailController::handleMailMessageForOpen(HVRMailInfo* conversation) {
    if (!conversation) return;
    HVRSafeObject<HVRMailInfo> held(conversation);
    // Holds the wrapped messages until they have been added to their chunks.
    std::vector<HVRSafeObject<engine::Ref>> wrapped;
    if (conversation->dialogs)
        for (engine::Ref* object : *conversation->dialogs)
            if (auto* message = dynamic_cast<HVRMailDialogInfo*>(object))
                if (HVRChatMailInfo* record = HVRChatMailInfo::create(conversation, message, true, 2))
                    wrapped.emplace_back(record);
    ChatServiceTarvel::setMailInfo(conversation->fromUid.c_str(), conversation->uid.c_str(),
                                   conversation->senderLabel.c_str(), conversation->type);
    if (!ChatServiceTarvel::getHasRequestDataBefore(conversation->fromUid)) {
        constexpr size_t kChunk = 20;
        // With 45 messages this makes chunks of 20, 20 and 5 under three successive keys. Storing,
        // announcing and moving the key follow the order used in notifyMailMsgToAndroid.
        for (size_t start = 0; start < wrapped.size(); start += kChunk) {
            // Each chunk its own array: Java may read an announced one later.
            engine::Array* chunk = engine::Array::create();
            for (size_t i = start; i < wrapped.size() && i < start + kChunk; ++i) chunk->addObject(wrapped[i].get());
            const int key = ChatServiceTarvel::m_curSendMailIndex;
            pendingMailMsgs.store(key, chunk);
            ChatServiceTarvel::notifyMessageIndex(key, conversation->fromUid, "", false);
            ChatServiceTarvel::m_curSendMailIndex = key + 1;
        }
    }
    ChatServiceTarvel::m_channelType = 2;
    ChatServiceTarvel::m_isNoticItemUsed = 0;
    setOldOpenMailInfo(conversation);
    if (!ChatServiceTarvel::isChatShowing) ChatServiceTarvel::showChatActivityFromTarvel();
}

// Wraps a single message as a list of one, so one message travels the same way as a batch. The
// flag tells a message that has just come in from one loaded later.
void HVRMailController::handleMailMessage(HVRMailInfo* conversation, HVRMailDialogInfo* message, bool isNew) {
    if (!conversation || !message) return;
    engine::Array* list = engine::Array::createWithCapacity(1);
    if (HVRChatMailInfo* record = HVRChatMailInfo::create(conversation, message, isNew, 2)) list->addObject(record);
    notifyMailMsgToAndroid(list, conversation->fromUid, "");
}

// Tells in constant time whether the uid index still fits a message list: same array, same length,
// same first and last entry. Taking a message out changes the length, so the next holdsMessage
// builds the index anew.
bool HVRMailController::MessageUids::describes(const engine::Array& list) const {
    return messages.get() == &list && count == list.count() &&
           first == (list.count() ? list.objectAtIndex(0) : nullptr) &&
           last == (list.count() ? list.objectAtIndex(list.count() - 1) : nullptr);
}

// Has to follow every change that the index has taken over; otherwise describes fails and the work
// of keeping it up to date is lost to a rebuild.
void HVRMailController::MessageUids::noteEnds(engine::Array& list) {
    count = list.count();
    first = count ? list.objectAtIndex(0) : nullptr;
    last = count ? list.objectAtIndex(count - 1) : nullptr;
}

// Adds a message at the end and drops the oldest from the front past the bound. If the uid index
// fits this list, it is updated along the way.
void HVRMailController::appendMessage(HVRMailInfo& conversation, HVRMailDialogInfo* message) {
    engine::Array& messages = messagesOf(conversation);
    // Asked before the list changes, because after the addition the length no longer agrees and
    // the index would look outdated.
    const bool indexed = m_messageUids.describes(messages);
    messages.addObject(message);
    if (indexed) m_messageUids.uids.insert(message->uid);
    while (messages.count() > kMessagesPerConversation) {
        // The uid is read before the removal, which may destroy the message that owns it.
        if (indexed) m_messageUids.uids.erase(messageUidOf(messages.objectAtIndex(0)));
        messages.removeObjectAtIndex(0);
    }
    if (indexed) m_messageUids.noteEnds(messages);
}

// Adds an older message in front, but not to a full list: a message from history does not push out
// a newer one. False means that it was not stored.
bool HVRMailController::prependMessage(HVRMailInfo& conversation, HVRMailDialogInfo* message) {
    engine::Array& messages = messagesOf(conversation);
    if (messages.count() >= kMessagesPerConversation) return false;
    const bool indexed = m_messageUids.describes(messages);
    messages.insertObject(message, 0);
    if (indexed) {
        m_messageUids.uids.insert(message->uid);
        m_messageUids.noteEnds(messages);
    }
    return true;
}

bool HVRMailController::addOneDialogToMail(HVRMailInfo* conversation, engine::Dictionary* message, bool notify) {
    if (!conversation || !message) return false;
    HVRMailDialogInfo* dialog = newMessage(message);
    if (!dialog || !prependMessage(*conversation, dialog)) return false;
    if (notify) postConversationChanges(false);
    return true;
}

void HVRMailController::addOneDialogToMail(engine::Dictionary* message, const std::string& uid) {
    HVRMailInfo* conversation = heldMail(uid);
    if (!conversation || !message) return;
    HVRMailDialogInfo* dialog = newMessage(message);
    if (!dialog || !prependMessage(*conversation, dialog)) return;
    handleMailMessage(conversation, dialog, false);
    postConversationChanges(true);
}

// Puts loaded history into a conversation. While the Java chat is showing, the messages are
// collected and sent in one list; otherwise each is added by itself with its own notices.
void HVRMailController::refreshMailDialogContent(const std::string& uid, engine::Dictionary* detail) {
    keepContent("refreshMailDialogContent", uid, detail);
    HVRMailInfo* conversation = heldMail(uid);
    if (!conversation) return;
    HVRSafeObject<HVRMailInfo> held(conversation);
    engine::Array* forJava = engine::Array::create();
    bool any = false;
    if (engine::Array* chats = R::findArray(detail, "chats")) {
        for (engine::Ref* object : *chats) {
            auto* chat = dynamic_cast<engine::Dictionary*>(object);
            if (!chat) continue;
            any = true;
            if (javaChatShows()) {
                HVRMailDialogInfo* dialog = newMessage(chat);
                if (!dialog) continue;
                // Each message goes in front of the one before, so chats listed as A, B, C end up
                // as C, B, A ahead of what was there. A message that no longer fits is still
                // passed on to the Java chat.
                prependMessage(*conversation, dialog);
                if (HVRChatMailInfo* record = HVRChatMailInfo::create(conversation, dialog, false, 2))
                    forJava->addObject(record);
            } else {
                addOneDialogToMail(conversation, chat, true);
            }
        }
    }
    if (any) notifyMailMsgToAndroid(forJava, conversation->fromUid, "");
    // The server's numbers replace the local ones, with negative values taken as 0.
    conversation->totalNum = std::max(0, R::getInt(detail, "totalNum"));
    conversation->unread = std::max(0, R::getInt(detail, "unread"));
}

// Appends a message that has just come in. For an unknown conversation a record is made from the
// message itself and stored under the message's uid, not under the uid passed in.
void HVRMailController::addOneDialogToMailEnd(engine::Dictionary* message, const std::string& uid) {
    if (!message) return;
    HVRMailInfo* conversation = heldMail(uid);
    if (!conversation) {
        const std::string key = R::getString(message, "uid");
        if (key.empty()) return;
        conversation = HVRMailInfo::create();
        HVRMailDialogInfo* dialog = conversation ? newMessage(message) : nullptr;
        if (!dialog) return;
        conversation->parse(message);
        HVRSafeObject<HVRMailInfo>& slot = HVRGlobalData::shared()->mails[key];
        // Read before the slot is overwritten. The slot reference must not be used after
        // keepChannelBound, which may erase entries, this one included.
        const int replacedChannel = slot ? slot->channel : -1;
        slot = conversation;
        if (!keepChannelBound(conversation, replacedChannel)) return;
        appendMessage(*conversation, dialog);
        handleMailMessage(conversation, dialog, true);
        postConversationChanges(true);
        return;
    }
    HVRMailDialogInfo* dialog = newMessage(message);
    if (!dialog) return;
    appendMessage(*conversation, dialog);
    // The conversation shows its latest message: time, text, title and type are taken from it, and
    // the picture only when the message has one.
    conversation->createTime = dialog->createTime;
    conversation->contents = dialog->contents;
    conversation->contentText = dialog->contents;
    conversation->title = dialog->contents;
    conversation->type = dialog->type;
    if (!dialog->pic.empty()) conversation->pic = dialog->pic;
    raise(&conversation->totalNum);
    // The player's own message raises the conversation's total but no unread counter.
    const bool own = isOwnMessage(*dialog);
    if (isModeratorType(dialog->type)) {
        if (!own) {
            raise(&conversation->unread);
            raise(&counters().modR);
        }
    } else if (dialog->type == 1 || dialog->type == 20) {
        if (!own) {
            raise(&conversation->unread);
            raise(&counters().perR);
        }
    } else {
        // Types outside the two groups above bring their own numbers. A missing one leaves what is
        // there, including the total raised a few lines before.
        if (R::has(message, "unread")) conversation->unread = std::max(0, R::getInt(message, "unread"));
        if (R::has(message, "totalNum")) conversation->totalNum = std::max(0, R::getInt(message, "totalNum"));
    }
    handleMailMessage(conversation, dialog, true);
    postConversationChanges(true);
}

// Looks for a message by uid, with a quick test that spares the walk over the list in most
// negative cases.
bool HVRMailController::holdsMessage(const std::string& uid, const std::string& messageUid) const {
    const HVRMailInfo* conversation = messageUid.empty() ? nullptr : heldMail(uid);
    if (!conversation || !conversation->dialogs) return false;
    engine::Array& messages = *conversation->dialogs;
    // The index covers one list at a time. Asking about another conversation, or about a list
    // changed elsewhere, rebuilds it with one full walk.
    if (!m_messageUids.describes(messages)) {
        m_messageUids.messages = &messages;
        m_messageUids.uids.clear();
        for (engine::Ref* message : messages) m_messageUids.uids.insert(messageUidOf(message));
        m_messageUids.noteEnds(messages);
    }
    // A "no" from the index is final. A "yes" only means that the uid may be there, so the list
    // itself is searched before true is returned.
    if (!m_messageUids.uids.mayHold(messageUid)) return false;
    for (engine::Ref* message : messages)
        if (messageUidOf(message) == messageUid) return true;
    return false;
}

// Starts a conversation from its first message, which shares the conversation's uid; that is why
// the uid is passed twice to holdsMessage. Without this test a push that arrives twice would
// replace the record and be counted again.
void HVRMailController::pushMailDialogFirst(engine::Dictionary* message) {
    const std::string uid = R::getString(message, "uid");
    if (!message || uid.empty() || holdsMessage(uid, uid)) return;
    HVRMailInfo* conversation = HVRMailInfo::create();
    HVRMailDialogInfo* dialog = conversation ? newMessage(message) : nullptr;
    if (!dialog) return;
    conversation->parse(message);
    conversation->isDetailLoaded = false;
    HVRSafeObject<HVRMailInfo>& slot = HVRGlobalData::shared()->mails[uid];
    const int replacedChannel = slot ? slot->channel : -1;
    slot = conversation;
    // If the channel's bound pushed the new record out again, it is neither counted nor shown.
    if (!keepChannelBound(conversation, replacedChannel)) return;
    // The message is held whatever the status; only an unread one counts, never the player's own.
    if (conversation->status == 0 && !isOwnMessage(*dialog)) {
        HVRMailCountObj& c = counters();
        if (conversation->channel == 0) {
            raise(&c.perR);
            raise(&c.perT);
        } else if (conversation->channel == 5) {
            raise(&c.modR);
            raise(&c.modT);
        }
    }
    appendMessage(*conversation, dialog);
    handleMailMessage(conversation, dialog, false);
    postConversationChanges(true);
}

// Marks a conversation as read when it is left. Nothing is sent if it has no unread messages. The
// counters are lowered right away, without waiting for the answer.
void HVRMailController::exitMailDialog(HVRMailInfo* conversation) {
    if (!conversation || conversation->unread < 1) return;
    HVRSafeObject<HVRMailInfo> held(conversation);
    (new MailDialogReadCommand(conversation->fromUid, -1, conversation->uid, false, ""))->sendAndRelease();
    // Taken before the loop below, which lowers this conversation's own number too, as it shares
    // the sender.
    const int n = conversation->unread;
    HVRMailCountObj& c = counters();
    if (isModeratorType(conversation->type))
        c.modR = std::max(0, c.modR - n);
    else
        c.perR = std::max(0, c.perR - n);
    const std::string fromUid = conversation->fromUid;
    // Every record of the same sender is lowered by the same amount, but not below 0: with 3 read
    // here, a second record holding 2 ends at 0.
    for (const auto& entry : HVRGlobalData::shared()->mails)
        if (entry.second && entry.second->fromUid == fromUid)
            entry.second->unread = std::max(0, entry.second->unread - n);
    post(notice::kMailListChange);
}

void HVRMailController::notyfyReadChatMail(const std::string& fromUser, bool mod) {
    if (postedToMainThread([fromUser, mod] { getInstance()->notyfyReadChatMail(fromUser, mod); })) return;
    (new MailDialogReadCommand(fromUser, -1, "", mod, ""))->sendAndRelease();
}

void HVRMailController::requestMoreMail(const std::string& fromUser, const std::string& uid, int num) {
    if (postedToMainThread([fromUser, uid, num] { getInstance()->requestMoreMail(fromUser, uid, num); })) return;
    (new MailDialogReadBatchCommand(fromUser, uid, num, 20))->sendAndRelease();
}

void HVRMailController::searchPlayer(const std::string& name) {
    if (postedToMainThread([name] { getInstance()->searchPlayer(name); })) return;
    setIsSearchUser(true);
    (new WorldSearchUserCommand(name, 1))->sendAndRelease();
}

void HVRMailController::removeMailDialog(const std::string& uid, const std::string& messageUid, const std::string&) {
    if (!heldMail(uid)) return;
    // The message leaves on the server's word: a refused or unanswered deletion keeps it.
    auto* command = new MailDeleteCommand(messageUid, 1);
    command->setSuccessCallback(engine::CallFuncO::create(
        [uid, messageUid](engine::Ref*) {
            // Looked up again when the answer comes, since the conversation may have been deleted
            // or replaced after the request went out.
            if (HVRMailInfo* conversation = heldMail(uid)) {
                engine::Array& messages = messagesOf(*conversation);
                for (size_t i = 0; i < messages.count(); ++i) {
                    auto* message = dynamic_cast<HVRMailDialogInfo*>(messages.objectAtIndex(i));
                    if (!message || message->uid != messageUid) continue;
                    messages.removeObjectAtIndex(i);
                    lower(&conversation->totalNum);
                    // A conversation counts as one in the personal total, so the total goes down
                    // only when its last message leaves.
                    if (messages.count() == 0) lower(&counters().perT);
                    break;
                }
            }
            post(notice::kMailListDelete);
        },
        nullptr));
    command->sendAndRelease();
}

void HVRMailController::removeDialogMail(const std::string&, const std::string& uid, int index) {
    const HVRMailInfo* conversation = heldMail(uid);
    if (!conversation) return;
    auto* command = new MailDialogDeleteCommand(conversation->fromUid, -1, uid);
    command->removeOnSuccess(index);
    command->sendAndRelease();
}

// Asks once for translations of the held messages. While translation is off the mark stays unset,
// so a later call can still do the work; once a call gets past that test it is set, even if there
// was nothing to translate.
void HVRMailController::initTranslateMails() {
    if (!HVRGlobalData::shared()->translationOn || translateInitDone) return;
    std::string messageUids;
    std::string conversationUids;
    for (const auto& [uid, mail] : HVRGlobalData::shared()->mails) {
        if (!mail || (mail->channel != 0 && mail->channel != 5) || !mail->dialogs) continue;
        bool contributed = false;
        for (engine::Ref* object : *mail->dialogs) {
            auto* message = dynamic_cast<HVRMailDialogInfo*>(object);
            if (!message || (message->type != 1 && message->type != 20 && message->type != 24)) continue;
            messageUids += (messageUids.empty() ? "" : ",") + message->uid;
            contributed = true;
        }
        // A conversation is named only if one of its messages was listed. Messages m1 and m2 of
        // conversation c1 give "m1,m2" and "c1".
        if (contributed) conversationUids += (conversationUids.empty() ? "" : ",") + mail->uid;
    }
    if (!messageUids.empty()) (new MailDialogTranslateCommand(messageUids, conversationUids))->sendAndRelease();
    translateInitDone = true;
}

void HVRMailController::backInitTranslateMails(engine::Array* results, const std::string& conversationUids) {
    // Stored first, because the map below keeps plain pointers into these results.
    translatedResults = results;
    if (!results) return;
    // Results by message uid, which spares a search through all of them for every message. Results
    // that lack either field are left out, and of two with the same uid the later one counts.
    std::map<std::string, engine::Dictionary*> byUid;
    for (engine::Ref* object : *results) {
        auto* result = dynamic_cast<engine::Dictionary*>(object);
        if (result && R::has(result, "translationMsg") && R::has(result, "originalLang"))
            byUid[R::getString(result, "uid")] = result;
    }
    for (const std::string& uid : commaList(conversationUids)) {
        HVRMailInfo* conversation = heldMail(uid);
        if (!conversation || !conversation->dialogs) continue;
        for (engine::Ref* object : *conversation->dialogs) {
            auto* message = dynamic_cast<HVRMailDialogInfo*>(object);
            if (!message) continue;
            auto found = byUid.find(message->uid);
            if (found == byUid.end()) continue;
            message->translationMsg = R::getString(found->second, "translationMsg");
            message->originalLang = R::getString(found->second, "originalLang");
            // A result is used once: the first message with that uid gets it.
            byUid.erase(found);
        }
    }
}

// Every uid given is noted, whether or not it is a room. The removal itself needs the native mail
// to be on and a held mail of the room type.
void HVRMailController::deleteChatRoomById(const std::string& uid) {
    deletedChatRooms.push_back(uid);
    const HVRMailInfo* mail = heldMail(uid);
    if (uid.empty() || !ChatServiceTarvel::enableNativeMail || !mail || mail->type != 35) return;
    removeSlectChatRoom(mail->chatRoomId);
}

// --- chat rooms ---

namespace {

constexpr int kRoomMailType = 35;

// The room's display text of a body type.
std::string roomText(int bodyType, const std::string& senderLabel, const std::string& members,
                     const std::string& msg, bool selfListed, bool isSelf) {
    using HVRRecordHelpers::text;
    // Type 2 has two wordings. If the player is listed but did not send the message, only the
    // sender is named; otherwise the sender and the members are. An unknown type, such as the -1
    // of a missing one, gives an empty text.
    switch (bodyType) {
        case 0:
        case 1: return text("105337", {senderLabel, members});
        case 2: return selfListed && !isSelf ? text("105340", {senderLabel}) : text("105338", {senderLabel, members});
        case 3: return text("105345", {senderLabel});
        case 4: return msg;
        case 5: return text("105346", {senderLabel, msg});
        default: return "";
    }
}

}  // namespace

// Turns a room message into a stored one. With isLoad it goes in front as history; with isPush it
// is appended, and unless its body type is 0 it also updates the room's summary and counters; with
// neither it is built and returned but not added. The updateRoom flag lets the room's record and
// its member list in the Java chat change as well. Null means that chat rooms are off, the
// dictionary is missing or a record could not be created.
HVRMailDialogInfo* HVRMailController::parseChatRoomDic(engine::Dictionary* d, bool updateRoom, bool isLoad,
                                                       bool isPush) {
    if (!getChatRoomEnable() || !d) return nullptr;
    const std::string roomId = R::getString(d, "roomId");
    HVRMailInfo* room = roomId.empty() ? nullptr : heldMail(roomId);
    auto* senderText = dynamic_cast<engine::String*>(d->objectForKey("senderUid"));
    const std::string senderUid = senderText ? senderText->getString() : std::string();
    const std::string senderName = R::getString(d, "senderName");
    const std::string& me = HVRGlobalData::shared()->playerInfo.uid;
    const bool isSelf = !senderUid.empty() && senderUid == me;
    const std::string senderLabel = isSelf ? HVRRecordHelpers::text("105347") : senderName;

    engine::Dictionary* body = R::findDict(d, "body");
    int bodyType = -1;
    std::string msg;
    std::vector<std::string> memberUids;
    std::string memberNames;
    bool selfListed = false;
    if (body) {
        bodyType = R::has(body, "type") ? R::getInt(body, "type") : -1;
        if (bodyType == 4 || bodyType == 5) {
            msg = R::getString(body, "msg");
        } else if (engine::Array* members = R::findArray(body, "msg")) {
            for (engine::Ref* object : *members) {
                auto* member = dynamic_cast<engine::Dictionary*>(object);
                if (!member) continue;
                const std::string uid = R::getString(member, "uid");
                if (!uid.empty()) {
                    memberUids.push_back(uid);
                    if (uid == me) selfListed = true;
                }
                const std::string name = R::getString(member, "name");
                // The sender is named on its own in the text, so the same name is left out here:
                // members Ann, Bob and Cid with sender Ann give "Bob、Cid". The player's own name
                // is replaced by a fixed text. The uid list above still includes everyone.
                if (R::has(member, "name") && name != senderName) {
                    memberNames += (memberNames.empty() ? "" : "、") +
                                   (uid == me && !me.empty() ? HVRRecordHelpers::text("105347") : name);
                }
            }
        }
    }
    const std::string shown = roomText(bodyType, senderLabel, memberNames, msg, selfListed, isSelf);
    const bool javaRooms = ChatServiceTarvel::enableNativeMail && getChatRoomEnable();
    if (isPush && javaRooms) {
        // Being listed in type 0 or 1 makes the player a member. Being listed in type 2, or
        // sending type 3, ends the membership.
        if ((bodyType == 0 || bodyType == 1) && selfListed) ChatServiceTarvel::postIsChatRoomMemberFlag(roomId, true);
        else if (bodyType == 2 && selfListed) ChatServiceTarvel::postIsChatRoomMemberFlag(roomId, false);
        else if (bodyType == 3 && isSelf) ChatServiceTarvel::postIsChatRoomMemberFlag(roomId, false);
    }

    // One dictionary fills both the room record and the message, so the two agree on time, text
    // and sender.
    engine::Dictionary* mailDict = engine::Dictionary::create();
    auto put = [mailDict](const char* key, const std::string& value) {
        mailDict->setObject(engine::String::create(value), key);
    };
    const HVRGlobalData* data = HVRGlobalData::shared();
    const int64_t time = R::getInt64(d, "time");
    // Seconds become milliseconds, so 1700000000 turns into 1700000000000. A time that is zero,
    // negative or too large to multiply without overflow is replaced by the current game time.
    const int64_t createMs =
        time > 0 && time < INT64_MAX / 1000 ? time * 1000
                                            : static_cast<int64_t>(data->renewTime(data->getWorldTime() * 1000.0));
    put("type", std::to_string(kRoomMailType));
    put("createTime", std::to_string(createMs));
    put("pic", R::getString(d, "senderPic"));
    put("picVer", R::has(d, "senderPicVer") ? R::getString(d, "senderPicVer") : "0");
    put("vip", R::has(d, "vip") ? R::getString(d, "vip") : "0");
    put("vipEndTime", std::to_string(R::getInt64(d, "vipEndTime")));
    put("asn", R::getString(d, "asn"));
    put("allianceId", R::getString(d, "allianceId"));
    put("sendLocalTime", R::getString(d, "sendLocalTime"));
    put("oldName", R::getString(d, "name"));
    put("fromName", senderName);
    put("save", "0");
    put("contents", shown);
    put("fromUid", senderUid);
    // Passed on only when present as a string, so a missing sequence number is not set to an
    // invented one.
    if (auto* seq = dynamic_cast<engine::String*>(d->objectForKey("seqId"))) mailDict->setObject(seq, "seqId");
    if (auto* update = dynamic_cast<engine::String*>(d->objectForKey("lastUpdateTime")))
        mailDict->setObject(update, "lastUpdateTime");
    mailDict->setObject(engine::Integer::create(bodyType == 4 ? 0 : 1), "tipFlag");

    HVRSafeObject<HVRMailInfo> record(room);
    if (isPush) {
        // A known room is not parsed again on a push, as that would overwrite the whole record
        // with one message's values; the summary fields are set one by one further down.
        if (!record) {
            record = HVRMailInfo::create();
            if (!record) return nullptr;
            record->parse(mailDict);
            record->chatRoomId = roomId;
        } else if (bodyType == 1) {
            record->chatRoomId = roomId;
        }
    } else if (record) {
        if (updateRoom) record->parse(mailDict);
    } else {
        record = HVRMailInfo::create();
        if (!record) return nullptr;
        record->type = kRoomMailType;
        record->chatRoomId = roomId;
    }

    // The uids are joined with "_" for the Java chat, unlike the "|" that uidArrayOf splits at.
    // Type 0 sets the whole list, type 1 adds to it and type 2 takes from it.
    if (updateRoom && !memberUids.empty() && javaRooms) {
        std::string joined;
        for (const std::string& uid : memberUids) joined += (joined.empty() ? "" : "_") + uid;
        if (bodyType == 1) {
            // When the player is among those added, the member list is asked for from the server
            // instead of being extended by the names in this message.
            if (selfListed)
                getChatRoomMember(roomId);
            else
                ChatServiceTarvel::updateChannelMemberArray(3, roomId, joined, true);
        } else if (bodyType == 2) {
            ChatServiceTarvel::updateChannelMemberArray(3, roomId, joined, false);
        } else if (bodyType == 0) {
            ChatServiceTarvel::setChannelMemberArray(3, roomId, joined, R::getString(d, "name"));
        }
    }
    // Type 3 brings no member list: the sender is the one who goes.
    if (bodyType == 3 && !senderUid.empty() && updateRoom && javaRooms)
        ChatServiceTarvel::updateChannelMemberArray(3, roomId, senderUid, false);

    HVRMailDialogInfo* message = HVRMailDialogInfo::create();
    if (!message) return nullptr;
    message->parse(mailDict);
    if (isLoad) {
        prependMessage(*record, message);
    } else if (isPush) {
        // A message of type 0 is stored without touching the summary or the counters.
        if (bodyType != 0) {
            // Type 5 carries a new room name, which becomes the record's label.
            if (bodyType == 5) record->senderLabel = msg;
            record->createTime = message->createTime;
            record->contents = message->contents;
            record->contentText = message->contents;
            record->title = message->contents;
            record->type = kRoomMailType;
            if (!message->pic.empty()) record->pic = message->pic;
            if (message->picVer != 0) record->picVer = message->picVer;
            raise(&counters().perR);
            raise(&counters().perT);
            raise(&record->unread);
            record->isDetailLoaded = false;
        }
        appendMessage(*record, message);
    }
    // Puts a room seen for the first time into the map. For a known room this stores the same
    // record again.
    if (!roomId.empty()) HVRGlobalData::shared()->mails[roomId] = record.get();
    return message;
}

void HVRMailController::getChatRoomMember(const std::string& roomId) {
    (new GetChatRoomMemberCommand(roomId))->sendAndRelease();
}

// Asks for messages older than the oldest one held, fewer the more are already there: 21 less the
// number held. With messages 31 to 35 held, last is 30 and first is 30 + 5 - 20 = 15, which asks
// for 16. With 21 or more held nothing is sent.
void HVRMailController::getChatRoomMsgRecord(bool flag, const std::string& roomId) {
    const HVRMailInfo* room = roomId.empty() ? nullptr : heldMail(roomId);
    if (!room || !room->dialogs || room->dialogs->count() == 0) return;
    auto* oldest = dynamic_cast<HVRMailDialogInfo*>(room->dialogs->objectAtIndex(0));
    if (!oldest) return;
    const int64_t n = static_cast<int64_t>(room->dialogs->count());
    const int64_t last = static_cast<int64_t>(oldest->seqId) - 1;
    int64_t first = last + n - 20;
    // Sequence numbers start at 1 here. With messages 4 and 5 held, first would be -15, so the
    // request covers 1 to 3.
    if (first <= 0) first = 1;
    const int64_t count = last - first + 1;
    if (count > 0)
        (new GetChatRoomMsgCommand(flag, HVRRecordHelpers::clampInt(first), HVRRecordHelpers::clampInt(count), roomId))
            ->sendAndRelease();
}

void HVRMailController::addChatRoomSelfMsg(const std::string& msg, const std::string& roomId,
                                           const std::string& sendLocalTime) {
    selfRoomMsgs[roomId].push_back({msg, sendLocalTime});
}

// Finds the entry by its local send time alone and removes the first match; the text passed in is
// not compared. An unknown room or time changes nothing.
void HVRMailController::removeChatRoomSelfMsg(const std::string& roomId, const std::string&,
                                              const std::string& sendLocalTime) {
    auto found = selfRoomMsgs.find(roomId);
    if (found == selfRoomMsgs.end()) return;
    auto& list = found->second;
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (it->sendLocalTime != sendLocalTime) continue;
        list.erase(it);
        return;
    }
}

void HVRMailController::removeSlectChatRoom(const std::string& roomId) {
    HVRMailInfo* room = heldMail(roomId);
    if (!room) return;
    HVRMailCountObj& c = counters();
    lower(&c.perT);
    // Read before the room is taken out. Counting is done here by the room's unread messages, so
    // takeMail is told to leave the counters alone.
    c.perR = std::max(0, c.perR - std::max(0, room->unread));
    takeMail(roomId, false);
    post(notice::kMailListChange);
    // The room id may be the text inside the record itself, as when deleteChatRoomById calls. It
    // can still be read here because takeMail leaves the record to the autorelease pool.
    ChatServiceTarvel::deleteChatRoom(roomId);
}

// --- translation of one message ---

HVRMailDialogInfo* HVRMailController::heldMessage(const std::pair<std::string, std::string>& key) const {
    const HVRMailInfo* conversation = heldMail(key.first);
    if (!conversation || !conversation->dialogs) return nullptr;
    for (engine::Ref* object : *conversation->dialogs) {
        auto* message = dynamic_cast<HVRMailDialogInfo*>(object);
        if (message && message->uid == key.second) return message;
    }
    return nullptr;
}

// With translation on, the server is asked at once. Otherwise messages are translated on the
// device one at a time: the first starts right away and later ones queue up. A message that is
// already translated, running or queued is ignored.
void HVRMailController::addLocalTranslate(HVRMailInfo* conversation, HVRMailDialogInfo* message) {
    if (!conversation || !message || !message->translationMsg.empty()) return;
    if (HVRGlobalData::shared()->translationOn) {
        (new MailDialogTranslateCommand(message->uid, conversation->uid))->sendAndRelease();
        return;
    }
    const std::pair<std::string, std::string> key{conversation->uid, message->uid};
    if (key == localTranslateCurrent ||
        std::find(localTranslateQueue.begin(), localTranslateQueue.end(), key) != localTranslateQueue.end())
        return;
    // An empty conversation uid in the current entry means that nothing is running.
    if (!localTranslateCurrent.first.empty()) {
        localTranslateQueue.push_back(key);
        return;
    }
    localTranslateCurrent = key;
    localTranslate();
}

// Moves the next entry into place or marks the queue as idle. It does not start anything;
// localTranslate does.
void HVRMailController::nextLocalTranslate() {
    if (localTranslateQueue.empty()) {
        localTranslateCurrent = {};
        return;
    }
    localTranslateCurrent = localTranslateQueue.front();
    localTranslateQueue.erase(localTranslateQueue.begin());
}

// Goes through the queue until one translation has started. Entries whose message is gone, already
// translated or not accepted for translation are skipped, so they cannot block those behind them.
void HVRMailController::localTranslate() {
    while (!localTranslateCurrent.first.empty()) {
        HVRMailDialogInfo* message = heldMessage(localTranslateCurrent);
        const bool started =
            message && message->translationMsg.empty() &&
            HVRChatController::getInstance()->translateText(
                message->contents, [](bool ok, const std::string& language, const std::string& translation) {
                    // The answer may come after the controller is gone, so it asks for the
                    // existing one and drops the result if there is none.
                    if (HVRMailController* mails = HVRSingleton<HVRMailController>::existing())
                        mails->onMailLocalTranslate(ok, language, translation);
                });
        if (started) return;
        nextLocalTranslate();
    }
}

// Stores the result, then moves on to the next entry. After a failure the message stays
// untranslated and the queue still continues. An answer that comes while nothing is running is
// ignored.
void HVRMailController::onMailLocalTranslate(bool ok, const std::string& language, const std::string& translation) {
    if (localTranslateCurrent.first.empty()) return;
    if (HVRMailDialogInfo* message = ok ? heldMessage(localTranslateCurrent) : nullptr) {
        message->translationMsg = translation;
        message->originalLang = language;
        message->showSourceText = false;
        post(notice::kMailPersonChatChange);
        post(notice::kMailRoomMsgChange, engine::String::create("translate"));
    }
    nextLocalTranslate();
    localTranslate();
}

// --- the room commands ---

namespace {

// Uids joined with "|" as an array of texts.
engine::Array* uidArrayOf(const std::string& joined) {
    // Empty pieces are dropped, so "a|b||c" gives three uids.
    engine::Array* uids = engine::Array::create();
    for (const std::string& uid : HVRRecordHelpers::split(joined, "|"))
        if (!uid.empty()) uids->addObject(engine::String::create(uid));
    return uids;
}

}  // namespace

// Only remembers the values; the room is created when createChatRoom is called with the first
// message, so this has to come before it.
void HVRMailController::setChatRoomInfo(const std::string& name, const std::string& memberNames,
                                        const std::string& memberUids) {
    if (postedToMainThread([name, memberNames, memberUids] {
            getInstance()->setChatRoomInfo(name, memberNames, memberUids);
        }))
        return;
    newRoomName = name;
    newRoomMemberNames = memberNames;
    newRoomMemberUids = memberUids;
}

void HVRMailController::createChatRoom(const std::string& firstMessage) {
    if (postedToMainThread([firstMessage] { getInstance()->createChatRoom(firstMessage); })) return;
    // Without names or uids no request is sent, and the caller is not told.
    if (newRoomMemberNames.empty() || newRoomMemberUids.empty()) return;
    createChatRoom(newRoomMemberNames, uidArrayOf(newRoomMemberUids), newRoomName, firstMessage);
}

void HVRMailController::createChatRoom(const std::string& memberNames, engine::Array* memberUids,
                                       const std::string& name, const std::string& firstMessage) {
    (new CreateChatRoomCommand(memberNames, memberUids, name, firstMessage))->sendAndRelease();
}

void HVRMailController::sendChatRoomMsg(const std::string& text, const std::string& roomId,
                                        const std::string& sendLocalTime) {
    if (postedToMainThread([text, roomId, sendLocalTime] { getInstance()->sendChatRoomMsg(text, roomId, sendLocalTime); }))
        return;
    (new SendChatRoomMsgCommand(text, roomId, sendLocalTime))->sendAndRelease();
}

void HVRMailController::requestChatRoomMsgRecord(bool flag, int seqId, int count, const std::string& roomId) {
    if (postedToMainThread([flag, seqId, count, roomId] {
            getInstance()->requestChatRoomMsgRecord(flag, seqId, count, roomId);
        }))
        return;
    // A count of zero or less sends nothing.
    if (count > 0) (new GetChatRoomMsgCommand(flag, seqId, count, roomId))->sendAndRelease();
}

void HVRMailController::inviteChatRoomMembers(const std::string& memberNames, const std::string& memberUids,
                                              const std::string& roomId) {
    if (postedToMainThread([memberNames, memberUids, roomId] {
            getInstance()->inviteChatRoomMembers(memberNames, memberUids, roomId);
        }))
        return;
    (new InviteChatRoomMemberCommand(memberNames, uidArrayOf(memberUids), roomId))->sendAndRelease();
}

void HVRMailController::kickChatRoomMembers(const std::string& memberNames, const std::string& memberUids,
                                            const std::string& roomId) {
    if (postedToMainThread([memberNames, memberUids, roomId] {
            getInstance()->kickChatRoomMembers(memberNames, memberUids, roomId);
        }))
        return;
    (new KickChatRoomMemberCommand(memberNames, uidArrayOf(memberUids), roomId))->sendAndRelease();
}

void HVRMailController::modifyChatRoomName(const std::string& name, const std::string& roomId) {
    if (postedToMainThread([name, roomId] { getInstance()->modifyChatRoomName(name, roomId); })) return;
    (new ModifyChatRoomNameCommand(name, roomId))->sendAndRelease();
}

void HVRMailController::quitChatRoom(const std::string& roomId) {
    if (postedToMainThread([roomId] { getInstance()->quitChatRoom(roomId); })) return;
    (new QuitChatRoomCommand(roomId))->sendAndRelease();
}

// Asks the player first and quits on confirmation. With no current room, or nothing to show the
// question with, nothing happens.
void HVRMailController::quitChatRoom() {
    if (getCurChatRoom().empty()) return;
    if (HVRNotices* notices = HVRNotices::current())
        notices->show(HVRRecordHelpers::text("105350"), [] { getInstance()->confirmToQuitChatRoom(); }, 0, false);
}

void HVRMailController::confirmToQuitChatRoom() {
    // Read again here, as the current room may have changed while the question was open. It is
    // cleared after quitting, so a second confirmation does nothing.
    const std::string roomId = getCurChatRoom();
    if (roomId.empty()) return;
    quitChatRoom(roomId);
    setCurChatRoom("");
}

// Adds a room id once. Past the limit the one listed first goes; a room listed again keeps its old
// place, so its age counts from its first listing. One removal is enough because the list grows by
// one at a time.
void HVRMailController::listChatRoom(const std::string& roomId) {
    engine::Array* rooms = getChatRoomIdArray();
    if (roomId.empty() || !rooms) return;
    for (engine::Ref* listed : *rooms)
        if (auto* id = dynamic_cast<engine::String*>(listed); id && id->getString() == roomId) return;
    rooms->addObject(engine::String::create(roomId));
    if (rooms->count() <= kMaxChatRooms) return;
    engine::logMessage("HVRMailController: more than %zu chat rooms; the oldest is no longer listed", kMaxChatRooms);
    rooms->removeObjectAtIndex(0);
}

void HVRMailController::setChatRoomIdArray(engine::Array* ids) {
    // Given the controller's own list, the clearing below would empty the source before it is
    // copied.
    if (ids == m_chatRoomIds.get()) return;
    // The ids are copied into the controller's own array through listChatRoom, which applies the
    // duplicate test and the limit. Null leaves the list empty.
    m_chatRoomIds->removeAllObjects();
    if (!ids) return;
    for (engine::Ref* listed : *ids)
        if (auto* id = dynamic_cast<engine::String*>(listed)) listChatRoom(id->getString());
}

void HVRMailController::quitAllChatRoom() {
    engine::Array* rooms = getChatRoomIdArray();
    if (rooms && rooms->count() > 0) (new QuitChatRoomArrayCommand(rooms))->sendAndRelease();
}

void HVRMailController::initChatRoomList() { (new GetChatRoomListCommand())->sendAndRelease(); }
