#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// Sells one item in the bundles of its database "sales" (layout "BatchBuyItemView"): one row per
// bundle (HVRBatchItemCell) under a heading of how many are owned against how many are needed.
class HVRBatchBuyItemDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public HVRMultiColumnTableViewDataSource,
                           public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "BatchBuyItemView";
    static constexpr int kSheet = 504;
    static constexpr int kNoHeadingItem = 209174;  ///< the April-fool event's item: no heading
    static constexpr float kRowWidth = 600;
    static constexpr float kRowHeight = 146;

    struct Bundle {
        int count;
        float price;
        bool operator==(const Bundle& other) const { return count == other.count && price == other.price; }
    };
    // The bundles of a "sales" text: entries split at "|", each a count and a gold price split at
    // ";". An entry of another number of parts, a count that is not a whole number from 1 up, or a
    // price that is not a number above 0 is skipped.
    static std::vector<Bundle> parseSales(const std::string& sales);

    static HVRBatchBuyItemDlg* create(int itemId, int countNeeded);
    ~HVRBatchBuyItemDlg() override;

    int itemId() const { return m_itemId; }
    int countNeeded() const { return m_countNeeded; }
    const std::vector<int>& bundleCounts() const { return m_counts; }
    const std::vector<float>& bundlePrices() const { return m_prices; }
    HVRLabel* getHeading() const { return m_nameLabel.get(); }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }

    // The heading again (observer of "msg.tool.change").
    void refreashData(engine::Ref* object = nullptr);

    void onEnter() override;
    void onExit() override;

    // --- the grid table ---
    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView* table) override;
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRBatchBuyItemDlg"; }

private:
    HVRBatchBuyItemDlg() = default;
    using HVRBaseDialog::init;
    bool init(int itemId, int countNeeded);
    void updateInfo();

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<HVRLabel> m_nameLabel;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    int m_itemId = 0;
    int m_countNeeded = 0;
    std::vector<int> m_counts;
    std::vector<float> m_prices;
};
