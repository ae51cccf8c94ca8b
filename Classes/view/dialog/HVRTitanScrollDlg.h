#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "view/dialog/HVRTitanListDlg.h"

// The titan's scroll shop (layout "TitanScrollDlg"): the goods of "TitanItemExchange", bought with
// scrolls. Opening it makes the scrolls owned the purchase baseline, reports the kills and scrolls
// collected so far and asks how often each good was bought ("open.exchange.hung"); the list is
// built on that reply. Every touch is claimed; one that begins and ends outside the list closes it.
class HVRTitanScrollDlg : public HVRTitanListDlg {
public:
    static constexpr const char* kLayout = "TitanScrollDlg";

    static HVRTitanScrollDlg* create();
    ~HVRTitanScrollDlg() override;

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
    HVRLabel* getScrollNumLabel() const { return m_scroll_num_label.get(); }

    // Every touch is claimed; one that began inside the list background never closes the shop.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRTitanScrollDlg"; }

private:
    HVRTitanScrollDlg() = default;
    bool init() override;

    HVRSafeObject<HVRLabel> m_scroll_num_label;
    std::vector<std::string> m_itemIds;
    std::shared_ptr<HVRTitanScrollDlg*> m_self;  ///< what the request's reply finds of the shop
};
