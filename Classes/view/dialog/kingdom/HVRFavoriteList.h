#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"
#include "scene/world/HVRWorldController.h"
#include "view/dialog/HVRBaseDialog.h"

class HVRLabel;
class HVRFavoriteList;

// One bookmark's row (layout "FavoriteCell"): its kingdom and point, name and type icon; a tap on
// its background jumps to the bookmark, its buttons edit or delete it.
class HVRFavoriteListCell : public CCTableViewTouchIFCell,
                            public engine::SelectorResolver,
                            public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "FavoriteCell";
    static HVRFavoriteListCell* create(const HVRFavoriteTile& tile, HVRFavoriteList* list);
    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    void onGotoHVRFavoriteTile();
    void onEditFavorite(engine::Ref* sender, engine::Control::EventType event);
    void onDeleteFavorite(engine::Ref* sender, engine::Control::EventType event);
    // The confirmed delete: "world.favo.del" for the row's tile and kingdom.
    void deleteConfirmed();

    const HVRFavoriteTile& getTile() const { return m_tile; }
    int getTileIndex() const { return m_index; }
    HVRLabel* getPositionLabel() const { return m_position.get(); }
    HVRLabel* getNameLabel() const { return m_name.get(); }
    engine::Sprite* getIcon() const { return m_icon.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFavoriteListCell"; }

private:
    HVRFavoriteListCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(const HVRFavoriteTile& tile, HVRFavoriteList* list);
    bool insideBackground(engine::Touch* touch) const;
    void onResetPosition(engine::Ref* object);
    // The table view that holds the row; null before it is placed.
    engine::ScrollView* table() const;

    HVRFavoriteTile m_tile;
    int m_index = 0;
    HVRFavoriteList* m_list = nullptr;  ///< the list that made the row (it outlives its rows)
    bool m_tap = true;
    int m_state = 0;
    bool m_shifted = false;
    engine::Vec2 m_start;
    HVRSafeObject<engine::ControlButton> m_wrireBtn, m_btnDel;
    HVRSafeObject<engine::Sprite> m_icon;
    HVRSafeObject<HVRLabel> m_position, m_name;
    HVRSafeObject<engine::Scale9Sprite> m_gotoTileBG1;
    HVRSafeObject<engine::Node> m_gotoButtonNode;
};

// The bookmark list (layout "FavoriteList"): the world controller's bookmarks, new ones first,
// then those of the viewed kingdom, then the others, each group newest first; four tabs filter by
// type (tag -1 all).
class HVRFavoriteList : public HVRBaseDialog,
                        public engine::SelectorResolver,
                        public engine::MemberVariableAssigner,
                        public engine::TableViewDataSource {
public:
    static constexpr const char* kLayout = "FavoriteList";
    static HVRFavoriteList* create();
    ~HVRFavoriteList() override;
    void onEnter() override;
    void onExit() override;

    void sortFavoriteList();
    void generateData();
    // Sort, group and reload; the empty text shows when no row is left.
    void updateList();
    void onClickButtonTab(engine::Ref* sender, engine::Control::EventType event);
    void setFilter(int filter);
    void onDeleteCallback(engine::Ref* result);
    void closeThis();

    int getFilter() const { return m_filter; }
    // The keys shown, in order, after the filter.
    const std::vector<double>& getRowKeys() const { return m_rowKeys; }
    const std::vector<double>& getDisplayKeys() const { return m_displayKeys; }
    HVRLabel* getNoFavoriteText() const { return m_noFavoTxt.get(); }
    engine::TableView* getTable() const { return m_table.get(); }

    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRFavoriteList"; }

private:
    HVRFavoriteList() = default;
    bool init() override;
    void filterRows();
    void onFavoriteAdded(engine::Ref* object);

    std::vector<std::pair<double, HVRFavoriteTile>> m_sorted;
    std::vector<double> m_displayKeys;
    std::vector<double> m_rowKeys;
    int m_filter = -1;
    HVRSafeObject<engine::Node> m_bg, m_bgNode, m_subNode;
    HVRSafeObject<engine::ControlButton> m_buttons[4];
    HVRSafeObject<HVRLabel> m_noFavoTxt;
    HVRSafeObject<engine::TableView> m_table;
};
