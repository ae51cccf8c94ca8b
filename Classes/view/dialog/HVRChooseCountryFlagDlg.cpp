/*
 * Shows a grid of country flags, follows one selected code and sends it to the server once
 * confirmed. Cells and dialog talk through the kSelectBannerCell notification: a tapped cell posts
 * its code, the cells on stage update their marks, and the dialog stores the code and switches its
 * button. The server's current banner is marked through the same post. Both classes observe it
 * from onEnter to onExit, so a cell off stage misses posts and gets its mark from setData when the
 * grid binds it again.
 */
#include "view/dialog/HVRChooseCountryFlagDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRKingdomNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/KingdomCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

// --- a flag ---

CountryFlagCell* CountryFlagCell::create(const std::string& code, Node* touchArea) {
    auto* cell = new (std::nothrow) CountryFlagCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->initCell(code, touchArea));
}

CountryFlagCell::~CountryFlagCell() = default;

bool CountryFlagCell::initCell(const std::string& code, Node* touchArea) {
    if (!TableViewCell::init()) return false;
    // Set before the layout loads and kept as a plain pointer, so the cell does not keep the area
    // alive. Null is allowed and switches off the area test in onTouchBegan.
    m_touchArea = touchArea;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    // No selection is passed here, so a new cell starts unmarked until gridAtIndex calls setData
    // again with the dialog's selection.
    setData(code);
    return true;
}

void CountryFlagCell::setData(const std::string& code, const std::string& selected) {
    // The flag of the code is drawn already when it is the one picture in the holder and shows the
    // code's frame as it is now.
    const std::string picture = code + ".png";
    // All the conditions must hold to keep the sprite. A cell of "US" bound to "US" again keeps
    // it, while binding it to "KR" fails the code test and rebuilds it. The frame test catches a
    // sprite whose code is the same but whose frame has been replaced since.
    const bool drawn = m_flag && code == m_code && m_head && m_head->getChildrenCount() == 1 &&
                       m_head->getChildren().front() == m_flag.get() &&
                       m_flag->getSpriteFrame() == HVRLoadSprite::getSF(picture);
    // Assigned only after the comparison above, which needs the code of the previous binding.
    m_code = code;
    if (!drawn) {
        if (m_head) m_head->removeAllChildrenWithCleanup(true);
        // If no sprite comes back, m_flag is null: the holder stays empty, and onTouchEnded
        // ignores the cell, so it cannot be selected by touch.
        m_flag = HVRLoadSprite::createSprite(picture);
        if (m_flag) {
            HVRCommonUtils::setSpriteMaxSize(m_flag.get(), kFlagSize, true);
            if (m_head) m_head->addChild(m_flag.get());
        }
    }
    // A recycled cell shows the dialog's selection, not the mark of its last code.
    if (m_selectNode) m_selectNode->setVisible(!selected.empty() && selected == code);
}

// An object that is not a String clears the mark, so a post without a code unmarks the cells that
// receive it.
void CountryFlagCell::onSelect(Ref* object) {
    auto* code = dynamic_cast<String*>(object);
    if (m_selectNode) m_selectNode->setVisible(code && code->getString() == m_code);
}

void CountryFlagCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &CountryFlagCell::onSelect,
                                                                   notice::kSelectBannerCell);
}

void CountryFlagCell::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kSelectBannerCell);
    CCTableViewTouchIFCell::onExit();
}

// Claims a touch on the click node of a visible cell. The test against the touch area keeps a cell
// that is scrolled partly out of the list from answering touches beyond the list's edge.
bool CountryFlagCell::onTouchBegan(Touch* touch, Event*) {
    return m_clickNode && isNodeVisible(this) && isTouchInside(m_clickNode.get(), touch) &&
           (!m_touchArea || isTouchInside(m_touchArea, touch));
}

void CountryFlagCell::onTouchEnded(Touch* touch, Event*) {
    // The touch has to end on the flag itself, so a finger that slides off it before lifting
    // selects nothing.
    if (!m_flag || !isTouchInside(m_flag.get(), touch)) return;
    if (m_selectNode) m_selectNode->setVisible(true);
    // The code travels in its own string: a cell recycled by an observer keeps the post intact.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSelectBannerCell,
                                                                        String::create(m_code));
}

SelectorResolver::MenuItemHandler CountryFlagCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) { return {}; }

SelectorResolver::ControlHandler CountryFlagCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool CountryFlagCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_selectNode", Node*, m_selectNode);
    HVR_BIND_MEMBER("m_clickNode", Node*, m_clickNode);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    return false;
}

