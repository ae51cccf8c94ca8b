/*
 * Shows the recipes of one suit as a vertical table and keeps it in step with the workshop. The
 * table is built once when the layout loads, but its ids are fetched and sorted on each entry to
 * the stage, so it stays empty until then. Row heights depend on the expanded id that
 * EquipListCell shares, and a refresh notice reloads the rows after that id or the workshop data
 * changes. The guide asks for a row in two steps: isHaveCreate finds and remembers it, then
 * getGuideNode hands out its button.
 */
#include "view/dialog/equip/HVREquipListDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/EquipListCell.h"

using namespace engine;

HVREquipListDlg* HVREquipListDlg::create(int suitId) {
    auto* dialog = new (std::nothrow) HVREquipListDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init(suitId));
}

// The table can outlive the dialog if something else still retains it, so it must drop its pointer
// to this data source first. The sheet is released only if init got as far as loading it, which
// keeps the load and release balanced.
HVREquipListDlg::~HVREquipListDlg() {
    if (m_table) m_table->setDataSource(nullptr);
    if (m_holdsSheet) HVRLoadSprite::doResourceByCommonIndex(kSheet, false);
}

bool HVREquipListDlg::init(int suitId) {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(kSheet, true);
    m_holdsSheet = true;
    m_suitId = suitId;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_buildBG) changeBGHeight(m_buildBG.get());
    if (m_infoList) {
        const float extra = getExtendHeight();
        // The list area grows by the extra height and moves down by the same amount, so with a
        // bottom anchor its top edge stays put. The table is created afterwards because it copies
        // the final size.
        const Size size = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(size.width, size.height + extra));
        m_infoList->setPositionY(m_infoList->getPositionY() - extra);
        m_table = TableView::create(this, m_infoList->getContentSize());
        m_table->setDirection(ScrollView::Direction::VERTICAL);
        m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        m_infoList->addChild(m_table.get());
    }
    return true;
}

void HVREquipListDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVREquipListDlg::refreshData,
                                                                   notice::kEquipSelDataRefresh, nullptr);
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    workshop->checkEquipCanCrt(m_suitId);
    const HVREquipSuitInfo* suit = workshop->getSuitInfo(m_suitId);
    // An unknown suit gives an empty list, not a failure.
    m_ids = suit ? suit->equipIds : std::vector<int>();
    std::sort(m_ids.begin(), m_ids.end());
    if (m_table) {
        m_table->reloadData();
        m_contentHeight = m_table->getContainer()->getContentSize().height;
        m_offset = m_table->getContentOffset();
    }
    setTitleName(HVRRecordHelpers::text("77100024"));
}

void HVREquipListDlg::onExit() {
    // The expanded id is shared by all cells, so it is cleared here; otherwise the next list
    // opened would start with a row unfolded.
    EquipListCell::expandedId() = 0;
    if (m_table) m_offset = m_table->getContentOffset();
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kEquipSelDataRefresh);
    m_guideRow = nullptr;
    HVRBaseDialog::onExit();
}

// The content offset is measured from the bottom, so a change of height would shift the visible
// rows. Adding old minus new height holds the content's top edge in place: growing from 800 to
// 1120 turns an offset of -200 into -520, and the top stays at 600.
void HVREquipListDlg::refreshData(Ref*) {
    if (!m_table) return;
    const float oldHeight = m_table->getContainer()->getContentSize().height;
    const Vec2 oldOffset = m_table->getContentOffset();
    m_guideRow = nullptr;
    m_table->reloadData();
    const float newHeight = m_table->getContainer()->getContentSize().height;
    m_table->setContentOffset(Vec2(oldOffset.x, oldOffset.y + oldHeight - newHeight), false);
}

// Only the row whose id equals the shared expanded id is taller: with three material series it is
// 160 + 3 * 80 = 400. An index out of range or an unknown piece falls back to the folded height.
float HVREquipListDlg::calListCellHeight(ssize_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= m_ids.size()) return EquipListCell::kHeight;
    const int id = m_ids[static_cast<size_t>(index)];
    if (id != EquipListCell::expandedId()) return EquipListCell::kHeight;
    const HVREquipmentInfo* piece = HVREquipmentController::getInstance()->getEquipmentInfo(id);
    const size_t slots = piece ? piece->materialSeriesIds.size() : 0;
    return EquipListCell::kHeight + EquipListCell::kSlotHeight * static_cast<float>(slots);
}

Size HVREquipListDlg::tableCellSizeForIndex(TableView*, ssize_t index) { return Size(640, calListCellHeight(index)); }

TableViewCell* HVREquipListDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_ids.size()) return nullptr;
    const int id = m_ids[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<EquipListCell*>(table->dequeueCell())) {
        // A recycled row is about to show another recipe, so it can no longer serve as the guide's
        // target.
        if (cell == m_guideRow) m_guideRow = nullptr;
        cell->setData(id, static_cast<int>(index));
        return cell;
    }
    return EquipListCell::create(id, static_cast<int>(index));
}

// Looks only at the rows the table currently has in its container, not at the whole id list. The
// row found is kept as a plain pointer, which is why reloads, recycling and leaving the stage all
// clear it.
bool HVREquipListDlg::isHaveCreate() {
    m_guideRow = nullptr;
    if (!m_table) return false;
    for (Node* child : m_table->getContainer()->getChildren()) {
        auto* row = dynamic_cast<EquipListCell*>(child);
        if (row && row->getForgeButton() && row->getForgeButton()->isVisible() && row->getViewButton() &&
            !row->getViewButton()->isVisible()) {
            m_guideRow = row;
            return true;
        }
    }
    return false;
}

Node* HVREquipListDlg::getGuideNode(int) { return m_guideRow ? m_guideRow->getForgeButton() : nullptr; }

bool HVREquipListDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Node*, m_buildBG);
    return false;
}
