/*
 * Runs the panel that lists installable parts for one piece of equipment and installs the chosen
 * one. updateCellData asks the equipment controller for the part ids, pairs them into columns and
 * reloads the table, whose cells post a notification when tapped. onSelectPartItem receives it,
 * moves the mark, shows the part's value and decides whether the install button is enabled;
 * onButtonInstall then sends the part. m_chosen links these steps and points at a table cell that
 * may be recycled, so it is cleared whenever that cell gets new data.
 */
#include "view/dialog/equip/HVREquipPutOnDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVREquipPutOnCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

// The arrow's x for sockets 0 to 3, in the coordinates of the arrow's parent.
constexpr float kArrowX[] = {-210, -70, 65, 205};
// The mark's y inside a cell for the upper place; kLowerMark is the one for the lower place.
constexpr float kUpperMark = 136;
constexpr float kLowerMark = 5;

}  // namespace

HVREquipPutOnDlg* HVREquipPutOnDlg::create(EQUIP_ON_INFO* equipment) {
    auto* view = new (std::nothrow) HVREquipPutOnDlg();
    if (!view) return nullptr;
    const bool made = equipment && view->CCIFTouchNode::init();
    if (made) {
        // Only the uuid is kept and the piece is looked up again when needed, so the dialog
        // doesn't depend on the passed pointer staying valid. It must be set before
        // updateCellData, which queries by it.
        view->m_uuid = equipment->uuid;
        if (Node* layout = CCBLoadFile(kLayout, view, view)) view->setContentSize(layout->getContentSize());
        // Without the list node there is no table; the later uses of m_table check for that.
        if (view->m_infoList) {
            view->m_table = TableView::create(view, view->m_infoList->getContentSize());
            view->m_table->setDirection(ScrollView::Direction::HORIZONTAL);
            view->m_table->setDelegate(view);
            view->m_table->setTouchPriority(-50);
            view->m_infoList->addChild(view->m_table.get());
        }
        view->updateData();
        view->updateCellData();
    }
    return autoreleasedOrNull(view, made);
}

// The table is also a child in the node tree and can outlive this part of the object, so it must
// lose its pointers to the dialog before they dangle.
HVREquipPutOnDlg::~HVREquipPutOnDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

// A socket outside 0 to 3 leaves the arrow where it is.
void HVREquipPutOnDlg::setIndex(int socket) {
    if (m_arrowSpr && socket >= 0 && socket < 4) m_arrowSpr->setPositionX(kArrowX[socket]);
}

void HVREquipPutOnDlg::updateData() {
    if (!m_installText) return;
    // Nothing is chosen at the start; onSelectPartItem enables the button.
    m_installText->setEnabled(false);
    HVRCommonUtils::setButtonTitle(m_installText.get(), H::text("77100011"));
}

void HVREquipPutOnDlg::updateCellData(Ref*) {
    m_columns.clear();
    // Reloading reuses the cells for other columns, so the old choice can't be kept.
    m_chosen = nullptr;
    if (m_msg1Label) m_msg1Label->setString("");
    if (m_msg2Label) m_msg2Label->setString("");
    const std::vector<int> ids = HVREquipmentController::getInstance()->getCanInstallPartsList(m_uuid);
    // Five ids give three columns, {a, b}, {c, d} and {e}; the check on i + 1 keeps the odd last
    // one from reading past the end.
    for (size_t i = 0; i < ids.size(); i += 2) {
        std::vector<int> column{ids[i]};
        if (i + 1 < ids.size()) column.push_back(ids[i + 1]);
        m_columns.push_back(column);
    }
    if (ids.empty() && m_msg1Label) m_msg1Label->setString(H::text("77100050"));
    // Comes last, since the table asks this object for the column count and the cells while it
    // reloads.
    if (m_table) m_table->reloadData();
}

