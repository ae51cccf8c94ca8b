#pragma once

#include <map>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"
#include "model/HVRQueueInfo.h"

// The player's job queues: which queue is free for a job, which finishes first, which job waits
// to be collected; it applies the queue dictionaries of the login data, the replies and the pushes,
// completes the ended jobs once a second and sends the queue commands. The queue table lives in the
// game data (`queues`, by queue id). Main thread only.
class HVRQueueController : public engine::Ref {
public:
    static constexpr int kNoQueue = 32767;            ///< "no queue" of the queue-id queries
    static constexpr const char* kLockedKey = "999";  ///< the key of a queue not opened yet
    static constexpr int kFinishRetrySeconds = 30;    ///< a refused finish of the pass is asked again after this

    // The first use starts the one-second pass; purgeData() stops it and ends the singleton.
    HVR_SINGLETON(HVRQueueController, getInstance, purgeData)
    ~HVRQueueController() override;

    // --- keys ---
    // The queue-id offset of a type: sort order x 1000 + type x 100 + 100.
    static int getQID(int type);
    // The key of a job on an item: item id x 100 + type, in decimal.
    static std::string getKey(int itemId, int type);
    // The item of a key: the key's number / 100.
    static int getItemId(const std::string& key);

    // --- queries (now is the world clock, read once per query) ---
    // The lowest queue of the type that is free and whose lease covers the seconds; kNoQueue.
    int canMakeItemByType(int type, int seconds) const;
    // The queue of the type holding the key, or (empty key) the busy one finishing first; kNoQueue.
    int getMinTimeQidByType(int type, const std::string& key) const;
    // The first queue of the type whose job has ended and waits to be collected; kNoQueue.
    int getCanRecQidByType(int type) const;
    int getQueueNumByType(int type) const;
    // The first queue with the key (or uuid); 0 when none.
    int getQueueQidByKey(const std::string& key) const;
    int getQueueQidByUuid(const std::string& uuid) const;
    // The finish time of the queue holding the key; 0 when none.
    double getFinishTimeByKey(const std::string& key) const;
    std::string getLoginFinishQueueUuId(int type) const;
    // The record of a queue id; null when the table has none.
    HVRQueueInfo* getQueue(int qid) const;

    // --- applying server dictionaries ---
    // Login step 23, each keeping only its section of the dictionary: the array "queue" (type 4
    // left out), each entry replacing the record of its id; "finishedQueue", the jobs that ended
    // while the player was away.
    // A new login's data set: the queues it lists replace the old ones (the marches' stay).
    void forgetForLoginData();
    void initQueueData(engine::Dictionary* dict);
    // The same in parts: the section is kept at entry 0, then at most `entries` entries from
    // `next` on are applied and `next` moves on; true when the list is done.
    bool initQueueDataPart(engine::Dictionary* dict, size_t& next, size_t entries);
    void initLoginFinishQueues(engine::Dictionary* dict);
    // The sections last handed over.
    engine::Dictionary* getQueueData() const { return m_queueData.get(); }
    engine::Dictionary* getFinishedQueueData() const { return m_finishedQueueData.get(); }
    const std::map<std::string, std::string>& getLoginFinishQueues() const { return m_loginFinished; }
    // One queue of a reply or push; returns the building key (or the imposed key) as text, empty
    // otherwise. A dictionary without a numeric "qid" and "type", or of a queue the table does not
    // hold, changes nothing.
    std::string addQueueInfo(engine::Dictionary* dict, int key = 0);
    // The client started a job in the queue.
    void updateQueueInfo(int qid, double finishTime, int key);
    // A queue was opened or rented: its record, the rent wait view removed, the cells rebuilt.
    void openQueue(engine::Dictionary* dict);
    // The reply of an open or a rent: rent ready again; the queue applied unless it is an error.
    void endOpenQueue(engine::Dictionary* dict);
    // "push.vip.queue.open": the queue "params"."vq".
    void pushQueue(engine::Dictionary* message);

    // --- jobs ---
    // Completes a job locally; with `send` also "queue.finish".
    void startFinishQueue(int qid, bool send);
    void endFinishQueue(engine::Dictionary* dict);
    // The reply of "queue.finish" sent for the queue of `uuid`: one naming another queue is an error.
    void endFinishQueue(engine::Dictionary* dict, const std::string& uuid);
    void collectSolider(int qid, bool flag);
    // The tutorial's collection, without the server: the unit's training end is cleared and the
    // job completed locally.
    void finishGuideJob(int qid);
    void collectAltarHero(int qid, bool flag);
    void autoHavestEquip(int qid, int tag);
    void autoHavestMateTool(int qid, int tag);
    // onReply, when given, hears the outcome of the "queue.ccd" sent: a success before the reply is
    // applied, an error reply or a time-out (told apart by the result's code).
    void startCCDQueue(int qid, const std::string& itemId, bool finishNow, int gold, const std::string& mark,
                       int reportKind, int count, engine::CallFuncO* onReply = nullptr);
    // A speed-up the server sent (a push): applied to the queue it names when it fits it.
    void endCCDQueue(engine::Dictionary* dict);
    // The reply of "queue.ccd" sent for the queue of `uuid`: applied when it fits that queue; a
    // reply that does not is an error (logged, the queue kept as it was, the resync asked).
    void endCCDQueue(engine::Dictionary* dict, const std::string& uuid);
    // Rents a queue for the seconds (whole rent units of "building_base" k8, k9 gold each).
    void rentQueue(int qid, int seconds, bool checkDuplicate);
    // The end of a rent request, whatever its outcome: rent ready again, the wait view removed.
    void onRentEnded(engine::Ref* result = nullptr);
    bool isRentReady() const { return m_rentReady; }
    engine::Node* getRentWaitView() const { return m_rentWaitView.get(); }
    void startOpenQueue(const std::string& uuid);
    void startCancelQueue(int qid);
    void endCancelQueue(engine::Dictionary* dict);
    void removeQueue(int qid);
    void removeQueueByType(int type);
    void initMarchQueueData() {}

