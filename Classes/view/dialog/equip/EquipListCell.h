/*
 * Declares a recipe list row whose height depends on shared state. A row is made by create and
 * refilled by setData, and getRowHeight reflects the state at the last setData, so a change of
 * expandedId shows in a row only after it is refilled. The layout loader reaches the class through
 * the two binding interfaces it implements.
 */
#pragma once

#include <vector>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class ResCell;

// One piece of a suit in the recipe list (layout "EquipmentListCell2"): name, level or lifetime,
// picture and up to four property lines; the forge button when it can be made, else the view
// button that unfolds the row with one resource row per material slot.
class EquipListCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentListCell2";
    static constexpr float kWidth = 640;
    // Height of a folded row, and the base to which the unfolded part is added.
    static constexpr float kHeight = 160;
    // Height added per material: two materials give 160 + 2 * 80 = 320.
    static constexpr float kSlotHeight = 80;

    static EquipListCell* create(int pieceId, int index);
    // The index only picks the background; pieceId selects the content. An id without a definition
    // still gives a valid, folded or unfolded, row.
    void setData(int pieceId, int index);

    // The process-wide unfolded piece (0 none).
    static int& expandedId();

    // The defaulted arguments let the handlers be called without a control event, as the row does
    // when its click node is tapped.
    void onForgeBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onViewBtnClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);
    void onInfoClick(engine::Ref* sender = nullptr, engine::Control::EventType event = engine::Control::EventType::TOUCH_UP_INSIDE);

    int getPieceId() const { return m_pieceId; }
    // Empty while folded. The pointers are good until the next setData, which removes the rows.
    const std::vector<ResCell*>& getResourceRows() const { return m_rows; }
    HVRLabel* getInfoLabel(int n) const;  ///< 1 to 4
    HVRLabel* getLevelLabel() const { return m_levelLabel.get(); }
    engine::ControlButton* getForgeButton() const { return m_forgeBtn.get(); }
    engine::ControlButton* getViewButton() const { return m_viewBtn.get(); }
    engine::ControlButton* getInfoButton() const { return m_infoBtn.get(); }
    float getRowHeight() const { return m_height; }

    void onEnter() override;
    void onExit() override;
    bool onTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // The layout's buttons use control events, so there are no menu handlers to resolve.
    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref* target,
                                                                          const std::string& selectorName) override;
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EquipListCell"; }

private:
    // Private, so rows come from create, which also runs init and hands over autorelease.
    EquipListCell() = default;
    using CCTableViewTouchIFCell::init;
    bool init(int pieceId, int index);

    int m_pieceId = 0;
    float m_height = kHeight;
    // Not owning: the panel keeps these alive as its children.
    std::vector<ResCell*> m_rows;
    // Null while the row is folded.
    HVRSafeObject<engine::Node> m_panel;
    HVRSafeObject<HVRLabel> m_nameLabel, m_levelLabel, m_infoLabel1, m_infoLabel2, m_infoLabel3, m_infoLabel4,
        m_noEnoughMaterialLb;
    HVRSafeObject<engine::Node> m_picNode, m_mainNode, m_clickNode, m_bg, m_bg2;
    HVRSafeObject<engine::ControlButton> m_forgeBtn, m_viewBtn, m_infoBtn;
};
