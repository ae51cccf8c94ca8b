/*
 * Lists the players who asked to join the alliance and lets the viewer accept or refuse each one.
 * The dialog requests the list in init and, on success, copies the alliance manager's applyUserMap
 * into its own records, to which the table binds recycled rows. A row sends the answer and, on
 * success, erases the applicant from the map; the kInvitesData notification then makes the dialog
 * rebuild. The map is thus the source, and the records last only until the next rebuild.
 */
#include "view/dialog/alliance/HVRAllianceApplyDlg.h"

#include <cmath>

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/HVRAllianceStateNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRLoadSprite.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/AllianceMembershipCommands.h"
#include "command/NetResult.h"
#include "controller/HVRAllianceManager.h"
#include "controller/HVRNetController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

const Size kApplyGridSize(640, 148);
constexpr int kApplyTouchPriority = 3;
constexpr float kApplyListGrowth = 90;
const Color3B kRefuseColour(255, 0, 0);

// The member rows' and the member list's parts of the shared layouts.
constexpr const char* kRowMembersNotKept[] = {"m_cell", "m_rankSpr", "m_rankIcon", "m_titleTxt", "m_numTxt",
                                              "m_arrow", "m_btnNode", "m_btn1", "m_btn2", "m_btn4"};
constexpr const char* kRowHandlersNotKept[] = {"onBtnClick1", "onBtnClick2", "onBtnClick4"};
constexpr const char* kListMembersNotKept[] = {
        "m_titleTxt",       "m_helpBtn",          "m_zhanshen_iconNode", "m_zhaoren_iconNode", "m_neizheng_iconNode",
        "m_waijiao_iconNode", "m_officalName1",   "m_officalTxt1",       "m_applyBtn1",        "m_officalName2",
        "m_officalTxt2",    "m_applyBtn2",        "m_officalName3",      "m_officalTxt3",      "m_applyBtn3",
        "m_officalName4",   "m_officalTxt4",      "m_applyBtn4",         "m_introNode",        "m_noAllianeNode",
        "m_noAllianceTip",  "m_btnJoin"};
constexpr const char* kListHandlersNotKept[] = {"onHelpClick", "onClickBtn1", "onClickBtn2", "onClickBtn3",
                                                "onClickBtn4", "openJoinAlliance", "onApply"};

// A reference to the live player data, so each bind sees the viewer's current uid and alliance
// rank.
HVRPlayerInfo& applyViewer() { return HVRGlobalData::shared()->playerInfo; }

void enable(ControlButton* button, bool on) {
    if (button) button->setEnabled(on);
}

}  // namespace

// ============================== AllianceApplyCell ==============================

AllianceApplyCell* AllianceApplyCell::create() {
    auto* cell = new (std::nothrow) AllianceApplyCell();
    if (!cell) return nullptr;
    return autoreleasedOrNull(cell, cell->init());
}

AllianceApplyCell::~AllianceApplyCell() = default;

bool AllianceApplyCell::init() {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    // Without its layout the row is of no use: init fails, and gridAtIndex has no row to bind.
    if (!root) return false;
    setContentSize(root->getContentSize());
    return true;
}

