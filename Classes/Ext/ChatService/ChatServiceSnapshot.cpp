/*
 * Keeps plain copies of the game's message, user and mail arrays, so that another thread can read
 * them without touching engine objects. Publishing fills the copies first and then puts them under
 * their key while holding m_mutex; readers take the same mutex and either move a list out
 * (messages, mails) or copy it (users). Each store also keeps a bounded queue of dropped keys, so
 * a reader can tell an entry that was dropped from one that is not there. A key is never both held
 * and marked: publishing removes its mark, and dropping adds one only for a held key.
 */
#include "Ext/ChatService/ChatServiceSnapshot.h"

#include <algorithm>

#include "base/ExactCast.h"
#include "model/HVRChatInfo.h"
#include "model/HVRChatMailInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRMailInfo.h"

using R = HVRDictReader;

namespace {

int intOfText(const std::string& text) {
    engine::String value(text);
    return value.intValue();
}

// The address serves as an identity to compare and holds no reference, so the array may be freed
// while the number lives on. A null array gives 0.
std::uintptr_t addressOf(const engine::Array* array) { return reinterpret_cast<std::uintptr_t>(array); }

// The copies of an array's elements, each made in its place by `fill` (false: none).
template <typename T, typename Fill>
ChatServiceSnapshot::Items<T> copyOf(engine::Array* array, Fill fill) {
    ChatServiceSnapshot::Items<T> items;
    // A null array gives an empty list, so publishing null still creates an entry, one with source
    // 0 and no items.
    if (!array) return items;
    items.reserve(array->count());
    for (engine::Ref* element : *array) {
        // The object is built inside the list and filled there, which spares a temporary and a
        // move. If fill refuses, the slot is emptied but kept, so the copies have the same indexes
        // as the array.
        std::optional<T>& slot = items.emplace_back(std::in_place);
        if (!fill(element, *slot)) slot.reset();
    }
    return items;
}

// The copy of one element as an optional.
template <typename T, typename Fill>
std::optional<T> oneCopy(engine::Ref* element, Fill fill) {
    std::optional<T> copy(std::in_place);
    if (!fill(element, *copy)) copy.reset();
    return copy;
}

}  // namespace

ChatServiceSnapshot& ChatServiceSnapshot::shared() {
    // A function-local static is initialised once even if two threads arrive together, which
    // matters as both the main thread and the Java thread come through here.
    static ChatServiceSnapshot snapshot;
    return snapshot;
}

bool ChatServiceSnapshot::fillMessage(engine::Ref* element, Message& m) {
    // A failed cast returns before anything is written to m, and the caller then empties the slot.
    // Several fields change their name on the way, such as senderUid to uid and pic to headPic.
    auto* row = engine::exactCast<HVRChatMailInfo>(element);
    if (!row) return false;
    m.isNewMsg = row->isMail != 0;
    m.isSelfMsg = row->isSelfMsg;
    m.channelType = row->channel;
    m.sequenceId = row->seqId;
    m.lastUpdateTime = row->lastUpdateTime;
    m.post = row->post;
    m.gmod = row->gmFlag;
    m.headPic = row->pic;
    m.headPicVer = row->picVer;
    m.vip = row->vipText;
    m.createTime = row->time;
    m.uid = row->senderUid;
    m.name = row->senderName;
    m.asn = row->asn;
    m.msg = row->msg;
    m.translateMsg = row->translationMsg;
    m.originalLang = row->originalLang;
    // The row holds this time as text; an empty one counts as 0 without being parsed.
    m.sendLocalTime = row->sendLocalTime.empty() ? 0 : intOfText(row->sendLocalTime);
    m.shili = row->shili;
    // Kingdom and alliance messages carry their attachment by post kind; conversations none.
    if (row->channel == 0 || row->channel == 1) {
        // Each kind takes its attachment from a different field of the row. equipId is a number
        // and becomes text, 1203 to "1203". Other kinds leave the optional unset, and the Java
        // field is then not written.
        switch (row->post) {
            case CHAT_POST_RECRUIT: m.attachmentId = row->allianceId; break;
            case CHAT_POST_BATTLE_REPORT:
            case CHAT_POST_ALLIANCE_EXPLORE: m.attachmentId = row->reportUid; break;
            case CHAT_POST_REPORT_WITH_UID: m.attachmentId = row->reportUid2; break;
            case CHAT_POST_EQUIPMENT: m.attachmentId = std::to_string(row->equipId); break;
            case CHAT_POST_RALLY: m.attachmentId = row->teamUuid; break;
            case CHAT_POST_LOTTERY: m.attachmentId = row->lotteryInfo; break;
            default: break;
        }
    }
    return true;
}

std::optional<ChatServiceSnapshot::Message> ChatServiceSnapshot::messageOf(engine::Ref* element) {
    return oneCopy<Message>(element, &fillMessage);
}

