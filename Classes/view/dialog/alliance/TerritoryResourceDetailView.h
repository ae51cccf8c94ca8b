#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRMultiColumnTableView.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/alliance/TerritoryResourcePanel.h"

class HVRWorldCityInfo;

// An alliance resource point seen by a player whose march is there (layout
// "TerritoryResourceDetailView"): what is left, the march's speed with its bonus and its take so
// far, its soldier types in two columns ("world.get.march"), the gathering speed-up items and the
// tear-down. It keeps the tile's index and looks the record up on use.
class TerritoryResourceDetailView : public TerritoryResourcePanel,
                                    public engine::MemberVariableAssigner,
                                    public engine::SelectorResolver,
                                    public HVRMultiColumnTableViewDataSource,
                                    public HVRMultiColumnTableViewDelegate {
public:
    static constexpr const char* kLayout = "TerritoryResourceDetailView";
    static constexpr float kGridWidth = 250, kGridHeight = 150;

    static TerritoryResourceDetailView* create(HVRWorldCityInfo& tile);
    ~TerritoryResourceDetailView() override;
    void cleanup() override;
    void update(float dt) override;

    void getTroopData();
    void troopDataBack(engine::Ref* result);
    void refreshView();
    void onSpeedAddBtnClick(engine::Ref* sender, engine::Control::EventType event);

    // The march's take at `now`: 0 before its start, never past its load.
    int64_t gatheredAt(double now) const;

    engine::Array* getTroops() const { return m_troops.get(); }
    const std::string& getMarchUuid() const { return m_marchUuid; }
    double getMarchSpeed() const { return m_marchSpeed; }
    HVRMultiColumnTableView* getGrid() const { return m_grid.get(); }
    HVRLabel* getSpeedAddText() const { return m_speedAddText.get(); }

    engine::TableViewCell* gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(HVRMultiColumnTableView* table) override;
    ssize_t numberOfGridsInCell(HVRMultiColumnTableView*) override { return 2; }
    engine::Size gridSizeForTable(HVRMultiColumnTableView*) override { return engine::Size(kGridWidth, kGridHeight); }
    void scrollViewDidScroll(engine::ScrollView*) override {}
    void scrollViewDidZoom(engine::ScrollView*) override {}
    void gridTouched(HVRMultiColumnTableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "TerritoryResourceDetailView"; }

private:
    explicit TerritoryResourceDetailView(uint32_t index) : TerritoryResourcePanel(index) {}
    bool init() override;
    uint32_t mainIndex() const;

    HVRSafeObject<engine::Array> m_troops;
    HVRSafeObject<HVRMultiColumnTableView> m_grid;
    std::string m_marchUuid;
    double m_marchSpeed = 0;   ///< per second
    double m_marchStart = 0;   ///< seconds
    int m_marchLoad = 0;
    HVRSafeObject<HVRLabel> m_speedAddText, m_troopTitleText, m_speedAddLabel;
    HVRSafeObject<engine::Node> m_listContainer;
    HVRSafeObject<engine::ControlButton> m_speedAddBtn;
    HVRAliveToken<TerritoryResourceDetailView> m_alive{this};
};
