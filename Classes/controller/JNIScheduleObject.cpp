#include "controller/JNIScheduleObject.h"

#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMailController.h"

using namespace engine;

JNIScheduleObject::JNIScheduleObject() { ChatServiceGame::attach(this); }

JNIScheduleObject::~JNIScheduleObject() {
    ChatServiceGame::detach(this);
    stopObserving();
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

void JNIScheduleObject::stopObserving() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPopupCloseEvent);
}

void JNIScheduleObject::waitForPopupClose() {
    waitingForPopupClose = true;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &JNIScheduleObject::popupCloseEvent,
                                                                   notice::kPopupCloseEvent, nullptr);
}

void JNIScheduleObject::stopReturnToChat() {
    if (!waitingForPopupClose) return;
    waitingForPopupClose = false;
    ChatServiceTarvel::isChatDialogNeedBack = false;
    actionAfterResume.clear();
    stopObserving();
}

void JNIScheduleObject::popupCloseEvent(Ref*) {
    if (openDialogCount() == ChatServiceTarvel::m_curPopupWindowNum && waitingForPopupClose &&
        ChatServiceTarvel::isChatDialogNeedBack)
        goBackToNewMailList();
}

void JNIScheduleObject::goBackToNewMailList() {
    if (!waitingForPopupClose || !ChatServiceTarvel::isChatDialogNeedBack) return;
    // The observer may go while it runs: the instance stays for the whole return.
    HVRSafeObject<JNIScheduleObject> keep(this);
    waitingForPopupClose = false;
    ChatServiceTarvel::isChatDialogNeedBack = false;
    ChatServiceTarvel::m_rememberPosition = true;
    if (actionAfterResume == "showMailPopup") {
        ChatServiceTarvel::m_channelType = -1;
        ChatServiceTarvel::showChannelListFromTarvel(true);
    } else if (!ChatServiceTarvel::isChatShowing) {
        if (actionAfterResume == "showPlayerInfo@mod") ChatServiceTarvel::setContactModState();
        ChatServiceTarvel::showChatActivityFromTarvel();
    }
    actionAfterResume.clear();
    stopObserving();
}

// --- ChatServiceGame ---

bool JNIScheduleObject::isNewMailListEnable() const {
    return HVRMailController::getInstance()->getIsNewMailListEnable();
}

int JNIScheduleObject::openDialogCount() const {
    const HVRDialogController* dialogs = HVRDialogController::getInstance();
    return dialogs->getCurrDlgCount() + dialogs->getGoBackDlgCount();
}

bool JNIScheduleObject::isNoticeOpen() const { return HVRChatController::getInstance()->getIsNoticeOpen(); }

int JNIScheduleObject::noticeCharMax() const { return HVRChatController::getInstance()->getNoticeCharMax(); }

int JNIScheduleObject::chatInterval() const { return HVRChatController::getInstance()->chatInterval; }

void JNIScheduleObject::getAllianceMember() { HVRMailController::getInstance()->getAllianceMember(); }