// --- the grid ---

HVRChooseCountryFlagDlg* HVRChooseCountryFlagDlg::create() {
    auto* dialog = new (std::nothrow) HVRChooseCountryFlagDlg();
    if (!dialog) return nullptr;
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// The grid was given this dialog as data source and delegate. Both are cleared so that a grid kept
// alive by another reference does not call into a destroyed dialog.
HVRChooseCountryFlagDlg::~HVRChooseCountryFlagDlg() {
    if (m_grid) {
        m_grid->setMultiTableViewDataSource(nullptr);
        m_grid->setMultiColTableViewDelegate(nullptr);
    }
}

// Built on the first call and shared afterwards. The position of a code here is its grid index, so
// reordering the list moves the flags on screen.
const std::vector<std::string>& HVRChooseCountryFlagDlg::flagCodes() {
    static const std::vector<std::string> codes = {
        "UN", "US", "KR", "GB", "RU", "ID", "TH", "AE", "VN", "TR", "FR", "IN", "DE", "TW", "IT", "CN", "CA",
        "ES", "PL", "PH", "MY", "BR", "AU", "RO", "NL", "EG", "IR", "BG", "SE", "HU", "BE", "AT", "RS", "CH",
        "HK", "HR", "SK", "UA", "MX", "FI", "PT", "LT", "ZA", "NZ", "GR", "DK", "CZ", "IL", "IE", "SG", "NO",
        "JP", "SI", "MM", "LV", "CL", "EE", "MK", "AZ", "AR", "SA", "YE", "KH", "CP", "BY", "PE", "BD", "KZ",
        "TN", "AL", "AM", "LI", "PA", "SY", "DZ", "KW", "VE", "BH", "LA", "LU", "EC", "UZ", "PK", "AO", "LB"};
    return codes;
}

bool HVRChooseCountryFlagDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_viewBg) {
        const float before = m_viewBg->getContentSize().height;
        changeBGHeight(m_viewBg.get());
        // The growth is measured around changeBGHeight and cut to whole points. A growth of 120.7
        // counts as 120: a list 600 high becomes 720, and the list and the button both move down
        // by 120, as y points up.
        const float grow = static_cast<float>(static_cast<int>(m_viewBg->getContentSize().height - before));
        if (m_listContainer) {
            const Size area = m_listContainer->getContentSize();
            m_listContainer->setContentSize(Size(area.width, area.height + grow));
            m_listContainer->setPositionY(m_listContainer->getPositionY() - grow);
        }
        if (m_changeBtn) m_changeBtn->setPositionY(m_changeBtn->getPositionY() - grow);
    }
    if (m_changeBtn) setButtonTitle(m_changeBtn.get(), text("confirm").c_str());
    // Filled before the grid is created, because the data source methods count and index this
    // list.
    m_codes = flagCodes();
    // Read after the growth above, so the grid gets the enlarged height. Without a container the
    // grid is 600 by 600 and is added to no parent.
    const Size area = m_listContainer ? m_listContainer->getContentSize() : Size(600, 600);
    m_grid = HVRMultiColumnTableView::create(this, area);
    if (!m_grid) return false;
    m_grid->setDirection(ScrollView::Direction::VERTICAL);
    m_grid->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_grid->setMultiColTableViewDelegate(this);
    m_grid->setTouchPriority(3);
    if (m_listContainer) m_listContainer->addChild(m_grid.get());
    m_selected.clear();
    // Nothing is selected yet, so there is nothing to confirm. From here on onSelect decides the
    // button's state.
    if (m_changeBtn) m_changeBtn->setEnabled(false);
    m_grid->reloadData();

    auto* command = new KingdomBannerCommand();
    command->setSuccessCallback(CallFuncO::create(this, &HVRChooseCountryFlagDlg::onBannerReply, nullptr));
    command->sendAndRelease();
    return true;
}

void HVRChooseCountryFlagDlg::onEnter() {
    HVRBaseDialog::onEnter();
    setTitleName(text("110091"));
    setTouchEnabled(true);
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRChooseCountryFlagDlg::onSelect,
                                                                   notice::kSelectBannerCell);
}

void HVRChooseCountryFlagDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kSelectBannerCell);
    setTouchEnabled(false);
    HVRBaseDialog::onExit();
}

