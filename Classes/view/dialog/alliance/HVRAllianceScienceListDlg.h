#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The alliance science list (layout "AllianceScienceView"): one foldable row per open floor and,
// after the last listed floor, the next floor folded and locked. The player's contribution at the
// top. The fold and lock states are kept by floor number, so floors skipped in the list keep no
// state of their own.
class HVRAllianceScienceListDlg : public HVRBaseDialog,
                                  public engine::SelectorResolver,
                                  public engine::MemberVariableAssigner,
                                  public engine::TableViewDataSource,
                                  public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceScienceView";
    static constexpr float kRowWidth = 600;

    static HVRAllianceScienceListDlg* create();
    ~HVRAllianceScienceListDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Lists the floors again from the science points and reloads.
    void buildRows();
    void onOkBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = {});

    const std::vector<int>& getRows() const { return m_rows; }
    // Fold and lock state by floor number (1 open / locked).
    const std::map<int, int>& getOpenStates() const { return comOpenVec; }
    const std::map<int, int>& getLockStates() const { return isLockVec; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    HVRLabel* getContributionLabel() const { return m_contrLabel.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceScienceListDlg"; }

private:
    HVRAllianceScienceListDlg() = default;
    bool initList();
    void onPointChange(engine::Ref* object);
    void onFold(engine::Ref* object);
    void showContribution();

    std::vector<int> m_rows;
    std::map<int, int> comOpenVec;
    std::map<int, int> isLockVec;
    bool m_sheetsLoaded = false;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Node> m_picNode, m_listNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<engine::ControlButton> m_okBtn;
    HVRSafeObject<engine::Sprite> m_picBg;
    HVRSafeObject<HVRLabel> m_contrNameLabel, m_contrLabel;
};
