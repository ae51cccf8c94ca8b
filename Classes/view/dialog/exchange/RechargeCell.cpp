/*
 * Builds one row of an offer: initCell loads the layout, which binds the labels and the icon node
 * through onAssignCCBMemberVariable, and then picks the icon and name source by id.
 */
#include "view/dialog/exchange/RechargeCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRItemIcons.h"

using namespace engine;

RechargeCell* RechargeCell::create(int id, int count, int mode) {
    auto* cell = new (std::nothrow) RechargeCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(id, count, mode));
}

bool RechargeCell::initCell(int id, int count, int mode) {
    if (!Node::init() || !CCBLoadFile("RechargeSaleCell", this, this)) return false;
    // Leaves before any label is written, yet reports success, so the caller gets a cell with the
    // layout's own content.
    if (mode != 0) return true;
    // The id decides the kind: 9 takes the resource branch, 10 the goods branch. For goods the
    // name label is handed to createGoodsIcon instead of being set here.
    if (id > 9) {
        if (m_iconNode) HVRCommonUtils::createGoodsIcon(id, m_iconNode.get(), Size(55, 55), nullptr, nullptr, m_nameLabel.get());
    } else {
        HVRItemIcons::createResourceIcon(id, m_iconNode.get(), 55, 52);
        if (m_nameLabel) m_nameLabel->setString(HVRCommonUtils::getResourceNameByType(id));
    }
    if (m_numLabel) m_numLabel->setString(std::to_string(count));
    return true;
}

bool RechargeCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameLabel", HVRLabel*, m_nameLabel);
    HVR_BIND_MEMBER("m_numLabel", HVRLabel*, m_numLabel);
    HVR_BIND_MEMBER("m_iconNode", Node*, m_iconNode);
    HVR_BIND_MEMBER("m_touchNode", Node*, m_touchNode);
    return false;
}
