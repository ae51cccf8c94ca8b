/*
 * Shows one request and carries its acceptance through to the server's reply. The accept button
 * has no click handler of its own: the touch methods light it and decide on release whether it was
 * pressed. A press opens a question, whose confirmation runs confirmFun, and the reply to that
 * command arrives in serverCallBack. m_senderId, set by setData, is what the command sends.
 */
#include "view/dialog/facebook/RequestFriendCell.h"

#include "Ext/GUI/CCBLoadFile.h"
#include "Ext/GUI/HVRBindMember.h"
#include "Ext/GUI/HVRCommonUtilsVisual.h"
#include "Ext/GUI/HVRLabel.h"
#include "Ext/GUI/HVRTouchUtils.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRInviteNotifications.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/LoadWebImg.h"
#include "command/FriendCommands.h"
#include "command/NetResult.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRGameController.h"
#include "model/HVRDictReader.h"
#include "model/HVRFBFriendInfo.h"
#include "model/HVRRecordHelpers.h"
#include "view/dialog/HVRInviteForGiftDlg.h"
#include "view/dialog/HVRYesNoDlg.h"

using namespace engine;
using HVRRecordHelpers::text;

namespace {

constexpr size_t kWholeTimeBytes = 11;  ///< longer stamps are cut to their date
constexpr int kDateChars = 10;

}  // namespace

RequestFriendCell* RequestFriendCell::create(Dictionary* request, Node* touchArea) {
    auto* cell = new (std::nothrow) RequestFriendCell();
    if (!cell) return nullptr;
    cell->m_request = request;
    cell->m_touchArea = touchArea;
    return autoreleasedOrNull(cell, cell->init());
}

RequestFriendCell::~RequestFriendCell() = default;

bool RequestFriendCell::init() {
    if (!TableViewCell::init()) return false;
    Node* root = CCBLoadFile(kLayout, this, this);
    if (!root) return false;
    setContentSize(root->getContentSize());
    if (m_acceptBtn) {
        m_acceptBtn->setTouchPriority(2);
        HVRCommonUtils::setButtonTitle(m_acceptBtn.get(), text("107093"));
    }
    m_senderId.clear();
    setData(m_request.get());
    return true;
}

// Stamps of up to 11 bytes are shown as they are; a stamp of 24 plain characters keeps its first
// 10.
std::string RequestFriendCell::shownTime(const std::string& createdTime) {
    if (createdTime.size() <= kWholeTimeBytes) return createdTime;
    return HVRCommonUtils::subStrByUtf8(createdTime, 0, kDateChars);
}

void RequestFriendCell::setData(Dictionary* request) {
    m_request = request;
    // A null request returns before m_senderId is written; in a new row the id is then empty, and
    // confirmFun sends nothing.
    if (!request) return;
    m_senderId = HVRDictReader::getString(request, "fromId");
    if (m_head) {
        m_head->removeAllChildrenWithCleanup(true);
        m_picture = LoadWebImg::create();
        // The request carries no picture, so the address is built from the sender's id.
        m_pictureUrl = HVRFBFriendInfo::pictureAddress(m_senderId);
        if (m_picture) {
            m_picture->setScale(kPictureScale);
            m_head->addChild(m_picture.get());
            loadPicture();
        }
    }
    if (m_nameTxt) m_nameTxt->setString(HVRDictReader::getString(request, "fromName"));
    if (m_timeTxt) m_timeTxt->setString(shownTime(HVRDictReader::getString(request, "created_time")));
}

void RequestFriendCell::loadPicture() {
    if (m_picture && isRunning() && !m_pictureUrl.empty()) m_picture->setLoadURL(m_pictureUrl);
}

void RequestFriendCell::onEnter() {
    CCTableViewTouchIFCell::onEnter();
    setTouchEnabled(true);
    loadPicture();
}

void RequestFriendCell::onExit() {
    setTouchEnabled(false);
    if (m_picture) m_picture->cleanup();
    CCTableViewTouchIFCell::onExit();
}

bool RequestFriendCell::onButton(Touch* touch) const {
    return m_acceptBtn && isTouchInside(m_acceptBtn.get(), touch);
}

// Takes touches in the whole list area and not just on the button, so that onTouchMoved can light
// the button when the finger slides on to it later.
bool RequestFriendCell::onTouchBegan(Touch* touch, Event*) {
    if (!isNodeVisible(this)) return false;
    if (m_acceptBtn && onButton(touch)) m_acceptBtn->setHighlighted(true);
    return !m_touchArea || isTouchInside(m_touchArea, touch);
}

void RequestFriendCell::onTouchMoved(Touch* touch, Event*) {
    if (m_acceptBtn) m_acceptBtn->setHighlighted(onButton(touch));
}

void RequestFriendCell::onTouchEnded(Touch* touch, Event*) {
    if (m_acceptBtn) m_acceptBtn->setHighlighted(false);
    // Only the place of release decides: it must lie inside the list area, if there is one, and on
    // the button.
    if ((m_touchArea && !isTouchInside(m_touchArea, touch)) || !onButton(touch)) return;
    // The dialog's callback holds its own reference, so the row stays alive for confirmFun even if
    // the table lets go of it while the question is open.
    HVRSafeObject<RequestFriendCell> self(this);
    HVRYesNoDlg* dialog = HVRYesNoDlg::showVariableTitle(text("107094"), [self] { self->confirmFun(); }, text("confirm"));
    if (!dialog) return;
    dialog->setNoButtonTitle(text("cancel_btn_label"));
    dialog->showCancelButton();
}

void RequestFriendCell::confirmFun() {
    if (m_senderId.empty()) return;
    auto* command = new InviteFBIdAcceptCommand(m_senderId);
    command->setSuccessCallback(CallFuncO::create(this, &RequestFriendCell::serverCallBack, nullptr));
    // This call gives up the reference made by new, so the command must not be touched afterwards.
    command->sendAndRelease();
    HVRGameController::getInstance()->showWaitInterface();
}

void RequestFriendCell::serverCallBack(Ref* result) {
    // removeAllDialog can release the list that holds this row; the extra reference keeps the row
    // alive until the method ends.
    HVRSafeObject<RequestFriendCell> keep(this);
    HVRGameController::getInstance()->removeWaitInterface();
    auto* reply = dynamic_cast<NetResult*>(result);
    // Observers have to accept null data, which they get when the result is not a NetResult.
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(
        notice::kFBAcceptAppRequest, reply ? reply->getData() : nullptr);
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // The old dialogs go first, since clearing them after the invite dialog was added would remove
    // that one too.
    dialogs->removeAllDialog();
    if (HVRInviteForGiftDlg* invite = HVRInviteForGiftDlg::create()) dialogs->addDialogInView(invite, true, false);
}

SelectorResolver::MenuItemHandler RequestFriendCell::onResolveCCBCCMenuItemSelector(Ref*, const std::string&) {
    return {};
}

SelectorResolver::ControlHandler RequestFriendCell::onResolveCCBCCControlSelector(Ref*, const std::string&) { return {}; }

bool RequestFriendCell::onAssignCCBMemberVariable(Ref* target, const std::string& memberName, Node* node) {
    HVR_BIND_TARGET_CHECK();
    HVR_BIND_MEMBER("m_head", Node*, m_head);
    HVR_BIND_MEMBER("m_nameTxt", HVRLabel*, m_nameTxt);
    HVR_BIND_MEMBER("m_timeTxt", HVRLabel*, m_timeTxt);
    HVR_BIND_MEMBER("m_acceptBtn", ControlButton*, m_acceptBtn);
    return false;
}
