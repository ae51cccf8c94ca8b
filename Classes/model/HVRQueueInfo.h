#pragma once

#include <string>

#include "Engine.h"

// One time queue (building, research, training, ...); the game data keeps them by queue id.
class HVRQueueInfo : public engine::Ref {
public:
    HVRQueueInfo() = default;
    HVRQueueInfo(const HVRQueueInfo& other) = default;
    HVRQueueInfo& operator=(const HVRQueueInfo& other) = default;
    ~HVRQueueInfo() override;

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
