#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRMonthCardInfo.h"

// The month card page of the events hub: a table of one 606 x 270 row for the first card of the
// list it is given (none for an empty list), reloaded on "monthcard_refresh". The table takes the
// holder's size; the holder (the page's parent) is not kept, which would hold the page in a cycle.
class ExcitingMonthCard : public engine::Node, public engine::TableViewDataSource {
public:
    static constexpr float kRowWidth = 606;
    static constexpr float kRowHeight = 270;

    static ExcitingMonthCard* create(const std::vector<HVRMonthCardInfo*>& list, engine::Node* holder);
    ~ExcitingMonthCard() override;

    void onEnter() override;
    void onExit() override;
    // Reloads the table; observer of "monthcard_refresh".
    void refreshView(engine::Ref* object = nullptr);

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t idx) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t idx) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::TableView* getTable() const { return m_table.get(); }
    std::string getDescription() const override { return "ExcitingMonthCard"; }

private:
    explicit ExcitingMonthCard(const std::vector<HVRMonthCardInfo*>& list) : m_list(list.begin(), list.end()) {}
    bool initPage(engine::Node* holder);

    HVRSafeObject<engine::TableView> m_table;
    std::vector<HVRSafeObject<HVRMonthCardInfo>> m_list;  ///< held: a new login replaces the game data's cards
};
