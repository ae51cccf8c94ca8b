#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class MerchantCell;
class NetResult;

// One row of the merchant's list (layout "MerchantNewCell"): the offers 2 x row and 2 x row + 1.
class MerchantTabelCell : public CCTableViewTouchIFCell,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "MerchantNewCell";

    static MerchantTabelCell* create(int row, engine::Node* touchArea);
    // Points the cells at the row's offers: the refresh animation with `animate`, else a re-read.
    void setData(int row, bool animate);
    const std::vector<MerchantCell*>& getCells() const { return m_cells; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "MerchantTabelCell"; }

private:
    MerchantTabelCell() = default;
    bool init(int row, engine::Node* touchArea);

    std::vector<MerchantCell*> m_cells;  ///< held by the row's nodes
    int m_offerCount = 0;
    HVRSafeObject<engine::Node> m_itemNode1, m_itemNode2;
};

// The travelling merchant (layout "MerchantView"), a full-screen view: the offers two to a row,
// the best offer, the countdown to the next day, the refresh (free or for gold, asking first on
// the day's first paid refresh, when the price turns paid or reaches 200, and whenever the best
// offer is listed) and the purchase through the store's buy confirmation.
class HVRMerchantDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "MerchantView";
    static constexpr const char* kFreshKey = "merchante.fresh.key";
    static constexpr const char* kFreshCostKey = "merchante.fresh.cost";
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 300;
    static constexpr int kDaySeconds = 86400;

    static HVRMerchantDlg* create();
    ~HVRMerchantDlg() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;

    // Sends "hot.item.v2.get" or (refresh) "hot.item.refresh"; ignored while one is pending.
    void getHotItems(bool refresh);
    // A reply (success, or a failure without data): costs, the countdown, the best offer, the list.
    void refreshTime(NetResult* result);
    // A failed request (an error or no answer): nothing changes but the wait, the refresh
    // animation's mark and the list.
    void requestFailed(NetResult* result);
    // The prompt state 0..3 of the next refresh.
    void resetRefreshTip(engine::Ref* object = nullptr);
    void onRefreshClick(engine::Ref* sender = nullptr,
                        engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onOkRefresh();
    void onNewDay(float dt = 0);
    void onTimer(float dt = 0);
    void merchantCellInfo(engine::Ref* object);
    void finishAnimation(engine::Ref* object = nullptr);
    void closeView(engine::Ref* object = nullptr);
    engine::Rect getBagTabRect() const { return engine::Rect(100, 100, 100, 100); }

    void onTipClick(engine::Ref* sender, engine::Control::EventType event);
    void onCloseClick(engine::Ref* sender, engine::Control::EventType event);
    void onOpenClick(engine::Ref* sender, engine::Control::EventType event);
    void onInfoBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void onBagBtnClick(engine::Ref* sender, engine::Control::EventType event);

    int getRefreshTip() const { return m_refreshTip; }
    int getRefreshCost() const { return m_refreshCost; }
    int getOfferCount() const { return m_offerCount; }
    bool isPending() const { return m_pending; }
    bool isLoaded() const { return m_loaded; }
    bool isTimerRunning() const { return m_timerRunning; }
    const std::string& getInfoText() const { return m_infoText; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getMember(const std::string& name) const;
    // The offer cells of the rows the table shows.
    std::vector<MerchantCell*> shownCells() const;
    std::string getDescription() const override { return "HVRMerchantDlg"; }

private:
    HVRMerchantDlg() = default;
    using HVRBaseDialog::init;
    bool init() override;
    void refreshView();
    void showBestOffer();
    void showRefreshCost();
    void endRefreshAnimation();
    void checkAnimationsDone();
    void setDetailNode(int itemId);
    void isDseLabelVisible();
    void updateTimeText();

    std::shared_ptr<HVRMerchantDlg*> m_self = std::make_shared<HVRMerchantDlg*>(this);  ///< what replies find of the view
    std::string m_infoText;
    double m_dayEnd = 0;
    double m_timeLeft = 0;
    int m_refreshCost = 0;
    int m_offerCount = 0;
    bool m_timerRunning = false;
    bool m_loaded = false;
    bool m_pending = false;
    int m_refreshTip = 0;
    bool m_animateRows = false;
    bool m_reloading = false;
    int m_finishedAnimations = 0;

    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_infoList, m_dibianNode, m_detailNode, m_nodeItem1, m_resSprNode;
    HVRSafeObject<engine::Scale9Sprite> m_bg, m_bg_left, m_bg_right, m_detailTouch;
    HVRSafeObject<HVRLabel> m_timeTitleText, m_timeLeftText, m_lblRefresh, m_lblTitleRefresh, m_detailName,
        m_detailLabel, m_textTitle, m_goodName, m_lblItem1, m_newPrice1, m_oldPrice1;
    HVRSafeObject<engine::ControlButton> m_btnRefresh, m_infomationBtn;
    HVRSafeObject<engine::Sprite> m_sprRefresh;
};
