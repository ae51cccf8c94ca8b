/*
 * Fills the warehouse table with rows of text, each joining up to four uuids or item ids, and lets
 * the cells split and draw them. The selected item lives in HVRToolController, not here: a cell
 * sets it and posts kWareroomDes, and this dialog answers by rebuilding the rows and giving the
 * selected one more height. Workshop notices about putting on, taking off or destroying take the
 * same path. Rebuilds go through refreshView, while the refreashData pair wraps it to keep the
 * scroll position.
 */
#include "view/dialog/equip/HVREquipMaterialsBagDlg.h"

#include <algorithm>
#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorkshopNotifications.h"
#include "controller/HVREquipmentController.h"
#include "controller/HVRToolController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/equip/HVREquipMaterialsBagDlgCell.h"

using namespace engine;
namespace H = HVRRecordHelpers;

namespace {

constexpr int kSheets[] = {7, 11, 306};
constexpr int kPerRow = 4;
constexpr float kTapMove = 10;
// The same array drives adding and removing observers, so a name put here is handled at both ends.
// The dialog also posts kWareroomDes itself when a tab is chosen.
const char* const kRedrawNotices[] = {notice::kWareroomDes, notice::kUpdateEquipPart, notice::kEquipPutOn,
                                      notice::kDestroyEquipment, notice::kEquipTakeOff};

// Entries joined four to a row by ":"; a last row may hold fewer.
std::vector<std::string> joinRows(const std::vector<std::string>& entries) {
    std::vector<std::string> rows;
    for (size_t i = 0; i < entries.size(); i += kPerRow) {
        std::string row;
        for (size_t j = i; j < std::min(entries.size(), i + kPerRow); ++j) row += (j == i ? "" : ":") + entries[j];
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

HVREquipMaterialsBagDlg* HVREquipMaterialsBagDlg::create(int siteFilter) {
    auto* dialog = new (std::nothrow) HVREquipMaterialsBagDlg(siteFilter);
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table is told to forget this object as data source and delegate before the object goes,
// since another owner may still retain the table.
HVREquipMaterialsBagDlg::~HVREquipMaterialsBagDlg() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
    if (m_holdsSheets)
        for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, false);
}

bool HVREquipMaterialsBagDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    for (int sheet : kSheets) HVRLoadSprite::doResourceByCommonIndex(sheet, true);
    m_holdsSheets = true;
    if (Node* layout = CCBLoadFile(kLayout, this, this)) setContentSize(layout->getContentSize());
    if (m_infoList) {
        const Size size = m_infoList->getContentSize();
        // The list takes up the window's height beyond the layout's: a window 1136 high adds 1136
        // - 852 - 8 = 276. This has to come before the table is created inside the area.
        m_infoList->setContentSize(Size(size.width, size.height + Director::getInstance()->getWinSize().height - 852 - 8));
        m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    }
    // The dialog is not on stage yet and observes nothing, so selectTab builds the first rows
    // directly through refreshView.
    onClickBtn1();
    HVRCommonUtils::setButtonTitle(m_Btn1.get(), H::text("77100001"));
    HVRCommonUtils::setButtonTitle(m_Btn2.get(), H::text("77100002"));
    HVRCommonUtils::setButtonTitle(m_Btn3.get(), H::text("77100003"));
    return true;
}

void HVREquipMaterialsBagDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    // The cast picks the overload that takes an object, because refreashData has two forms.
    for (const char* name : kRedrawNotices)
        centre->addObserver(this, static_cast<void (HVREquipMaterialsBagDlg::*)(Ref*)>(&HVREquipMaterialsBagDlg::refreashData), name,
                            nullptr);
    // The rows are built again here because notices sent while the dialog was off the stage did
    // not reach it.
    refreshView();
    setTitleName(H::text("79300003"));
}

void HVREquipMaterialsBagDlg::onExit() {
    for (const char* name : kRedrawNotices) HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, name);
    setTouchEnabled(false);
    HVRToolController::getInstance()->clearNewGoodsList();
    HVRBaseDialog::onExit();
}

