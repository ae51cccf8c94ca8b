#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The alliance members to send reinforcements to (layout "AllianceMarket"), ranks 1 to 5 in turn,
// the player left out. Needs a building of type 401000; it fills from the alliance manager's
// members each time it enters the stage.
class HVRReinforceDlg : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource,
                        public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceMarket";
    static constexpr int kNeededType = 401000;
    static constexpr float kRowWidth = 604;
    static constexpr float kRowHeight = 145;
    static constexpr int kLoadingZ = 1000000;

    static HVRReinforceDlg* create();
    ~HVRReinforceDlg() override;
    void onEnter() override;
    // Fills the list from the alliance manager's member table.
    void updateInfo();
    // A turning loading sprite in the middle of the list until updateInfo.
    void addLoadingAni();
    void openJoinAlliance(engine::Ref* sender, engine::Control::EventType event);

    engine::Array* getList() const { return m_list.get(); }
    engine::Sprite* getLoading() const { return m_loading.get(); }
    HVRLabel* getInfoText() const { return m_infoTxt.get(); }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRReinforceDlg"; }

private:
    HVRReinforceDlg() = default;
    bool init() override;

    HVRSafeObject<engine::Array> m_list;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Sprite> m_loading;
    HVRSafeObject<engine::Node> m_infoList, m_noAllianeNode;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<HVRLabel> m_infoTxt, m_noAllianceTip;
    HVRSafeObject<engine::ControlButton> m_btnJoin;
};
