#pragma once

#include <string>

#include "Engine.h"

// One time queue (building, research, training, ...); the game data keeps them by queue id.
// Its times run on one of two clocks, by type: the kinds the main screen's march list shows
// (5 and 14 to 24, runsOnWorldMapClock) on the world controller's clock in milliseconds (the
// server's milliseconds as they stand), every other kind on the game data's world clock in
// seconds. The job rules read them in world-clock seconds through the *Seconds accessors.
class HVRQueueInfo : public engine::Ref {
public:
    static constexpr int kTypeBuilding = 0;  ///< building queue: keyed by building key
    static constexpr int kTypeMarch = 5;     ///< march queue: runs on the world clock in milliseconds
    static constexpr int kLastKeyedType = 14;
    static constexpr int kFirstWorldJobType = 14;  ///< 14 to 24: the march list's further world jobs
    static constexpr int kLastWorldJobType = 24;

    HVRQueueInfo() = default;
    // From a server queue {"qid", "type", "uuid", "startTime", "updateTime", "endTime" (ms),
    // "isHelped", "itemObj" {"itemId", "pos"}}. A building queue puts its item object into the
    // game data's `buildingsUnderWay` (HVRCityTable::putUnderWay).
    explicit HVRQueueInfo(const engine::Dictionary* dict);
    HVRQueueInfo(const HVRQueueInfo& other) = default;
    HVRQueueInfo& operator=(const HVRQueueInfo& other) = default;
    ~HVRQueueInfo() override;

    // Applies a later server dictionary of the same queue: "endTime" when above 0 (else the lease
    // stays), the job's times (setJobTimes) and "isHelped" when present; id, type, uuid and key stay.
    void updateInfo(const engine::Dictionary* dict);
    // The running job's "updateTime" and "startTime" (server milliseconds, stored in the queue's
    // unit); each 0 when not above 0.
    void setJobTimes(const engine::Dictionary* dict);

    // qid + sort(type) x 1000 + (type + 1) x 100, clamped to int.
    static int makeQueueId(int qid, int type);
    // The key of a queue working on an item: item id x 100 + type, in decimal.
    static std::string makeKey(int itemId, int type);

    // True for the kinds whose times are the world controller's milliseconds: 5 and 14 to 24.
    static bool runsOnWorldMapClock(int type);
    // The time the queue runs against, in the unit of its times: the world controller's clock
    // (milliseconds) for the kinds 5 and 14 to 24, the game data's world clock (seconds) otherwise.
    double getTime() const;
    // A server time (milliseconds) in the unit of the queue's times; 0 when not above 0.
    double fromServerTime(double milliseconds) const;
    // One of the queue's times in world-clock seconds (0 stays 0), and back.
    double toWorldSeconds(double time) const;
    double fromWorldSeconds(double seconds) const;
    double leaseSeconds() const { return toWorldSeconds(endTime); }
    double finishSeconds() const { return toWorldSeconds(updateTime); }
    double startSeconds() const { return toWorldSeconds(startTime); }
    const std::string& getKey() const { return key; }
    void setKey(const std::string& queueKey) { key = queueKey; }

    int qid = 0;              ///< queue id
    int type = 0;             ///< queue type
    int itemId = 0;           ///< what the queue works on
    bool canAskHelp = false;  ///< help may still be asked (not yet helped)
    double endTime = 0;       ///< the lease's end in the queue's unit (getTime); 0 when not set
    double updateTime = 0;    ///< the job's finish in the queue's unit (getTime); 0 when not set
    double startTime = 0;     ///< the job's start in the queue's unit (getTime); 0 when not set
    std::string uuid;         ///< the server's id of the queue
    std::string key;          ///< queue key
};
