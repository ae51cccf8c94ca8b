/*
 * Builds one row of a VIP page that sets an effect's value at one level beside its value at the
 * next. The static helpers look the key up in a fixed table and format the numbers, while setData
 * writes the results into the nodes bound from the layout. Creation stores the four arguments
 * first, since init loads the layout and then calls setData with them; later calls to setData
 * refill the same row.
 */
#include "view/dialog/vip/VipEffectCell.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRLoadSprite.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

struct EffectRow {
    const char* key;
    const char* name;
    const char* icon;
};

// Keys may share a name and icon, as the four resources do. A key missing from this table gets an
// empty name and icon name, yet its value is still formatted as a percentage.
constexpr EffectRow kRows[] = {
    {"speedup", "103034", "skill2_650403.png"}, {"wood", "103035", "item603.png"},
    {"food", "103035", "item603.png"},          {"iron", "103035", "item603.png"},
    {"silver", "103035", "item603.png"},        {"attack", "103037", "skill2_606201.png"},
    {"defense", "103038", "skill2_606202.png"}, {"march", "103036", "skill2_650000.png"},
    {"health", "103039", "skill2_652205.png"},  {"hurt", "103040", "skill2_650205.png"},
    {"troop", "103041", "skill2_603103.png"},   {"monster", "103042", "skill2_650400.png"},
    {"body", "103043", "skill2_650405.png"},
};

const EffectRow* rowOf(const std::string& key) {
    for (const EffectRow& row : kRows)
        if (key == row.key) return &row;
    return nullptr;
}

}  // namespace

VipEffectCell::VipEffectCell() = default;

VipEffectCell* VipEffectCell::create(const std::string& key, int current, const std::string& key2, int next) {
    auto* cell = new (std::nothrow) VipEffectCell();
    if (!cell) return nullptr;
    cell->m_key = key;
    cell->m_current = current;
    cell->m_key2 = key2;
    cell->m_next = next;
    return autoreleasedOrNull(cell, cell->init());
}

VipEffectCell::~VipEffectCell() {
    // The flag is set once init has taken the sheet, so a cell whose Node::init failed does not
    // give back a sheet it never took.
    if (m_sheetHeld) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool VipEffectCell::init() {
    if (!Node::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_sheetHeld = true;
    // Loading binds the member nodes through onAssignCCBMemberVariable, so it has to come before
    // setData, which skips every node that is still null. The row takes its size from the layout
    // root.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(m_key, m_current, m_key2, m_next);
    return true;
}

std::string VipEffectCell::nameKeyOf(const std::string& key) {
    const EffectRow* row = rowOf(key);
    return row ? row->name : "";
}

std::string VipEffectCell::iconOf(const std::string& key) {
    const EffectRow* row = rowOf(key);
    return row ? row->icon : "";
}

std::string VipEffectCell::valueText(const std::string& key, int value) {
    // Speedup has no plus sign and ends in a localized unit; troop is a plain count, so 5 gives
    // "+5", whereas attack 5 gives "+5%".
    if (key == "speedup") return std::to_string(value) + text("103033");
    if (key == "troop") return "+" + std::to_string(value);
    return "+" + std::to_string(value) + "%";
}

void VipEffectCell::setData(const std::string& key, int current, const std::string& key2, int next) {
    m_key = key;
    m_current = current;
    m_key2 = key2;
    m_next = next;
    const std::string nameKey = nameKeyOf(key);
    // For a key without a name the label keeps the text it had.
    if (m_leftText && !nameKey.empty()) m_leftText->setString(text(nameKey, {""}));
    if (m_rightAddFlag) m_rightAddFlag->setVisible(current != next);
    if (m_leftPicNode) {
        // The old icon is removed first, so that repeated calls do not stack sprites.
        m_leftPicNode->removeAllChildren();
        if (Sprite* icon = HVRLoadSprite::createSprite(iconOf(key))) {
            const float width = icon->getContentSize().width;
            // Icons are only shrunk, to a width of 100: one 200 wide gets scale 0.5, one 80 wide
            // stays at 1. The width test avoids dividing by zero.
            icon->setScale(width > 0 ? std::min(1.0f, 100 / width) : 1.0f);
            m_leftPicNode->addChild(icon, 1);
        }
    }
    if (m_leftValueText) m_leftValueText->setString(valueText(key, current));
    if (m_rightValueText) m_rightValueText->setString(valueText(key, next));
    // Values 0 and 5 show the mark and colour the left value red; 5 and 10 hide the mark and
    // colour it green.
    const bool startsNext = current == 0 && next != 0;
    if (m_colorTypeSpr2) m_colorTypeSpr2->setVisible(startsNext);
    if (m_leftValueText) m_leftValueText->setColor(startsNext ? Color3B(233, 48, 5) : Color3B(0, 204, 102));
}

bool VipEffectCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_leftText", HVRLabel*, m_leftText);
    HVR_BIND_MEMBER("m_leftPicNode", Node*, m_leftPicNode);
    HVR_BIND_MEMBER("m_leftValueText", HVRLabel*, m_leftValueText);
    HVR_BIND_MEMBER("m_rightValueText", HVRLabel*, m_rightValueText);
    HVR_BIND_MEMBER("m_rightAddFlag", Sprite*, m_rightAddFlag);
    HVR_BIND_MEMBER("m_colorTypeSpr2", Sprite*, m_colorTypeSpr2);
    HVR_BIND_MEMBER("m_showNode1", Node*, m_showNode1);
    HVR_BIND_MEMBER("m_colorTypeSpr1", Scale9Sprite*, m_colorTypeSpr1);
    return false;
}
