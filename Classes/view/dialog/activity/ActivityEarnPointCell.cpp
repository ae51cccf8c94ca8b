/*
 * Builds a list cell from a layout and fills it with one item's name and points. The loader hands
 * the named nodes to onAssignCCBMemberVariable, so the labels exist only once the load is done.
 * setData writes into those labels, both at first build and when a table reuses the cell.
 */
#include "view/dialog/activity/ActivityEarnPointCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"

using namespace engine;

ActivityEarnPointCell* ActivityEarnPointCell::create(const std::string& id) {
    auto* cell = new (std::nothrow) ActivityEarnPointCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init(id));
}

bool ActivityEarnPointCell::init(const std::string& id) {
    if (!CCTableViewTouchIFCell::init()) return false;
    // A layout that gives no root leaves the size alone and does not fail init.
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    setData(id);
    return true;
}

void ActivityEarnPointCell::setData(const std::string& id) {
    m_id = id;
    if (m_nameTxt) {
        m_nameTxt->setString(HVRCommonUtils::getNameById(id));
        // The fit comes after setString because it has to measure the new text.
        m_nameTxt->setMaxScaleXByWidth(kNameWidth);
    }
    setLabelText(m_pointTxt.get(), HVRCommonUtils::getPropById(id, "points"));
}

bool ActivityEarnPointCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_pointTxt", HVRLabel*, m_pointTxt);
    return false;
}
