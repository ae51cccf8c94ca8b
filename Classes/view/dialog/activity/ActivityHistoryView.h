#pragma once

#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;

// The pop-up list of past results (layout "ActivityHistoryView"), one ActivityHistoryCell a row.
// The kind picks the request, the title and how rows are drawn:
//   0 the score event's rounds ("score.history"),
//   1 the score event's overall tops of earlier events ("score.top.history"),
//   2 the monster siege's top alliances ("ms.get.top.info"),
//   3 the monster siege's top players ("ms.get.user.top.info").
// The rows are built once from the reply; a touch outside the panel closes the view.
class ActivityHistoryView : public HVRBaseDialog,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner,
                            public engine::TableViewDataSource,
                            public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "ActivityHistoryView";
    static constexpr float kRowWidth = 575;
    static constexpr float kHeaderHeight = 128;  ///< a round or time header
    static constexpr float kRowHeight = 105;     ///< a rank row or the history button

    static ActivityHistoryView* create(int kind);
    ~ActivityHistoryView() override;

    int getType() const { return m_type; }
    engine::Array* getRows() const { return m_rows.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }
    HVRLabel* getTipText() const { return m_tip.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loading.get(); }

    // The reply readers of kinds 0 to 3, and the failure of every kind.
    void getServerData(engine::Ref* result);
    void getTopHistoryData(engine::Ref* result);
    void getTopAllianceRankData(engine::Ref* result);
    void getTopUserRankData(engine::Ref* result);
    void removeLoadingAni(engine::Ref* result = nullptr);
    // The empty-list text and the table reload.
    void reFresh();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "ActivityHistoryView"; }

private:
    explicit ActivityHistoryView(int kind) : m_type(kind) {}
    bool init() override;
    // The reply's "list"; null without one.
    engine::Array* replyList(engine::Ref* result);
    // A header row of one key.
    void addHeader(const std::string& key, const std::string& value);
    // The entry's rank rows under the key (skipped unless an array), each marked when asked.
    void addRankRows(engine::Dictionary* entry, const std::string& key, bool markTotal, bool renumber);

    int m_type;
    HVRSafeObject<engine::Array> m_rows;  ///< dictionaries of text values
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Sprite> m_loading;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Node> m_viewBg;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<HVRLabel> m_tip;
    bool m_sheetLoaded = false;
};
