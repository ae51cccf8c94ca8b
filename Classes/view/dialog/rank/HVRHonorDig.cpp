/*
 * Builds the honour rank list once in init and then serves it as the table's data source and
 * delegate. CCBLoadFile hands the layout's nodes to onAssignCCBMemberVariable, so the code in init
 * that touches those members has to run after it, and it checks them for null in case the layout
 * left one unbound. The table asks for rows by index, and each row is a HonorListCell that is
 * reused as the list scrolls. onEnter sets the title and reloads the table on each entry.
 */
#include "view/dialog/rank/HVRHonorDig.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMainScreenSeam.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/rank/HonorListCell.h"
#include "view/dialog/tip/HVRTipsNewDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

HVRHonorDig* HVRHonorDig::create(int mode) {
    auto* dialog = new (std::nothrow) HVRHonorDig();
    if (!dialog) return nullptr;
    dialog->m_mode = mode;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table can outlive the dialog if something else still retains it, so both pointers back to
// this object are cleared first.
HVRHonorDig::~HVRHonorDig() {
    if (m_table) {
        m_table->setDataSource(nullptr);
        m_table->setDelegate(nullptr);
    }
}

bool HVRHonorDig::init() {
    if (!HVRBaseDialog::init()) return false;
    if (Node* root = CCBLoadFile(kLayout, this, this)) setContentSize(root->getContentSize());
    // The area is grown by getExtendHeight before the table is created in it at the end of init;
    // swapping the two would hand over the shorter box.
    if (m_infoList) {
        const Size box = m_infoList->getContentSize();
        m_infoList->setContentSize(Size(box.width, box.height + getExtendHeight()));
    }
    if (m_textTitle0) m_textTitle0->setString(text("31001001") + ":");
    // The badge and the rank name below are both looked up with -1, the player's own honour, so
    // the two must keep the same argument to agree.
    if (m_nodeHonor)
        if (Sprite* badge = HVRLoadSprite::createSprite(HVRCommonUtils::getHonorIcon(-1, false)))
            m_nodeHonor->addChild(badge);
    // Rank 0 (below the first threshold) reads item 31000110; without it the name is empty.
    if (m_honor) m_honor->setString(HonorListCell::rankName(kRankZeroItem + HVRCommonUtils::getHonorRank(-1)));
    if (m_textTitle2) m_textTitle2->setString(text("31001000"));
    if (m_textTitle3) m_textTitle3->setString(text("31001003"));
    m_table = createVerticalListIn(m_infoList.get(), this, this, 1);
    return true;
}

void HVRHonorDig::onEnter() {
    HVRBaseDialog::onEnter();
    // Without a current main screen the frame switch is skipped and the dialog still opens.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->showPopupView(kPopupFrame);
    if (m_lblTitle) m_lblTitle->setString(text("31000502"));
    updateInfo();
}

void HVRHonorDig::onExit() { HVRBaseDialog::onExit(); }

void HVRHonorDig::updateInfo() {
    if (m_table) m_table->reloadData();
}

void HVRHonorDig::onHelpClick(Ref*, Control::EventType) {
    if (HVRTipsNewDlg* tip = HVRTipsNewDlg::create(text("31000501"), text("31000500"), TextHAlignment::CENTER))
        HVRDialogController::getInstance()->addDialog(tip, false, true);
}

ssize_t HVRHonorDig::numberOfCellsInTableView(TableView*) { return kRankCount; }

// Indexes 0 to 13 get the fixed row size; anything outside takes no space.
Size HVRHonorDig::tableCellSizeForIndex(TableView*, ssize_t index) {
    if (index < 0 || index >= kRankCount) return Size::ZERO;
    return Size(kRowWidth, kRowHeight);
}

Size HVRHonorDig::cellSizeForTable(TableView*) { return Size(kRowWidth, kRowHeight); }

// The cast gives null both for an empty reuse queue and for a cell of another type, and either way
// a new cell is created. A reused cell still shows its former rank until setData gives it the new
// index. Index 13 is the last one served; 14 returns null.
TableViewCell* HVRHonorDig::tableCellAtIndex(TableView* table, ssize_t index) {
    if (!table || index < 0 || index >= kRankCount) return nullptr;
    auto* cell = dynamic_cast<HonorListCell*>(table->dequeueCell());
    if (cell) cell->setData(static_cast<int>(index));
    else cell = HonorListCell::create(static_cast<int>(index));
    return cell;
}

void HVRHonorDig::tableCellWillRecycle(TableView*, TableViewCell*) {}

SelectorResolver::MenuItemHandler HVRHonorDig::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

// Only the help button is wired here; another selector name ends in an empty handler.
SelectorResolver::ControlHandler HVRHonorDig::onResolveCCBCCControlSelector(Ref* target, const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onHelpClick", onHelpClick);
    return {};
}

// The quoted names must match the variable names in the layout, otherwise the member stays null
// and its text or child is silently left out.
bool HVRHonorDig::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_infoList", Node*, m_infoList);
    HVR_BIND_MEMBER("m_buildBG", Scale9Sprite*, m_buildBG);
    HVR_BIND_MEMBER("m_honor", HVRLabel*, m_honor);
    HVR_BIND_MEMBER("m_textTitle0", HVRLabel*, m_textTitle0);
    HVR_BIND_MEMBER("m_textTitle2", HVRLabel*, m_textTitle2);
    HVR_BIND_MEMBER("m_textTitle3", HVRLabel*, m_textTitle3);
    HVR_BIND_MEMBER("m_lblTitle", HVRLabel*, m_lblTitle);
    HVR_BIND_MEMBER("m_nodeHonor", Node*, m_nodeHonor);
    return false;
}
