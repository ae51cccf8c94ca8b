/*
 * Declares a dialog that serves as its own layout binder, table data source and table delegate, so
 * both loading the layout and filling the table call back into this object. create is the way in:
 * the constructor is private, and init does the whole set-up before the view is handed out. The
 * table callbacks answer from m_shown alone, so a change to that array has to be followed by
 * refresh.
 */
#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRWaitView;

// A searchable full-screen list of friends' app requests (layout "FBAppRequestFriendView"), one
// RequestFriendCell a row. It takes every touch and does not close on outside touches.
class FBAppRequestFriendView : public HVRBaseDialog,
                               public engine::SelectorResolver,
                               public engine::MemberVariableAssigner,
                               public HVRMultiColumnTableViewDataSource,
                               public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "FBAppRequestFriendView";

    // requests: app-request dictionaries ("id", "created_time", "fromId", "fromName"), may be null.
    static FBAppRequestFriendView* create(engine::Array* requests);
    ~FBAppRequestFriendView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch*, engine::Event*) override {}
    void onTouchEnded(engine::Touch*, engine::Event*) override {}

    // Neither argument is read; the defaults let code run a search without a control event.
    void onSearchClick(engine::Ref* sender = nullptr,
                       engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void refresh(float dt = 0);

    // The live array, not a copy: each search empties and refills this same object, so a pointer
    // kept from before shows the new result.
    engine::Array* getShownRequests() const { return m_shown.get(); }
    engine::EditBox* getSearchBox() const { return m_searchBox.get(); }
    HVRLabel* getTip() const { return m_tip.get(); }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }

    // Returns null for an index outside the shown requests.
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}

    // Returns false if the base dialog, the layout or the table cannot be set up. Meant to run
    // once, through create, as it adds child nodes.
    bool init(engine::Array* requests);
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "FBAppRequestFriendView"; }

private:
    FBAppRequestFriendView() = default;

    // m_shown holds a subset of the entries of m_all, in the same order; both exist once init has
    // succeeded.
    HVRSafeObject<engine::Array> m_all, m_shown;
    HVRSafeObject<engine::EditBox> m_searchBox;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    HVRSafeObject<HVRWaitView> m_waitView;
    // Bound by name while the layout loads; null if the layout has no such node.
    HVRSafeObject<engine::Node> m_listContainer, m_viewBg, m_searchNode, m_container;
    HVRSafeObject<HVRLabel> m_tip;
    HVRSafeObject<engine::ControlButton> m_searchBtn;
};
