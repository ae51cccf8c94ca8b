#pragma once

#include <string>

#include "Engine.h"

// One time queue (building, research, training, ...); the game data keeps them by queue id.
class HVRQueueInfo : public engine::Ref {
public:
    static constexpr int kTypeBuilding = 0;  ///< building queue: keyed by building key
    static constexpr int kTypeMarch = 5;     ///< march queue: runs on the world clock in milliseconds
    static constexpr int kLastKeyedType = 14;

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
    // The running job's "updateTime" and "startTime" (milliseconds); each 0 when not above 0.
    void setJobTimes(const engine::Dictionary* dict);

    // qid + sort(type) x 1000 + (type + 1) x 100, clamped to int.
    static int makeQueueId(int qid, int type);
    // The key of a queue working on an item: item id x 100 + type, in decimal.
    static std::string makeKey(int itemId, int type);

    // The time the queue runs against: the world map's milliseconds for a march queue,
    // the world clock's seconds otherwise.
    double getTime() const;
    const std::string& getKey() const { return key; }
    void setKey(const std::string& queueKey) { key = queueKey; }

    int qid = 0;              ///< queue id
    int type = 0;             ///< queue type
    int itemId = 0;           ///< what the queue works on
    bool canHelp = false;     ///< help may still be asked (not yet helped)
    double endTime = 0;       ///< world-clock seconds; 0 when not set
    double updateTime = 0;    ///< world-clock seconds; 0 when not set
    double startTime = 0;     ///< world-clock seconds; 0 when not set
    std::string uuid;         ///< the server's id of the queue
    std::string key;          ///< queue key
};
