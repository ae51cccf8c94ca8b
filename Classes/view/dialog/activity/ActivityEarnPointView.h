/*
 * Declares a dialog that is its own layout resolver, member assigner, table data source and table
 * delegate. create takes the whole event string, and from then on the list of ids stays fixed, so
 * cells are made or refilled from it as the table asks.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The ways to earn points of the score event (layout "ActivityEarnPointView"): one
// ActivityEarnPointCell per id of the "|"-separated event string. Its back button closes it.
class ActivityEarnPointView : public HVRBaseDialog,
                              public engine::SelectorResolver,
                              public engine::MemberVariableAssigner,
                              public engine::TableViewDataSource,
                              public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ActivityEarnPointView";
    static constexpr float kCellWidth = 640;
    // Each row has this fixed height, so the list's length is the number of ids times 70: ten ids
    // need 700.
    static constexpr float kCellHeight = 70;

    static ActivityEarnPointView* create(const std::string& eventString);
    // Detaches the table from this view before the members are released.
    ~ActivityEarnPointView() override;

    // In the order of the event string, which is also the row order.
    const std::vector<std::string>& getIds() const { return m_ids; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getBackButton() const { return m_backBtn.get(); }

    void onEnter() override;
    void onExit() override;
    // Returns true only for a touch on the back button, which is then shown pressed until
    // onTouchEnded.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // Reached through the control selector of the same name; it ignores both arguments and closes
    // the dialog.
    void onMoreInfoClick(engine::Ref* sender, engine::Control::EventType event);

    // Checks the index against the row count, while cellSizeForTable gives the plain row size
    // without an index.
    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityEarnPointView"; }

private:
    ActivityEarnPointView() = default;
    using HVRBaseDialog::init;
    // Returns false only if the base init fails; a layout or table that could not be made leaves
    // its member empty, and the methods check for that.
    bool init(const std::string& eventString);
    void close();

    std::string m_eventString;
    // Source of the row count and cell contents. A change after init would need a reloadData on
    // m_table.
    std::vector<std::string> m_ids;
    // Stays empty if no list could be created, hence the checks in init and the destructor.
    HVRSafeObject<engine::TableView> m_table;
    // Both backgrounds and m_infoList grow by the same amount, which keeps them aligned on taller
    // screens.
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg2;
    HVRSafeObject<engine::ControlButton> m_backBtn;
    HVRSafeObject<HVRLabel> m_titleLabel;
    HVRSafeObject<HVRLabel> m_scoreLabel;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Node> m_diNode;
    engine::Vec2 m_touchStart;
};