// The tab must be stored before the notice is posted. On stage, this dialog's own observer
// rebuilds the rows for the new tab in response; off stage no observer is registered, so
// refreshView is called directly. The chosen tab's button is disabled, which also stops it from
// being chosen twice.
void HVREquipMaterialsBagDlg::selectTab(int tab) {
    m_tab = tab;
    ControlButton* buttons[] = {m_Btn1.get(), m_Btn2.get(), m_Btn3.get()};
    for (int i = 0; i < 3; ++i)
        if (buttons[i]) buttons[i]->setEnabled(i + 1 != tab);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kWareroomDes);
    if (!isRunning()) refreshView();
    else if (m_table) m_table->reloadData();
}

void HVREquipMaterialsBagDlg::onClickBtn1(Ref*, Control::EventType) { selectTab(1); }
void HVREquipMaterialsBagDlg::onClickBtn2(Ref*, Control::EventType) { selectTab(2); }

void HVREquipMaterialsBagDlg::onClickBtn3(Ref*, Control::EventType) {
    // While parts are locked the player gets a hint and the current tab stays selected.
    if (!HVREquipmentController::getInstance()->isOpenEquipPart()) {
        HVRCommonUtils::flyHint("", "", H::text("E100008"), 0, 3.0f);
        return;
    }
    selectTab(3);
}

void HVREquipMaterialsBagDlg::generateDataEq() {
    m_rows.clear();
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    // A filter of 7, for example, asks for position 5, while any negative filter lists the whole
    // bag.
    const std::vector<std::string> uuids =
        m_siteFilter < 0 ? workshop->getAllBagEquipments() : workshop->findEquipmentsByType(std::min(m_siteFilter, 5));
    m_rows = joinRows(uuids);
    // Filler rows show the free capacity: 30 places need ceil(7.5) = 8 rows. A bag holding more
    // than its capacity keeps all its rows, since this number is only a minimum.
    const size_t wanted = static_cast<size_t>(std::ceil(std::max(workshop->equipPackageNum, 0) * 0.25));
    while (m_rows.size() < wanted) m_rows.push_back(kFiller);
}

void HVREquipMaterialsBagDlg::generateData() {
    m_rows.clear();
    HVREquipmentController* workshop = HVREquipmentController::getInstance();
    HVRToolController* tools = HVRToolController::getInstance();
    m_rawIds = m_tab == 2 ? workshop->getAllBagMetas() : workshop->getAllBagParts();
    m_shownIds.clear();
    for (int id : m_rawIds) {
        HVRToolInfo* item = tools->getToolInfoById(id);
        // Items that have run out, or whose isShow is 1, get no slot, so the rows close up without
        // gaps.
        if (item->getCNT() > 0 && item->isShow != 1) m_shownIds.push_back(id);
    }
    std::vector<std::string> entries;
    for (int id : m_shownIds) entries.push_back(std::to_string(id));
    m_rows = joinRows(entries);
    while (m_rows.size() < static_cast<size_t>(kMinItemRows)) m_rows.push_back(kFiller);
    // A selection that is not among the shown items is dropped, for instance when the last one was
    // used up or the tab changed from materials to parts. Otherwise the stale id would remain
    // shared with the cells.
    if (std::find(m_shownIds.begin(), m_shownIds.end(), tools->bagSelectedId) == m_shownIds.end()) tools->bagSelectedId = 0;
}

void HVREquipMaterialsBagDlg::refreshView() {
    if (m_tab == 1)
        generateDataEq();
    else
        generateData();
    if (m_table) m_table->reloadData();
}

// A cell sends its row text and slot; a slot of 0 or more means a row is about to unfold. With 7
// rows below it, the row's bottom lies at 1120, and the view must reach down to 1120 - 200 = 920
// to leave room. If the offset is -1000 the view ends at 1000, so it is moved to -920. Any other
// object, or a slot of -1, only redraws.
void HVREquipMaterialsBagDlg::refreashData(Ref* object) {
    auto* selection = dynamic_cast<Array*>(object);
    if (selection && selection->count() >= 2 && m_table && HVRDictReader::toInt(selection->objectAtIndex(1)) >= 0) {
        const std::string row = HVRDictReader::toString(selection->objectAtIndex(0));
        auto found = std::find(m_rows.begin(), m_rows.end(), row);
        if (found != m_rows.end()) {
            const float below = static_cast<float>(m_rows.size() - 1 - static_cast<size_t>(found - m_rows.begin()));
            if (below * 160 - 200 < -m_table->getContentOffset().y)
                m_table->setContentOffset(Vec2(m_table->getContentOffset().x, 200 - below * 160), false);
        }
    }
    refreashData();
}

