/*
 * Declares the strip's cell, which keeps an item id, an index and the state of the running touch
 * beside the nodes bound from its layout. Instances come from create, as the constructor is
 * private.
 */
#pragma once

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;

// One item of the synthesis strip (layout "EquipmentSynthesisCell"): frame, icon and owned count;
// a tap inside its mark area posts "equipment_syn" with the cell.
class HVRMaterialSynthesisCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentSynthesisCell";
    // The limit applies to each axis separately, and a move of exactly this size still counts as a
    // tap.
    static constexpr float kMaxTapMove = 5;

    // strip: the strip's node, an ancestor of the cell (not retained).
    static HVRMaterialSynthesisCell* create(int itemId, engine::Node* strip);
    void setData(int itemId);
    void setChosen(bool chosen);

    int getItemID() const { return m_itemId; }
    // Changes the stored id alone; picture, count and mark stay as they are until setData runs.
    void setItemID(int itemId) { m_itemId = itemId; }
    int getDataIndex() const { return m_dataIndex; }
    // The index is only kept for callers; the cell's own methods don't read it.
    void setDataIndex(int index) { m_dataIndex = index; }
    bool isChosen() const;
    HVRLabel* getCountLabel() const { return m_count.get(); }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "HVRMaterialSynthesisCell"; }

private:
    HVRMaterialSynthesisCell() = default;
    using CCTableViewTouchIFCell::init;

    int m_itemId = 0;
    int m_dataIndex = 0;
    // Read at the start of each touch, so the node has to live as long as the cell can be touched.
    engine::Node* m_strip = nullptr;
    bool m_touching = false;
    engine::Vec2 m_touchStart;
    HVRSafeObject<engine::Node> m_nodeIcon, m_selected_flag;
    HVRSafeObject<HVRLabel> m_count;
};
