/*
 * Sets up and tears down the list that two dialogs share. loadLayout binds the layout's nodes
 * through onAssignCCBMemberVariable and must succeed before createList, which needs m_listNode.
 * Touches are on between onEnter and onExit, and onTouchEnded closes the dialog unless the touch
 * began or ended on the list background.
 */
#include "view/dialog/HVRTitanListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"

using namespace engine;

HVRTitanListDlg::~HVRTitanListDlg() {
    if (!m_list) return;
    // A table still held elsewhere would otherwise call into a destroyed dialog.
    m_list->setDataSource(nullptr);
    m_list->setDelegate(nullptr);
}

bool HVRTitanListDlg::loadLayout(const char* layout) {
    Node* root = CCBLoadFile(layout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // Comes after the load, so m_rows is null when the layout fails.
    m_rows = Array::create();
    return true;
}

void HVRTitanListDlg::createList() {
    if (!m_listNode) return;
    m_list = TableView::create(this, m_listNode->getContentSize());
    if (!m_list) return;
    m_list->setDirection(ScrollView::Direction::VERTICAL);
    m_list->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_list->setDelegate(this);
    m_list->setTouchPriority(1);
    m_listNode->addChild(m_list.get());
    m_list->reloadData();
}

void HVRTitanListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
}

void HVRTitanListDlg::onExit() {
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

// Without a bound background no touch counts as inside.
bool HVRTitanListDlg::inListBg(Touch* touch) const { return m_list_bg && isTouchInside(m_list_bg.get(), touch); }

void HVRTitanListDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_touchInList || inListBg(touch)) return;
    closeSelf();
}

bool HVRTitanListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_dps_label", HVRLabel*, m_dps_label);
    HVR_BIND_MEMBER("m_listNode", Node*, m_listNode);
    HVR_BIND_MEMBER("m_bottom_node", Node*, m_bottom_node);
    HVR_BIND_MEMBER("m_list_bg", Scale9Sprite*, m_list_bg);
    HVR_BIND_MEMBER("m_list_head", Scale9Sprite*, m_list_head);
    return false;
}
