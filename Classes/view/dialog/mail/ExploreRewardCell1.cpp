/*
 * Draws a row from one of three branches of a single layout. initWith hides all three, then the
 * kind picks the branch to show and fill from the dictionaries; an unknown kind gives an empty but
 * valid row. Inside a branch, children are found by tag, and a missing one is skipped. The head
 * loaders are kept in members so that the destructor can cancel them.
 */
#include "view/dialog/mail/ExploreRewardCell1.h"

#include <new>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "model/HVRDictReader.h"
#include "view/dialog/mail/AllianceExploreIcons.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using R = HVRDictReader;

const Color3B ExploreRewardCell1::kRollColour(94, 56, 17);
const Color3B ExploreRewardCell1::kWinnerColour(255, 0, 0);

namespace {

constexpr float kHeadSide = 90;
constexpr int kRateSlots = 3;

// Casts to the label interface, not to one label class, so different label types can carry the
// tag. A null parent, a missing child or a child that is no label gives null.
LabelProtocol* labelOf(Node* parent, int tag) {
    return dynamic_cast<LabelProtocol*>(parent ? parent->getChildByTag(tag) : nullptr);
}

void setTextOf(Node* parent, int tag, const std::string& value) {
    if (LabelProtocol* label = labelOf(parent, tag)) label->setString(value);
}

}  // namespace

ExploreRewardCell1* ExploreRewardCell1::create(int kind, Dictionary* first, Dictionary* second, int highestRoll) {
    auto* cell = new (std::nothrow) ExploreRewardCell1();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initWith(kind, first, second, highestRoll));
}

ExploreRewardCell1::~ExploreRewardCell1() {
    if (m_headImgNode) m_headImgNode->cancelHeadImg();
    for (auto& loader : m_halfHeads)
        if (loader) loader->cancelHeadImg();
}

bool ExploreRewardCell1::initWith(int kind, Dictionary* first, Dictionary* second, int highestRoll) {
    if (!Node::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    // The code below uses the three branches without testing them, so a layout that lacks one
    // fails here.
    if (!root || !m_node1 || !m_node2 || !m_node3) return false;
    setContentSize(root->getContentSize());
    m_node1->setVisible(false);
    m_node2->setVisible(false);
    m_node3->setVisible(false);
    m_kind = kind;
    m_highestRoll = highestRoll;
    // Set before the switch because drawAttacker and drawKillReward read m_first.
    m_first = first;
    m_second = second;
    switch (kind) {
        case kAttacker: drawAttacker(); break;
        case kDice:
            m_node2->setVisible(true);
            drawRoll(1, first);
            drawRoll(2, second);
            break;
        case kKillReward: drawKillReward(); break;
        default: break;
    }
    return true;
}

Node* ExploreRewardCell1::getHalf(int half) const {
    if (half == 1) return m_inNode1.get();
    if (half == 2) return m_inNode2.get();
    return nullptr;
}

void ExploreRewardCell1::drawAttacker() {
    m_node1->setVisible(true);
    const Dictionary* attacker = m_first.get();
    setLabelText(m_node1NameTTF.get(), R::getString(attacker, "name"));
    AllianceExploreIcons::drawHead(attacker, m_node1PicNode.get(), m_headImgNode, this, kHeadSide);
    const Array* rates = R::findArray(attacker, "rateReward");
    if (!rates) return;
    // Entries count from 0 and slot tags from 1, so entry 2 goes to slot 3 and a fourth entry is
    // not drawn.
    for (size_t i = 0; i < rates->count() && i < static_cast<size_t>(kRateSlots); ++i) {
        Node* slot = m_node1->getChildByTag(static_cast<int>(i) + 1);
        const Ref* entry = rates->objectAtIndex(i);
        const Dictionary* value = AllianceExploreIcons::rewardValue(entry);
        // A skipped entry leaves its slot as the layout made it; later entries do not move up.
        if (!slot || !value) continue;
        AllianceExploreIcons::drawReward(dynamic_cast<const Dictionary*>(entry), slot->getChildByTag(1), 90, 72);
        setTextOf(slot, 3, R::getString(value, "rewardAdd"));
    }
}

void ExploreRewardCell1::drawRoll(int half, const Dictionary* roll) {
    Node* node = getHalf(half);
    if (!node) return;
    // A dice row may have just one roll; the null second one hides its half.
    node->setVisible(roll != nullptr);
    if (!roll) return;
    // half is 1 or 2 here, since getHalf gives null for other values, so the index stays within
    // the two loaders.
    AllianceExploreIcons::drawHead(roll, node->getChildByTag(1), m_halfHeads[half - 1], this, kHeadSide);
    setTextOf(node, 2, R::getString(roll, "name"));
    const int number = R::getInt(roll, "diceNum");
    // A highest roll of 0 or less marks nobody. Ties all win: with a highest of 6, both halves
    // showing 6 are red and marked.
    const bool winner = m_highestRoll > 0 && number == m_highestRoll;
    // Colour belongs to Node and not to the label interface, hence the cast across; it gives null
    // when there is no label.
    if (auto* dice = dynamic_cast<Node*>(labelOf(node, 3))) dice->setColor(winner ? kWinnerColour : kRollColour);
    setTextOf(node, 3, std::to_string(number));
    if (Node* mark = node->getChildByTag(4)) mark->setVisible(winner);
}

void ExploreRewardCell1::drawKillReward() {
    m_node3->setVisible(true);
    const Dictionary* entry = m_first.get();
    // When the reward cannot be drawn, the amount and its background are left as the layout made
    // them.
    if (!AllianceExploreIcons::drawReward(entry, m_node3->getChildByTag(1), 120, 96)) return;
    if (Node* background = m_node3->getChildByTag(2)) background->setVisible(R::getInt(entry, "type") == 7);
    setTextOf(m_node3.get(), 3, R::getString(AllianceExploreIcons::rewardValue(entry), "rewardAdd"));
}

bool ExploreRewardCell1::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_node1", Node*, m_node1);
    HVR_BIND_MEMBER("m_node1PicNode", Node*, m_node1PicNode);
    HVR_BIND_MEMBER("m_node2", Node*, m_node2);
    HVR_BIND_MEMBER("m_inNode1", Node*, m_inNode1);
    HVR_BIND_MEMBER("m_inNode2", Node*, m_inNode2);
    HVR_BIND_MEMBER("m_node3", Node*, m_node3);
    HVR_BIND_MEMBER("m_node1NameTTF", HVRLabel*, m_node1NameTTF);
    return false;
}
