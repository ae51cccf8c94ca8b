#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class ActivityListAdView;

// The activity centre (layout "ActivityListView"): the banner strip above a list of the player's
// events (running, then upcoming, then ended) and the three alliance rows (wage, activity,
// contribution). A tap marks its row open and folds rows 0 and 1; only rows 0 and 1 grow, to 570,
// the others stay 170. Asks "score.info" for the score event's name.
class ActivityListView : public HVRBaseDialog,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ActivityListView";
    static constexpr int kTag = 1033000;
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 170;
    static constexpr float kOpenRowHeight = 570;
    static constexpr float kBannerY = -386;

    static ActivityListView* create();
    ~ActivityListView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Observer of "activity_cell_open_or_close", the sender the tapped row's table cell: rows 0
    // and 1 fold, and the tapped row is marked open unless it was.
    void updateInfo(engine::Ref* sender);
    // "score.info" answered or failed: the score event's name.
    void getServerData(engine::Ref* result);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    // The rows: HVRActivityEventObj.
    engine::Array* getRows() const { return m_rows.get(); }
    // The row's open mark (1: opened by a tap), kept for the process; 0 past the marked rows.
    static int getClickedIndex(ssize_t row);
    // The row is drawn open: rows 0 and 1 with their mark.
    static bool isRowOpen(ssize_t row);
    // Folds every row, as at the process's start.
    static void clearClickedIndex() { m_clickedIndex1.fill(0); }
    engine::TableView* getTable() const { return m_table; }
    ActivityListAdView* getBanners() const { return m_banners.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    engine::Node* getViewBg() const { return m_viewBg.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityListView"; }

    // The three alliance rows ("1001"), sorts 0, 1 and 2.
    static void getDailyActivityInfo(engine::Array* rows);

private:
    ActivityListView() = default;
    bool init() override;
    void releaseSheets();
    // The row's entry of m_clickedIndex1; null past its size.
    static int* clickedEntry(ssize_t row);

    static std::array<int, 5> m_clickedIndex1;  ///< open marks of rows 0 to 4, outliving the view

    HVRSafeObject<engine::Node> m_infoList, m_adNode, m_viewBg;
    HVRSafeObject<engine::Array> m_rows;
    HVRSafeObject<ActivityListAdView> m_banners;
    engine::TableView* m_table = nullptr;  ///< owned by m_infoList
    bool m_sheetsLoaded = false;
    HVRAliveToken<ActivityListView> m_alive{this};  ///< the replies' callbacks reach a living view only
};
