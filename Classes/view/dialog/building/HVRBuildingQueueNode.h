#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"

class HVRLabelBMFont;

class HVRAllianceIntroTip;

// One cell of the main screen's build-queue column (layout "BuildQueueCell"). It ticks once a
// second against its queue record and shows one of four looks: locked (the queue's lease has run
// out), free, working (building picture, countdown, ring) and working within the free speed-up
// window ("103672" and the intro tip). A queue the game data does not hold reads as a free
// permanent queue. The cell of queue 1101 keeps the other three arranged in the column's slots.
class HVRBuildingQueueNode : public HVRAniNode, public engine::MemberVariableAssigner, public engine::SelectorResolver {
public:
    static constexpr const char* kLayout = "BuildQueueCell";
    static constexpr int kStateLocked = 2;
    static constexpr int kStateWorking = 1;
    static constexpr int kStateFree = 0;
    static constexpr int kStateNotTicked = -1;

    static constexpr int kFirstQueue = 1101;
    static constexpr int kSecondQueue = 1102;
    static constexpr int kVipQueue = 1103;
    static constexpr int kFourthQueue = 1104;
    // The column's places: the first cell, then the slots below it (120 apart).
    static constexpr float kColumnX = 50;
    static constexpr float kFirstCellY = 50;
    static constexpr float kSlotY[3] = {-70, -190, -310};
    static constexpr int kSlotCount = 3;
    // The rental reminders: a day, an hour and ten minutes before the lease ends.
    static constexpr int kReminderSeconds[3] = {86400, 3600, 600};
    static constexpr const char* kTickKey = "queue_cell_tick";
    static constexpr const char* kHintResetKey = "queue_cell_hint_reset";
    static constexpr int kIconTag = 1000;

    static HVRBuildingQueueNode* create(int qid);
    ~HVRBuildingQueueNode() override;
    int getQid() const { return m_qid; }
    int getCurrState() const { return m_state; }
    // Seconds left of the current job, as the last tick read them.
    int getLeftSeconds() const { return m_leftSeconds; }
    bool isInFreeWindow() const { return m_free; }
    bool isHintShown() const { return m_hintFlag; }
    HVRAllianceIntroTip* getIntroTip() const { return m_introTip; }
    engine::ProgressTimer* getProgress() const { return m_progress.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::Label* getFreeLabel() const { return m_freeLabel.get(); }
    engine::Label* getRentLabel() const { return m_hand3Label.get(); }
    engine::Node* getRentBubble() const { return m_info2Node.get(); }
    engine::Node* getIconNode() const { return m_iconNode.get(); }
    engine::Node* getHammerNode() const { return m_hammerNode.get(); }
    engine::Node* getParticleNode() const { return m_particleNode.get(); }
    engine::Sprite* getVipMark() const { return m_vipzi.get(); }
    // Whether the grey look of a locked VIP queue is on.
    bool isNotInForce() const { return m_notInForce; }

    // One second of the cell (scheduled from onEnter).
    void onTick(float dt = 0);
    // The building picture of the queue's job.
    void setQid(int qid);
    void setNotInForce(bool grey);

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target, const std::string& selectorName) override;
    ControlHandler onResolveCCBCCControlSelector(engine::Ref* target, const std::string& selectorName) override;
    std::string getDescription() const override { return "HVRBuildingQueueNode"; }

protected:
    HVRBuildingQueueNode() = default;

private:
    bool initBuildQueueCell(int qid);
    std::string queueIconName() const;
    void putQueueIcon();
    engine::ProgressTimer* makeProgress(float percentage);
    void playTimeline(const char* name);
    void workingTick(int left, int total);
    void becomeFree(int rentLeft);
    void idleTick(int rentLeft);
    void lockTick();
    // The cell of queue 1101 places the other three.
    void arrangeCells();
    // Hides the locked cells of 1102 to 1104 (the cell of 1101 while it is free).
    void hideLockedCells();
    void onShow2Info(int rentLeft);
    void addIntroTip();
    void removeIntroTip();
    void flyHint();
    // Lets the idle hint show again.
    void resetHintFlag(float dt = 0);
    void onLockedTap();

    int m_qid = 0;
    HVRSafeObject<engine::ProgressTimer> m_progress;
    HVRAllianceIntroTip* m_introTip = nullptr;  ///< a child while shown, not retained
    bool m_free = false;
    int m_leftSeconds = 0;
    int m_state = kStateLocked;
    bool m_hintFlag = false;
    bool m_notInForce = false;
    HVRSafeObject<engine::Node> m_iconNode;
    HVRSafeObject<engine::Node> m_proNode;
    HVRSafeObject<engine::Node> m_infoNode;
    HVRSafeObject<engine::Node> m_hammerNode;
    HVRSafeObject<engine::Node> m_touchNode;
    HVRSafeObject<HVRLabel> m_timeLabel;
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