void HVREquipPutOnDlg::onSelectPartItem(Ref* object) {
    auto* cell = dynamic_cast<HVREquipPutOnCell*>(object);
    if (!cell) return;
    // When the other place of the same cell is tapped, the cell already holds the new place;
    // unchoose would reset it to -1 and lose the choice.
    if (m_chosen && m_chosen != cell) m_chosen->unchoose();
    if (Node* mark = cell->getSelectNode()) {
        mark->setVisible(true);
        mark->setPositionY(cell->getChosenPlace() == 0 ? kUpperMark : kLowerMark);
    }
    m_chosen = cell;
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    if (const HVREquipmentPartsInfo* part = workshop->getPartInfo(cell->getChosenId())) {
        std::string shown;
        float value = 0;
        part->getPartDiasValues(shown, value);
        if (!shown.empty()) {
            if (m_msg1Label) m_msg1Label->setString(H::text(shown));
            // A value of 12.5 is shown as "+ 12.50%"; the doubled percent sign prints a single
            // one.
            if (m_msg2Label) m_msg2Label->setString(HVRCommonUtils::format("+ %.2f%%", static_cast<double>(value)));
        }
    }
    const EQUIP_ON_INFO* piece = workshop->getEquipmentByUuid(m_uuid);
    const HVREquipmentInfo* definition = workshop->getEquipmentInfoByUuid(m_uuid);
    if (m_installText)
        m_installText->setEnabled(piece && definition && static_cast<int>(piece->partList.size()) < definition->socketCount);
}

void HVREquipPutOnDlg::onButtonInstall() {
    // Disabled first, so a second tap can't send the same part again; a new selection is needed to
    // enable it.
    if (m_installText) m_installText->setEnabled(false);
    if (m_chosen && HVREquipmentController::getInstance()->getEquipmentByUuid(m_uuid))
        HVREquipmentController::getInstance()->installPart(m_chosen->getChosenId(), m_uuid);
    // Comes after the install call because unchoose resets the id to 0. The pointer is tested
    // anew, as an updateCellData run in the meantime would have cleared it.
    if (m_chosen) m_chosen->unchoose();
    m_chosen = nullptr;
}

void HVREquipPutOnDlg::onClose() { removeFromParent(); }

void HVREquipPutOnDlg::onEnter() {
    CCIFTouchNode::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // Observers live from onEnter to onExit, so the centre doesn't call a dialog that has left the
    // scene. Both calls here need their counterpart in onExit.
    centre->addObserver(this, &HVREquipPutOnDlg::updateCellData, notice::kUpdateEquipPart, nullptr);
    centre->addObserver(this, &HVREquipPutOnDlg::onSelectPartItem, notice::kSelectEquipItem, nullptr);
}

void HVREquipPutOnDlg::onExit() {
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->removeObserver(this, notice::kUpdateEquipPart);
    centre->removeObserver(this, notice::kSelectEquipItem);
    setTouchEnabled(false);
    CCIFTouchNode::onExit();
}

bool HVREquipPutOnDlg::onTouchBegan(Touch* touch, Event*) {
    m_installArmed = false;
    if (!m_viewBg || !isTouchInside(m_viewBg.get(), touch)) {
        // Closing removes the dialog from its parent, which may drop the last other reference;
        // keep holds the object until this method has returned.
        HVRSafeObject<HVREquipPutOnDlg> keep(this);
        onClose();
        return false;
    }
    // Declined so that the table and its cells can deal with touches on the list.
    if (m_infoList && isTouchInside(m_infoList.get(), touch)) return false;
    // Remembers that the touch began on the enabled button; onTouchEnded requires the same again
    // at the end, so sliding on or off the button installs nothing.
    m_installArmed = m_installText && m_installText->isEnabled() && isTouchInside(m_installText.get(), touch);
    return true;
}

void HVREquipPutOnDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_installArmed && m_installText && m_installText->isEnabled() && isTouchInside(m_installText.get(), touch))
        onButtonInstall();
    m_installArmed = false;
}

Size HVREquipPutOnDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    // An index outside the columns gets a zero size, matching the null cell that tableCellAtIndex
    // returns for it.
    return index >= 0 && static_cast<size_t>(index) < m_columns.size() ? Size(kColumnWidth, kColumnHeight) : Size::ZERO;
}

TableViewCell* HVREquipPutOnDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_columns.size()) return nullptr;
    const std::vector<int>& column = m_columns[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<HVREquipPutOnCell*>(table->dequeueCell())) {
        // The recycled cell is about to show another column, and setData forgets its place;
        // keeping the pointer would leave a choice without a part.
        if (cell == m_chosen) m_chosen = nullptr;
        cell->setData(column);
        return cell;
    }
    return HVREquipPutOnCell::create(column);
}

bool HVREquipPutOnDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    HVR_BIND_MEMBER("m_arrowSpr", Node*, m_arrowSpr);
    HVR_BIND_MEMBER("m_msg1Label", HVRLabel*, m_msg1Label);
    HVR_BIND_MEMBER("m_msg2Label", HVRLabel*, m_msg2Label);
    HVR_BIND_MEMBER("m_installText", ControlButton*, m_installText);
    return false;
}