bool ChatServiceSnapshot::fillUser(engine::Ref* element, User& u) {
    // dynamic_cast gives null for a null element as well as for another type, so both end as an
    // empty slot.
    auto* record = dynamic_cast<engine::Dictionary*>(element);
    if (!record) return false;
    u.uid = R::getString(record, "uid");
    u.userName = R::getString(record, "userName");
    u.headPic = R::getString(record, "headPic");
    // The has() tests keep "not sent" apart from 0 or an empty text; getInt alone could not show
    // the difference.
    if (R::has(record, "allianceRank")) u.allianceRank = R::getInt(record, "allianceRank");
    if (R::has(record, "allianceId")) u.allianceId = R::getString(record, "allianceId");
    if (R::has(record, "asn")) u.asn = R::getString(record, "asn");
    if (R::has(record, "vipEndTime")) u.vipEndTime = R::getInt(record, "vipEndTime");
    if (R::has(record, "crossFightSrcServerId"))
        u.crossFightSrcServerId = R::getInt(record, "crossFightSrcServerId");
    // A missing number reads as 0.
    u.headPicVer = R::getInt(record, "headPicVer");
    u.mGmod = R::getInt(record, "mGmod");
    u.lastUpdateTime = R::getInt(record, "lastUpdateTime");
    u.vipLevel = R::getInt(record, "vipLevel");
    u.serverId = R::getInt(record, "serverId");
    u.shili = R::getInt(record, "shili");
    u.honor = R::getInt(record, "honor");
    return true;
}

std::optional<ChatServiceSnapshot::User> ChatServiceSnapshot::userOf(engine::Ref* element) {
    return oneCopy<User>(element, &fillUser);
}

bool ChatServiceSnapshot::fillMail(engine::Ref* element, Mail& m) {
    // The mail push hands over the record it parsed; the new-mail reply the server's dictionaries.
    if (auto* record = dynamic_cast<HVRMailInfo*>(element)) {
        m.uid = record->uid;
        m.title = record->title;
        m.contents = record->contents;
        m.fromName = record->fromName;
        m.fromUid = record->fromUid;
        m.rewardId = record->rewardId;
        m.type = record->type;
        m.createTime = record->createTime;
        m.status = record->status;
        m.reply = record->reply;
        m.rewardStatus = record->rewardStatus;
        m.itemIdFlag = record->itemIdFlag;
        m.save = record->save;
        return true;
    }
    auto* mail = dynamic_cast<engine::Dictionary*>(element);
    if (!mail) return false;
    m.uid = R::getString(mail, "uid");
    m.title = R::getString(mail, "title");
    m.contents = R::getString(mail, "contents");
    m.fromName = R::getString(mail, "fromName");
    // The dictionary calls this field fromUser, while the copy and the record call it fromUid.
    m.fromUid = R::getString(mail, "fromUser");
    m.rewardId = R::getString(mail, "rewardId");
    m.type = R::getInt(mail, "type");
    // Milliseconds to whole seconds, toward zero.
    m.createTime = static_cast<int>(R::getInt64(mail, "createTime") / 1000);
    m.status = R::getInt(mail, "status");
    m.reply = R::getInt(mail, "reply");
    m.rewardStatus = R::getInt(mail, "rewardStatus");
    m.itemIdFlag = R::getInt(mail, "itemIdFlag");
    m.save = R::getInt(mail, "save");
    if (R::has(mail, "mbLevel")) m.mbLevel = R::getInt(mail, "mbLevel");
    return true;
}

std::optional<ChatServiceSnapshot::Mail> ChatServiceSnapshot::mailOf(engine::Ref* element) {
    return oneCopy<Mail>(element, &fillMail);
}

ChatServiceSnapshot::Dropped& ChatServiceSnapshot::droppedOf(Store store) {
    // The enum value is the index, so a new Store needs its own place in m_dropped. This takes no
    // lock; the caller must already hold m_mutex.
    return m_dropped[static_cast<int>(store)];
}

namespace {
// The cast to unsigned keeps the result within 0 to 1023 for negative keys too: -1 gives 1023 and
// 1025 gives 1.
size_t lowBitsOf(int key) { return static_cast<unsigned>(key) & 1023u; }
}  // namespace

void ChatServiceSnapshot::Dropped::add(int key) {
    keys.push_back(key);
    // The counter must change together with the queue in each method here, or take() would
    // overlook keys that are queued.
    ++byLowBits[lowBitsOf(key)];
}

void ChatServiceSnapshot::Dropped::forgetOldest() {
    if (keys.empty()) return;
    --byLowBits[lowBitsOf(keys.front())];
    keys.pop_front();
}

bool ChatServiceSnapshot::Dropped::take(int key) {
    // A zero count proves that the key is not queued and saves the search. A count above zero
    // proves nothing yet, as 1 and 1025 share a counter, so the queue is still searched.
    if (byLowBits[lowBitsOf(key)] == 0) return false;
    auto found = std::find(keys.begin(), keys.end(), key);
    if (found == keys.end()) return false;
    keys.erase(found);
    --byLowBits[lowBitsOf(key)];
    return true;
}

void ChatServiceSnapshot::Dropped::clear() {
    keys.clear();
    byLowBits.fill(0);
}

// Call with m_mutex held. A mark is removed as it is read, so it answers one reader once.
bool ChatServiceSnapshot::takeDropped(Store store, int key) { return droppedOf(store).take(key); }

