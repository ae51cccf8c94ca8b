#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"

// The reward list inside an unfolded explore row: the resources of the mission in a fixed order,
// then the items of its "goods" text, one ExploreQuestDetailCell each.
class ExploreQuestDetailView : public engine::Layer,
                               public engine::TableViewDataSource,
                               public HVRTableViewDelegate {
public:
    static constexpr float kLineWidth = 560;
    static constexpr float kLineHeight = 70;

    // The list of a row's rewards, sized to the container.
    static ExploreQuestDetailView* create(engine::Dictionary* rewards, engine::Node* container);
    ~ExploreQuestDetailView() override;

    void onExit() override;
    // Claims a touch that begins on the reward table.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch*, engine::Event*) {}
    void onTouchCancelled(engine::Touch*, engine::Event*) {}
    bool isTouchEnabled() const { return m_touch.isEnabled(); }

    // The reward keys in display order (an item id given twice stays at its first place).
    const std::vector<std::string>& getKeys() const { return m_keys; }
    // The amount shown for a key; 0 for a key that is not listed.
    int amountOf(const std::string& key) const;
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView* table, engine::TableViewCell* cell) override;
    void scrollViewDidScroll(engine::ScrollView* view) override;
    std::string getDescription() const override { return "ExploreQuestDetailView"; }

private:
    ExploreQuestDetailView();
    using engine::Layer::init;
    bool init(engine::Dictionary* rewards, engine::Node* container);

    HVRSafeObject<engine::TableView> m_table;
    std::vector<std::string> m_keys;
    HVRSafeObject<engine::Dictionary> m_amounts;
    HVRTouchSwitch m_touch;
};
