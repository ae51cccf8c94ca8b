/*
 * Shows the player's faction pictures in a grid and changes the head picture to the one picked. A
 * tap on a picture arrives as a notice carrying its name, which is kept in m_selected until
 * confirm reads it. Confirm then spends the picture item, or opens the use-tool dialog with the
 * picture's name when none is owned, and closes this dialog in every case. The grid draws its data
 * from m_pictures, which has to be filled before the grid is created and loaded.
 */
#include "view/dialog/HVRChangePicDlg.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRHeadPictureNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRToolController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRToolInfo.h"
#include "view/dialog/ChangePicCell.h"
#include "view/dialog/HVRUseToolDlg.h"

using namespace engine;
using HVRRecordHelpers::text;


// The grid is given this dialog as data source and delegate. Both are cleared first, so a grid
// that is still held elsewhere does not call into a destroyed dialog.
HVRChangePicDlg::~HVRChangePicDlg() {
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
    HVRLoadSprite::doResourceByCommonIndex(305, false);
}

HVRChangePicDlg* HVRChangePicDlg::create() {
    auto* dialog = new (std::nothrow) HVRChangePicDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// The first two pictures are common to both lists and the last three depend on the faction; every
// value other than 1 gets the second list. The order here is the order in the grid.
std::vector<std::string> HVRChangePicDlg::picturesOf(int faction) {
    if (faction == 1) return {"g044", "g026", "g061", "g062", "g063"};
    return {"g044", "g026", "g081", "g082", "g083"};
}

bool HVRChangePicDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    HVRLoadSprite::doResourceByCommonIndex(305, true);
    if (!CCBLoadFile(kLayout, this, this)) return false;
    setContentSize(Director::getInstance()->getWinSize());
    if (m_titleText) m_titleText->setString(text("105226"));
    if (m_changeBtn) setButtonTitle(m_changeBtn.get(), text("confirm").c_str());
    // Filled before the grid exists, because the row count and the cells are both taken from this
    // list.
    m_pictures = picturesOf(HVRGlobalData::shared()->playerForce());
    // Without a list container in the layout the grid's area falls back to 600 by 400.
    const Size area = m_listContainer ? m_listContainer->getContentSize() : Size(600, 400);
    m_grid = HVRMultiColumnTableView::create(this, area);
    if (!m_grid) return false;
    m_grid->setDirection(ScrollView::Direction::VERTICAL);
    m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_grid->setMultiColTableViewDelegate(this);
    m_grid->setTouchPriority(3);
    if (m_listContainer) m_listContainer->addChild(m_grid.get());
    // Nothing is preselected, so confirming without a tap simply closes the dialog.
    m_selected.clear();
    m_grid->reloadData();
    return true;
}

void HVRChangePicDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRChangePicDlg::onPicClick, notice::kPicClick);
}

// Mirrors onEnter, so picks are heard only while the dialog is on screen.
void HVRChangePicDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPicClick);
    HVRBaseDialog::onExit();
}

// An object that is not a String is ignored and the earlier pick stays.
void HVRChangePicDlg::onPicClick(Ref* object) {
    if (auto* name = dynamic_cast<String*>(object)) m_selected = name->getString();
}

void HVRChangePicDlg::onChangeClick(Ref*, Control::EventType) {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The pick is a bare name such as "g044", so it is turned into the head picture form before
    // the comparison with the player's current one. A match only shows a hint and spends nothing.
    if (!m_selected.empty() && HVRCommonUtils::getUserHeadPic(m_selected) == player.getPic()) {
        HVRCommonUtils::flyHint("", "", text("105228"), 0, 3.0f);
    } else if (!m_selected.empty()) {
        HVRToolController* tools = HVRToolController::getInstance();
        // With no item owned, the picked name travels in the dictionary under "pic", so the dialog
        // opened here knows which picture is meant after this one has closed.
        if (tools->getToolInfoById(kPictureItem)->getCNT() < 1) {
            auto* args = Dictionary::create();
            args->setObject(String::create(m_selected), "pic");
            if (HVRUseToolDlg* buy = HVRUseToolDlg::create("change.pic", args, ""))
                HVRDialogController::getInstance()->addDialogInView(buy, true, false, false);
        } else {
            tools->useItemChnagePic(kPictureItem, m_selected);
        }
    }
    // Reached by every branch, including the one where nothing was picked.
    closeSelf();
}

// Closes only for a touch that ends outside m_viewBg; if the layout binds no such node, touches
// never close it.
void HVRChangePicDlg::onTouchEnded(Touch* touch, Event*) {
    if (m_viewBg && !isTouchInside(m_viewBg.get(), touch)) closeSelf();
}

TableViewCell* HVRChangePicDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // Rows are counted whole, so the last one can have more places than pictures. With five
    // pictures the indices 0 to 4 are valid, and index 5 gets no cell.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_pictures.size()) return nullptr;
    const std::string& name = m_pictures[static_cast<size_t>(gridIndex)];
    // A recycled cell still shows its former picture, so it must be given the new name. When there
    // is nothing to recycle, the cast yields null and a new cell is made below.
    if (auto* cell = dynamic_cast<ChangePicCell*>(table->dequeueGrid())) {
        cell->setData(name);
        return cell;
    }
    ChangePicCell* cell = ChangePicCell::create(name);
    // Only newly made cells are added, so a recycled one is not entered twice.
    if (cell) m_cells.emplace_back(cell);
    return cell;
}

ssize_t HVRChangePicDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up, so that a partly filled last row is counted. If a row held three, five pictures
    // would give (5 + 3 - 1) / 3 = 2 rows, where plain division would give 1 and lose two
    // pictures.
    return static_cast<ssize_t>((m_pictures.size() + kGridsInRow - 1) / kGridsInRow);
}

ssize_t HVRChangePicDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return kGridsInRow; }

Size HVRChangePicDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(150, 180); }

SelectorResolver::MenuItemHandler HVRChangePicDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChangePicDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeClick", onChangeClick);
    return {};
}

// The strings must match the names in the layout; a member that finds no match stays null, which
// is why initDialog tests each before use.
bool HVRChangePicDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_titleText", HVRLabel*, m_titleText);
    HVR_BIND_MEMBER("m_changeBtn", ControlButton*, m_changeBtn);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    return false;
}
