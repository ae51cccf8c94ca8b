/*
 * Shows a two-tab list of shield records, one tab for players and one for alliances, and lets the
 * user remove an entry. The dialog requests the records once at creation, keeps them in `m_all`,
 * and filters them into a list of plain pointers per tab that the tables read. A row's button
 * sends the removal. When the server accepts, a notification carrying the record's uuid brings the
 * dialog to drop that record and reload the tab it was in. Which tab is selected is not stored
 * separately: the disabled tab button is the selected one.
 */
#include "view/dialog/alliance/HVRAllianceUnlockDlg.h"

#include <algorithm>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceRankCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "controller/HVRNetController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/alliance/HVRAllianceFlagParNode.h"
#include "view/dialog/alliance/HVRAllianceManageSteps.h"
#include "view/guiExt/HVRHeadImgNode.h"

using namespace engine;
using HVRRecordHelpers::text;

// ============================== HVRAllianceUnlockCell ==============================

HVRAllianceUnlockCell* HVRAllianceUnlockCell::create(AllianceShieldInfo* record) {
    auto* cell = new HVRAllianceUnlockCell();
    return autoreleasedOrNull(cell, cell->initCell(record));
}

HVRAllianceUnlockCell::~HVRAllianceUnlockCell() {
    if (m_headImg) m_headImg->cancelHeadImg();
}

// Loading the layout fills the bound members through onAssignCCBMemberVariable, so they can only
// be used after CCBLoadFile. A member the layout did not assign stays null, which is why each use
// is checked. The head image node has to exist before setCellData, which may start a picture load
// with it.
bool HVRAllianceUnlockCell::initCell(AllianceShieldInfo* record) {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_unBlockBtn) setButtonTitle(m_unBlockBtn.get(), text("105315").c_str());
    m_headImg = HVRHeadImgNode::create();
    if (m_headImg) addChild(m_headImg.get());
    setCellData(record);
    return true;
}

// Serves new rows and reused ones alike, so whatever the previous record left behind is cleared
// first. A null record leaves a row without name or picture, and its button then does nothing.
void HVRAllianceUnlockCell::setCellData(AllianceShieldInfo* record) {
    m_record = record;
    // A picture still on its way belongs to the row's previous record.
    if (m_headImg) m_headImg->cancelHeadImg();
    if (m_picContainer) m_picContainer->removeAllChildren();
    if (!record) {
        if (m_nameText) m_nameText->setString("");
        return;
    }
    if (m_picContainer) {
        if (record->type == AllianceShieldInfo::kAlliance) {
            // An alliance without an icon gets the `kNoFlag` picture, so the slot is not left
            // blank.
            if (HVRAllianceFlagParNode* flag =
                    HVRAllianceFlagParNode::create(record->icon.empty() ? std::string(kNoFlag) : record->icon)) {
                flag->setScale(0.4f);
                m_picContainer->addChild(flag);
            }
        } else {
            if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(record->icon))) {
                head->setScale(0.6f);
                m_picContainer->addChild(head);
            }
            // The standard head is placed first and the custom picture is requested after it, so
            // the row has something to show while the picture loads or if it never comes.
            if (m_headImg && HVRCommonUtils::isUseCustomPic(record->picVer))
                m_headImg->initHeadImgUrl2(m_picContainer.get(), HVRCommonUtils::getCustomPicUrl(record->uid, record->picVer),
                                           1.0f, 75, true, Vec2::ZERO);
        }
    }
    if (m_nameText) m_nameText->setString(record->shownName());
}

void HVRAllianceUnlockCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
}

void HVRAllianceUnlockCell::onExit() {
    setTouchEnabled(false);
    CCTableViewTouchIFCell::onExit();
}

void HVRAllianceUnlockCell::onUnBlockClick(Ref*, Control::EventType) {
    if (!m_record) return;
    // The uuid is copied because `m_record` can change while the request is under way. The
    // callback captures only this copy and not the row, so it still names the right record if the
    // row has been reused or destroyed.
    const std::string uuid = m_record->uuid;
    auto* command = new AllianceCommentShieldRemove(uuid);
    // The row goes once the server agreed; the row may show another record by then.
    command->setSuccessCallback(CallFuncO::create(
        [uuid](Ref*) {
            HVRNotificationCenter::sharedNotificationCenter()->postNotification(notice::kRefreshDataList,
                                                                               String::create(uuid));
        },
        nullptr));
    // On failure no notification is posted, so the record stays in the list and the user can try
    // again.
    command->setFailCallback(CallFuncO::create([](Ref* result) { alliancemanage::showFailure(result); }, nullptr));
    command->sendAndRelease();
}

SelectorResolver::MenuItemHandler HVRAllianceUnlockCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceUnlockCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                       const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onUnBlockClick", onUnBlockClick);
    return {};
}

