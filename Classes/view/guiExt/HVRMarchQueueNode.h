#pragma once

#include <string>

#include "Engine.h"

// One row of the main screen's march list: the march queue it stands for. Its look and taps come
// with the world's march rows.
class HVRMarchQueueNode : public engine::Node {
public:
    static HVRMarchQueueNode* create(const std::string& queueKey, int queueId, int queueType, bool detail);
    const std::string& getQueueKey() const { return m_queueKey; }
    int getQueueId() const { return m_queueId; }
    int getQueueType() const { return m_queueType; }
    bool isDetail() const { return m_detail; }
    std::string getDescription() const override { return "HVRMarchQueueNode"; }

private:
    std::string m_queueKey;
    int m_queueId = 0;
    int m_queueType = 0;
    bool m_detail = false;
};
