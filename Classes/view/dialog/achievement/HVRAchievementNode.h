#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The achievement list of the achievement dialog, 640 x 660: per visible series its current
// achievement (HVRAchievementCell) in a table of a holder as tall as the window. The first
// display scrolls the first claimable achievement to the top; later changes keep the scroll.
class HVRAchievementNode : public engine::Node, public engine::TableViewDataSource, public HVRTableViewDelegate {
public:
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 350;

    static HVRAchievementNode* create();
    ~HVRAchievementNode() override;

    void onEnter() override;
    void onExit() override;
    // Sends "achieve.ls".
    void getData();
    // With an object (the first display) the first claimable series after the first row comes to
    // the top; without one (a change) the scroll stays where it was.
    void refreshView(engine::Ref* object);

    const std::vector<std::string>& getKeys() const { return m_keys; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getHolder() const { return m_holder.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    std::string getDescription() const override { return "HVRAchievementNode"; }

private:
    HVRAchievementNode() = default;
    bool init() override;
    void onChange(engine::Ref*);

    bool m_sheetLoaded = false;
    std::vector<std::string> m_keys;
    HVRSafeObject<engine::Node> m_holder;
    HVRSafeObject<engine::TableView> m_table;
};
