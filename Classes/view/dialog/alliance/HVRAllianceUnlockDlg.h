#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "model/AllianceShieldInfo.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRHeadImgNode;
class HVRLabel;

// One blocked commenter (layout "AllianceUnlockCell.ccbi"): the flag or head picture, the name
// with its tag, and the button that lifts the block. The row is taken away once the server
// agreed; a refusal shows its error and keeps the row.
class HVRAllianceUnlockCell : public CCTableViewTouchIFCell,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceUnlockCell.ccbi";
    static constexpr const char* kNoFlag = "Allance_flay";

    static HVRAllianceUnlockCell* create(AllianceShieldInfo* record);
    ~HVRAllianceUnlockCell() override;
    void setCellData(AllianceShieldInfo* record);

    void onEnter() override;
    void onExit() override;
    void onUnBlockClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    AllianceShieldInfo* getRecord() const { return m_record; }
    HVRLabel* getNameText() const { return m_nameText.get(); }
    engine::Node* getPicContainer() const { return m_picContainer.get(); }
    HVRHeadImgNode* getHeadImgNode() const { return m_headImg.get(); }
    engine::ControlButton* getUnBlockButton() const { return m_unBlockBtn.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceUnlockCell"; }

private:
    HVRAllianceUnlockCell() = default;
    bool initCell(AllianceShieldInfo* record);

    AllianceShieldInfo* m_record = nullptr;  ///< not owned: the dialog's full list holds it
    HVRSafeObject<HVRHeadImgNode> m_headImg;
    HVRSafeObject<engine::ControlButton> m_unBlockBtn;
    HVRSafeObject<HVRLabel> m_nameText;
    HVRSafeObject<engine::Node> m_picContainer;
};

// The alliance's blocked commenters (layout "AllianceUnlockView") on two tabs, players and
// alliances, asked for once by "al.comment.shield.list". Each tab has its own table, reloaded only
// when its records changed, so a tab switch costs the filter of the full list.
class HVRAllianceUnlockDlg : public HVRBaseDialog,
                             public engine::SelectorResolver,
                             public engine::MemberVariableAssigner,
                             public HVRMultiColumnTableViewDataSource,
                             public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceUnlockView";
    static constexpr float kRowWidth = 365;
    static constexpr float kRowHeight = 118;

    static HVRAllianceUnlockDlg* create();
    ~HVRAllianceUnlockDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The list's reply, or its failure: a refusal shows its error; the selected tab is shown.
    void getServerData(engine::Ref* result);
    // Refilters the full list for the selected tab, shows its table and its hint when empty.
    void getShowData();
    // Observer of "refreshDataList": drops the first record of the posted uuid, shows the tab.
    void refreshView(engine::Ref* uuid);

    void onCloseBtnClick(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTab1Click(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onTab2Click(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    // The tab's type: 2 while the alliances tab is selected, else 1.
    int selectedType() const;
    const std::vector<HVRSafeObject<AllianceShieldInfo>>& getAllRecords() const { return m_all; }
    const std::vector<AllianceShieldInfo*>& getShownRecords() const { return m_shown[tabOf(selectedType())]; }
    // The selected tab's table.
    HVRMultiColumnTableView* getTable() const { return m_tables[tabOf(selectedType())].get(); }
    HVRLabel* getTip() const { return m_tip.get(); }
    engine::ControlButton* getTab1() const { return m_tab1.get(); }
    engine::ControlButton* getTab2() const { return m_tab2.get(); }
    bool isWaiting() const { return m_waiting; }

    // --- the table ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceUnlockDlg"; }

private:
    HVRAllianceUnlockDlg() = default;
    bool initDialog();
    void getData();
    void removeSpinner();
    static size_t tabOf(int type) { return type == AllianceShieldInfo::kAlliance ? 1 : 0; }
    // The tab's records again from the full list; its table reloads when they changed.
    void refilter(int type);
    size_t tabOfTable(HVRMultiColumnTableView* table) const { return table == m_tables[1].get() ? 1 : 0; }

    std::vector<HVRSafeObject<AllianceShieldInfo>> m_all;
    std::vector<AllianceShieldInfo*> m_shown[2];  ///< the records of m_all on each tab, players first
    std::vector<AllianceShieldInfo*> m_scratch;
    HVRSafeObject<HVRMultiColumnTableView> m_tables[2];
    HVRSafeObject<engine::ControlButton> m_closeBtn, m_tab1, m_tab2;
    HVRSafeObject<HVRLabel> m_titleLabel, m_tip;
    HVRSafeObject<engine::Node> m_container, m_BG;
    bool m_waiting = false;
    HVRAliveToken<HVRAllianceUnlockDlg> m_alive{this};
};
