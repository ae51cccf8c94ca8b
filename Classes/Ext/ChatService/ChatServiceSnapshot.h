#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/ChatService/KeyedRun.h"

// What the Java chat's value natives read, as plain copies the main thread publishes under one
// lock: the hand-over arrays of chat and conversation messages, user records and mail records
// (each copied when its producer stores it, before the key is announced), and the few game values
// the natives answer with. A native on the Java side's thread takes a copy without waiting for the
// main thread; removing an array from its controller's dictionary is posted to the main thread.
// Publishing runs on the main thread; taking and reading on any thread.
class ChatServiceSnapshot {
public:
    // One MsgItem of the Java chat.
    struct Message {
        bool isNewMsg = false;
        bool isSelfMsg = false;
        int channelType = 0;
        int sequenceId = 0;
        int lastUpdateTime = 0;
        int post = 0;
        int gmod = 0;
        int headPicVer = 0;
        int createTime = 0;
        int sendLocalTime = 0;
        int shili = 0;
        std::string mailId, vip, uid, name, asn, msg, translateMsg, headPic, originalLang;
        std::optional<std::string> attachmentId;  ///< unset for the posts that carry none
    };
    // One UserInfo; an unset optional leaves the Java field at its default.
    struct User {
        std::string uid, userName, headPic;
        std::optional<int> allianceRank, vipEndTime, crossFightSrcServerId;
        std::optional<std::string> allianceId, asn;
        int headPicVer = 0, mGmod = 0, lastUpdateTime = 0, vipLevel = 0, serverId = 0, shili = 0, honor = 0;
    };
    // One MailData.
    struct Mail {
        std::string uid, title, contents, fromName, fromUid, rewardId;
        int type = 0, createTime = 0, status = 0, reply = 0, rewardStatus = 0, itemIdFlag = 0, save = 0;
        std::optional<int> mbLevel;
    };
    // An array's elements; an element of another kind stays empty (a null element for Java).
    template <typename T>
    using Items = std::vector<std::optional<T>>;
    // The hand-over dictionaries.
    enum class Store { kChat, kConversation, kUsers, kMails };
    // What a take found under a key.
    enum class Taken {
        kNone,     ///< nothing: never published, taken already, or empty
        kItems,    ///< the copy, handed out
        kDropped,  ///< dropped by the hand-over's bound before Java asked: an empty array for Java
    };
    // Dropped keys a store remembers; beyond this the oldest is forgotten.
    static constexpr size_t kMaxDroppedKeys = 256;

    // The game values of the value natives.
    struct Values {
        int hornCount = 0;        ///< notice items owned
        int noticePrice = 0;      ///< gold of a notice without the item
        int64_t gold = 0;         ///< the player's gold
        int noticeBanLeft = 0;    ///< seconds left of the notice ban at the publication
        bool canTranslate = false;  ///< the Lua translation is available
    };

    static ChatServiceSnapshot& shared();

    // --- main thread ---
    // Copies an array the producer stored under key (messages: HVRChatMailInfo; users and mails:
    // dictionaries). A later array under the same key replaces it.
    void publish(Store store, int key, engine::Array* array);
    // Forgets the copy under key (a hand-over's bound), remembering the key as dropped when a copy
    // was there; a later publish under the key forgets that.
    void drop(Store store, int key);
    // Forgets every copy and dropped key of the store.
    void clear(Store store);
    void publishValues(const Values& values);
    // The address of the array published under key (to find it in its dictionary again); 0 when none.
    std::uintptr_t sourceOf(Store store, int key) const;

    // --- any thread ---
    // The copy under key, removed from the snapshot (users: kept); a dropped key is answered once.
    Taken takeMessages(Store store, int key, Items<Message>& out, std::uintptr_t& source);
    Taken users(int key, Items<User>& out);
    Taken takeMails(int key, Items<Mail>& out, std::uintptr_t& source);
    Values values() const;

    // The copies of one stored element (main thread).
    static std::optional<Message> messageOf(engine::Ref* element);
    static std::optional<User> userOf(engine::Ref* element);
    static std::optional<Mail> mailOf(engine::Ref* element);

private:
    // messageOf, userOf and mailOf filling a default copy in its place; false for an element of
    // another kind.
    static bool fillMessage(engine::Ref* element, Message& out);
    static bool fillUser(engine::Ref* element, User& out);
    static bool fillMail(engine::Ref* element, Mail& out);

    template <typename T>
    struct Entry {
        std::uintptr_t source = 0;
        Items<T> items;
    };
    // The keys of one store that were dropped, oldest first, with a count of them by their low
    // bits, so that a key that was not dropped (every publish asks) is mostly told by one look.
    struct Dropped {
        std::deque<int> keys;
        std::array<uint16_t, 1024> byLowBits{};  ///< keys held per (key & 1023)

        void add(int key);
        void forgetOldest();
        bool take(int key);
        void clear();
        size_t size() const { return keys.size(); }
    };
    Dropped& droppedOf(Store store);
    // True, and the key forgotten, when it was dropped.
    bool takeDropped(Store store, int key);

    mutable std::mutex m_mutex;
    KeyedRun<Entry<Message>> m_chat, m_conversation;
    KeyedRun<Entry<User>> m_users;
    KeyedRun<Entry<Mail>> m_mails;
    Dropped m_dropped[4];  ///< by Store; at most kMaxDroppedKeys each
    Values m_values;
};
