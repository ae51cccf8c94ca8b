/*
 * Declares a dialog that is at once the resolver for its layout's names and the data source of its
 * own list. The layout loader fills the node members, the server's reply fills the army list and
 * the soldier counts, and the table reads that list back through the data source methods. The
 * getters give a view of this state without changing it; Pointers they return stay under the
 * control of the view and may be null.
 */
#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRWeakCallback.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRWorldCityInfo;
class HVRYuanJunInfo;

// The alliance fort's panel (layout "TerritoryInfomationView"): name, state, defence, countdown,
// garrison and its free slots, the effects list and the tear-down. It keeps the tile's index and
// looks the record up in the world's tile table on each use; a record gone leaves it as it is.
class TerritoryInformationView : public HVRBaseDialog,
                                 public engine::SelectorResolver,
                                 public engine::MemberVariableAssigner,
                                 public engine::TableViewDataSource,
                                 public HVRTableViewDelegate {
public:
    // The string is the key the layout is loaded by, so its spelling has to stay as it is.
    static constexpr const char* kLayout = "TerritoryInfomationView";
    static constexpr float kTableWidth = 604;
    // Height of a closed row; an open one is sized by its number of soldier kinds.
    static constexpr float kRowHeight = 118;
    // Garrison row kinds (HVRYuanJunInfo::index).
    enum RowKind { kArmyRow = 0, kFreeSlotRow = 2, kScienceRow = 3, kFullSlotRow = 4 };

    // Returns null if allocation or init fails.
    static TerritoryInformationView* create(HVRWorldCityInfo& tile);
    ~TerritoryInformationView() override;

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void update(float dt) override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Asks for the main tile's detail and holds update back until the answer arrives or init
    // finishes.
    void requestDetail();
    void onDetailCallback(engine::Ref* result);
    // Full repaint, including buttons, title and list; refreshOnce covers just the state block.
    void refreshView();
    void refreshOnce();
    void onLevelupClick(engine::Ref* sender, engine::Control::EventType event);
    void onWithdrawClick(engine::Ref* sender, engine::Control::EventType event);
    void secondConfirm();
    void withdraw();
    // The territory uid: the tile's, else that of the main tile's record (looked up, never made).
    std::string getTuid() const;
    // Expects the army's uuid as a String; another type changes no row but still reloads the
    // table.
    void onCellClick(engine::Ref* uuid);

    // The tile record in the world's table; null once it is gone.
    HVRWorldCityInfo* getTile() const;
    uint32_t getTileIndex() const { return m_tileIndex; }
    uint32_t getMainIndex() const { return m_mainIndex; }
    engine::Array* getArmyList() const { return m_armyList.get(); }
    engine::TableView* getTable() const { return m_table.get(); }
    bool isWaitingDetail() const { return m_waitingDetail; }
    bool canSeeArmy() const { return m_canSeeArmy; }
    bool ownerIsOwnAlliance() const { return m_ownerIsOwnAlliance; }
    // The last state that could be drawn by refreshView, or -1 before that; it can differ from the
    // record's current state.
    int getShownState() const { return m_shownState; }
    int getMaxSoldier() const { return m_maxSoldier; }
    int getAlreadySoldier() const { return m_alreadySoldier; }
    HVRLabel* getTitleLabel() const { return m_titleLabel.get(); }
    HVRLabel* getStatLabel() const { return m_statLabel.get(); }
    HVRLabel* getDefLabel() const { return m_defLabel.get(); }
    HVRLabel* getTroopLabel() const { return m_troopLabel.get(); }
    HVRLabel* getTipsLabel() const { return m_tipsLabel.get(); }
    HVRLabel* getTimeLabel() const { return m_timeLabel.get(); }
    engine::ControlButton* getLevelupButton() const { return m_levelupBtn.get(); }
    engine::ControlButton* getWithdrawButton() const { return m_withdrawBtn.get(); }
    engine::Node* getPicNode() const { return m_picNode.get(); }

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;
    // Nothing to undo, since setData is called each time a cell is reused.
    void tableCellWillRecycle(engine::TableView*, engine::TableViewCell*) override {}

    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    std::string getDescription() const override { return "TerritoryInformationView"; }

private:
    // Private, so that a view can only come from create, which runs init as well.
    explicit TerritoryInformationView(const HVRWorldCityInfo& tile);
    bool init() override;
    // The state block of m_state (0..6); false, nothing changed, for any other state.
    bool showStateBlock(const HVRWorldCityInfo& tile);
    void setDefence(double defence, int64_t maximum);
    void holdSheets(int a, int b);
    void releaseSheets();

    uint32_t m_tileIndex = 0;
    // Equal to m_tileIndex unless the tile names a parent. Neither index changes after
    // construction.
    uint32_t m_mainIndex = 0;
    // Row order is table order: armies, then slots, then the science row.
    HVRSafeObject<engine::Array> m_armyList;
    HVRSafeObject<engine::TableView> m_table;
    bool m_ownerIsOwnAlliance = false;
    // False until a reply grants it, which keeps the troop and time rows hidden in refreshView.
    bool m_canSeeArmy = false;
    bool m_waitingDetail = false;
    int m_shownState = -1;
    // The state as last read from the record, valid or not; users check the range 0 to 6.
    int m_state = -1;
    int m_maxSoldier = 0, m_alreadySoldier = 0;
    // Entries below m_sheetCount are loaded sheets still to be given back; the same number may
    // stand there twice, once for each load.
    int m_sheetsHeld[4] = {0, 0, 0, 0};
    int m_sheetCount = 0;
    HVRSafeObject<engine::Node> m_infoList, m_picNode, m_downNode, m_fireNode1, m_fireNode2, m_bgNode;
    HVRSafeObject<engine::ControlButton> m_levelupBtn, m_withdrawBtn;
    HVRSafeObject<HVRLabel> m_titleLabel, m_statLabel, m_defLabel, m_troopLabel, m_tipsLabel, m_timeLabel;
    // Declared last, so it is destroyed before the other members. The request's callbacks are made
    // through it.
    HVRAliveToken<TerritoryInformationView> m_alive{this};
};
