#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRGoldExchangeItem.h"

#include "Ext/GUI/HVRLabel.h"

// The gift-pack carousel above the gold store's list (layout "GoldAdvertisingView"): every running
// limited sale, highest popup first, then the month cards not held, one 640-wide page each. With
// two or more offers the list is wrapped by a copy of the last offer in front and of the first at
// the end; the view jumps from a copy to its original. Pages turn every 10 s and follow the finger.
class GoldExchangeAdvertisingView : public engine::Layer,
                                    public engine::SelectorResolver,
                                    public engine::MemberVariableAssigner,
                                    public engine::TableViewDataSource,
                                    public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "GoldAdvertisingView";
    static constexpr float kWidth = 640;
    static constexpr float kHeight = 250;
    static constexpr float kPageWidth = 640;
    static constexpr float kPageHeight = 220;
    static constexpr float kDotSpacing = 30;
    static constexpr float kTurnInterval = 10;
    static constexpr int kNoDragStart = 1000;  ///< the drag start offset not yet taken

    static GoldExchangeAdvertisingView* create();
    ~GoldExchangeAdvertisingView() override;

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch* touch, engine::Event* event);
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}
    void scrollViewDidScroll(engine::ScrollView*) override {}

    void refreshView(engine::Ref* object = nullptr);
    void setButtonState(int offset, bool fromTouch);
    void onPlayEnterFrame(float dt = 0);
    void onClickCostBtn(engine::Ref* sender = nullptr, engine::Control::EventType event = {});
    void stopScroll(engine::Ref* object = nullptr);
    void recoverScroll(engine::Ref* object = nullptr);
    // "pay_failed": onShowError after 0.3 s.
    void errorPayment(engine::Ref* object = nullptr);
    // The store's error notice.
    void onShowError(float dt = 0);

    // The page list: offer ids, copies included.
    const std::vector<std::string>& getPages() const { return m_pages; }
    HVRGoldExchangeItem* getCurrentOffer() const { return m_current.get(); }
    engine::TableView* getTable() const { return m_table; }
    engine::Node* getPageNode() const { return m_pageNode.get(); }
    engine::Sprite* getMarker() const { return m_marker.get(); }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getPriceLabel() const { return m_newPriceLabel.get(); }
    engine::Node* getBgNode() const { return m_bgNode.get(); }
    engine::Node* getScrollContainer() const { return m_scrollContainer.get(); }
    engine::Node* getLightHolder() const { return m_light.get(); }
    bool isTurning() const;
    int getFirstDotX() const { return m_firstDotX; }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "GoldExchangeAdvertisingView"; }

    // The ids of the carousel's offers in page order, without the wrapping copies.
    static std::vector<std::string> qualifyingOffers();

private:
    GoldExchangeAdvertisingView();
    bool initView();
    void generateData();
    void addButtonLight(bool show);
    void generalDataAgain(float dt = 0);
    void generalEndDataAgain(float dt = 0);
    void jumpTo(float x);
    void startTurning();
    float clampX(float x) const;

    std::vector<std::string> m_pages;
    HVRSafeObject<engine::Sprite> m_marker;
    HVRSafeObject<engine::Node> m_light;
    engine::TableView* m_table = nullptr;
    int m_dragStart = kNoDragStart;
    int m_firstDotX = 0;
    HVRSafeObject<HVRGoldExchangeItem> m_current;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;

    HVRSafeObject<HVRLabel> m_getLabel, m_newPriceLabel, m_titleLabel;
    HVRSafeObject<engine::Node> m_scrollContainer, m_titleNode, m_bgNode, m_pageNode;
    HVRSafeObject<engine::ControlButton> m_costBtn;
};
