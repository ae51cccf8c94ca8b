#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

class HVRStoreBuyConfirmDlg;

// One mall row (layout "QELStoreMallCell"): two items, each with picture, name and gold price.
// Holding a picture for 0.2 s shows its description (a pack's contents tip on scene level 5); a
// tap on a buy button opens the buy confirmation, whose OK buys through the item controller.
class StoreMallCell : public CCTableViewTouchIFCell,
                      public engine::SelectorResolver,
                      public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "QELStoreMallCell";
    static constexpr float kHoldSeconds = 0.2f;
    static constexpr int kHintLevel = 5;

    static StoreMallCell* create(int leftId, int rightId, engine::Node* listNode);
    void setData(int leftId, int rightId);
    int getLeftId() const { return m_leftId; }
    int getRightId() const { return m_rightId; }
    HVRLabel* getNameLabel(int side) const { return side == 0 ? m_nameLabel1.get() : m_nameLabel2.get(); }
    HVRLabel* getPriceLabel(int side) const { return side == 0 ? m_priceLabel1.get() : m_priceLabel2.get(); }
    engine::Node* getItemNode(int side) const { return side == 0 ? m_itemNode1.get() : m_itemNode2.get(); }
    engine::Node* getPictureBg(int side) const { return side == 0 ? m_picBG1.get() : m_picBG2.get(); }
    engine::Node* getBuyButton(int side) const { return side == 0 ? m_buyBtnSpr1.get() : m_buyBtnSpr2.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }
    HVRLabel* getDesName() const { return m_desName.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    bool isBuying() const { return m_buying; }

    // Shows the description of a side's item (0 left, 1 right); a pack shows its contents tip.
    void setDesNode(int itemId, int side);
    // Opens the buy confirmation for a side's item.
    void onClickBuyBtn1() { onClickBuyBtn(0); }
    void onClickBuyBtn2() { onClickBuyBtn(1); }
    // The confirmation's OK: buys the count (an engine integer; 1 without one) of the left or the
    // right item; a refused purchase ends the wait of the confirmation given.
    void onBuyTool1(engine::Ref* count, HVRStoreBuyConfirmDlg* confirm = nullptr) { onBuyTool(0, count, confirm); }
    void onBuyTool2(engine::Ref* count, HVRStoreBuyConfirmDlg* confirm = nullptr) { onBuyTool(1, count, confirm); }
    void onBuyTool(int side, engine::Ref* count, HVRStoreBuyConfirmDlg* confirm = nullptr);
    // A purchase succeeded: the confirmation plays its effect and the row may buy again.
    void onRetBuyTool();
    void onCloseConfirm() { m_buying = false; }

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "StoreMallCell"; }

private:
    StoreMallCell() = default;
    bool init(int leftId, int rightId, engine::Node* listNode);
    void fillSide(int side);
    void onClickBuyBtn(int side);
    void endTouch();

    int m_leftId = -1;
    int m_rightId = -1;
    bool m_touchInList = false;
    bool m_buying = false;
    engine::Vec2 m_touchStart;
    engine::Node* m_listNode = nullptr;  ///< the list area, for hit tests (not owned)
    HVRSafeObject<engine::Node> m_itemNode1, m_itemNode2;
    HVRSafeObject<engine::Node> m_picNode1, m_picNode2;
    HVRSafeObject<engine::Node> m_picBG1, m_picBG2;
    HVRSafeObject<HVRLabel> m_nameLabel1, m_nameLabel2;
    HVRSafeObject<HVRLabel> m_priceLabel1, m_priceLabel2;
    HVRSafeObject<engine::Node> m_goldSpr1, m_goldSpr2;
    HVRSafeObject<engine::Node> m_buyDiamondNode1, m_buyDiamondNode2;
    HVRSafeObject<engine::Node> m_buyBtnSpr1, m_buyBtnSpr2;
    HVRSafeObject<engine::Node> m_buyBtngraySpr1, m_buyBtngraySpr2;
    HVRSafeObject<engine::Node> m_saleoutSpr1, m_saleoutSpr2;
    HVRSafeObject<engine::Node> m_itemHotNode1, m_itemHotNode2;
    HVRSafeObject<engine::Node> m_hotParts[2][8];  ///< the hot decorations of each side, kept hidden
    HVRSafeObject<engine::Node> m_desNode;
    HVRSafeObject<HVRLabel> m_desName, m_desLabel;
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
    // The page buttons' handlers of the layout.
    void onClickWarBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickBuffBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickResBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickOthBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickHotBtn(engine::Ref* sender, engine::Control::EventType event);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    void onEnter() override;
    void onExit() override;
    // While shown the panel takes the touches that begin outside its list, and nothing more.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRStoreMallPanle"; }

private:
    HVRStoreMallPanle();
    bool init(int resourceType);
    void generateData();

    int m_resourceType = -1;
    int m_currentPage = kHotPage;
    int m_castleLevel = 0;
    std::vector<std::string> m_rows;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::ControlButton> m_warBtn, m_buffBtn, m_resBtn, m_othBtn, m_hotBtn;
    HVRSafeObject<HVRLabel> m_tabName1, m_tabName2, m_tabName3, m_tabName4, m_tabName5;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_listbg;
    HVRSafeObject<engine::Node> m_bgNode, m_drawBgNode;
    HVRSafeObject<engine::Node> m_timeNode;
    HVRSafeObject<HVRLabel> m_timeTitleText, m_timeLeftText;
};
