#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "Engine.h"
#include "Ext/ChatService/ChatHandOver.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRChatInfo.h"

// The one owner of the chat state: the kingdom (type 0), alliance (2) and comment-board (3)
// messages, oldest first, at most kMaxChannelMessages a channel; the pushes and history pages
// applied to them; the sends, notices, history and catch-up requests, look-ups and moderation; the
// hand-over of every message and user record to the Java chat; the translation of messages.
// Everything runs on the main thread but the translation's transfer, which works on a copy of the
// text on a worker of its own (one at a time) and whose result the main thread applies by the
// record's key.
class HVRChatController : public engine::Ref {
public:
    // purgeData destroys the singleton (the reload after a logout): a running translation is
    // cancelled and its result dropped; the next getInstance builds a fresh one.
    HVR_SINGLETON(HVRChatController, getInstance, purgeData)
    ~HVRChatController() override;

    // The longest a channel's list grows: a push drops the oldest record, history stops there.
    static constexpr size_t kMaxChannelMessages = 500;
    // Records of a history page.
    static constexpr int kHistoryPage = 15;
    // Records of one array handed to the Java chat.
    static constexpr int kHandOverBatch = 20;
    // The notice item.
    static constexpr int kNoticeItemId = 200011;
    // The store key of the player's answer to the translation question: "1" agreed, "0" refused.
    static constexpr const char* kTranslateConsentKey = "chat_translate_consent";

    virtual bool getIsNoticeOpen() const { return isNoticeOpen; }
    virtual void setIsNoticeOpen(bool open) { isNoticeOpen = open; }
    virtual int getNoticeShowTime() const { return noticeShowTime; }
    virtual void setNoticeShowTime(int seconds) { noticeShowTime = seconds; }
    virtual int getNoticeCharMax() const { return noticeCharMax; }
    virtual void setNoticeCharMax(int count) { noticeCharMax = count; }
    virtual int getNoticePrice() const { return noticePrice; }
    virtual void setNoticePrice(int gold) { noticePrice = gold; }
    virtual double getNoticeBanTime() const { return noticeBanTime; }
    virtual void setNoticeBanTime(double seconds) { noticeBanTime = seconds; }
    virtual int getBanTime() const { return banTime; }
    virtual void setBanTime(int seconds) { banTime = seconds; }

    std::string translateImproveUrl;   ///< the page of the last "chat.translate.improve" reply
    bool translateButtonOn = true;     ///< rows offer translation; false in the channel "common"
    int chatInterval = 1;              ///< "serverConfig" "chat_interval": seconds between two sends
    int timeRowGap = 600;              ///< seconds after which a row shows a time row
    bool kingdomHistoryPending = true; ///< the first kingdom history page has not arrived
    bool kingdomHasMore = true;        ///< older kingdom history may exist
    bool allianceHasMore = true;       ///< older alliance history may exist
    int historyChannel = 0;            ///< channel of the last history request
    std::string unsentText;            ///< the built-in window's unsent text
    std::string queriedAllianceId;     ///< alliance id of the last "al.check" reply
    int selectedIndex = 0;             ///< the record the player action menu is about
    int hudChannel = 2;                ///< the channel the heads-up chat line shows: 0 kingdom, 2 alliance
    std::deque<HVRChatInfo> kingdomMessages;
    std::deque<HVRChatInfo> allianceMessages;
    std::deque<HVRChatInfo> boardMessages;
    HVRChatInfo newestKingdomMessage;  ///< the kingdom record of the highest "seqId" (0: none)
    HVRChatInfo newestAllianceMessage;
    // Hand-overs to the Java chat by running key: message arrays, user-record arrays; at most
    // ChatHandOver::kMaxHandOvers each.
    ChatHandOver sentChatArrays{ChatServiceSnapshot::Store::kChat};
    ChatHandOver userInfoArrays{ChatServiceSnapshot::Store::kUsers};
    // Every user record of the multi-user look-up, by uid.
    HVRSafeObject<engine::Dictionary> userCache{engine::Dictionary::create()};
    bool isNoticeOpen = false;         ///< the notice (horn) feature is on; nothing turns it on
    int noticeShowTime = 2;            ///< seconds one notice shows
    int noticeCharMax = 140;           ///< characters of a notice
    int noticePrice = 0;               ///< gold of a notice without the item
    double noticeBanTime = 0;          ///< end of the notice ban (server seconds)
    int banTime = 0;                   ///< the ban duration the ban dialog chose (seconds)
    std::string inviteName;            ///< the player just invited from the Java chat

    // --- the lists ---
    // The list of a channel (0, 2, 3); null for another.
    std::deque<HVRChatInfo>* listOf(int channel);
    // Empties the three lists and the chat hand-over, every channel may have history again (the
    // game-data reset before new login data).
    void resetAccountState();

