#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

// The gift chooser (layout "MailGiftItemView"): the owned giftable items four a row, the store's
// by "order_num" then those of item type 7; item 200010, which a gift spends, never. A choice
// ("msg.mail.gift.choose") closes it, and so does a touch outside it.
class MailGiftItemView : public HVRBaseDialog,
                         public engine::MemberVariableAssigner,
                         public engine::SelectorResolver,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "MailGiftItemView";
    static constexpr int kRowSlots = 4;

    static MailGiftItemView* create(const engine::Size& size);
    ~MailGiftItemView() override;

    void onEnter() override;
    void onExit() override;
    // The row texts of the owned giftable items ("a:b:c:d", -1 for an empty slot).
    void generateData();
    // generateData, then the table again.
    void refreshData();
    void onChooseBack(engine::Ref* object);
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    // The ids generateData lists, in order, before the padding.
    static std::vector<int> giftableItems();
    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    engine::Node* getListNode() const { return m_nodeList.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MailGiftItemView"; }

private:
    MailGiftItemView() = default;
    // giftableItems' order of the store's (order_num, item id) entries: the lower "order_num" first.
    static bool sortByUseOder(const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.first < b.first; }
    bool initWith(const engine::Size& size);

    std::vector<std::string> m_rows;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Node> m_touchNode, m_nodeList;
    HVRSafeObject<engine::Scale9Sprite> m_bgSpr;
};