// The minimum offset is the position that shows the top of the list, so keeping the distance to it
// keeps the same rows in view. If unfolding moves the minimum from -900 to -1106, a list at -900
// goes to -1106 and still shows its top.
void HVREquipMaterialsBagDlg::refreashData() {
    if (!m_table) {
        refreshView();
        return;
    }
    const float oldMinimum = m_table->minContainerOffset().y;
    const Vec2 oldOffset = m_table->getContentOffset();
    refreshView();
    const float newMinimum = m_table->minContainerOffset().y;
    m_table->setContentOffset(Vec2(oldOffset.x, newMinimum - oldMinimum + oldOffset.y), false);
}

bool HVREquipMaterialsBagDlg::rowHoldsSelection(const std::string& row) const {
    const int selected = HVRToolController::getInstance()->bagSelectedId;
    if (m_tab == 1 || selected == 0) return false;
    // Whole entries are compared, so a selected 12 does not match a row containing 212.
    for (const std::string& entry : H::splitKeepingEmpty(row, ":"))
        if (entry == std::to_string(selected)) return true;
    return false;
}

Size HVREquipMaterialsBagDlg::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return Size::ZERO;
    // The unfolded row is 206 taller, the same distance by which the cell lifts its items to make
    // room for the description.
    return Size(540, rowHoldsSelection(m_rows[static_cast<size_t>(index)]) ? 366 : 160);
}

TableViewCell* HVREquipMaterialsBagDlg::tableCellAtIndex(TableView* table, ssize_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_rows.size()) return nullptr;
    const std::string& row = m_rows[static_cast<size_t>(index)];
    if (auto* cell = dynamic_cast<HVREquipMaterialsBagDlgCell*>(table->dequeueCell())) {
        cell->setData(row, m_tab, m_siteFilter);
        return cell;
    }
    // The list area goes to new cells as the region in which touches count; a recycled cell
    // already has it.
    return HVREquipMaterialsBagDlgCell::create(row, m_infoList.get(), m_tab, m_siteFilter);
}

bool HVREquipMaterialsBagDlg::onTouchBegan(Touch* touch, Event*) {
    // Touches that begin on the list are left to the cells; this handler takes only those outside
    // it.
    if (m_infoList && isTouchInside(m_infoList.get(), touch)) return false;
    m_touchStart = touch->getLocation();
    return true;
}

// A tap outside the list folds the open row. A finger that moved more than 10 along either axis
// counts as a drag and changes nothing, and the pieces tab has no row to fold.
void HVREquipMaterialsBagDlg::onTouchEnded(Touch* touch, Event*) {
    const Vec2 end = touch->getLocation();
    if (std::fabs(end.x - m_touchStart.x) > kTapMove || std::fabs(end.y - m_touchStart.y) > kTapMove) return;
    HVRToolController* tools = HVRToolController::getInstance();
    if (m_tab == 1 || tools->bagSelectedId == 0) return;
    tools->bagSelectedId = 0;
    refreashData();
}

SelectorResolver::ControlHandler HVREquipMaterialsBagDlg::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onClickBtn1", onClickBtn1);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn2", onClickBtn2);
    HVR_BIND_CONTROL_SELECTOR("onClickBtn3", onClickBtn3);
    return {};
}

bool HVREquipMaterialsBagDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_Btn1", ControlButton*, m_Btn1);
    HVR_BIND_MEMBER("m_Btn2", ControlButton*, m_Btn2);
    HVR_BIND_MEMBER("m_Btn3", ControlButton*, m_Btn3);
    return false;
}
