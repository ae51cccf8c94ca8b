#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One mall row (layout "QELStoreMallCell"): two items, each with picture, name and gold price.
class StoreMallCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELStoreMallCell";

    static StoreMallCell* create(int leftId, int rightId, engine::Node* listNode);
    void setData(int leftId, int rightId);
    int getLeftId() const { return m_leftId; }
    int getRightId() const { return m_rightId; }
    HVRLabel* getNameLabel(int side) const { return side == 0 ? m_nameLabel1.get() : m_nameLabel2.get(); }
    HVRLabel* getPriceLabel(int side) const { return side == 0 ? m_priceLabel1.get() : m_priceLabel2.get(); }
    engine::Node* getItemNode(int side) const { return side == 0 ? m_itemNode1.get() : m_itemNode2.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "StoreMallCell"; }

private:
    StoreMallCell() = default;
    bool init(int leftId, int rightId, engine::Node* listNode);
    void fillSide(int itemId, engine::Node* side, engine::Node* picture, HVRLabel* name, HVRLabel* price);

    int m_leftId = -1;
    int m_rightId = -1;
    engine::Node* m_listNode = nullptr;  ///< the list area, for hit tests (not owned)
    HVRSafeObject<engine::Node> m_itemNode1, m_itemNode2;
    HVRSafeObject<engine::Node> m_picNode1, m_picNode2;
    HVRSafeObject<HVRLabel> m_nameLabel1, m_nameLabel2;
    HVRSafeObject<HVRLabel> m_priceLabel1, m_priceLabel2;
};

// The mall tab of the store window (layout "QELStoreMallView"): five pages of the item
// controller's mall lists, two items to a row.
class HVRStoreMallPanle : public engine::Layer,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public engine::TableViewDataSource,
                          public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "QELStoreMallView";
    static constexpr float kRowWidth = 636;
    static constexpr float kRowHeight = 135;
    static constexpr int kHotPage = 5;

    static HVRStoreMallPanle* create(int resourceType);
    ~HVRStoreMallPanle() override;

    // The rows of a list: the ids priced above 0 and of a "lv" not above the castle level,
    // paired in order as "left:right", the right -1 on an odd last row.
    static std::vector<std::string> buildRows(const std::vector<int>& list, int castleLevel);

    int getCurrentPage() const { return m_currentPage; }
    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::ControlButton* getPageButton(int page) const;

    void refreshView(engine::Ref* sender = nullptr);
    // Page 1 war, 2 buff, 3 resource, 4 other, 5 hot; the current page changes nothing.
    void showPage(int page);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRStoreMallPanle"; }

private:
    HVRStoreMallPanle() = default;
    bool init(int resourceType);
    void generateData();

    int m_resourceType = -1;
    int m_currentPage = kHotPage;
    int m_castleLevel = 0;
    std::vector<std::string> m_rows;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::ControlButton> m_warBtn, m_buffBtn, m_resBtn, m_othBtn, m_hotBtn;
    HVRSafeObject<HVRLabel> m_tabName1, m_tabName2, m_tabName3, m_tabName4, m_tabName5;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_listbg;
    HVRSafeObject<engine::Node> m_bgNode, m_drawBgNode;
    HVRSafeObject<engine::Node> m_timeNode;
    HVRSafeObject<HVRLabel> m_timeTitleText, m_timeLeftText;
};
