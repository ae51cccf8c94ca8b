#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRSafeObject.h"
#include "view/dialog/HVRBaseDialog.h"
#include "view/dialog/rank/HVRRankFrame.h"

// What the player and alliance rankings share: the frame bound from the layout, the table of one
// kind of ranking record with its rows (Cell::create(row, index, kind) and Cell::setData of a
// recycled one), the help button, and the list's notification observed while on the stage.
template <typename Row, typename Cell>
class HVRRankListDlg : public HVRBaseDialog,
                       public engine::SelectorResolver,
                       public engine::MemberVariableAssigner,
                       public engine::TableViewDataSource,
                       public HVRTableViewDelegate {
public:
    ~HVRRankListDlg() override {
        if (m_table) m_table->setDataSource(nullptr);
    }

    void onEnter() override {
        HVRBaseDialog::onEnter();
        HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRRankListDlg::refreashData, m_notice);
    }
    void onExit() override {
        HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, m_notice);
        HVRBaseDialog::onExit();
    }

    virtual void updateInfo() = 0;
    void refreashData(engine::Ref*) { updateInfo(); }
    void onTipBtnClick(engine::Ref*, engine::Control::EventType) { HVRRankFrame::openTip(); }

    int getKind() const { return m_kind; }
    const HVRRankFrame& frame() const { return m_frame; }
    engine::TableView* getTable() const { return m_table.get(); }
    const std::vector<HVRSafeObject<Row>>& getList() const { return m_list; }

    engine::Size tableCellSizeForIndex(engine::TableView*, ssize_t index) override {
        return HVRRankFrame::rowSize(index, m_list.size());
    }
    engine::Size cellSizeForTable(engine::TableView*) override {
        return engine::Size(HVRRankFrame::kRowWidth, HVRRankFrame::kRowHeight);
    }
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override {
        if (index < 0 || static_cast<size_t>(index) >= m_list.size()) return nullptr;
        Row* row = m_list[static_cast<size_t>(index)].get();
        auto* cell = dynamic_cast<Cell*>(table->dequeueCell());
        if (cell)
            cell->setData(row, static_cast<int>(index), m_kind);
        else
            cell = Cell::create(row, static_cast<int>(index), m_kind);
        return cell;
    }
    ssize_t numberOfCellsInTableView(engine::TableView*) override { return static_cast<ssize_t>(m_list.size()); }
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override {
        HVR_BIND_SELECTOR_TARGET_CHECK();
        HVR_BIND_CONTROL_SELECTOR("onTipBtnClick", onTipBtnClick);
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override {
        HVR_BIND_TARGET_CHECK();
        return m_frame.bind(memberName, node);
    }

protected:
    // Observes `notice` (the list's arrival) while on the stage.
    explicit HVRRankListDlg(const char* notice) : m_notice(notice) {}
    // The table in the frame's list area; run once the layout is loaded.
    void createTable() { m_table = m_frame.createTable(this); }
    // The records of the row kind in a ranking list, in order; the table reloaded.
    void showRows(const engine::Array* ranks) {
        m_list.clear();
        if (ranks)
            for (engine::Ref* object : *ranks)
                if (auto* row = dynamic_cast<Row*>(object)) m_list.emplace_back(row);
        if (m_table) m_table->reloadData();
    }

    HVRRankFrame m_frame;
    int m_kind = 1;

private:
    const char* m_notice;
    HVRSafeObject<engine::TableView> m_table;
    std::vector<HVRSafeObject<Row>> m_list;
};
