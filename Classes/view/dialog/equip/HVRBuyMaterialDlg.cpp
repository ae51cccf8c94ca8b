/*
 * Builds the shop's two-tab view on a layout made for four resource tabs, and feeds its list from
 * the item ids of the current kind. init takes the sheet, loads the layout, adapts its nodes and
 * ends in updateInfo, which sets the tab buttons, collects the ids and reloads the list.
 * gridAtIndex then turns an index into a cell for m_kind and the id, so m_kind and m_itemIds have
 * to change together. Between onEnter and onExit two notifications refresh the labels and the
 * list.
 */
#include "view/dialog/equip/HVRBuyMaterialDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/EquipMaterialsPlugInRandomListCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kDownloadedGoods = 1;

}  // namespace

HVRBuyMaterialDlg* HVRBuyMaterialDlg::create(int kind) {
    auto* dialog = new (std::nothrow) HVRBuyMaterialDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(kind));
}

HVRBuyMaterialDlg::~HVRBuyMaterialDlg() {
    // The flag is set in init right after the sheet is taken. A dialog whose base init failed
    // therefore releases nothing it did not take.
    if (!m_holdsSheet) return;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
    HVRLoadSprite::releaseDynamicResourceByType(kDownloadedGoods);
}

bool HVRBuyMaterialDlg::init(int kind) {
    if (!HVRBaseDialog::init()) return false;
    // A kind other than 20 becomes 19, so create(7) opens the materials tab and m_kind holds one
    // of the two known kinds from here on.
    m_kind = kind == kParts ? kParts : kMaterials;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    // Loading the layout fills the member nodes used below, so the adapting steps must follow it.
    // Each of them checks its node, and a layout lacking one still opens.
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    for (Sprite* icon : {m_itemIcon.get(), m_itemIcon2.get()})
        if (icon) icon->setVisible(false);
    for (HVRLabel* label : {m_woodLabel.get(), m_foodLabel.get()})
        if (label) {
            label->setAnchorPoint(Vec2(0.5f, 0.5f));
            label->setPositionX(0);
        }
    if (m_buildBG) {
        // The height gained by the background is handed to the list. If it grows from 700 to 900,
        // the list moves down by 200 and becomes 200 taller, which keeps its top edge in place
        // when the node is anchored at the bottom.
        const float before = m_buildBG->getContentSize().height;
        changeBGHeight(m_buildBG.get());
        const float gained = m_buildBG->getContentSize().height - before;
        if (m_infoList) {
            m_infoList->setPositionY(m_infoList->getPositionY() - gained);
            const Size size = m_infoList->getContentSize();
            m_infoList->setContentSize(Size(size.width, size.height + gained));
        }
    }
    // The table is created after the resize, so that it is built in a node that already has its
    // final size.
    if (m_infoList) {
        m_list = HVRMultiColumnTableView::createListIn(m_infoList.get(), this, this);
        if (m_list) m_list->setTouchPriority(2);
    }
    for (ControlButton* button : {m_ironBtn.get(), m_stoneBtn.get()})
        if (button) button->setEnabled(false);
    for (Node* node : {m_ironNode.get(), m_stoneNode.get()})
        if (node) node->setVisible(false);
    // Two tabs of width 320 with their nodes at -160 and 160 lie 320 apart, so they meet in the
    // middle and take the room of the four.
    for (ControlButton* button : {m_woodBtn.get(), m_foodBtn.get()})
        if (button) button->setPreferredSize(Size(320, 54));
    if (m_woodNode) m_woodNode->setPositionX(-160);
    if (m_foodNode) m_foodNode->setPositionX(160);
    updateResInfo();
    setTitleName(H::text("104904"));
    updateInfo();
    return true;
}

void HVRBuyMaterialDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Registered on entering and removed in onExit under the same names, so a dialog that is off
    // the stage gets no refresh. A new observer here needs its removal there.
    centre->addObserver(this, &HVRBuyMaterialDlg::updateResInfo, notice::kCityResourcesUpdate, nullptr);
    centre->addObserver(this, &HVRBuyMaterialDlg::refreashData, notice::kRefreshToolData, nullptr);
}

void HVRBuyMaterialDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kCityResourcesUpdate);
    centre->removeObserver(this, notice::kRefreshToolData);
    HVRBaseDialog::onExit();
}

// The argument is unused; it is there because the method also serves as a notification callback.
// The labels get fixed tab names and show no amounts.
void HVRBuyMaterialDlg::updateResInfo(Ref*) {
    if (m_woodLabel) m_woodLabel->setString(H::text("77100027"));
    if (m_foodLabel) m_foodLabel->setString(H::text("77100016"));
}

// Filters the ids of item type 5 by type2. Without a match the result is empty, and gridAtIndex
// then refuses every index.
std::vector<int> HVRBuyMaterialDlg::packsOf(int kind) {
    HVRToolController* tools = HVRToolController::getInstance();
    std::vector<int> ids;
    for (int id : tools->typeMap[kPackType])
        if (tools->getToolInfoById(id)->type2 == kind) ids.push_back(id);
    return ids;
}

void HVRBuyMaterialDlg::updateInfo() {
    // All four are enabled first and the current tab is disabled afterwards, so the open tab
    // cannot be pressed again and the one just left can. With m_kind 19 the wood button is the
    // disabled one.
    for (ControlButton* button : {m_woodBtn.get(), m_stoneBtn.get(), m_foodBtn.get(), m_ironBtn.get()})
        if (button) button->setEnabled(true);
    if (ControlButton* current = m_kind == kMaterials ? m_woodBtn.get() : m_foodBtn.get()) current->setEnabled(false);
    m_itemIds = packsOf(m_kind);
    if (m_list) m_list->reloadData();
}

void HVRBuyMaterialDlg::refreashData(Ref*) {
    // The kind has not changed here, so the tab buttons are left alone and the new ids go through
    // the call that keeps the scroll offset, not through updateInfo.
    reloadKeepingOffset(packsOf(m_kind));
    updateResInfo();
}

void HVRBuyMaterialDlg::showKind(int kind) {
    if (kind == m_kind) return;
    m_kind = kind;
    updateInfo();
}

void HVRBuyMaterialDlg::onClickWoodBtn(Ref*, Control::EventType) { showKind(kMaterials); }

void HVRBuyMaterialDlg::onClickFoodBtn(Ref*, Control::EventType) {
    // While parts are not open the tap ends in a hint, and the kind, the list and the buttons stay
    // as they were.
    if (!HVREquipmentController::getInstance()->isOpenEquipPart()) {
        HVRCommonUtils::flyHint("", "", H::text("E100008"), 0, 3.0f);
        return;
    }
    showKind(kParts);
}

TableViewCell* HVRBuyMaterialDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // With three ids the indexes 0 to 2 pass, and anything else gives null.
    if (gridIndex < 0 || gridIndex >= static_cast<ssize_t>(m_itemIds.size())) return nullptr;
    const int id = m_itemIds[static_cast<size_t>(gridIndex)];
    // The cast gives null both for an empty reuse queue and for a cell of another class, and
    // either case goes on to create a new cell. A reused cell is given kind and id again, because
    // it may come from the other tab.
    if (auto* cell = dynamic_cast<EquipMaterialsPlugInRandomListCell*>(table->dequeueGrid())) {
        cell->setData(m_kind, id);
        return cell;
    }
    return EquipMaterialsPlugInRandomListCell::create(m_kind, id, m_infoList.get());
}
