#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRQuestInfo;
class HVRTaskCell;
class HVRWaitView;

// The quest screen (layout "QELQuestView"), opened by the main screen's quest button and the
// city's quest board: the recommended main quest at the top (name, progress, first reward, a
// button that claims it or goes to its target, an expandable detail) and below it at most three
// ordinary quests (HVRTaskCell rows), all read from the quest controller and redrawn on
// "questStateUpdate".
class HVRTaskDlg : public HVRBaseDialog,
                   public HVRGuideTarget,
                   public engine::SelectorResolver,
                   public engine::MemberVariableAssigner,
                   public engine::TableViewDataSource,
                   public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELQuestView";
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 150;
    static constexpr float kExpandedRowHeight = 500;
    static constexpr int kRowFlags = 10;          ///< row indexes with an expanded flag
    static constexpr float kDibanGrowth = 345;    ///< m_dibanBg's growth with the detail open
    static constexpr float kInnerGrowth = 300;    ///< m_innerKuang's growth, m_ListNode's move
    static constexpr float kListMove = 350;       ///< m_listposNode's move
    static constexpr float kTapSlop = 30;
    static constexpr int kTouchPriority = 2;

    static HVRTaskDlg* create();
    ~HVRTaskDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The panel and the rows drawn again from the quest controller.
    void refreshView();
    void onGoInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onRewardBtnClick(engine::Ref* sender, engine::Control::EventType event);

    // The expanded flag of a row index (1 expanded), kept for the process: a row expanded once is
    // expanded again when the dialog reopens. 0 for an index out of the table.
    static int getClickIndex(int index);
    // Every row collapsed (a new session).
    static void resetClickIndex();

    HVRQuestInfo* getRecommendQuest() const { return m_recommended.get(); }
    // The quests shown as rows, in order.
    const std::vector<HVRQuestInfo*>& getRowQuests() const { return m_rowQuests; }
    bool isDetailOpen() const { return m_detailOpen; }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRTaskCell* getCell(ssize_t index) const;
    HVRWaitView* getWaitView() const { return m_waitView.get(); }
    engine::ControlButton* getRewardBtn() const { return m_btnReward.get(); }
    engine::Node* getRecommendBG() const { return m_recommandBG.get(); }
    engine::Node* getDetailHolder() const { return m_ListNode.get(); }
    engine::Node* getRewardIcon() const { return m_rewardIcon.get(); }
    HVRLabel* getNoQuestText() const { return m_noQuestText.get(); }
    HVRLabel* getDescTxt() const { return m_descTxt.get(); }
    HVRLabel* getProgressTxt() const { return m_progressTxt.get(); }
    HVRLabel* getRewardNum() const { return m_rewardNum.get(); }
    engine::Sprite* getProgress() const { return m_progress.get(); }

    // --- the tutorial's targets ---
    // "AC_back" the main screen's back button, "AC_reward" the reward button of a completed
    // recommended quest, "AC_normal" the list; null otherwise.
    engine::Node* getGuideNode(const std::string& name) const;
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return argumentOf(area, "AC").empty() ? nullptr : getGuideNode(area);
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    // --- the rows ---
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTaskDlg"; }

private:
    HVRTaskDlg() = default;
    bool init() override;
    void releaseSheets();
    // The recommended panel: captions, button, name, progress, pictures and the first reward.
    void updateRecommendTask();
    void toggleDetail();
    void onRowToggle(engine::Ref* row);
    void onQuestStateUpdate(engine::Ref*);
    void onDropReward(engine::Ref*) {}
    // A claim that ended while the dialog is shown (the controller's flag cleared): a refused or
    // lost claim re-enables its button, then everything is drawn again.
    void watchClaim(float dt);
    void removeWaitView();

    HVRSafeObject<engine::Node> m_ListNode;
    HVRSafeObject<engine::Node> m_listContainer;
    HVRSafeObject<engine::Node> m_listposNode;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Sprite> m_bgSpr;
    HVRSafeObject<engine::Sprite> m_progress;
    HVRSafeObject<HVRLabel> m_progressTxt;
    HVRSafeObject<HVRLabel> m_noQuestText;
    HVRSafeObject<HVRLabel> m_nameTxt;
    HVRSafeObject<HVRLabel> m_nameTxt2;
    HVRSafeObject<HVRLabel> m_descTxt;
    HVRSafeObject<engine::Node> m_goInfoNode;
    HVRSafeObject<engine::ControlButton> m_goInfoBtn;
    HVRSafeObject<engine::ControlButton> m_btnReward;
    HVRSafeObject<engine::Node> m_headNode;
    HVRSafeObject<engine::Scale9Sprite> m_recommandBG;
    HVRSafeObject<engine::Node> m_rewardIcon;
    HVRSafeObject<HVRLabel> m_rewardNum;
    HVRSafeObject<HVRLabel> m_rewardtext;
    HVRSafeObject<engine::Node> m_dropNode;
    HVRSafeObject<engine::Scale9Sprite> m_dibanBg;
    HVRSafeObject<engine::Scale9Sprite> m_innerKuang;

    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Array> m_cells;  ///< every row made
    std::vector<HVRQuestInfo*> m_rowQuests;
    HVRSafeObject<engine::Array> m_rowHolds;  ///< keeps the row quests alive while shown
    HVRSafeObject<HVRQuestInfo> m_recommended;
    HVRSafeObject<HVRWaitView> m_waitView;
    bool m_detailOpen = false;
    bool m_sawClaim = false;  ///< the panel's claim, or the controller's seen in flight
    size_t m_shownRows = 0;   ///< the rows of the last reload
    bool m_sheetsLoaded = false;
    bool m_enterSheetLoaded = false;
    engine::Vec2 m_touchStart;
    bool m_touchOnPanel = false;

    static std::array<int, kRowFlags> m_clickIndex;  ///< 1 = the row is expanded; kept for the process
};