// Rows are recycled, so bind sets again what an earlier record or press may have changed: texts,
// picture, visibility and the enabled state. A null record only clears the pointer, after which
// send does nothing.
void AllianceApplyCell::bind(HVRAllianceMemberInfo* record, bool) {
    m_record = record;
    if (!record) return;
    if (m_rankNode) m_rankNode->setVisible(false);
    if (m_infoNode) m_infoNode->setVisible(true);
    for (Node* part : {m_iconPlaceHolder.get(), static_cast<Node*>(m_nameLabel.get()),
                       static_cast<Node*>(m_powerLabel.get())})
        if (part) part->setVisible(true);
    if (m_iconPlaceHolder) {
        // Without this a recycled row would keep the previous applicant's picture beneath the new
        // one.
        m_iconPlaceHolder->removeAllChildren();
        if (Sprite* head = HVRLoadSprite::createSprite(HVRCommonUtils::getUserHeadPic(record->getPic2()).c_str())) {
            HVRCommonUtils::setSpriteMaxSize(head, kHeadSize, false);
            m_iconPlaceHolder->addChild(head);
        }
    }
    if (m_mail) setButtonTitle(m_mail.get(), text("115030").c_str());
    if (m_nameLabel) m_nameLabel->setString(record->getName());
    if (m_powerLabel) m_powerLabel->setString(text("115029", {std::to_string(record->getPower())}));
    for (ControlButton* button : {m_manageBtn.get(), m_mail.get()}) {
        if (!button) continue;
        button->setVisible(true);
        button->setEnabled(true);
    }
    const HVRPlayerInfo& viewer = applyViewer();
    const bool self = record->getUid() == viewer.uid;
    if (self && m_mail) m_mail->setVisible(false);
    const bool leader = viewer.allianceInfo.rank == 5;
    // These titles last only for a record without the manager flag; the block for flagged records
    // below replaces them.
    if (m_manageBtn) {
        if (self) {
            setButtonTitle(m_manageBtn.get(), text(leader ? "115037" : "115039").c_str());
        } else if (leader) {
            setButtonTitle(m_manageBtn.get(), text("115038").c_str());
        } else {
            m_manageBtn->setVisible(false);
        }
    }
    // The flag marks an applicant here: updateApplyList sets it on each record, and send refuses a
    // record without it. For a viewer of rank 4 the manage button was hidden just above; it is now
    // shown again with 115044 and accepts, while the mail button gets 115045 in red and refuses.
    // On the viewer's own record the mail button stays hidden.
    if (record->getIsManager()) {
        if (m_manageBtn) {
            m_manageBtn->setVisible(true);
            setButtonTitle(m_manageBtn.get(), text("115044").c_str());
        }
        if (m_mail) {
            setButtonTitle(m_mail.get(), text("115045").c_str());
            HVRCommonUtils::setButtonTitleColor(m_mail.get(), kRefuseColour);
        }
    }
}

void AllianceApplyCell::onManageBtnClick(Ref*, Control::EventType) { send(true); }

void AllianceApplyCell::onMailClick(Ref*, Control::EventType) { send(false); }

void AllianceApplyCell::send(bool accept) {
    ControlButton* button = accept ? m_manageBtn.get() : m_mail.get();
    // A disabled button means its answer is still open, so a second press sends nothing.
    if (!m_record || !m_record->getIsManager() || !button || !button->isEnabled()) return;
    // The uid is copied because the row may be bound to another record, or the record dropped by a
    // rebuild, before the reply comes.
    m_answeredUid = m_record->getUid();
    m_accepting = accept;
    CommandBase* command = accept ? static_cast<CommandBase*>(new AcceptAllianceApplyCommand(m_answeredUid, ""))
                                  : new RefuseAllianceApplyCommand(m_answeredUid, "");
    // This callback also has to hear of failures, since onAnswer must then enable the button
    // again; the dialog's list request asks for success only.
    command->setCallback(CallFuncO::create(this, &AllianceApplyCell::onAnswer, nullptr));
    command->sendAndRelease();
    button->setEnabled(false);
}

// A success takes the applicant off the table (an accepted one joins the member list); a
// failure gives the button back.
void AllianceApplyCell::onAnswer(Ref* result) {
    auto* outcome = dynamic_cast<NetResult*>(result);
    // A result that is no NetResult counts as a failure too, so the applicant stays in the map and
    // can be answered again.
    if (!outcome || outcome->getErrorCode() != NetResult::kSuccess) {
        enable(m_accepting ? m_manageBtn.get() : m_mail.get(), true);
        return;
    }
    // The erase has to come before kInvitesData is posted: the dialog rebuilds from this map
    // during the post and would otherwise list the applicant again.
    HVRAllianceManager::getInstance()->applyUserMap.erase(m_answeredUid);
    if (!m_accepting) return;  // the refusal's reply posts notice::kInvitesData itself
    HVRNotificationCenter* centre = HVRNotificationCenter::sharedNotificationCenter();
    centre->postNotification(notice::kAllianceAcceptOnePlayer, String::create(m_answeredUid));
    // Posted last, because the reload it sets off may bind this very row to another applicant; no
    // member is read after it.
    centre->postNotification(notice::kInvitesData);
}

SelectorResolver::MenuItemHandler AllianceApplyCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler AllianceApplyCell::onResolveCCBCCControlSelector(Ref* target,
                                                                                 const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    HVR_BIND_CONTROL_SELECTOR("onManageBtnClick", onManageBtnClick);
    HVR_BIND_CONTROL_SELECTOR("onMailClick", onMailClick);
    for (const char* handler : kRowHandlersNotKept) {
        hvr_bind::noteRow(handler);
        // An empty handler that does nothing is returned, not a missing one, so the member rows'
        // buttons resolve but have no effect here.
        if (hvr_bind::sameName(selectorName, handler)) return [](Ref*, Control::EventType) {};
    }
    return {};
}

