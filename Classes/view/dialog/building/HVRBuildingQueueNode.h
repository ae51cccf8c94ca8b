#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabelBMFont;

// One cell of the main screen's build-queue column (layout "BuildQueueCell"): the queue id it
// shows and its state from the queue record: 2 locked (the queue's lease has run out), 1 working,
// 0 free. A queue the game data does not hold reads as a free permanent queue.
class HVRBuildingQueueNode : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildQueueCell";
    static constexpr int kStateLocked = 2;
    static constexpr int kStateWorking = 1;
    static constexpr int kStateFree = 0;

    static HVRBuildingQueueNode* create(int qid);
    ~HVRBuildingQueueNode() override;
    int getQid() const { return m_qid; }
    int getCurrState() const { return m_state; }

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRBuildingQueueNode"; }

protected:
    HVRBuildingQueueNode() = default;

private:
    bool initBuildQueueCell(int qid);
    // The state the queue record gives now.
    void readState();

    int m_qid = 0;
    int m_state = kStateLocked;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_proNode;
    HVRSafeObject<engine::Node> m_infoNode;
    HVRSafeObject<engine::Node> m_hammerNode;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<engine::Label> m_timeLabel;
    HVRSafeObject<engine::Label> m_freeLabel;
    HVRSafeObject<engine::Label> m_handLabel;
    HVRSafeObject<engine::Scale9Sprite> m_handBG1;
    HVRSafeObject<engine::Sprite> m_handBG2;
    HVRSafeObject<engine::Sprite> m_handBG3;
    HVRSafeObject<engine::Node> m_info2Node;
    HVRSafeObject<engine::Label> m_hand2Label;
    HVRSafeObject<engine::Label> m_hand3Label;
    HVRSafeObject<engine::Scale9Sprite> m_hand2BG1;
    HVRSafeObject<engine::Sprite> m_hand2BG3;
    HVRSafeObject<engine::Sprite> m_queueCellBg;
    HVRSafeObject<engine::Sprite> m_hammer;
    HVRSafeObject<engine::Sprite> m_vipzi;
    HVRSafeObject<HVRLabelBMFont> m_vipLabel;
    HVRSafeObject<engine::Node> m_particleNode;
};
