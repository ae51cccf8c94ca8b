#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRAniNode.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRQuestInfo;
class HVRWaitView;

// One row of the quest dialog (layout "QELQuestCellTask", sequences "1" drawn and "2" claimed):
// the quest's pictures, name, progress and its claim or go button; a tap on the row or its arrow
// asks the dialog to expand it into the quest's detail view (HVRTaskDetailDlg).
class HVRTaskNode : public HVRAniNode, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELQuestCellTask";
    static constexpr float kDibanGrowth = 345;   ///< m_cellDibanBg's growth, m_cellBG's rise when expanded
    static constexpr float kInnerGrowth = 300;   ///< m_cellInnerBg's growth when expanded
    static constexpr float kTapSlop = 30;        ///< vertical movement a tap may have
    static constexpr float kPictureSize = 110;

    static HVRTaskNode* create(HVRQuestInfo* quest, int index);
    ~HVRTaskNode() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Shows a quest at a row index: a row whose claim was made plays "2" before it is drawn; the
    // row expands or collapses by the dialog's flag of the index.
    void setData(HVRQuestInfo* quest, int index);
    // A claim that ended without the quest leaving: the row is drawn again without "2".
    void cancelClaim();
    // The reward button while it is shown and enabled, for the tutorial; else null.
    engine::Node* getGuideNode() const;

    void onRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onGoToBtnClick(engine::Ref* sender, engine::Control::EventType event);

    HVRQuestInfo* getQuest() const { return m_quest.get(); }
    int getIndex() const { return m_index; }
    bool isExpanded() const { return m_expanded; }
    bool isClaimInFlight() const { return m_claimInFlight; }
    // The quest of the claim in flight; empty without one.
    const std::string& getClaimedId() const { return m_claimedId; }
    bool isClaimAnimationPending() const { return m_playClaimAnimation; }
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    engine::ControlButton* getRewardBtn() const { return m_btnReward.get(); }
    engine::ControlButton* getGoToBtn() const { return m_btnGoTo.get(); }
    engine::Node* getCellBG() const { return m_cellBG.get(); }
    engine::Node* getCellListNode() const { return m_cellListNode.get(); }
    engine::Node* getPicHead() const { return m_picHead.get(); }
    engine::Scale9Sprite* getCellDibanBg() const { return m_cellDibanBg.get(); }
    engine::Scale9Sprite* getCellInnerBg() const { return m_cellInnerBg.get(); }
    engine::Sprite* getProgress() const { return m_progress.get(); }
    HVRLabel* getNameTxt() const { return m_nameTxt.get(); }
    HVRLabel* getProgressTxt() const { return m_progressTxt.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTaskNode"; }

private:
    HVRTaskNode() = default;
    using HVRAniNode::init;
    bool init(HVRQuestInfo* quest, int index);
    // Draws the quest (the end of "2", or at once): flags cleared, "1" played.
    void draw();
    void expand();
    void collapse();
    void askToggle();
    void removeWaitView();

    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<HVRLabel> m_descTxt;
    HVRSafeObject<engine::ControlButton> m_btnReward;
    HVRSafeObject<engine::ControlButton> m_btnGoTo;
    HVRSafeObject<engine::Scale9Sprite> m_cellBG;
    HVRSafeObject<engine::Node> m_cellListNode;
    HVRSafeObject<engine::Node> m_picHead;
    HVRSafeObject<engine::Scale9Sprite> m_cellDibanBg;
    HVRSafeObject<engine::Scale9Sprite> m_cellInnerBg;
    HVRSafeObject<engine::Sprite> m_progress;
    HVRSafeObject<HVRLabel> m_progressTxt;

    HVRSafeObject<HVRQuestInfo> m_quest;
    HVRSafeObject<HVRWaitView> m_waitView;
    std::string m_claimedId;
    int m_index = 0;
    bool m_claimInFlight = false;
    bool m_playClaimAnimation = false;
    bool m_expanded = false;
    engine::Size m_dibanBase;  ///< the folded sizes of the layout
    engine::Size m_innerBase;
    engine::Vec2 m_touchStart;
};
