/*
 * Declares a suit page with two display modes and three layouts. The factories are the usual way
 * in, while init is public and can be called again to rebuild a page for another suit or kind.
 * setData alone refreshes the content and leaves layout and mode untouched.
 */
#pragma once

#include <array>

#include "Engine.h"
#include "Ext/GUI/CCTableViewTouchIFCell.h"
#include "Ext/HVRSafeObject.h"

class HVRLabel;
class HVREquipSuitInfo;

// One suit page of the suit view: kind 1 "EquipmentSetCell" (middle pages), 2
// "EquipmentSetCellLeft" (the first), 3 "EquipmentSetCellRight" (the last). Its name, level, the
// suit picture and up to six piece pictures (a piece of position 3 shows the suit picture).
class EquipmentSetCell : public CCTableViewTouchIFCell, public engine::SelectorResolver, public engine::MemberVariableAssigner {
public:
    static constexpr const char* kLayout = "EquipmentSetCell";
    static constexpr const char* kLayoutLeft = "EquipmentSetCellLeft";
    static constexpr const char* kLayoutRight = "EquipmentSetCellRight";
    // Number of ordinary piece slots; the piece of position 3 has its own node and is not counted.
    static constexpr int kPieces = 6;

    static EquipmentSetCell* create(HVREquipSuitInfo* suit);
    static EquipmentSetCell* createLeft(HVREquipSuitInfo* suit);
    static EquipmentSetCell* createRight(HVREquipSuitInfo* suit);
    // False for a null suit.
    bool init(HVREquipSuitInfo* suit, int kind);
    // The suit must not be null; init tests this before calling. The suit is read during the call
    // and only its id is kept.
    void setData(const HVREquipSuitInfo* suit);
    void setOriginMode();
    void setMiniMode();

    int getSuitId() const { return m_suitId; }
    int getKind() const { return m_kind; }
    // False as well when the layout supplied no origin node.
    bool isOriginMode() const { return m_originNode && m_originNode->isVisible(); }
    HVRLabel* getDescLabel() const { return m_descLabel1.get(); }
    // Counts from 0; an index outside 0 to 5 gives null.
    engine::Node* getPieceNode(int i) const { return i >= 0 && i < kPieces ? m_pieceNodes[static_cast<size_t>(i)].get() : nullptr; }
    // The node that receives the suit picture for a piece of position 3.
    engine::Node* getCoreNode() const { return m_iconNode1.get(); }

    engine::SelectorResolver::MenuItemHandler onResolveCCBCCMenuItemSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    // This page has no control handlers, so any name resolves to an empty one.
    engine::SelectorResolver::ControlHandler onResolveCCBCCControlSelector(engine::Ref*, const std::string&) override {
        return {};
    }
    bool onAssignCCBMemberVariable(engine::Ref* target, const std::string& memberName, engine::Node* node) override;
    std::string getDescription() const override { return "EquipmentSetCell"; }

private:
    EquipmentSetCell() = default;
    using CCTableViewTouchIFCell::init;
    // Common path of the three factories; gives null when allocation or either init fails.
    static EquipmentSetCell* make(HVREquipSuitInfo* suit, int kind);

    int m_suitId = 0;
    int m_kind = 1;
    HVRSafeObject<HVRLabel> m_nameLabel1, m_descLabel1, m_nameLabel2, m_descLabel2;
    HVRSafeObject<engine::Node> m_iconNode1, m_iconNode2, m_originNode, m_miniNode;
    // Filled from the front in the order of the suit's ids, so an index here is not a piece's
    // position.
    std::array<HVRSafeObject<engine::Node>, kPieces> m_pieceNodes;
};
