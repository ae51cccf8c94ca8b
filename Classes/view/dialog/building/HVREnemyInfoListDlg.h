#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRGuideTarget.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVREnemyInfo;
class HVRHeadImgNode;
class FakeEnemyInfoCell;

// One incoming march in the watchtower (layout "EnemyInfoCell"): sender, picture, kind text and,
// when the watchtower reveals times (code "3") or the march is a monster's, a countdown with its
// bar (two for a rally). Ticks once a second while on screen; an arrived march posts
// "msg_watch_tower".
class EnemyInfoCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EnemyInfoCell";
    static constexpr int kSheet = 206;

    static EnemyInfoCell* create(int index, int buildingKey);
    ~EnemyInfoCell() override;
    void setData(int index, int buildingKey);
    void onEnterFrame(float dt = 0);
    void onEnter() override;
    void onExit() override;

    // Opens the detail of the row's march.
    void onClickWatchBtn(engine::Ref* sender = nullptr,
                         engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    // Opens the watchtower's level table.
    void onMoreClick(engine::Ref* sender = nullptr,
                     engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void cellTouchEnded() { onClickWatchBtn(); }

    int getIndex() const { return m_index; }
    int getKind() const { return m_kind; }
    const std::string& getKindText() const { return m_kindText; }
    HVRLabel* getBarLabel() const { return m_barLabel.get(); }
    HVRLabel* getBarLabel0() const { return m_barLabel0.get(); }
    HVRLabel* getBarLabel1() const { return m_barLabel1.get(); }
    engine::Scale9Sprite* getBar() const { return m_bar.get(); }
    engine::Scale9Sprite* getBar0() const { return m_bar0.get(); }
    engine::Scale9Sprite* getBar1() const { return m_bar1.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }
    // Loads the sender's uploaded head picture, when the record has one.
    HVRHeadImgNode* getHeadImage() const { return m_headImage.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EnemyInfoCell"; }

    // The kind text of a march ("108586" when none fits; also for an attack on the own alliance's
    // territory).
    static std::string kindTextKey(const HVREnemyInfo& record);
    // The target text shown while times are hidden; and, with times, the countdown text.
    static std::string hiddenTimeText(const HVREnemyInfo& record);
    static std::string countdownText(const HVREnemyInfo& record, int remaining);
    // 1 - part / whole, at least 0; a whole of 0 or less gives a full bar.
    static float barScale(double part, double whole);

private:
    EnemyInfoCell() = default;
    bool init(int index, int buildingKey);
    HVREnemyInfo* record() const;

    HVRSafeObject<engine::ControlButton> m_watchBtn;
    HVRSafeObject<engine::Label> m_nameLabel;
    HVRSafeObject<HVRLabel> m_timeLabel, m_barLabel, m_titleLabel0, m_titleLabel1, m_barLabel0, m_barLabel1;
    HVRSafeObject<engine::Node> m_picNode, m_mainNode, m_node1, m_node2;
    HVRSafeObject<engine::Scale9Sprite> m_bar, m_bar0, m_bar1;
    HVRSafeObject<HVRHeadImgNode> m_headImage;
    int m_index = 0;
    int m_buildingKey = 0;
    int m_marchTime = 0;
    double m_arrivalTime = 0;
    double m_waitTime = 0;
    int m_kind = 0;
    std::string m_kindText;
};

// The incoming-enemy list of the watchtower (layout "WatchtowerView"): one row per incoming march
// in the controller's order. An arrival or a change of the list rebuilds the rows once, on the
// next frame, however many rows announced it.
class HVREnemyInfoListDlg : public HVRBaseDialog,
                            public HVRGuideTarget,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public HVRMultiColumnTableViewDataSource,
                            public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "WatchtowerView";
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 146;

    static HVREnemyInfoListDlg* create(int buildingKey);
    ~HVREnemyInfoListDlg() override;
    int getBuildingKey() const { return m_buildingKey; }
    std::string getDescription() const override { return "HVREnemyInfoListDlg"; }

    void onEnter() override;
    void onExit() override;
    // Rebuilds every row now (dropping one arrived march first).
    void updateInfo();
    // Asks for one rebuild on the next frame; further asks before it are the same rebuild.
    void requestUpdate(engine::Ref* object = nullptr);
    bool isUpdatePending() const { return m_updatePending; }
    int getRowCount() const { return m_rowCount; }
    int getRebuildCount() const { return m_rebuilds; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getMsgLabel() const { return m_msgLabel.get(); }

    // --- the new-player tutorial: a scripted row over the list ---
    FakeEnemyInfoCell* getFakeCell() const { return m_fakeCell.get(); }
    // The fake row's main node; null without a fake row.
    engine::Node* getFakeCellGuideNode() const;
    // A touch on the modal layer while the fake row lies over the list.
    void onSingleTouch(engine::Touch* touch);
    // Answers "close_watch".
    engine::Node* getGuideTargetNode(const std::string& area) const override {
        return area == "close_watch" ? getFakeCellGuideNode() : nullptr;
    }
    bool isGuideTargetReady() const override { return isAniComplete(); }
    bool guideAutoClick(const std::string& param) override { (void)param; return false; }

    // --- the grid table ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

private:
    HVREnemyInfoListDlg() = default;
    using HVRBaseDialog::init;
    bool init(int buildingKey);

    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<HVRLabel> m_msgLabel;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<FakeEnemyInfoCell> m_fakeCell;
    int m_buildingKey = 0;
    int m_rowCount = 0;
    int m_rebuilds = 0;
    bool m_updatePending = false;
    int m_updateAsks = 0;
    std::string m_updateKey;
};
