#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRSingleton.h"

// The player's time queues. For now only the queue key exists.
class HVRQueueController : public engine::Ref {
public:
    // Destroys the singleton; the next getInstance() starts fresh.
    HVR_SINGLETON(HVRQueueController, getInstance, purgeData)

    // The key of a queue working on an item (HVRQueueInfo::makeKey).
    static std::string getKey(int itemId, int type);

    // Login step 23: the queue list ("queue"), then the queues finished while away
    // ("finishedQueue"); each keeps only its section of the dictionary.
    void initQueueData(engine::Dictionary* loginData);
    void initLoginFinishQueues(engine::Dictionary* loginData);
    // The sections last handed over.
    engine::Dictionary* getQueueData() const { return m_queueData.get(); }
    engine::Dictionary* getFinishedQueueData() const { return m_finishedQueueData.get(); }

    // "push.vip.queue.open": the queue in "params"."vq" was opened. Kept (and logged) until the
    // queue records take it.
    void pushQueue(engine::Dictionary* message);
    engine::Dictionary* getLastOpenedQueue() const { return m_lastOpenedQueue.get(); }

private:
    HVRQueueController() = default;
    HVRSafeObject<engine::Dictionary> m_queueData;  ///< kept until the login sections are applied here
    HVRSafeObject<engine::Dictionary> m_finishedQueueData;
    HVRSafeObject<engine::Dictionary> m_lastOpenedQueue;  ///< the "vq" of the last queue-open push
};
