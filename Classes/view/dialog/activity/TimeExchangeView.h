#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The port dialog's page of online-time boxes (layout "TimeExchangeView"): one TimeExchangeCell
// per box the port controller holds. Once a second it rebuilds the list when another box was
// reached, and asks for the data again when a new day began.
class TimeExchangeView : public engine::Node,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public HVRMultiColumnTableViewDataSource,
                         public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "TimeExchangeView";

    static TimeExchangeView* create();
    ~TimeExchangeView() override;

    // The boxes held, in order, then a reload.
    void generateData(engine::Ref* = nullptr);
    // "online.info" type 1; the list waits for its reply.
    void requestData(engine::Ref* = nullptr);
    // The one-second check.
    void onEnterFrame(float dt = 0);
    // Scrolls the first unclaimed box to the top.
    void resetTabviewPos();
    void onClickTipBtn(engine::Ref* sender, engine::Control::EventType event);

    const std::vector<int>& getBoxes() const { return m_boxes; }
    bool isDataValid() const { return m_dataValid; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getInfoLabel() const { return m_infoLabel.get(); }

    void onEnter() override;
    void onExit() override;

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "TimeExchangeView"; }

private:
    TimeExchangeView() = default;
    bool init() override;
    void buildBoxes();

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::ControlButton> m_tipBtn;
    HVRSafeObject<HVRLabel> m_infoLabel;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    std::vector<int> m_boxes;  ///< the box numbers shown: the boxes held, so each row has its box
    int m_reached = 0;         ///< the reached-box count last seen
    bool m_dataValid = false;  ///< false between a new request and its reply
};