bool HVRAllianceUnlockCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_unBlockBtn", ControlButton*, m_unBlockBtn);
    HVR_BIND_MEMBER("m_nameText", HVRLabel*, m_nameText);
    HVR_BIND_MEMBER("m_picContainer", Node*, m_picContainer);
    return false;
}

// ============================== HVRAllianceUnlockDlg ==============================

HVRAllianceUnlockDlg* HVRAllianceUnlockDlg::create() {
    auto* dialog = new HVRAllianceUnlockDlg();
    return autoreleasedOrNull(dialog, dialog->initDialog());
}

// The tables were given this dialog as data source and delegate. Both links are cut here so that a
// table still alive afterwards cannot call into a destroyed dialog.
HVRAllianceUnlockDlg::~HVRAllianceUnlockDlg() {
    for (auto& table : m_tables) {
        if (!table) continue;
        table->setMultiTableViewDataSource(nullptr);
        table->setMultiColTableViewDelegate(nullptr);
    }
}

bool HVRAllianceUnlockDlg::initDialog() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    setTitleName(text("105315"));
    const Size area = m_container ? m_container->getContentSize() : Size(kRowWidth, 600);
    // Both tables get the same size and the same parent and so cover each other; getShowData makes
    // just the selected one visible.
    for (auto& table : m_tables) {
        table = HVRMultiColumnTableView::create(this, area);
        if (!table) return false;
        table->setDirection(ScrollView::Direction::VERTICAL);
        table->setVerticalFillOrder(TableView::VerticalFillOrder::TOP_DOWN);
        table->setMultiColTableViewDelegate(this);
        table->setTouchPriority(1);
        if (m_container) m_container->addChild(table.get());
    }
    if (m_tab1) {
        setButtonTitle(m_tab1.get(), text("115922").c_str());
        // Disabling the button marks the tab as selected, so the dialog starts on the players'
        // tab.
        m_tab1->setEnabled(false);
    }
    if (m_tab2) {
        setButtonTitle(m_tab2.get(), text("115923").c_str());
        m_tab2->setEnabled(true);
    }
    getData();
    return true;
}

// Success and failure share one handler, which tells them apart by the result. The handler appends
// to `m_all` without clearing it, so a second call on the same dialog would list the records
// twice.
void HVRAllianceUnlockDlg::getData() {
    auto* command = new AllianceCommentShieldList();
    command->setSuccessCallback(m_alive.callback(&HVRAllianceUnlockDlg::getServerData));
    command->setFailCallback(m_alive.callback(&HVRAllianceUnlockDlg::getServerData));
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
    m_waiting = true;
}

// Both the reply and onExit come here. The flag lets only the first of them take the wait
// interface down, so leaving after the reply does not remove one that another screen has put up.
void HVRAllianceUnlockDlg::removeSpinner() {
    if (!m_waiting) return;
    m_waiting = false;
    HVRGameController::getInstance()->removeWaitInterface();
}

void HVRAllianceUnlockDlg::onEnter() {
    HVRBaseDialog::onEnter();
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceUnlockDlg::refreshView,
                                                                   notice::kRefreshDataList);
}

void HVRAllianceUnlockDlg::onExit() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kRefreshDataList);
    removeSpinner();
    HVRBaseDialog::onExit();
}

