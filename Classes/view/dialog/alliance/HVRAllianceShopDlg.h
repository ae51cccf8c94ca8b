#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRToolInfo;

// The alliance shop's pages: officers stock goods with the alliance's points, members exchange
// them for their own contribution.
namespace alliance_shop {
constexpr int kStockPage = 0;
constexpr int kExchangePage = 1;
// Whether the item is listed on the page: the exchange page lists what is in stock, the stock page
// what the main building's level allows; goods on sale are listed on both.
bool isListed(const HVRToolInfo& item, int page, int mainLevel);
}  // namespace alliance_shop

// A row of three goods of the alliance shop (layout "AllianceShopCell"): name, price, stock count
// (exchange page) and picture; a tap offers the purchase of the page.
class AllianceShopCell : public CCTableViewTouchIFCell,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "AllianceShopCell";
    static constexpr int kPerRow = 3;
    static constexpr float kTapSlack = 30;
    static constexpr float kPicSize = 116;
    static constexpr float kPressedScale = 1.2f;

    static AllianceShopCell* create(int row, int page, const std::vector<int>& goods);

    void onEnter() override;
    void onExit() override;
    void setData(int row, int page, const std::vector<int>& goods);

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A tap on position k (0..2) of the row: the page's purchase, or the hint that refuses it.
    void selectGood(int position);

    // The goods id at position k (0..2); 0 where the row holds none.
    int getGoodsId(int position) const;
    HVRLabel* getNameText(int position) const { return m_nameText[position].get(); }
    HVRLabel* getNumText(int position) const { return m_numText[position].get(); }
    HVRLabel* getPriceText(int position) const { return m_priceText[position].get(); }
    engine::Node* getUpNode(int position) const { return m_upnode[position].get(); }
    engine::Node* getCountBackground(int position) const { return m_nunBGSpr[position].get(); }
    engine::Node* getFrame(int position) const { return m_nameBGSpr[position].get(); }
    engine::Node* getHintNode(int position) const { return m_hintNode[position].get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "AllianceShopCell"; }

private:
    AllianceShopCell() = default;
    bool init() override;
    void resetFrames();
    void offer(HVRToolInfo& item, bool exchange);

    int m_row = 0;
    int m_page = alliance_shop::kExchangePage;
    std::vector<int> m_goods;
    bool m_selected = false;
    int m_selectedId = 0;
    engine::Vec2 m_touchStart;
    HVRSafeObject<HVRLabel> m_nameText[kPerRow], m_numText[kPerRow], m_priceText[kPerRow];
    HVRSafeObject<engine::Node> m_picNode[kPerRow], m_hintNode[kPerRow], m_upnode[kPerRow], m_downnode[kPerRow];
    HVRSafeObject<engine::Scale9Sprite> m_nameBGSpr[kPerRow];
    HVRSafeObject<engine::Sprite> m_nunBGSpr[kPerRow], m_alliancePointSpr[kPerRow], m_allianceContributionSpr[kPerRow];
};

// The alliance shop (layout "AllianceShopView"): the exchange page (members take goods out of the
// alliance's stock for contribution) and the stock page (officers buy goods into the stock with
// the alliance's points), three goods per row. Opens on the exchange page and asks for the stock.
class HVRAllianceShopDlg : public HVRBaseDialog,
                           public engine::SelectorResolver,
                           public engine::MemberVariableAssigner,
                           public engine::TableViewDataSource,
                           public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceShopView";
    static constexpr float kRowWidth = 620;
    static constexpr float kRowHeight = 280;

    // The two values are kept; set-up opens the exchange page with goods source 2 whatever they are.
    static HVRAllianceShopDlg* create(int tab, int mode);
    ~HVRAllianceShopDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void onClickStoreBtn(engine::Ref* sender, engine::Control::EventType event);
    void onClickBagBtn(engine::Ref* sender, engine::Control::EventType event);
    void onTipBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // The points of the page, its name and its buttons.
    void refreshPoints(engine::Ref* object = nullptr);
    // The goods of the page, listed again; the table keeps its place unless the page changed.
    void refreshList(engine::Ref* object = nullptr);

    int getTab() const { return m_tab; }
    int getMode() const { return m_mode; }
    int getPage() const { return m_page; }
    int getGoodsSource() const { return m_source; }
    int getMainLevel() const { return m_mainLevel; }
    const std::vector<int>& getGoods() const { return m_goods; }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRLabel* getNoMessage() const { return m_noMSG.get(); }
    HVRLabel* getPointLabel() const { return m_pointLabel.get(); }
    HVRLabel* getPointNumLabel() const { return m_pointNumLabel.get(); }
    engine::ControlButton* getStoreButton() const { return m_storeBtn.get(); }
    engine::ControlButton* getBagButton() const { return m_bagBtn.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceShopDlg"; }

private:
    HVRAllianceShopDlg() = default;
    bool init() override;
    void switchPage(int page);

    int m_tab = 0;
    int m_mode = 0;
    int m_page = alliance_shop::kExchangePage;
    int m_source = 2;
    int m_mainLevel = 0;
    bool m_jumpToTop = false;
    bool m_sheetsLoaded = false;
    std::vector<int> m_goods;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::ControlButton> m_storeBtn, m_bagBtn, m_tipBtn;
    HVRSafeObject<HVRLabel> m_noMSG, m_pointLabel, m_pointNumLabel;
    HVRSafeObject<engine::Node> m_infoList, m_bottomNode;
    HVRSafeObject<engine::Scale9Sprite> m_buildBG, m_xian9Spr;
    HVRSafeObject<engine::Sprite> m_alliancePointSpr, m_allianceContributionSpr;
};
