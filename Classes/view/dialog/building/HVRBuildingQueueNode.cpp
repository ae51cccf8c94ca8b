#include "view/dialog/building/HVRBuildingQueueNode.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabelBMFont.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {
constexpr int kVipQueueId = 1103;
}  // namespace

HVRBuildingQueueNode* HVRBuildingQueueNode::create(int qid) {
    auto* cell = new (std::nothrow) HVRBuildingQueueNode();
    if (cell && cell->initBuildQueueCell(qid)) {
        cell->autorelease();
        return cell;
    }
    delete cell;
    return nullptr;
}

HVRBuildingQueueNode::~HVRBuildingQueueNode() = default;

bool HVRBuildingQueueNode::initBuildQueueCell(int qid) {
    if (!Node::init()) return false;
    m_qid = qid;
    CCBLoadFile(kLayout, this, this);
    if (m_handLabel) m_handLabel->setString(HVRRecordHelpers::text("102285"));
    if (m_hand2Label) m_hand2Label->setString(HVRRecordHelpers::text(qid == kVipQueueId ? "101543" : "102298"));
    for (Node* node : {m_infoNode.get(), m_info2Node.get(), static_cast<Node*>(m_vipLabel.get())})
        if (node) node->setVisible(false);
    if (m_vipzi) m_vipzi->setVisible(qid == kVipQueueId);
    readState();
    return true;
}

void HVRBuildingQueueNode::readState() {
    const auto& queues = HVRGlobalData::shared()->queues;
    const auto found = queues.find(m_qid);
    if (found == queues.end()) {
        m_state = kStateFree;
        return;
    }
    const HVRQueueInfo& queue = found->second;
    const double now = HVRGlobalData::shared()->getWorldTime();
    if (queue.endTime != 0 && queue.endTime <= now) m_state = kStateLocked;
    else m_state = queue.updateTime > now ? kStateWorking : kStateFree;
}

bool HVRBuildingQueueNode::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconNode", engine::Node*, m_iconNode);
    HVR_BIND_MEMBER("m_proNode", engine::Node*, m_proNode);
    HVR_BIND_MEMBER("m_infoNode", engine::Node*, m_infoNode);
    HVR_BIND_MEMBER("m_hammerNode", engine::Node*, m_hammerNode);
    HVR_BIND_MEMBER("m_touchNode", engine::Node*, m_touchNode);
    HVR_BIND_MEMBER("m_timeLabel", engine::Label*, m_timeLabel);
    HVR_BIND_MEMBER("m_freeLabel", engine::Label*, m_freeLabel);
    HVR_BIND_MEMBER("m_handLabel", engine::Label*, m_handLabel);
    HVR_BIND_MEMBER("m_handBG1", engine::Scale9Sprite*, m_handBG1);
    HVR_BIND_MEMBER("m_handBG2", engine::Sprite*, m_handBG2);
    HVR_BIND_MEMBER("m_handBG3", engine::Sprite*, m_handBG3);
    HVR_BIND_MEMBER("m_info2Node", engine::Node*, m_info2Node);
    HVR_BIND_MEMBER("m_hand2Label", engine::Label*, m_hand2Label);
    HVR_BIND_MEMBER("m_hand3Label", engine::Label*, m_hand3Label);
    HVR_BIND_MEMBER("m_hand2BG1", engine::Scale9Sprite*, m_hand2BG1);
    HVR_BIND_MEMBER("m_hand2BG3", engine::Sprite*, m_hand2BG3);
    HVR_BIND_MEMBER("m_queueCellBg", engine::Sprite*, m_queueCellBg);
    HVR_BIND_MEMBER("m_hammer", engine::Sprite*, m_hammer);
    HVR_BIND_MEMBER("m_vipzi", engine::Sprite*, m_vipzi);
    HVR_BIND_MEMBER("m_vipLabel", HVRLabelBMFont*, m_vipLabel);
    HVR_BIND_MEMBER("m_particleNode", engine::Node*, m_particleNode);
    return false;
}

SelectorResolver::MenuItemHandler HVRBuildingQueueNode::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRBuildingQueueNode::onResolveCCBCCControlSelector(Ref*, const std::string&) {
    return {};
}