    // --- pushes and history ---
    // One pushed message: stored in its channel (0 and 2), the newest copy kept, handed to Java,
    // "chat_update", the heads-up line refreshed. An alliance line (2) is dropped unless the
    // player is in an alliance and the line names no other.
    void receiveChat(engine::Dictionary* params);
    // The next older page of channel 0 or 2 while it may have more and its list is not full;
    // answers that (false for another channel).
    bool sendRequestChat(int channel);
    // The same without the tests (the Java chat decides); true when a request went out.
    bool sendRequestChatFromAndroid(int channel);
    // A "chat.get" page of the channel.
    void retRequestChat(engine::Dictionary* params, int channel);
    // Java hears that historyChannel has no older page.
    void receiveNoMessage();
    // The alliance announcement record, once at the alliance list's end while the announcement
    // is set; its wrapped copy goes into out.
    void addAllianceMessage(engine::Array* out);
    // A record of a catch-up or sequence reply inserted at the front of its list (0 kingdom, 2
    // alliance) unless the list is full; the newest copy kept when newest is set. The stored
    // record, or null.
    HVRChatInfo* insertHistory(int channel, const HVRChatInfo& record, bool newest);

    // --- sending ---
    // "chat.country" (channel 0) or "al.msg" (2) with the text as typed; other channels send
    // nothing. False (and the hint "105311") for a null or blank text.
    bool sendCountryChat(const char* msg, int channel, int post = 0, std::string sendLocalTime = "",
                         const char* dialog = "", engine::Array* msgarr = nullptr, std::string thanksUid = "");
    bool sendCountryChat(const std::string& msg, int channel, int post = 0) {
        return sendCountryChat(msg.c_str(), channel, post);
    }
    // "chat.notice".
    void sendNotice(std::string msg, int itemId, bool usePoint, std::string sendLocalTime);

    // --- the Java chat ---
    // The array in consecutive parts of at most `batch` entries (the whole array when it holds no
    // more); none for null.
    static std::vector<HVRSafeObject<engine::Array>> batchesOf(engine::Array* array, size_t batch);
    // Stores the array under m_curSendChatIndex, announces it ("0" channel) and moves the key on.
    void notifyChatMsgToAndroid(engine::Array* array);
    // The array in parts of at most kHandOverBatch: Java types 0 and 1 as chat messages, 2 and 3
    // through the mail controller's conversation hand-over; then the line, "chat_update" or the
    // mail-list posts unless the Java chat shows.
    void notifyMsgToAndroid(engine::Array* array, int javaType, std::string channelId, std::string extra, bool flag);
    // The catch-up after login with the Java chat's channel state.
    void getNewMsg(std::string channelState);
    // User records for the Java chat; dropped while the connection is busy.
    void getMultiUserInfo(const std::vector<std::string>& uids);
    void getMultiUserInfoCallback(engine::Dictionary* params);

    // --- moderation and the block list ---
    void shieldPlayer(std::string uid);
    void unShieldPlayer(std::string uid, std::string name);
    void banPlayer(std::string uid, int index);
    void unBanPlayer(std::string uid);
    // 3600, 14400, 28800, 86400 seconds for the indexes 0 to 3; 0 for any other.
    int getBanTime(int index) const;
    void reportPlayerChatContent(std::string uid, std::string content);
    void reportCustomHeadPic(std::string uid);

    // --- alliance actions and views from the chat ---
    // "al.apply"; Java hears of it when the server agreed.
    void joinAnnounceInvitation(std::string allianceId);
    // "al.invite"; when the server agreed, the invitation line goes to the alliance channel.
    void inviteJoinAlliance(std::string uid, std::string name);
    // "get.user.info", then the player's alliance page.
    void joinAlliance(std::string uid);
    // joinAlliance's reply, success or failure: the page of the player's alliance when it has one.
    static void joinAllianceCallback(engine::Ref* result);
    // The alliance of a "get.user.info" result ({"alliance": {"alliance": {...}}}), or null.
    static engine::Dictionary* userInfoAlliance(engine::Ref* result);
    // The page of the alliance (its server dictionary) as a full-screen view.
    static void showAlliancePage(engine::Dictionary* alliance);
    void joinAllianceBtnClick();
    void showPlayerInfo(std::string uid);
    void sendMail(std::string name, std::string uid);
    // The heads-up line and the Lua notice of channel 0 or 2.
    void showLatestMessage(int channel);
    // Posts "chat_update".
    void updateContent(engine::Ref* object = nullptr);
    // Called by the Java side's action runner; nothing to do.
    void getFriendMember() {}
    void viewRallyInfo(std::string) {}
    void viewLotteryInfo(std::string) {}
    void viewEquipment(std::string) {}

