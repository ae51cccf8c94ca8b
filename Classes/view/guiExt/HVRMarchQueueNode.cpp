#include "view/guiExt/HVRMarchQueueNode.h"

using namespace engine;

HVRMarchQueueNode* HVRMarchQueueNode::create(const std::string& queueKey, int queueId, int queueType, bool detail) {
    auto* row = new (std::nothrow) HVRMarchQueueNode();
    if (!row) return nullptr;
    row->m_queueKey = queueKey;
    row->m_queueId = queueId;
    row->m_queueType = queueType;
    row->m_detail = detail;
    return autoreleasedOrNull(row, row->init());
}