void HVRAllianceUnlockDlg::cleanup() {
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

void HVRAllianceUnlockDlg::getServerData(Ref* object) {
    removeSpinner();
    // A refusal is no empty list: its text is shown, then the empty tab.
    if (!alliancemanage::showFailure(object)) {
        // Reached only when showFailure reported no failure. A reply without a "list" adds
        // nothing, and elements that are not dictionaries are skipped.
        auto* result = static_cast<NetResult*>(object);
        if (auto* reply = dynamic_cast<Dictionary*>(result->getData()))
            if (Array* list = HVRDictReader::findArray(reply, "list"))
                for (Ref* element : *list)
                    if (auto* entry = dynamic_cast<Dictionary*>(element)) m_all.emplace_back(AllianceShieldInfo::create(entry));
    }
    getShowData();
}

// Without a second tab button the answer is the player type.
int HVRAllianceUnlockDlg::selectedType() const {
    return m_tab2 && !m_tab2->isEnabled() ? AllianceShieldInfo::kAlliance : AllianceShieldInfo::kPlayer;
}

// Rebuilds one tab's list in `m_scratch` and swaps it in only if it differs, so an unchanged tab
// is not reloaded. With player A, alliance B and player C in `m_all`, the player list is A, C;
// once A is erased it becomes C and the table reloads. The comparison is by pointer, so a change
// inside a record goes unnoticed here. After the swap `m_scratch` holds the old pointers, which
// must not be followed; the next call clears them.
void HVRAllianceUnlockDlg::refilter(int type) {
    m_scratch.clear();
    for (const auto& record : m_all)
        if (record->type == type) m_scratch.push_back(record.get());
    std::vector<AllianceShieldInfo*>& shown = m_shown[tabOf(type)];
    if (m_scratch == shown) return;
    shown.swap(m_scratch);
    if (HVRMultiColumnTableView* table = m_tables[tabOf(type)].get()) table->reloadData();
}

void HVRAllianceUnlockDlg::getShowData() {
    const int type = selectedType();
    refilter(type);
    // The hidden table keeps its rows and is filtered again when its tab is selected.
    for (size_t tab = 0; tab < 2; ++tab)
        if (m_tables[tab]) m_tables[tab]->setVisible(tab == tabOf(type));
    if (!m_tip) return;
    if (!m_shown[tabOf(type)].empty()) m_tip->setString("");
    else m_tip->setString(text(type == AllianceShieldInfo::kPlayer ? "115267" : "115268"));
}

// A uuid in the notification removes the matching record. Any other object, or a uuid not in the
// list, just refreshes the selected tab.
void HVRAllianceUnlockDlg::refreshView(Ref* object) {
    if (auto* uuid = dynamic_cast<String*>(object)) {
        const auto found = std::find_if(m_all.begin(), m_all.end(), [uuid](const HVRSafeObject<AllianceShieldInfo>& r) {
            return r->uuid == uuid->getString();
        });
        if (found != m_all.end()) {
            // The rows of both tabs point into the list: they let go before the record does.
            HVRSafeObject<AllianceShieldInfo> keep = *found;
            m_all.erase(found);
            // The user may have switched tabs while the removal was under way, so the record's own
            // tab is filtered first, even if hidden. This must happen while `keep` still holds the
            // record, because that tab's list points to it until then.
            refilter(keep->type == AllianceShieldInfo::kAlliance ? AllianceShieldInfo::kAlliance
                                                                : AllianceShieldInfo::kPlayer);
            // Updates the selected tab and the tip, which appears when the last record has gone.
            // If the record was in this tab, the second filtering finds no change and does not
            // reload.
            getShowData();
            return;
        }
    }
    getShowData();
}

void HVRAllianceUnlockDlg::onCloseBtnClick(Ref*, Control::EventType) {
    HVRDialogController::getInstance()->goBackDialog(nullptr);
}

// The buttons must be switched before getShowData, which reads the selected tab from them.
void HVRAllianceUnlockDlg::onTab1Click(Ref*, Control::EventType) {
    if (m_tab1) m_tab1->setEnabled(false);
    if (m_tab2) m_tab2->setEnabled(true);
    getShowData();
}

void HVRAllianceUnlockDlg::onTab2Click(Ref*, Control::EventType) {
    if (m_tab1) m_tab1->setEnabled(true);
    if (m_tab2) m_tab2->setEnabled(false);
    getShowData();
}

// The table passed in decides which tab's list is read, as either table may ask. With no row to
// reuse the cast gives null and a new one is created.
TableViewCell* HVRAllianceUnlockDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t gridIndex) {
    const std::vector<AllianceShieldInfo*>& shown = m_shown[tabOfTable(table)];
    if (gridIndex < 0 || static_cast<size_t>(gridIndex) >= shown.size()) return nullptr;
    AllianceShieldInfo* record = shown[static_cast<size_t>(gridIndex)];
    if (auto* row = dynamic_cast<HVRAllianceUnlockCell*>(table->dequeueGrid())) {
        row->setCellData(record);
        return row;
    }
    return HVRAllianceUnlockCell::create(record);
}

ssize_t HVRAllianceUnlockDlg::numberOfCellsInTableView(HVRMultiColumnTableView* table) {
    return static_cast<ssize_t>(m_shown[tabOfTable(table)].size());
}

// One grid per cell makes the grid index equal to the position in the tab's list: five records
// give five cells and the indexes 0 to 4. More columns would also need a different count in
// numberOfCellsInTableView.
ssize_t HVRAllianceUnlockDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

Size HVRAllianceUnlockDlg::gridSizeForTable(HVRMultiColumnTableView*) { return Size(kRowWidth, kRowHeight); }

SelectorResolver::MenuItemHandler HVRAllianceUnlockDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler HVRAllianceUnlockDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                      const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onCloseBtnClick", onCloseBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onTab1Click", onTab1Click);
    HVR_BIND_CONTROL_SELECTOR("onTab2Click", onTab2Click);
    return {};
}

bool HVRAllianceUnlockDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_closeBtn", ControlButton*, m_closeBtn);
    HVR_BIND_MEMBER("m_titleLabel", HVRLabel*, m_titleLabel);
    HVR_BIND_MEMBER("m_container", Node*, m_container);
    HVR_BIND_MEMBER("m_BG", Node*, m_BG);
    HVR_BIND_MEMBER("m_tab1", ControlButton*, m_tab1);
    HVR_BIND_MEMBER("m_tab2", ControlButton*, m_tab2);
    HVR_BIND_MEMBER("m_tip", HVRLabel*, m_tip);
    return false;
}
