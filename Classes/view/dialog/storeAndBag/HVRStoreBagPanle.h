#pragma once

#include <string>
#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/GUI/HVRTableViewDelegate.h"
#include "Ext/GUI/HVRTouchSwitch.h"
#include "Ext/HVRSafeObject.h"
#include "controller/HVRItemIcons.h"

class HVRLabel;
class HVRWaitView;

// The new-item mark of a bag slot (layout "StoreBagEffect").
class StoreBagEffect : public engine::Node {
public:
    static constexpr const char* kLayout = "StoreBagEffect";
    static StoreBagEffect* create();
    std::string getDescription() const override { return "StoreBagEffect"; }

private:
    bool init() override;
};

// One bag row (layout "StoreBagCell"): four slots and, under the expanded one, a detail strip with
// the item's name, description and use button.
class StoreBagCell : public CCTableViewTouchIFCell,
                     public engine::SelectorResolver,
                     public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "StoreBagCell";
    static constexpr int kNoSlot = -99;

    static StoreBagCell* create(const std::string& row, engine::Node* listNode);
    ~StoreBagCell() override;
    void setData(const std::string& row);

    int getSlotId(int slot) const { return slot >= 0 && slot < 4 ? m_ids[slot] : -1; }
    int getExpandedSlot() const { return m_expandedSlot; }
    engine::Node* getPictureBg(int slot) const { return slot >= 0 && slot < 4 ? m_picBG[slot].get() : nullptr; }
    engine::Node* getPictureNode(int slot) const { return slot >= 0 && slot < 4 ? m_picNode[slot].get() : nullptr; }
    // The first slot holding the item; -1 none.
    int slotOf(int itemId) const {
        for (int slot = 0; slot < 4; ++slot)
            if (m_ids[slot] == itemId) return slot;
        return -1;
    }
    engine::Node* getNewNode(int slot) const { return slot >= 0 && slot < 4 ? m_newNode[slot].get() : nullptr; }
    HVRLabel* getCountLabel(int slot) const { return slot >= 0 && slot < 4 ? m_numLabel[slot].get() : nullptr; }
    engine::ControlButton* getUseBtn() const { return m_useBtn.get(); }
    HVRLabel* getNameLabel() const { return m_nameLabel.get(); }
    HVRLabel* getDesLabel() const { return m_desLabel.get(); }
    engine::Node* getDesNode() const { return m_desNode.get(); }

    // A tap on slot i's picture: opens its strip, or closes it when it is open.
    void showDesByIndex(int slot);
    // The use button of the expanded item.
    void onClickUseBtnClick(engine::Ref* sender, engine::Control::EventType event);
    // Starts a confirmed use.
    void sureToUseTool();

    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "StoreBagCell"; }

private:
    StoreBagCell() = default;
    bool init(const std::string& row, engine::Node* listNode);
    void showStrip(int slot);
    void onUseTool();
    // The kingdom notice item: the chat opens on the kingdom channel in notice mode.
    void useNoticeItem();
    void onBoostBuild();
    void useOne();
    void removeSpinner();
    int expandedItem() const;

    std::string m_row;
    int m_ids[4] = {-1, -1, -1, -1};
    int m_expandedSlot = kNoSlot;
    int m_boostBuilding = 0;
    bool m_touchInList = false;
    engine::Vec2 m_touchStart;
    engine::Node* m_listNode = nullptr;  ///< the list area, for hit tests (not owned)
    HVRWaitView* m_waitView = nullptr;
    HVRItemIcons::GoodsIconKey m_shownIcon[4];  ///< what each slot's icon was made from
    HVRSafeObject<engine::Node> m_itemNode[4], m_picNode[4], m_picBG[4], m_newNode[4];
    HVRSafeObject<HVRLabel> m_numLabel[4];
    HVRSafeObject<engine::Node> m_itemsNode, m_itemBg, m_desNode, m_selectSpr, m_arrowSpr;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel;
    HVRSafeObject<engine::ControlButton> m_useBtn, m_useAllBtn;
};

// The bag tab of the store window (layout "StoreBagView"): every owned item, four to a row, with a
// detail strip under the expanded item (the item controller's bagSelectedId).
class HVRStoreBagPanle : public engine::Layer,
                         public engine::SelectorResolver,
                         public engine::MemberVariableAssigner,
                         public engine::TableViewDataSource,
                         public HVRTableViewDelegate {
public:
    static constexpr const char* kLayout = "StoreBagView";
    static constexpr int kSheet = 7;
    static constexpr float kRowWidth = 610;
    static constexpr float kRowHeight = 152;
    static constexpr float kStripHeight = 186;
    static constexpr size_t kMinRows = 10;

    static HVRStoreBagPanle* create();
    ~HVRStoreBagPanle() override;

    // The owned ids of bagList (count above 0, "is_show" not 1, each once) by "order_num", equal
    // ones by id.
    static std::vector<int> keptItems();
    // Ids four to a row joined by ":" (a short last row ends with a colon), padded with
    // "-1:-1:-1:-1" to 10 rows.
    static std::vector<std::string> buildRows(const std::vector<int>& ids);

    const std::vector<std::string>& getRows() const { return m_rows; }
    engine::TableView* getTable() const { return m_table.get(); }
    engine::Node* getInfoList() const { return m_infoList.get(); }
    // "GD_first": the first row's first picture; "GD_use": its use button.
    engine::Node* getGuideNode(const std::string& name) const;

    void refreshView();
    // refreshView keeping the list at the same distance from its top.
    void refreashData();
    // "msg_refreash_tool_data": the used item (an engine integer) plays its use effect on its
    // picture when a shown row holds it, then the rows are rebuilt; otherwise they are at once.
    void refreashData(engine::Ref* sender);
    void onShowDes(engine::Ref* sender);
    // The use effect over the item's picture; false when no shown row holds it.
    bool playUseEffect(int itemId);
    // The effect goes, an expanded item without units left closes, the rows are rebuilt.
    void finishEffect();

    void onEnter() override;
    void onExit() override;
    // Touches that begin outside the list; a tap there closes the open strip.
    bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    void onTouchMoved(engine::Touch*, engine::Event*) {}
    void onTouchEnded(engine::Touch* touch, engine::Event* event);
    void onTouchCancelled(engine::Touch*, engine::Event*) {}

    engine::Size tableCellSizeForIndex(engine::TableView* table, ssize_t index) override;
    engine::Size cellSizeForTable(engine::TableView* table) override;
    engine::TableViewCell* tableCellAtIndex(engine::TableView* table, ssize_t index) override;
    ssize_t numberOfCellsInTableView(engine::TableView* table) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref* target,
                                                                            const std::string& selectorName) override;
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRStoreBagPanle"; }

private:
    HVRStoreBagPanle();
    bool init() override;
    void generateData();

    std::vector<int> m_ids;
    std::vector<std::string> m_rows;
    engine::Vec2 m_touchStart;
    HVRTouchSwitch m_touch;
    HVRSafeObject<engine::TableView> m_table;
    HVRSafeObject<engine::Node> m_infoList;
    HVRSafeObject<engine::Scale9Sprite> m_bg;
};
