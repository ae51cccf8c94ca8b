/*
 * Declares the dialog for past fights, which is its own layout binder, table data source and table
 * delegate. It asks for its first page while being created, so a caller just shows it. Further
 * pages are driven by touches: the start point and m_moved live from one touch to its end, while
 * m_pagePending spans a request and its reply.
 */
#pragma once

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The alliance's fight bulletin (layout "AllianceWarResultView", "al.fight.bulletin"): the recent
// fights 20 a page, the next page asked for when the list is dragged past its end.
class HVRAllianceWarResultDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceWarResultView";
    static constexpr int kPageSize = 20;
    // With fewer lines than this, a drag never asks for more: 10 lines are taken as the whole
    // bulletin.
    static constexpr int kMinLinesForMore = 11;
    // Compared with the lines held before a request, so the list can pass it by up to a page: 499
    // lines may still grow to 519.
    static constexpr int kMaxLinesForMore = 499;
    // Used twice with the same value: for the finger's vertical travel and for how far the list
    // must stand beyond its end. Both must be exceeded.
    static constexpr float kDragPast = 30;

    static HVRAllianceWarResultDlg* create();
    ~HVRAllianceWarResultDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // A page's reply.
    void getServerData(engine::Ref* result);
    // Asks for the next page; nothing while a page is on its way.
    void callMore();
    void addLoadingAni();
    // Ignores its argument, so the failure callback can pass its result along and other code can
    // call it with none.
    void removeLoadingAni(engine::Ref* object = nullptr);

    // HVRAllianceFightInfo lines, oldest page first.
    engine::Array* getLines() const { return m_lines.get(); }
    // True from the sending of a page request until its success or failure callback runs.
    bool isPagePending() const { return m_pagePending; }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loadingSprite.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    HVRLabel* getTip() const { return m_tip.get(); }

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
    std::string getDescription() const override { return "HVRAllianceWarResultDlg"; }

private:
    HVRAllianceWarResultDlg() = default;
    bool init() override;
    void onPageFailed(engine::Ref* result);

    HVRSafeObject<engine::Array> m_lines;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Sprite> m_loadingSprite;
    engine::Vec2 m_touchStart;
    bool m_moved = false;
    // True until the first reply has been handled; it tells getServerData() that there is no
    // scroll position worth keeping yet. A failed request leaves it true.
    bool m_firstPage = true;
    bool m_pagePending = false;
    bool m_sheetsLoaded = false;

    // These stay null if the layout lacks the name. The list node matters most: without it no
    // touch is accepted, so no further page can be dragged in.
    HVRSafeObject<engine::Node> m_infoList, m_bottomNode;
    HVRSafeObject<engine::Scale9Sprite> m_viewBg;
    HVRSafeObject<HVRLabel> m_typeTxt, m_attTxt, m_desTxt, m_timeTxt, m_tip;
};
