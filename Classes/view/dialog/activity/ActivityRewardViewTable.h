#pragma once

#include "Engine.h"
#include "Ext/GUI/CCIFTouchNode.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"

// The table of one reward list of the score event, one ActivityRankReward per place, the size of
// its parent node; a place without rewards has a zero-height row. It takes the parent's size and
// does not hold the parent, which holds it.
class ActivityRewardViewTable : public CCIFTouchNode, public engine::TableViewDataSource, public HVRTableViewDelegate {
public:
    static constexpr float kRowWidth = 640;
    static constexpr float kRowHeight = 120;

    static ActivityRewardViewTable* create(engine::Array* rewardList, engine::Node* parentNode, int kind);
    ~ActivityRewardViewTable() override;

    engine::TableView* getTable() const { return m_table.get(); }

    void onEnter() override;
    void onExit() override;

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    std::string getDescription() const override { return "ActivityRewardViewTable"; }

private:
    ActivityRewardViewTable(engine::Array* rewardList, engine::Node* parentNode, int kind)
        : m_list(rewardList), m_size(parentNode ? parentNode->getContentSize() : engine::Size::ZERO), m_kind(kind) {}
    bool init() override;
    engine::Array* rewardsAt(ssize_t index) const;

    HVRSafeObject<engine::Array> m_list;
    engine::Size m_size;
    HVRSafeObject<engine::TableView> m_table;
    int m_kind;
};