    // --- reports shared in the alliance chat ---
    // The kinds of a shared report; each remembers its own pair while its request is under way.
    enum SharedReport { kSharedBattle = 0, kSharedScout = 1, kSharedAllianceExplore = 2, kSharedReportKinds = 3 };
    // Ask for the report mail by its uid ("mail.read" type "4" with the spinner, "8" from the chat
    // without it, "36" with the spinner), remembering (sharer, report) for the kind; a second link
    // of a kind replaces its pair, and the reply of the replaced request is dropped.
    void viewBattleReport(std::string sharerUid, std::string reportUid);
    void viewDetectReport(std::string sharerUid, std::string reportUid);
    void viewAllianceExploreReport(std::string sharerUid, std::string reportUid);
    // The replies: the first "result" entry is the report's content; the reader opens full-screen
    // on a detached record of the remembered pair. Without a usable "result" the hint "115282"
    // ("115299" for a scout report) shows and nothing opens. The kind's pair is emptied.
    void viewBattleReportSuccess(engine::Ref* result);
    void viewDetectReportSuccess(engine::Ref* result);
    void viewAllianceExploreReportSuccess(engine::Ref* result);
    // The report being fetched and who shared it, by kind; empty when none is under way.
    std::string pendingReportUid[kSharedReportKinds];
    std::string pendingSharerUid[kSharedReportKinds];

    // --- translation ---
    // Queues the record for translation: nothing when it has one already or is queued or under
    // way, nor without the player's consent (asked once) or an https endpoint.
    void addLocalTranslate(HVRChatInfo* record);
    // The same road for a text of another owner (a mail message): the outcome goes to done on the
    // main thread, ok false for a failure. False, and done never called, without the player's
    // consent or an https endpoint.
    using TranslatedText = std::function<void(bool ok, const std::string& language, const std::string& translation)>;
    bool translateText(const std::string& text, TranslatedText done);
    // The worker's body: the transfer of the current job and its reading.
    void localTranslate();
    // One request to the service (worker thread); the body, empty on a failure.
    std::string googleTranslate(std::string text, std::string targetLang);
    // Reads a reply body into the current job's result (worker thread).
    void onGoogleTranslateBack(std::string body);
    // Takes the next queued job and starts its worker.
    void gotoNextTranslate();
    // Parses a "translate_a/single" reply; false (both left empty) for one too short to hold any.
    bool getTranslateInfo(std::string reply, std::string& lang, std::string& translation) const;
    void callXCApiForGoogleTranslate();
    void translateOptimize(std::string method, std::string originalLang, std::string userLang, std::string msg,
                           std::string translationMsg);
    // The address the requests go to: the setting "translateUrl", "translateUrlChina" for the
    // country "CN".
    static std::string translateEndpoint();
    // The jobs waiting and the one under way (0 or 1).
    size_t translationsQueued() const;
    bool isTranslating() const;

private:
    HVRChatController();

    // One translation: the record's key and a copy of its text; the worker's result.
    struct TranslationJob {
        int64_t key = 0;
        std::string text;
        std::string language;
        std::string endpoint;
        std::string caFile;
        bool done = false;       ///< the worker finished
        bool translated = false; ///< the reply held "sentences"
        std::string translation;
        std::string source;
        TranslatedText owner;    ///< the owner of a text that is no chat record
    };
    // What the worker and the main thread share.
    struct TranslationState {
        std::mutex translateMutex;                            ///< guards the two below
        std::shared_ptr<TranslationJob> currentTranslation;  ///< the job under way; null when idle
        std::deque<std::shared_ptr<TranslationJob>> translateQueue;  ///< jobs waiting, first in first out
        std::atomic<bool> cancel{false};
    };

    int64_t keyRecord(HVRChatInfo& record);
    HVRChatInfo* findRecord(int64_t key);
    void storePushed(std::deque<HVRChatInfo>& list, HVRChatInfo& newest, const HVRChatInfo& record);
    void refreshLine(int type, bool sceneTest);
    void deliverToJava(engine::Array* part, int javaType, const std::string& channelId, const std::string& extra,
                       bool flag);
    void askTranslateConsent(int64_t key);
    bool queueTranslation(int64_t key, const std::string& text, TranslatedText done = nullptr);
    void startWorker();
    // Sends the "mail.read" of a shared report of a kind.
    void askSharedReport(SharedReport kind, const std::string& sharerUid, const std::string& reportUid);
    // The content dictionary of a shared report's reply; null (the hint shown) without one.
    engine::Dictionary* sharedReportContent(SharedReport kind, engine::Ref* result);
    // Moves the kind's remembered pair out, leaving it empty.
    void takePending(SharedReport kind, std::string& reportUid, std::string& sharerUid);
    // Opens a shared report's reader by its registry row, full-screen.
    void openSharedReport(const char* className, engine::Ref* record);
    void collectTranslation(float dt);
    void stopTranslation();

    int64_t m_nextKey = 1;
    int64_t m_nextTextKey = -1;     ///< keys of the other owners' texts, below 0
    int64_t m_announcementKey = 0;  ///< the alliance announcement record's key
    bool m_consentAsked = false;    ///< the translation question is open
    std::shared_ptr<TranslationState> m_translation = std::make_shared<TranslationState>();
    std::thread m_worker;
};
