#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The events hub's page of one play-time activity: one CompTimeForPlayCell per task still open
// (states 4 and 5 are not listed). With nothing to list it asks the hub for the month card page.
// The hub keeps one page and changes its activity.
class CompTimeForPlay : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 125;

    static CompTimeForPlay* create(engine::Node* holder, const std::string& activityId);
    ~CompTimeForPlay() override;
    void setActivityId(const std::string& activityId) { m_activityId = activityId; }
    const std::string& getActivityId() const { return m_activityId; }
    // The list rebuilt and reloaded; observer of "comp.time.for.paly.refresh".
    void refreshView(engine::Ref* = nullptr);
    // The task list of the current activity.
    void changeData();

    const std::vector<std::string>& getTaskIds() const { return m_taskIds; }
    engine::TableView* getTable() const { return m_table.get(); }

    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView*) override { return engine::Size(kRowWidth, kRowHeight); }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_taskIds.size()); }
    std::string getDescription() const override { return "CompTimeForPlay"; }

private:
    CompTimeForPlay() = default;
    bool init(engine::Node* holder);

    std::string m_activityId;
    engine::Node* m_holder = nullptr;  ///< not held (it may hold the page); its size is read at creation only
    HVRSafeObject<engine::TableView> m_table;
    std::vector<std::string> m_taskIds;
};
