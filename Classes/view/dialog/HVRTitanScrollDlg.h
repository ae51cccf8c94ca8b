#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The titan's scroll shop (layout "TitanScrollDlg"): the goods of "TitanItemExchange", bought with
// scrolls. Opening it makes the scrolls owned the purchase baseline, reports the kills and scrolls
// collected so far and asks how often each good was bought ("open.exchange.hung"); the list is
// built on that reply. Every touch is claimed; one that begins and ends outside the list closes it.
class HVRTitanScrollDlg : public HVRBaseDialog,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::TableViewDataSource,
                          public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "TitanScrollDlg";
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 100;

    static HVRTitanScrollDlg* create();
    ~HVRTitanScrollDlg() override;

    void onEnter() override;
    void onExit() override;

    // The goods' ids, as the controller keeps them.
    void initData();
    // The reply to "open.exchange.hung" (its "hungBuy"): the bought counts, then the list while
    // the shop is shown.
    void initBuyLimit(engine::Ref* result);
    // The bought counts of the reply into the controller, and the wait mark removed, whether or not
    // a shop is still open.
    static void takeBuyLimits(engine::Ref* result);
    // The scrolls of the purchase baseline.
    void refreshView();

    const std::vector<std::string>& getItemIds() const { return m_itemIds; }
    engine::TableView* getTable() const { return m_list.get(); }
    HVRLabel* getScrollNumLabel() const { return m_scroll_num_label.get(); }
    HVRLabel* getDpsLabel() const { return m_dps_label.get(); }
    engine::Scale9Sprite* getListBg() const { return m_list_bg.get(); }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanScrollDlg"; }

private:
    HVRTitanScrollDlg() = default;
    bool init() override;

    HVRSafeObject<HVRLabel> m_dps_label;
    HVRSafeObject<HVRLabel> m_scroll_num_label;
    HVRSafeObject<engine::Node> m_listNode;
    HVRSafeObject<engine::Node> m_bottom_node;
    HVRSafeObject<engine::Scale9Sprite> m_list_bg;
    HVRSafeObject<engine::Scale9Sprite> m_list_head;

    HVRSafeObject<engine::TableView> m_list;
    HVRSafeObject<engine::Array> m_rows;  ///< every row made, told when the shop goes
    std::vector<std::string> m_itemIds;
    std::shared_ptr<HVRTitanScrollDlg*> m_self;  ///< what the request's reply finds of the shop
    bool m_touchInList = false;
};