void ChatServiceSnapshot::publish(Store store, int key, engine::Array* array) {
    switch (store) {
        case Store::kChat:
        case Store::kConversation: {
            // The array is copied before the lock is taken, so a reader waits for a move and not
            // for the whole copy. It also means the caller must be on the thread that may touch
            // the array.
            Entry<Message> entry{addressOf(array), copyOf<Message>(array, &fillMessage)};
            std::lock_guard<std::mutex> lock(m_mutex);
            (store == Store::kChat ? m_chat : m_conversation).assign(key, std::move(entry));
            // The key has an entry again, so an old mark must not outlive it.
            takeDropped(store, key);
            break;
        }
        case Store::kUsers: {
            Entry<User> entry{addressOf(array), copyOf<User>(array, &fillUser)};
            std::lock_guard<std::mutex> lock(m_mutex);
            m_users.assign(key, std::move(entry));
            takeDropped(store, key);
            break;
        }
        case Store::kMails: {
            Entry<Mail> entry{addressOf(array), copyOf<Mail>(array, &fillMail)};
            std::lock_guard<std::mutex> lock(m_mutex);
            m_mails.assign(key, std::move(entry));
            takeDropped(store, key);
            break;
        }
    }
}

void ChatServiceSnapshot::drop(Store store, int key) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto forget = [key](auto& map) { return map.erase(key) > 0; };
    bool held = false;
    switch (store) {
        case Store::kChat: held = forget(m_chat); break;
        case Store::kConversation: held = forget(m_conversation); break;
        case Store::kUsers: held = forget(m_users); break;
        case Store::kMails: held = forget(m_mails); break;
    }
    // A key that is not held, for instance because a reader has already taken its list, leaves no
    // mark. This also prevents a key from being queued twice.
    if (!held) return;
    Dropped& dropped = droppedOf(store);
    dropped.add(key);
    // One key was added, so removing one is enough to return to the limit. The forgotten key then
    // reads as kNone.
    if (dropped.size() > kMaxDroppedKeys) dropped.forgetOldest();
}

void ChatServiceSnapshot::clear(Store store) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The marks go too, so afterwards all keys of this store read as kNone and not as dropped.
    droppedOf(store).clear();
    switch (store) {
        case Store::kChat: m_chat.clear(); break;
        case Store::kConversation: m_conversation.clear(); break;
        case Store::kUsers: m_users.clear(); break;
        case Store::kMails: m_mails.clear(); break;
    }
}

void ChatServiceSnapshot::publishValues(const Values& values) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values = values;
}

std::uintptr_t ChatServiceSnapshot::sourceOf(Store store, int key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto find = [key](const auto& map) -> std::uintptr_t {
        auto found = map.find(key);
        // 0 stands for no entry, and also for an entry published from a null array.
        return found == map.end() ? 0 : found->second.source;
    };
    switch (store) {
        case Store::kChat: return find(m_chat);
        case Store::kConversation: return find(m_conversation);
        case Store::kUsers: return find(m_users);
        case Store::kMails: return find(m_mails);
    }
    return 0;
}

ChatServiceSnapshot::Taken ChatServiceSnapshot::takeMessages(Store store, int key, Items<Message>& out,
                                                             std::uintptr_t& source) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto& map = store == Store::kChat ? m_chat : m_conversation;
    auto found = map.find(key);
    // out and source are left untouched here, so callers must look at the result before using
    // source.
    if (found == map.end()) return takeDropped(store, key) ? Taken::kDropped : Taken::kNone;
    // An entry with an empty list stays in the map and reads as kNone.
    if (found->second.items.empty()) return Taken::kNone;
    // Both the items and the source are taken out before the erase, which destroys the entry they
    // live in. No dropped mark is added, so the next call gives kNone until the key is published
    // again.
    out = std::move(found->second.items);
    source = found->second.source;
    map.erase(found);
    return Taken::kItems;
}

ChatServiceSnapshot::Taken ChatServiceSnapshot::users(int key, Items<User>& out) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_users.find(key);
    if (found == m_users.end()) return takeDropped(Store::kUsers, key) ? Taken::kDropped : Taken::kNone;
    // Copied, not moved: the entry stays for later calls, and even an empty list counts as kItems.
    out = found->second.items;
    return Taken::kItems;
}

// Follows the rules of takeMessages: a list is handed over once, an empty one reads as kNone, and
// source is set for kItems alone.
ChatServiceSnapshot::Taken ChatServiceSnapshot::takeMails(int key, Items<Mail>& out, std::uintptr_t& source) {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto found = m_mails.find(key);
    if (found == m_mails.end()) return takeDropped(Store::kMails, key) ? Taken::kDropped : Taken::kNone;
    if (found->second.items.empty()) return Taken::kNone;
    out = std::move(found->second.items);
    source = found->second.source;
    m_mails.erase(found);
    return Taken::kItems;
}

ChatServiceSnapshot::Values ChatServiceSnapshot::values() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    // The copy is made under the lock, so its fields belong to one publish. Two calls may return
    // two different sets.
    return m_values;
}
