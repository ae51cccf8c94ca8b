#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVRQuestInfo;

// The detail of one quest that the quest dialog shows under the recommended quest or under an
// expanded row (layout "QELAchievementInfoPopUpView"): its category caption, its pictures, its
// target text, its progress and the rewards the server reported, one AchievementDetailRewardCell
// each. A plain node: its button only shows the claim state, the claim is the dialog's.
class HVRTaskDetailDlg : public engine::Node,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public HVRMultiColumnTableViewDataSource,
                         public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELAchievementInfoPopUpView";
    static constexpr float kGridWidth = 240;
    static constexpr float kGridHeight = 60;
    static constexpr int kTouchPriority = 3;

    // The view of a quest record; null on failure.
    static HVRTaskDetailDlg* create(HVRQuestInfo* quest);
    ~HVRTaskDetailDlg() override;

    void onEnter() override;
    // The caption, pictures and button state, and the reward table reloaded.
    void refreshView();

    HVRQuestInfo* getQuest() const { return m_quest.get(); }
    HVRMultiColumnTableView* getRewardTable() const { return m_rewardTable.get(); }
    HVRLabel* getTitleTxt() const { return m_titleTxt.get(); }
    HVRLabel* getDescTxt() const { return m_descTxt.get(); }
    HVRLabel* getProgressTxt() const { return m_progressTxt.get(); }
    HVRLabel* getRewardTitle() const { return m_rewardTitle.get(); }
    engine::ControlButton* getRewardBtn() const { return m_rewardBtn.get(); }
    engine::Sprite* getProgress() const { return m_progress.get(); }
    engine::Node* getHeadNode() const { return m_headNode.get(); }

    // --- the reward table: one grid of 240 x 60 a row, a grid per reward ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTaskDetailDlg"; }

private:
    HVRTaskDetailDlg() = default;
    using engine::Node::init;
    bool init(HVRQuestInfo* quest);

    HVRSafeObject<engine::Node> m_downNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_descTxt;
    HVRSafeObject<HVRLabel> m_progressTxt;
    HVRSafeObject<HVRLabel> m_rewardTitle;
    HVRSafeObject<engine::ControlButton> m_rewardBtn;
    HVRSafeObject<engine::Sprite> m_progress;
    HVRSafeObject<engine::Scale9Sprite> m_rewardListBG;
    HVRSafeObject<engine::Node> m_rewardListNode;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_headNode;

    HVRSafeObject<HVRQuestInfo> m_quest;  ///< held: a rebuilt quest list releases the controller's records
    HVRSafeObject<HVRMultiColumnTableView> m_rewardTable;
    HVRSafeObject<engine::Array> m_cells;  ///< every reward cell made
};
