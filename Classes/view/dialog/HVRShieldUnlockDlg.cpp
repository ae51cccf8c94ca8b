/*
 * Lists the players blocked in chat, one table row each, with a button on every row that lifts the
 * block. The dialog keeps no list of its own: the row count and each row's entry are read from the
 * shared block list whenever the table asks. Opening either fills the table at once or sends a
 * request, and a notification reloads it later. New and recycled rows are filled through the same
 * function, so that function must also clear what the last entry left behind. The button only
 * sends a command; the row stays until the list changes and the table reloads.
 */
#include "view/dialog/HVRShieldUnlockDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PlayerCityCommands.h"
#include "controller/HVRDialogController.h"
#include "model/HVRChatShieldInfo.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRShieldInfo.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

// ============================== HVRShieldUnlockCell ==============================

HVRShieldUnlockCell* HVRShieldUnlockCell::create(HVRShieldInfo* entry) {
    auto* cell = new HVRShieldUnlockCell();
    return autoreleasedOrNull(cell, cell->initCell(entry));
}

HVRShieldUnlockCell::~HVRShieldUnlockCell() {
    // The row can be destroyed while its picture is still loading, so the load is cancelled first.
    if (m_headImg) m_headImg->cancelHeadImg();
}

bool HVRShieldUnlockCell::initCell(HVRShieldInfo* entry) {
    if (!TableViewCell::init()) return false;
    // Loading the layout calls back into onAssignCCBMemberVariable, so the bound members are
    // filled only after this line. One that the layout lacks stays null, hence the tests before
    // each use.
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_unBlockBtn) setButtonTitle(m_unBlockBtn.get(), text("105315").c_str());
    m_headImg = HVRHeadImgNode::create();
    if (m_headImg) addChild(m_headImg.get());
    // Comes last because it writes to the bound labels and uses m_headImg for custom pictures.
    setCellData(entry);
    return true;
}

std::string HVRShieldUnlockCell::shownName(const HVRShieldInfo& entry) {
    return entry.abbr.empty() ? entry.name : "(" + entry.abbr + ") " + entry.name;
}

void HVRShieldUnlockCell::setCellData(HVRShieldInfo* entry) {
    // Stored before the null test, so a row reused without an entry also forgets its old player
    // and its button does nothing.
    m_entry = entry;
    // A picture still on its way belongs to the row's previous entry.
    if (m_headImg) m_headImg->cancelHeadImg();
    // m_headImg is a child of the row and not of this container, so it survives the clearing and
    // can be used again.
    if (m_picContainer) m_picContainer->removeAllChildren();
    if (!entry) {
        if (m_nameText) m_nameText->setString("");
        if (m_power) m_power->setString("");
        return;
    }
    if (m_picContainer) {
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(entry->pic))) {
            // Only pictures larger than the limit are scaled, by their longer side, which keeps
            // the proportions: 200 x 150 gets 100 / 200 = 0.5 and shows as 100 x 75, while 80 x 80
            // stays as it is.
            const float side = std::max(head->getContentSize().width, head->getContentSize().height);
            if (side > kPictureSize) head->setScale(kPictureSize / side);
            m_picContainer->addChild(head);
        }
        // The stock picture is already in place when the custom one is requested, so the row isn't
        // blank during the load.
        if (m_headImg && HVRCommonUtils::isUseCustomPic(entry->picVer))
            m_headImg->initHeadImgUrl2(m_picContainer.get(), HVRCommonUtils::getCustomPicUrl(entry->uid, entry->picVer),
                                       1.0f, static_cast<int>(kPictureSize), true, Vec2::ZERO);
    }
    // Another player's name is plain label text.
    if (m_nameText) m_nameText->setString(shownName(*entry));
    if (m_power) m_power->setString(text("105022") + std::to_string(entry->power));
}

void HVRShieldUnlockCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRShieldUnlockCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

void HVRShieldUnlockCell::onUnBlockClick(Ref*, Control::EventType) {
    // A blank row has no entry, and without a uuid there is nothing to name in the command, so
    // neither sends one.
    if (!m_entry || m_entry->uuid.empty()) return;
    (new ChatUnLockCommand(m_entry->uuid))->sendAndRelease();
}

