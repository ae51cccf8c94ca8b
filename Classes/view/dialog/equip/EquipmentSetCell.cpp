/*
 * Builds one page showing an equipment suit with its pieces. The three factories differ just in
 * the kind they pass to make, which runs the base init and then init; that picks the layout,
 * starts in mini mode and calls setData. setData looks up the pieces through the equipment
 * controller and spreads their pictures over the bound nodes. The origin and mini nodes are two
 * views of the same suit, filled together, so switching mode needs no new data.
 */
#include "view/dialog/equip/EquipmentSetCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The order gives the slot index, and the entry count must stay equal to kPieces.
constexpr const char* kPieceNames[EquipmentSetCell::kPieces] = {"m_iconNode11", "m_iconNode12", "m_iconNode13",
                                                                 "m_iconNode14", "m_iconNode15", "m_iconNode16"};

// Replaces what the holder shows. If the picture cannot be created, the holder stays empty.
void putPicture(Node* holder, const std::string& picture) {
    if (!holder) return;
    holder->removeAllChildren();
    if (Sprite* sprite = HVRLoadSprite::createSprite(picture)) holder->addChild(sprite);
}

}  // namespace

EquipmentSetCell* EquipmentSetCell::make(HVREquipSuitInfo* suit, int kind) {
    auto* cell = new (std::nothrow) EquipmentSetCell();
    if (!cell) return nullptr;
    // The base init is named explicitly because the two-argument init does not call it; if it
    // fails, init is not run.
    return autoreleasedOrNull(cell, cell->CCTableViewTouchIFCell::init() && cell->init(suit, kind));
}

EquipmentSetCell* EquipmentSetCell::create(HVREquipSuitInfo* suit) { return make(suit, 1); }
EquipmentSetCell* EquipmentSetCell::createLeft(HVREquipSuitInfo* suit) { return make(suit, 2); }
EquipmentSetCell* EquipmentSetCell::createRight(HVREquipSuitInfo* suit) { return make(suit, 3); }

bool EquipmentSetCell::init(HVREquipSuitInfo* suit, int kind) {
    // Checked before anything is removed, so a null suit leaves an existing page as it was.
    if (!suit) return false;
    removeAllChildren();
    m_kind = kind;
    // A kind other than 1 to 3 loads no layout.
    const char* layout = kind == 1 ? kLayout : kind == 2 ? kLayoutLeft : kind == 3 ? kLayoutRight : nullptr;
    if (layout) CCBLoadFile(layout, this, this);
    setMiniMode();
    setData(suit);
    return true;
}

void EquipmentSetCell::setData(const HVREquipSuitInfo* suit) {
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    // The level shown is that of the suit's first piece; it stays 1 when the suit is empty or that
    // piece is unknown.
    int level = 1;
    if (!suit->equipIds.empty())
        if (const HVREquipmentInfo* first = workshop->getEquipmentInfo(suit->equipIds.front())) level = first->heroLevelLimit;
    for (HVRLabel* label : {m_nameLabel1.get(), m_nameLabel2.get()})
        if (label) label->setString(H::text(suit->name));
    if (m_descLabel1) m_descLabel1->setString(H::text("77100066", {std::to_string(level)}));
    m_suitId = suit->id;
    const std::string suitPicture = HVRCommonUtils::format("%d.png", suit->id);
    putPicture(m_iconNode2.get(), suitPicture);
    // Cleared up front, as a suit with fewer pieces than the last one would leave old pictures in
    // the unused slots.
    for (auto& holder : m_pieceNodes)
        if (holder) holder->removeAllChildren();
    size_t placed = 0;
    for (int id : suit->equipIds) {
        const HVREquipmentInfo* piece = workshop->getEquipmentInfo(id);
        if (!piece) continue;
        // A piece at position 3 goes to its own node and does not advance placed, so the others
        // stay packed: with it second of four, the rest fill slots 0, 1 and 2.
        if (piece->position == 3) {
            putPicture(m_iconNode1.get(), suitPicture);
            continue;
        }
        putPicture(m_pieceNodes[placed].get(), piece->icon + ".png");
        // Stops once the last slot is filled, which keeps placed inside the array; ids after that
        // are not read.
        if (++placed >= m_pieceNodes.size()) break;
    }
}

void EquipmentSetCell::setOriginMode() {
    if (m_originNode) m_originNode->setVisible(true);
    if (m_miniNode) m_miniNode->setVisible(false);
}

void EquipmentSetCell::setMiniMode() {
    if (m_originNode) m_originNode->setVisible(false);
    if (m_miniNode) m_miniNode->setVisible(true);
}

bool EquipmentSetCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel1", HVRLabel*, m_nameLabel1);
    HVR_BIND_MEMBER("m_descLabel1", HVRLabel*, m_descLabel1);
    HVR_BIND_MEMBER("m_nameLabel2", HVRLabel*, m_nameLabel2);
    HVR_BIND_MEMBER("m_descLabel2", HVRLabel*, m_descLabel2);
    HVR_BIND_MEMBER("m_iconNode1", Node*, m_iconNode1);
    HVR_BIND_MEMBER("m_iconNode2", Node*, m_iconNode2);
    HVR_BIND_MEMBER("m_originNode", Node*, m_originNode);
    HVR_BIND_MEMBER("m_miniNode", Node*, m_miniNode);
    // Tries the six slot names in turn, storing the node at the index of the name that matches.
    for (int i = 0; i < kPieces; ++i) HVR_BIND_MEMBER(kPieceNames[i], Node*, m_pieceNodes[static_cast<size_t>(i)]);
    return false;
}
