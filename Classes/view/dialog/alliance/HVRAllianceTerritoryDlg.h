#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRAllianceTerritoryInfo;

// The alliance's territory list (layout "AllianceTerritoryView", "territory.check"): a section of
// forts and, with resource points switched on, one of the four resource points, two buildings to
// a row; placed ones with state, defence and coordinates, unplaced ones with a place button and
// locked slots with a lock. Opened at a tile (mode 1: from the empty tile's ring) or at the
// world's current point (mode 0).
class HVRAllianceTerritoryDlg : public HVRBaseDialog,
                                public engine::SelectorResolver,
                                public engine::MemberVariableAssigner,
                                public engine::TableViewDataSource,
                                public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "AllianceTerritoryView";
    static constexpr int kSheet = 504;
    static constexpr int kResourceSlots = 4;
    // A fort count ("num") outside 0..kMaxFortSlots is taken as the nearest bound.
    static constexpr int kMaxFortSlots = 100;
    static constexpr float kRowWidth = 640;
    static constexpr float kClosedHeight = 90;
    static constexpr float kRowStep = 420;
    static constexpr float kOpenBase = 580;
    enum Section { kFortSection = 0, kResourceSection = 1 };

    // The open state of each section (1 open, 0 closed), shared by the list and its section rows;
    // a section without an entry counts as closed.
    static std::vector<int> territoryOpenVec;
    static bool isSectionOpen(int section);

    static HVRAllianceTerritoryDlg* create(int tile, int mode);
    ~HVRAllianceTerritoryDlg() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // "territory.check" answered: the forts with their locked slots, the resource points.
    void onTerritoryInfo(engine::Ref* result);
    void onTerritoryFailed(engine::Ref* result);
    // "territory_info_cell_click": the section opened (an Integer) or -1.
    void onSectionClick(engine::Ref* object);
    void onTipBtnClick(engine::Ref* sender, engine::Control::EventType event);
    void addLoadingAni();
    void removeLoadingAni();

    int getTile() const { return static_cast<int>(m_tile); }
    int getMode() const { return m_flag ? 1 : 0; }
    bool isFortressReady() const { return m_fortressReady; }
    int getFortressSlots() const { return m_fortressSlots; }
    const std::vector<int>& getSections() const { return m_sections; }
    // HVRAllianceTerritoryInfo records: forts (with locked slots), resource points, the open section's.
    engine::Array* getFortresses() const { return m_fortresses.get(); }
    engine::Array* getResources() const { return m_resources.get(); }
    engine::Array* getShownItems() const { return m_shownItems.get(); }
    engine::TableView* getTableView() const { return m_tableView.get(); }
    engine::Sprite* getLoadingSprite() const { return m_loading.get(); }
    HVRLabel* getTitleText() const { return m_titleTxt.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRAllianceTerritoryDlg"; }

private:
    HVRAllianceTerritoryDlg(int tile, int mode) : m_tile(static_cast<unsigned>(tile)), m_flag(mode != 0) {}
    bool init() override;
    void addBackground();
    // The four resource points in the order food, wood, iron, stone from the server's records.
    void fillResourceSection(const std::vector<HVRSafeObject<HVRAllianceTerritoryInfo>>& fromServer);
    // The items a section lists.
    engine::Array* itemsOf(int section) const;
    // The shown items become those of the array (none for null).
    void showItems(engine::Array* items);
    void releaseSheet();

    unsigned m_tile = 0;
    bool m_flag = false;
    bool m_fortressReady = false;
    bool m_sheetHeld = false;
    int m_fortressSlots = 0;
    std::vector<int> m_sections;
    HVRSafeObject<engine::Array> m_fortresses, m_resources, m_shownItems;
    HVRSafeObject<engine::TableView> m_tableView;
    HVRSafeObject<engine::Sprite> m_loading;
    HVRSafeObject<HVRLabel> m_titleTxt;
    HVRSafeObject<engine::Node> m_infoList, m_bgNode;
    HVRSafeObject<engine::ControlButton> m_tipBtn;
    HVRAliveToken<HVRAllianceTerritoryDlg> m_alive{this};
};