    // --- march entries: one per own march, in the game data's `marchQueues`, apart from the job
    // queues; their times are milliseconds of the world map's clock. Main thread only: a call from
    // another thread is handed to the main thread. ---
    // The entry id of the march: the type-5 base id + the march's tag; 0 for an unknown march.
    int getMarchQueueQid(const std::string& uuid) const;
    // Creates or updates the entry of the march: its status text (as key), the window of its
    // progress bar and its display code (as type once at the target).
    void addMarchQueueInfo(const std::string& uuid);
    void updateMarchQueueInfo(const std::string& uuid) { addMarchQueueInfo(uuid); }
    // True while an own attack-like march is under way (the item controller refuses some items).
    bool checkMarchStatus() const;
    // Display codes of the march entries.
    enum MarchCode {
        kMarchOnTheWay = 5,          ///< on the way, or no status
        kMarchCollecting = 15,
        kMarchExploring = 16,
        kMarchStaying = 17,          ///< staying without end
        kMarchRallying = 18,
        kMarchStayingLong = 19,      ///< staying with a far end
        kMarchTerritory = 20,
        kMarchTerritoryCollecting = 24,
    };

    // The healing or research of a queue whose end the pass reported is confirmed by the server:
    // the queue is completed. A refusal leaves the queue as it is; the pass asks again later.
    void onFinishConfirmed(const std::string& uuid);
    void onFinishRefused(const std::string& uuid);

    // --- the per-second pass ---
    void onEnterFrame(float dt);

    // --- end notifications (the device notification's id is the queue id) ---
    // Schedules the notification of a queue's end when queue notifications are on (setting type 1);
    // a job already over (seconds 0 or less) is not announced.
    void pushQueueNotify(int qid, int seconds, const std::string& text);
    // After the player changed the queue-notification setting: every queue's notification is
    // cancelled and, with status 1, those ending more than 60 s from now are scheduled again.
    void ResetNoticeParam(int status, int audio);
    // The text without a leading colour mark ("#FF0000", "#FFFF00", "#00FF00").
    static std::string removeTheFistTitle(const std::string& text);
    // The notification kind a queue type passes to the device; empty for types without one.
    static std::string noticeKind(int type);

private:
    HVRQueueController() = default;
    void initSingleton();
    static void destroySingleton(HVRQueueController* controller);

    static std::map<int, HVRQueueInfo>& queueTable();
    // The queue id of a server queue dictionary; false without a numeric "qid" and "type".
    static bool queueIdOf(const engine::Dictionary* dict, int& qid);
    // Which text a job's end notification takes: at a start or login, after a speed-up, in a rebuild.
    enum NoticeColumn { kAtStart, kAfterSpeedUp, kRebuild };
    // The end notification's text of a queue (its job's name filled in); empty when its type or
    // building state gets none.
    static std::string endNoticeText(const HVRQueueInfo& queue, int column);
    // Schedules the end notification of a queue's job from its finish time.
    void scheduleEndNotice(const HVRQueueInfo& queue, int column);
    // Seconds a reply's finish may lie beyond the queue's (the way there and back).
    static constexpr int kReplyClockSlack = 30;
    // Whether a reply fits the queue it answers: "qid" and "type" (when either is present: both
    // numbers, the server's qid 0 to 99) name that queue, a "uuid" is its own, an "itemObj" is a
    // dictionary naming the queue's item (a building queue: the building of its key); for a
    // speed-up "updateTime" and "startTime" are numbers, not negative, and the finish is no later
    // than the queue's (a speed-up never lengthens a queue).
    bool replyFitsQueue(const engine::Dictionary* dict, const HVRQueueInfo& queue, bool speedUp) const;
    // A reply that does not fit its queue: logged; a building queue's building is marked for the
    // resync and "build.info" asked, as a refused building job is.
    void refuseQueueReply(const char* name, const HVRQueueInfo& queue);
    // Applies a speed-up reply that fits the queue.
    void applyCCD(engine::Dictionary* dict, HVRQueueInfo& queue);
    // Erases the march entries whose march ended or left the world map, posting "msg_queue_remove".
    void removeEndedMarchEntries();
    // The sound and the analytics screen of a collection by type.
    static void reportCollection(int type);

    std::map<std::string, std::string> m_loginFinished;  ///< queue uuid to item id
    std::map<int, HVRQueueInfo> m_worldFinishCopies;     ///< build queues whose world hint was shown
    std::map<int, int> m_finishAsked;  ///< queue id to the world time the pass asked the server to finish it
    bool m_rentReady = true;           ///< no rent request runs
    HVRSafeObject<engine::Node> m_rentWaitView;
    HVRSafeObject<engine::Dictionary> m_queueData;  ///< the login section "queue"
    HVRSafeObject<engine::Dictionary> m_finishedQueueData;  ///< the login section "finishedQueue"
};
