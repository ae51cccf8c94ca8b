#pragma once

#include <string>

#include "Engine.h"

// The player's time queues. For now only the queue key exists.
class HVRQueueController : public engine::Ref {
public:
    static HVRQueueController* getInstance();
    // Destroys the singleton; the next getInstance() starts fresh.
    static void purgeData();

    // The key of a queue working on an item: item id x 100 + type, in decimal.
    static std::string getKey(int itemId, int type);

private:
    HVRQueueController() = default;
};