SelectorResolver::MenuItemHandler HVRShieldUnlockCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRShieldUnlockCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                     const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    // The string is the name used by the layout; it has to match there, whatever the method is
    // called.
    HVR_BIND_CONTROL_SELECTOR("onUnBlockClick", onUnBlockClick);
    return {};
}

bool HVRShieldUnlockCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_unBlockBtn", ControlButton*, m_unBlockBtn);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_power", HVRLabel*, m_power);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    return false;
}

// ============================== HVRShieldUnlockDlg ==============================

namespace {

// Fetched anew at each use, so the table callbacks see the list as it is at that moment.
HVRChatShieldInfo& blockList() { return HVRGlobalData::shared()->chatShield; }

}  // namespace

HVRShieldUnlockDlg* HVRShieldUnlockDlg::create() {
    auto* dialog = new HVRShieldUnlockDlg();
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

HVRShieldUnlockDlg::~HVRShieldUnlockDlg() {
    if (!m_table) return;
    // The table was given this dialog as source and delegate. Clearing both keeps a table that is
    // still referenced elsewhere from calling into a destroyed dialog.
    m_table->setMultiTableViewDataSource(nullptr);
    m_table->setMultiColTableViewDelegate(nullptr);
}

bool HVRShieldUnlockDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105315"));
    setNodeContentSize(m_BG.get());
    setNodeContentSize(m_container.get());
    // Read after the container has been resized above; without a container the table falls back to
    // 365 x 600.
    const Size area = m_container ? m_container->getContentSize() : Size(kRowWidth, 600);
    m_table = HVRMultiColumnTableView::create(this, area);
    if (!m_table) return false;
    m_table->setDirection(ScrollView::Direction::VERTICAL);
    m_table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
    m_table->setMultiColTableViewDelegate(this);
    m_table->setTouchPriority(1);
    if (m_container) m_container->addChild(m_table.get());
    // With a loaded list the rows appear at once. Otherwise the table stays empty until the
    // refresh notification arrives.
    if (blockList().loaded) loadDataBack();
    else getData();
    return true;
}

void HVRShieldUnlockDlg::getData() { (new ChatLockInfoCommand())->sendAndRelease(); }

void HVRShieldUnlockDlg::loadDataBack() {
    if (m_table) m_table->reloadData();
}

void HVRShieldUnlockDlg::refreshView(Ref*) { loadDataBack(); }

void HVRShieldUnlockDlg::onEnter() {
    HVRBaseDialog::onEnter();
    // Observed only while the dialog is on stage; onExit removes it again, so the two must stay
    // paired.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRShieldUnlockDlg::refreshView,
                                                                   notice::kRefreshShieldPanel);
}

void HVRShieldUnlockDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshShieldPanel);
    HVRBaseDialog::onExit();
}

void HVRShieldUnlockDlg::onCloseBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->goBackDialog(nullptr);
}

TableViewCell* HVRShieldUnlockDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    Array* list = blockList().getList();
    // The negative test has to come before the cast, which would turn -1 into a huge unsigned
    // index.
    if (!list || gridIndex < 0 || static_cast<size_t>(gridIndex) >= list->count()) return nullptr;
    // An object of another type gives null here, and setCellData then shows a blank row.
    auto* entry = dynamic_cast<HVRShieldInfo*>(list->objectAtIndex(static_cast<size_t>(gridIndex)));
    if (auto* row = dynamic_cast<HVRShieldUnlockCell*>(table->dequeueGrid())) {
        row->setCellData(entry);
        return row;
    }
    return HVRShieldUnlockCell::create(entry);
}

ssize_t HVRShieldUnlockDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    Array* list = blockList().getList();
    return list ? static_cast<ssize_t>(list->count()) : 0;
}

// With one grid per cell, the grid index equals the row index, which is why gridAtIndex can use it
// directly as a list index.
ssize_t HVRShieldUnlockDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVRShieldUnlockDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kRowWidth, kRowHeight); }

SelectorResolver::MenuItemHandler HVRShieldUnlockDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRShieldUnlockDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                    const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    return {};
}

bool HVRShieldUnlockDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_BG", Node*, m_BG);
    return false;
}