void HVRChooseCountryFlagDlg::cleanup() {
    // Both commands carry callbacks bound to this dialog, so its requests are cancelled before the
    // base class cleans up.
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

bool HVRChooseCountryFlagDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRChooseCountryFlagDlg::onBannerReply(Ref* result) {
    auto* reply = dynamic_cast<NetResult*>(result);
    // Stored before the check below, so even a banner that is not in the grid is what onSelect and
    // onChangeClick compare the selection with.
    m_banner = HVRDictReader::getString(dynamic_cast<Dictionary*>(reply ? reply->getData() : nullptr), "banner");
    // A code the grid lacks marks nothing and stays no selection.
    if (std::find(m_codes.begin(), m_codes.end(), m_banner) == m_codes.end()) return;
    // Takes the same path as a tap: while the dialog is on stage its onSelect sets m_selected
    // equal to m_banner, which leaves the confirm button off.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kSelectBannerCell,
                                                                        String::create(m_banner));
}

void HVRChooseCountryFlagDlg::onSelect(Ref* object) {
    auto* code = dynamic_cast<String*>(object);
    m_selected = code ? code->getString() : std::string();
    // With "KR" as the current banner, choosing "US" turns the button on and going back to "KR"
    // turns it off again. An object that is not a String leaves an empty selection, which also
    // turns it off.
    if (m_changeBtn) m_changeBtn->setEnabled(!m_selected.empty() && m_selected != m_banner);
}

void HVRChooseCountryFlagDlg::onChangeClick(Ref*, Control::EventType) {
    // Repeats the test behind the button's state, so a direct call with no selection, or with the
    // current banner, opens no question.
    if (m_selected.empty() || m_selected == m_banner) return;
    // The lambda holds its own reference, so the dialog still exists when the answer arrives, even
    // if it was closed in the meantime.
    HVRSafeObject<HVRChooseCountryFlagDlg> self(this);
    HVRYesNoDlg::show(text("110092"), [self] { self->confirmFun(); });
}

void HVRChooseCountryFlagDlg::confirmFun() {
    // The selection is read when the answer comes, not when the question was opened.
    if (m_selected.empty()) return;
    auto* command = new KingdomExecCommand();
    command->putParam("type", Integer::create(2));
    command->putParam("banner", String::create(m_selected));
    command->setSuccessCallback(CallFuncO::create(this, &HVRChooseCountryFlagDlg::onChangeSuccess, nullptr));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void HVRChooseCountryFlagDlg::onChangeSuccess(Ref*) {
    // Going back can drop the last other reference to this dialog, and an observer of the post
    // could close it too. This one keeps it, and m_selected with it, alive until the method
    // returns.
    HVRSafeObject<HVRChooseCountryFlagDlg> keep(this);
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kKingdomBannerChange,
                                                                        String::create(m_selected));
    HVRDialogController::getInstance()->goBackDialog(this);
}

TableViewCell* HVRChooseCountryFlagDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    // The last row may reach past the codes: 85 codes give 22 rows of four, or 88 grids, so
    // indices 85 to 87 get no cell.
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= m_codes.size()) return nullptr;
    const std::string& code = m_codes[static_cast<size_t>(gridIndex)];
    // A recycled cell still shows its former code, so setData rebinds both its flag and its mark.
    if (auto* cell = dynamic_cast<CountryFlagCell*>(table->dequeueGrid())) {
        cell->setData(code, m_selected);
        return cell;
    }
    CountryFlagCell* cell = CountryFlagCell::create(code, m_listContainer.get());
    if (cell) {
        cell->setData(code, m_selected);
        // Only a newly made cell is added. A dequeued one came from here earlier and is already in
        // the list.
        m_cells.emplace_back(cell);
    }
    return cell;
}

ssize_t HVRChooseCountryFlagDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    // Rounds up so that a partly filled last row counts: (85 + 4 - 1) / 4 is 22, while 84 codes
    // would give exactly 21.
    return static_cast<ssize_t>((m_codes.size() + kGridsInRow - 1) / kGridsInRow);
}

ssize_t HVRChooseCountryFlagDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return kGridsInRow; }

Size HVRChooseCountryFlagDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(150, 125); }

SelectorResolver::MenuItemHandler HVRChooseCountryFlagDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRChooseCountryFlagDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    // onChangeClick is the one control callback the layout can name; another name gets an empty
    // handler.
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onChangeClick", onChangeClick);
    return {};
}

bool HVRChooseCountryFlagDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_changeBtn", ControlButton*, m_changeBtn);
    HVR_BIND_MEMBER("m_viewBg", Node*, m_viewBg);
    return false;
}
