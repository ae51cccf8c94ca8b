/*
 * Shows the recipes of one equipment category as a vertical table. init copies the category's
 * recipe ids, takes the picture sheet, loads and stretches the layout and only then builds the
 * table, whose callbacks count, size and fill the rows from m_itemIds. Entering the screen reloads
 * the table, so the visible rows go through setData again and pick up changed materials or a
 * changed forge queue. The storage button replaces this dialog with the storage dialog.
 */
#include "view/dialog/equip/HVREquipForgeListDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVREQUMController.h"
#include "model/HVRRecordHelpers.h"
#include "view/HVRGameUI.h"
#include "view/dialog/equip/HVREquipForgeListCell.h"
#include "view/dialog/equip/HVREquipForgeStorageDlg.h"

using namespace engine;
using Kind = HVRLayoutMembers::Kind;

namespace {

constexpr int kSheet = 311;
constexpr int kFrameMode = 10;
const Size kRowSize(640, 130);

}  // namespace

HVREquipForgeListDlg* HVREquipForgeListDlg::create(int index) {
    auto* dialog = new (std::nothrow) HVREquipForgeListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(index));
}

HVREquipForgeListDlg::~HVREquipForgeListDlg() {
    // The flag is set only once init has taken the sheet, so a dialog whose base init failed gives
    // nothing back.
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipForgeListDlg::init(int index) {
    if (!HVRBaseDialog::init()) return false;
    m_index = index;
    const auto& categories = HVREQUMController::getInstance()->initScrollsList();
    // An index outside the list or a null category leaves m_itemIds empty, and the table then has
    // no rows.
    if (index >= 0 && static_cast<size_t>(index) < categories.size() && categories[static_cast<size_t>(index)])
        m_itemIds = categories[static_cast<size_t>(index)]->range;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_ui.add(Kind::Node, {"m_listNode"});
    m_ui.add(Kind::Scale9, {"m_commonBg"});
    m_ui.add(Kind::Button, {"m_storage_btn"});
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // Cut to whole units: an extra height of 120.7 adds 120 to both nodes.
    const float extra = static_cast<float>(static_cast<int>(getExtendHeight()));
    for (const char* name : {"m_listNode", "m_commonBg"})
        if (Node* node = m_ui.node(name)) node->setContentSize(Size(node->getContentSize().width, node->getContentSize().height + extra));
    m_table = createVerticalListIn(m_ui.node("m_listNode"), this, this, 0);
    if (m_table) m_table->reloadData();
    return true;
}

void HVREquipForgeListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRGameUI::getInstance()->showPopupView(kFrameMode);
    setTitleName(HVRRecordHelpers::text("69700700"));
    if (m_table) m_table->reloadData();
}

void HVREquipForgeListDlg::onStorageClick(Ref*, Control::EventType) {
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Keeps the dialog alive until the method returns, since removeDialog may drop the last other
    // reference to it.
    HVRSafeObject<HVREquipForgeListDlg> self(this);
    dialogs->removeDialog(this);
    if (HVREquipForgeStorageDlg* storage = HVREquipForgeStorageDlg::create()) dialogs->addDialogInView(storage, true);
}

Size HVREquipForgeListDlg::tableCellSizeForIndex(TableView*, ssize_t idx) {
    return idx >= 0 && static_cast<size_t>(idx) < m_itemIds.size() ? kRowSize : Size::ZERO;
}

Size HVREquipForgeListDlg::cellSizeForTable(TableView*) { return kRowSize; }

TableViewCell* HVREquipForgeListDlg::tableCellAtIndex(TableView* table, ssize_t idx) {
    if (idx < 0 || static_cast<size_t>(idx) >= m_itemIds.size()) return nullptr;
    const std::string id = std::to_string(m_itemIds[static_cast<size_t>(idx)]);
    // The cast gives null both when no row is free for reuse and when the free one has another
    // type; a new row is made in either case.
    if (auto* reused = dynamic_cast<HVREquipForgeListCell*>(table->dequeueCell())) {
        reused->setData(id, static_cast<int>(idx));
        return reused;
    }
    HVREquipForgeListCell* row = HVREquipForgeListCell::create(id, static_cast<int>(idx));
    // Only new rows are stored, not reused ones, so m_rows holds one reference for each row
    // created until the dialog is destroyed.
    if (row) m_rows.emplace_back(row);
    return row;
}

ssize_t HVREquipForgeListDlg::numberOfCellsInTableView(TableView*) { return static_cast<ssize_t>(m_itemIds.size()); }

SelectorResolver::ControlHandler HVREquipForgeListDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onStorageClick", onStorageClick);
    return {};
}

bool HVREquipForgeListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    return m_ui.bind(memberName, node, "Classes/view/dialog/equip/HVREquipForgeListDlg");
}
