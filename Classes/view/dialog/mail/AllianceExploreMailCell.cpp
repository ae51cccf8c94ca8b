/*
 * Shows one attacker as a list row: head, name, three battle figures and up to kSlots rewards.
 * create() loads the layout through initWith, which ends in setInfo; calling setInfo again refills
 * the same row, so it first clears what the previous data left in the slots. Child nodes are found
 * by tag, and the drawing itself is left to AllianceExploreIcons.
 */
#include "view/dialog/mail/AllianceExploreMailCell.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/mail/AllianceExploreIcons.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;
using R = HVRDictReader;

namespace {

constexpr float kHeadSide = 100;
constexpr float kIconSide = 90;
constexpr float kEquipmentSide = 75;

// Does nothing when the parent is null, the tag is missing or the child is not a label, so callers
// need no checks.
void setTextOf(Node* parent, int tag, const std::string& value) {
    if (auto* label = dynamic_cast<LabelProtocol*>(parent ? parent->getChildByTag(tag) : nullptr))
        label->setString(value);
}

void showChild(Node* parent, int tag, bool shown) {
    if (Node* child = parent ? parent->getChildByTag(tag) : nullptr) child->setVisible(shown);
}

}  // namespace

AllianceExploreMailCell* AllianceExploreMailCell::create(Dictionary* attacker, Array* rewards) {
    auto* cell = new (std::nothrow) AllianceExploreMailCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(attacker, rewards));
}

AllianceExploreMailCell::~AllianceExploreMailCell() {
    // A picture may still be loading for a holder inside this row, so the request is dropped
    // before the row goes away.
    if (m_headImgNode) m_headImgNode->cancelHeadImg();
}

bool AllianceExploreMailCell::initWith(Dictionary* attacker, Array* rewards) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    // setInfo and getSlot use these three nodes without a null check, so a layout lacking one
    // fails here.
    if (!root || !m_node1 || !m_topNode || !m_mainNode) return false;
    setContentSize(root->getContentSize());
    m_headImgNode = HVRHeadImgNode::create();
    addChild(m_headImgNode.get());
    setInfo(attacker, rewards);
    return true;
}

// Slots 1 and 2 are children of the top node and the later ones of the main node, each tagged with
// its own slot number.
Node* AllianceExploreMailCell::getSlot(int slot) const {
    if (slot < 1 || slot > kSlots) return nullptr;
    return (slot <= 2 ? m_topNode : m_mainNode)->getChildByTag(slot);
}

void AllianceExploreMailCell::setInfo(Dictionary* attacker, Array* rewards) {
    // Without an attacker the row stays exactly as it was, rewards included.
    if (!attacker) return;
    AllianceExploreIcons::drawHead(attacker, m_node1->getChildByTag(1), m_headImgNode, this, kHeadSide);
    const Dictionary* attack = R::getDict(attacker, "att");
    setTextOf(m_node1.get(), 2, R::getString(attacker, "name"));
    setTextOf(m_node1.get(), 3, text("105543") + ":" + R::getString(attack, "kill"));
    setTextOf(m_node1.get(), 4, text("105544") + ":" + R::getString(attack, "dead"));
    setTextOf(m_node1.get(), 5, text("105545") + ":" + R::getString(attack, "hurt"));

    // Every slot is reset, not just those about to be filled: a row going from four rewards to one
    // would otherwise still show three old ones.
    for (int slot = 1; slot <= kSlots; ++slot) {
        Node* holder = getSlot(slot);
        if (!holder) continue;
        holder->setVisible(false);
        if (Node* icon = holder->getChildByTag(1)) icon->removeAllChildren();
        showChild(holder, 2, false);
        showChild(holder, 3, false);
    }
    if (!rewards) return;
    // One or two rewards fill only the top node's slots, so it sits at 70; from three on it moves
    // up to 210, as the main node's slots are in use too.
    m_topNode->setPosition(0, rewards->count() >= 3 ? 210 : 70);
    for (size_t k = 0; k < rewards->count() && k < static_cast<size_t>(kSlots); ++k) {
        Node* holder = getSlot(static_cast<int>(k) + 1);
        if (!holder) continue;
        holder->setVisible(true);
        auto* entry = dynamic_cast<Dictionary*>(rewards->objectAtIndex(k));
        // An entry that is no dictionary or has no value leaves its slot visible but without icon
        // and amount.
        if (!AllianceExploreIcons::drawReward(entry, holder->getChildByTag(1), kIconSide, kEquipmentSide)) continue;
        // Only type 7 shows an amount, so children 2 and 3 stay hidden for equipment.
        if (R::getInt(entry, "type") != 7) continue;
        showChild(holder, 2, true);
        showChild(holder, 3, true);
        setTextOf(holder, 3, R::getString(AllianceExploreIcons::rewardValue(entry), "rewardAdd"));
    }
}

bool AllianceExploreMailCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_mainNode", Node*, m_mainNode);
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_topNode", Node*, m_topNode);
    return false;
}
