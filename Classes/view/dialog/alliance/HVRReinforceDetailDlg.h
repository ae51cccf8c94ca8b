#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRYuanJunInfo;

// The reinforcements stationed in the city (layout "YuanJunDetailView"): one row per
// reinforcement ("al.ref.list") under the counter of troops stationed and the embassy's capacity.
class HVRReinforceDetailDlg : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public engine::TableViewDataSource,
                              public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "YuanJunDetailView";
    static constexpr int kEmbassyType = 402000;

    static HVRReinforceDetailDlg* create();
    ~HVRReinforceDetailDlg() override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // The capacity: the highest embassy's "para3" plus effect 141; 0 without an embassy.
    static int embassyCapacity();
    // Stretches the background to the window and grows the list by the height gained, lowering it
    // as much.
    static void stretchToWindow(engine::Node* background, engine::Node* list);
    // The counter "stationed/capacity", each with thousands separators.
    static std::string counterText(int total, int capacity);
    // The "al.ref.list" reply, success and failure.
    void onListBack(engine::Ref* result);
    // "msg_yuan_jun_cell_click": folds or unfolds the row of the uuid.
    void onCellClick(engine::Ref* uuid);
    // "msg_remove_one_yuan_jun_cell": the first row of the uuid leaves, its troops off the total.
    void onRemoveOne(engine::Ref* uuid);

    engine::Array* getList() const { return m_list.get(); }
    int getLimit() const { return m_limit; }
    int getTotal() const { return m_total; }
    HVRLabel* getNumText() const { return m_numTxt.get(); }
    HVRLabel* getTip() const { return m_tip.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRReinforceDetailDlg"; }

private:
    HVRReinforceDetailDlg() = default;
    bool init() override;
    void releaseSheets();
    HVRYuanJunInfo* infoAt(ssize_t index) const;

    bool m_sheetsLoaded = false;
    int m_limit = 0;
    int m_total = 0;
    HVRSafeObject<engine::Array> m_list;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<HVRLabel> m_numTxt, m_tip;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Node> m_infoList;
    HVRAliveToken<HVRReinforceDetailDlg> m_alive{this};
};
