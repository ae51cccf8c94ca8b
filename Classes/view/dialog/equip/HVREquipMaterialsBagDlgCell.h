/*
 * Declares the list row that shows equipment pieces or item stacks and answers taps on them.
 * create and setData take the row as one string, the tab and a site filter; m_ids and m_uuids hold
 * the four slots, both starting as "-1" for empty. Touches arrive through onTouchBegan and
 * onTouchEnded, and tapAt offers the same entry for a given point. The node arrays are bound by
 * name while the layout loads, so they share one slot index with the two data arrays.
 */
#pragma once

#include <array>
#include <string>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One row of the warehouse (layout "EquipMateCell"): up to four pieces (tab 1: uuids) or
// materials and parts (tabs 2 and 3: item ids), "-1" an empty slot. A piece opens the equipment
// prompt; a material or part unfolds the row with its description and the synthesis button.
class HVREquipMaterialsBagDlgCell : public CCTableViewTouchIFCell,
                                    public engine::SelectorResolver,
                                    public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipMateCell";
    static constexpr int kSlots = 4;
    // Lies outside 0 to 3 and also differs from the -1 of an empty slot, so "nothing selected"
    // can't be mistaken for either.
    static constexpr int kNoSlot = -99;
    static constexpr float kMaxTapMove = 10;

    // listArea: the list's area, an ancestor of the row (not retained).
    static HVREquipMaterialsBagDlgCell* create(const std::string& row, engine::Node* listArea, int tab, int siteFilter);
    void setData(const std::string& row, int tab, int siteFilter);
    void showSelect(int slot, bool notify);
    void showDesByIndex(int slot);
    // A tap at a point in world space, as a touch ending there does.
    void tapAt(const engine::Vec2& point);
    void onClickUseBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    const std::string& getRow() const { return m_row; }
    int getSelectedSlot() const { return m_selected; }
    // Any slot outside 0 to 3 yields -1, the same answer as an empty slot, so
    // getItemId(getSelectedSlot()) works with kNoSlot too.
    int getItemId(int slot) const { return slot >= 0 && slot < kSlots ? m_ids[static_cast<size_t>(slot)] : -1; }
    // Unlike getItemId this has no range check: the slot must be 0 to 3, so test getSelectedSlot()
    // against kNoSlot before passing it on. The node getters below index the same way.
    const std::string& getUuid(int slot) const { return m_uuids[static_cast<size_t>(slot)]; }
    engine::Node* getSlotNode(int slot) const { return m_itemNode[static_cast<size_t>(slot)].get(); }
    engine::Node* getTouchArea(int slot) const { return m_picBG[static_cast<size_t>(slot)].get(); }
    // Both indices run from 0 to 3: the slot picks the piece, the part picks one of its four
    // holders.
    engine::Node* getPartHolder(int slot, int part) const {
        return m_card[static_cast<size_t>(slot)][static_cast<size_t>(part)].get();
    }
    engine::Node* getMarkHolder(int slot) const { return m_newNode[static_cast<size_t>(slot)].get(); }
    HVRLabel* getCountLabel(int slot) const { return m_numLabel[static_cast<size_t>(slot)].get(); }
    engine::ControlButton* getUseButton() const { return m_useBtn.get(); }
    engine::Node* getDescriptionNode() const { return m_desNode.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The empty handler means that no menu item of the layout is wired to this row.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVREquipMaterialsBagDlgCell"; }

private:
    HVREquipMaterialsBagDlgCell() = default;
    using CCTableViewTouchIFCell::init;
    void initEquip();
    void drawItems();

    std::string m_row;
    int m_tab = 1;
    int m_siteFilter = -1;
    int m_selected = kNoSlot;
    int m_selectedId = 0;
    // A plain pointer that doesn't keep the area alive; it must not be used once the row has left
    // that ancestor.
    engine::Node* m_listArea = nullptr;
    bool m_touching = false;
    engine::Vec2 m_touchStart;
    // Starts as -1 in each slot, so a row without data reads as four empty slots.
    std::array<int, kSlots> m_ids{{-1, -1, -1, -1}};
    std::array<std::string, kSlots> m_uuids{{"-1", "-1", "-1", "-1"}};
    HVRSafeObject<engine::ControlButton> m_useBtn;
    HVRSafeObject<HVRLabel> m_nameLabel, m_desLabel;
    HVRSafeObject<engine::Node> m_arrowSpr, m_selectSpr, m_desNode, m_itemsNode, m_itemBg;
    std::array<HVRSafeObject<engine::Node>, kSlots> m_picNode, m_picBG, m_itemNode, m_newNode, m_CardNode;
    std::array<HVRSafeObject<HVRLabel>, kSlots> m_numLabel;
    // First index the slot, second the part within it; both happen to have size kSlots, so swapped
    // indices would compile unnoticed.
    std::array<std::array<HVRSafeObject<engine::Node>, kSlots>, kSlots> m_card;
};