bool AllianceApplyCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_iconPlaceHolder", Node*, m_iconPlaceHolder);
    HVR_BIND_MEMBER("m_nameLabel", Label*, m_nameLabel);
    HVR_BIND_MEMBER("m_powerLabel", Label*, m_powerLabel);
    HVR_BIND_MEMBER("m_manageBtn", ControlButton*, m_manageBtn);
    HVR_BIND_MEMBER("m_mail", ControlButton*, m_mail);
    HVR_BIND_MEMBER("m_rankNode", Node*, m_rankNode);
    HVR_BIND_MEMBER("m_infoNode", Node*, m_infoNode);
    for (const char* unused : kRowMembersNotKept) {
        hvr_bind::noteRow(unused);
        if (hvr_bind::sameName(memberName, unused)) return true;
    }
    return false;
}

// ============================== HVRAllianceApplyDlg ==============================

HVRAllianceApplyDlg* HVRAllianceApplyDlg::create(const std::string& allianceId, bool applyMode) {
    auto* dialog = new (std::nothrow) HVRAllianceApplyDlg();
    if (!dialog) return nullptr;
    dialog->m_allianceId = allianceId;
    dialog->m_applyMode = applyMode;
    return autoreleasedOrNull(dialog, dialog->init());
}

// The table points back to this dialog as its source and delegate. Both links are cut here, so a
// table that someone else still holds cannot call a destroyed dialog.
HVRAllianceApplyDlg::~HVRAllianceApplyDlg() {
    if (m_tableView) {
        m_tableView->setMultiTableViewDataSource(nullptr);
        m_tableView->setMultiColTableViewDelegate(nullptr);
    }
}

bool HVRAllianceApplyDlg::init() {
    if (!HVRBaseDialog::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    float gain = 0;
    if (m_background) {
        // gain is the background's growth in whole points: from 852 to 1136.5 it is 284. It stays
        // 0 without a background, and the list then grows by kApplyListGrowth alone.
        const int before = static_cast<int>(m_background->getContentSize().height);
        changeBGHeight(m_background.get());
        gain = std::trunc(m_background->getContentSize().height - static_cast<float>(before));
    }
    if (m_applyNode) m_applyNode->setVisible(false);

    // Sent in both modes. When m_applyMode is false, onEnter already shows the applicants in the
    // map, and this reply later refreshes them.
    auto* command = new AllianceApplylistCommand(1);
    command->setSuccessCallback(CallFuncO::create(this, &HVRAllianceApplyDlg::getUseApplyList, nullptr));
    command->sendAndRelease();

    if (m_listContainer) {
        const Size size = m_listContainer->getContentSize();
        m_listContainer->setContentSize(Size(size.width, size.height + gain + kApplyListGrowth));
        // The container moves down by as much as it grew, so position plus height stays the same.
        // With a gain of 284 both change by 374: a height of 400 at 500 becomes 774 at 126, and
        // the sum is 900 each time.
        m_listContainer->setPositionY(m_listContainer->getPositionY() - gain - kApplyListGrowth);
        // The list is created after the container has its final size, and the dialog is both its
        // data source and its delegate.
        m_tableView = HVRMultiColumnTableView::createListIn(m_listContainer.get(), this, this, kApplyTouchPriority);
    }
    if (m_btnNode) m_btnNode->setVisible(false);
    if (m_tip) m_tip->setString(text("115172"));
    return true;
}

void HVRAllianceApplyDlg::onEnter() {
    HVRBaseDialog::onEnter();
    if (m_applyMode) {
        setTitleName(text("115043"));
    } else {
        setTitleName(text("115027"));
        getUseApplyList();
    }
    // Paired with the removal in onExit, so the dialog rebuilds on this notification only while it
    // is on stage.
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &HVRAllianceApplyDlg::updateApplyList,
                                                                  notice::kInvitesData);
    setTouchEnabled(true);
}

void HVRAllianceApplyDlg::onExit() {
    setTouchEnabled(false);
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kInvitesData);
    HVRBaseDialog::onExit();
}

void HVRAllianceApplyDlg::cleanup() {
    // A list that comes after it closed calls nobody (and holds it no longer).
    HVRNetController::shared()->cancelForTarget(this);
    HVRBaseDialog::cleanup();
}

// The touch is claimed but onTouchEnded ignores it, so a tap beside the rows does not close the
// dialog.
bool HVRAllianceApplyDlg::onTouchBegan(Touch*, Event*) { return true; }

