#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// The Christmas hub's socks page (layout "SocksExchangeView"): one SocksExchangeCell per level the
// controller holds, the socks owned and the countdown to the next refresh of the levels, which
// then asks for them again ("christmas.exchange.init" type 1). It redraws on
// "christmas.scoks.exchange" and on a failed exchange.
class SocksExchangeView : public engine::Node,
                          public engine::SelectorResolver,
                          public engine::MemberVariableAssigner,
                          public HVRMultiColumnTableViewDataSource,
                          public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "SocksExchangeView";
    static constexpr float kListMargin = 8;
    static constexpr int kTouchPriority = 3;

    static SocksExchangeView* create();
    ~SocksExchangeView() override;

    // The socks owned and the levels held, then a reload.
    void generateData(engine::Ref* = nullptr);
    // The one-second countdown to the refresh.
    void onEnterFrame(float dt = 0);
    void onClickTipBtn(engine::Ref* = nullptr, engine::Control::EventType = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::vector<int>& getLevels() const { return m_levels; }
    bool isCounting() const { return m_counting; }
    HVRMultiColumnTableView* getTable() const { return m_table.get(); }
    HVRLabel* getNumLabel() const { return m_numLabel.get(); }
    HVRLabel* getSocksMsg1() const { return m_socksMsg1.get(); }
    HVRLabel* getSocksMsg2() const { return m_socksMsg2.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }

    void onEnter() override;
    void onExit() override;

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 1; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView* table) override;
    void gridTouched(HVRMultiColumnTableView* table, engine::TableViewCell* grid) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                           const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "SocksExchangeView"; }

private:
    SocksExchangeView() = default;
    bool init() override;
    void onRequestFail(engine::Ref* object);

    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::ControlButton> m_tipBtn;
    HVRSafeObject<HVRLabel> m_numLabel;
    HVRSafeObject<HVRLabel> m_socksMsg1;
    HVRSafeObject<HVRLabel> m_socksMsg2;
    HVRSafeObject<HVRMultiColumnTableView> m_table;
    std::vector<int> m_levels;  ///< the levels shown: those held, in order, so each row has its record
    bool m_counting = false;    ///< the countdown runs; stops when the refresh is asked
    int m_retryAt = 0;          ///< world clock before which a refused refresh is not asked again
    bool m_sheetsHeld = false;
};