void HVRAllianceApplyDlg::onTouchEnded(Touch*, Event*) {}

void HVRAllianceApplyDlg::getUseApplyList(Ref*) {
    updateApplyList();
    // Reads the records that updateApplyList has just rebuilt, so that call has to come first; the
    // tip is for an empty list.
    if (m_tip) m_tip->setVisible(m_records.empty());
    if (m_applyNode) m_applyNode->setVisible(false);
    if (m_tableView && m_listContainer) {
        // The view size is taken again from the container that init stretched, and the rows are
        // then laid out for it.
        m_tableView->setViewSize(m_listContainer->getContentSize());
        m_tableView->reloadData();
    }
}

void HVRAllianceApplyDlg::updateApplyList(Ref*) {
    m_records.clear();
    for (const auto& [uid, applicant] : HVRAllianceManager::getInstance()->applyUserMap) {
        if (!applicant) continue;
        auto* record = new HVRAllianceMemberInfo();
        Record held(record);
        // held takes its own reference before the one from new is given up: the count goes from 1
        // to 2 and back to 1. Releasing first would destroy the record. After push_back the
        // vector's copy keeps it alive.
        record->release();
        record->setRank(applicant->allianceInfo.rank);
        record->setName(applicant->name);
        record->setUid(applicant->uid);
        record->setPic2(applicant->pic);
        record->setPower(HVRRecordHelpers::truncToInt64(applicant->power));
        // Makes bind show the accept and refuse titles and lets send answer this record.
        record->setIsManager(true);
        m_records.push_back(held);
    }
    // Rows keep plain pointers to records that clear() above has dropped, so the table has to be
    // reloaded before this method returns.
    if (m_tableView) m_tableView->reloadData();
}

void HVRAllianceApplyDlg::gridTouched(HVRMultiColumnTableView*, TableViewCell*) {}

Size HVRAllianceApplyDlg::gridSizeForTable(HVRMultiColumnTableView*) { return kApplyGridSize; }

TableViewCell* HVRAllianceApplyDlg::gridAtIndex(HVRMultiColumnTableView* table, ssize_t index) {
    // An index can be outside the records, for instance when the list is empty; such a grid gets
    // no row.
    if (index < 0 || static_cast<size_t>(index) >= m_records.size()) return nullptr;
    // A used row is taken if the table has one to spare, otherwise a new one is made. Either way
    // it is bound again, since a used row still shows its former applicant.
    auto* row = dynamic_cast<AllianceApplyCell*>(table ? table->dequeueGrid() : nullptr);
    if (!row) row = AllianceApplyCell::create();
    if (row) row->bind(m_records[static_cast<size_t>(index)].get(), false);
    return row;
}

ssize_t HVRAllianceApplyDlg::numberOfCellsInTableView(HVRMultiColumnTableView*) {
    return static_cast<ssize_t>(m_records.size());
}

// One grid per cell makes the grid index equal to the record's place in m_records, which
// gridAtIndex and the cell count rely on.
ssize_t HVRAllianceApplyDlg::numberOfGridsInCell(HVRMultiColumnTableView*) { return 1; }

SelectorResolver::MenuItemHandler HVRAllianceApplyDlg::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

// The list's buttons are the member list's; this screen binds none of them.
SelectorResolver::ControlHandler HVRAllianceApplyDlg::onResolveCCBCCControlSelector(Ref* target,
                                                                                   const std::string& selectorName) {
    HVR_BIND_SELECTOR_TARGET_CHECK();
    for (const char* handler : kListHandlersNotKept) {
        hvr_bind::noteRow(handler);
        if (hvr_bind::sameName(selectorName, handler)) return [](Ref*, Control::EventType) {};
    }
    return {};
}

bool HVRAllianceApplyDlg::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_background", Scale9Sprite*, m_background);
    HVR_BIND_MEMBER("m_listContainer", Node*, m_listContainer);
    HVR_BIND_MEMBER("m_showUserBtn", ControlButton*, m_showUserBtn);
    HVR_BIND_MEMBER("m_applyNode", Node*, m_applyNode);
    HVR_BIND_MEMBER("m_tip", Label*, m_tip);
    HVR_BIND_MEMBER("m_btnNode", Node*, m_btnNode);
    for (const char* unused : kListMembersNotKept) {
        hvr_bind::noteRow(unused);
        // True tells the loader that the name is taken, though nothing is stored; false is left
        // for names this dialog does not know.
        if (hvr_bind::sameName(memberName, unused)) return true;
    }
    return false;
}
