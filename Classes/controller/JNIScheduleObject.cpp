/*
 * Carries out in the game what a visit to the Java chat leaves behind. A visit ends in onResume,
 * which resets the bridge's flags and starts one-shot timers; handleResume, the first of them,
 * branches on the recorded action and, when a return was asked for, starts observing the popup
 * close event. That event compares the open dialogs with a remembered count, and a match leads
 * through goBackToNewMailList to the Java side again. The recorded action, returnToChat and
 * waitingForPopupClose are the state these steps share. Apart from that, a per-frame callback
 * publishes controller values as a snapshot.
 */
#include "controller/JNIScheduleObject.h"

#include <sstream>

#include "Ext/ChatService/ChatServiceSnapshot.h"
#include "Ext/ChatService/ChatServiceTarvel.h"
#include "Ext/HVRSafeObject.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRScreenNotifications.h"
#include "controller/HVRChatController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRLuaController.h"
#include "controller/HVRMailController.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRNetController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRToolController.h"
#include "controller/HVRWorldSeam.h"
#include "Ext/HVRChatNotifications.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMailNotifications.h"
#include "model/HVRGlobalData.h"
#include "model/HVRToolInfo.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;

JNIScheduleObject::JNIScheduleObject() {
    // The bridge and the scheduler both keep a raw pointer to this object from here on, so the
    // destructor has to undo both.
    ChatServiceGame::attach(this);
    Director::getInstance()->getScheduler()->schedule([this](float dt) { publishValues(dt); }, this, 0, false,
                                                      "publishValues");
}

JNIScheduleObject::~JNIScheduleObject() {
    // Ends the three registrations that could still call this object: the bridge, the notification
    // center and the scheduler. The last call drops the per-frame callback together with any
    // pending one-shot timer, since all of them were registered under this target.
    ChatServiceGame::detach(this);
    stopObserving();
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(this);
}

// Leaves waitingForPopupClose alone; the callers that end a wait clear the flag themselves first.
void JNIScheduleObject::stopObserving() {
    HVRNotificationCenter::sharedNotificationCenter()->removeObserver(this, notice::kPopupCloseEvent);
}

void JNIScheduleObject::waitForPopupClose() {
    waitingForPopupClose = true;
    HVRNotificationCenter::sharedNotificationCenter()->addObserver(this, &JNIScheduleObject::popupCloseEvent,
                                                                   notice::kPopupCloseEvent, nullptr);
}

// Without a running wait nothing is touched, so an action that is recorded but not yet run by
// handleResume survives this call.
void JNIScheduleObject::stopReturnToChat() {
    if (!waitingForPopupClose) return;
    waitingForPopupClose = false;
    ChatServiceTarvel::isChatDialogNeedBack = false;
    actionAfterResume.clear();
    stopObserving();
}

// The count must match exactly. With m_curPopupWindowNum 1 and the action's dialog on top, 2 are
// open; if that dialog opens another, an event that finds 2 again keeps waiting, and the one that
// finds 1 starts the return.
void JNIScheduleObject::popupCloseEvent(Ref*) {
    if (openDialogCount() == ChatServiceTarvel::m_curPopupWindowNum && waitingForPopupClose &&
        ChatServiceTarvel::isChatDialogNeedBack)
        goBackToNewMailList();
}

void JNIScheduleObject::goBackToNewMailList() {
    if (!waitingForPopupClose || !ChatServiceTarvel::isChatDialogNeedBack) return;
    // The observer may go while it runs: the instance stays for the whole return.
    HVRSafeObject<JNIScheduleObject> keep(this);
    // The flags drop before the Java UI opens, so a further close event finds no wait and returns
    // at the top.
    waitingForPopupClose = false;
    ChatServiceTarvel::isChatDialogNeedBack = false;
    ChatServiceTarvel::m_rememberPosition = true;
    // The action's name picks the screen, which is why it is cleared only at the end. A chat that
    // is already showing is left as it is, and the wait ends all the same.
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

// popupCloseEvent compares this sum with m_curPopupWindowNum, while onResume and handleResume test
// it for zero, so a change to what is counted shifts all three decisions.
int JNIScheduleObject::openDialogCount() const {
    const HVRDialogController* dialogs = HVRDialogController::getInstance();
    return dialogs->getCurrDlgCount() + dialogs->getGoBackDlgCount();
}

bool JNIScheduleObject::isNoticeOpen() const { return HVRChatController::getInstance()->getIsNoticeOpen(); }

int JNIScheduleObject::noticeCharMax() const { return HVRChatController::getInstance()->getNoticeCharMax(); }

int JNIScheduleObject::chatInterval() const { return HVRChatController::getInstance()->chatInterval; }

void JNIScheduleObject::getAllianceMember() { HVRMailController::getInstance()->getAllianceMember(); }

// --- what the Java chat leaves for the main thread ---

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// A map coordinate of a recorded text: decimal digits only, on the 1201 x 1201 map.
bool coordinateOf(const std::string& text, int& value) {
    // The length limit comes before std::stoi, which could throw on a longer number. "0012" gives
    // 12, "1200" passes, "1201" fails the range test and "-5" fails at its sign. A value out of
    // range is still written, so callers must look at the result first.
    if (text.empty() || text.size() > 4) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    value = std::stoi(text);
    return value >= 0 && value <= 1200;
}

}  // namespace

// The key tells apart the timers of this one target; callers pass the method's name, so timers of
// different methods can be pending side by side.
void JNIScheduleObject::scheduleOnce(Timer timer, float delay, const char* key) {
    Director::getInstance()->getScheduler()->scheduleOnce(
        [this, timer](float dt) { (this->*timer)(dt); }, this, delay, key);
}

void JNIScheduleObject::onResume(int channel) {
    ChatServiceTarvel::m_curChatType = ChatServiceTarvel::m_channelType = channel;
    ChatServiceTarvel::isChatShowing = false;
    ChatServiceTarvel::isForumShowing = false;
    ChatServiceTarvel::isTranslationWebViewShowing = false;
    HVRMailController* mails = HVRMailController::getInstance();
    // The match is exact: with "showPlayerInfo@mod" or "sendMail" recorded the two posts are
    // skipped, as they are while a dialog is open.
    if (openDialogCount() == 0 && mails->getIsNewMailListEnable() &&
        (actionAfterResume.empty() || actionAfterResume == "showPlayerInfo")) {
        post(notice::kPopupViewOut);
        post(notice::kSceneChanged);
    }
    // Run from the scheduler, the action starts only after this method has returned, so the flags
    // above and the call to Java below come before it.
    if (!actionAfterResume.empty()) scheduleOnce(&JNIScheduleObject::handleResume, 0.01f, "handleResume");
    // The delay of a second lets handleResume go first and arm the return, which updateMailCell
    // looks at. Any other channel number starts neither timer.
    if (channel == 2 || channel == 3)
        scheduleOnce(&JNIScheduleObject::updateMailCell, 1.0f, "updateMailCell");
    else if (channel == 0 || channel == 1)
        scheduleOnce(&JNIScheduleObject::showLatestMessage, 1.0f, "showLatestMessage");
    // Checked whatever the channel is; one non-empty list is enough.
    if (mails->pendingToolRewards->count() > 0 || mails->pendingResourceRewards->count() > 0)
        scheduleOnce(&JNIScheduleObject::flyMutiMailReward, 1.0f, "flyMutiMailReward");
    ChatServiceTarvel::notifyReturnTarvelGame();
}

void JNIScheduleObject::handleResume(float) {
    HVRSafeObject<JNIScheduleObject> keep(this);
    // Set for any recorded action, even one that wants no return: popupCloseEvent also asks for
    // waitingForPopupClose, while updateMailCell keeps m_channelType because of this flag.
    ChatServiceTarvel::isChatDialogNeedBack = true;
    HVRChatController* chat = HVRChatController::getInstance();
    // A reference to the member, so clearing actionAfterResume empties this name too; the
    // comparisons are over before the chosen call runs.
    const std::string& action = actionAfterResume;
    if (action == "joinAlliance") {
        chat->joinAlliance(actionParam1);
    } else if (action == "sendMail") {
        // Lowered before the call, so the end of this method takes its clearing branch and no
        // return to the chat follows a mail.
        returnToChat = false;
        chat->sendMail(actionParam2, actionParam1);
    } else if (action == "showPlayerInfo" || action == "showPlayerInfo@mod") {
        chat->showPlayerInfo(actionParam1);
    } else if (action == "joinAllianceBtnClick") {
        chat->joinAllianceBtnClick();
    } else if (action == "viewBattleReport") {
        chat->viewBattleReport(actionParam1, actionParam5);
    } else if (action == "viewDetectReport") {
        chat->viewDetectReport(actionParam1, actionParam5);
    } else if (action == "viewAllianceExploreReport") {
        chat->viewAllianceExploreReport(actionParam1, actionParam5);
    } else if (action == "banPlayer") {
        // Blocking a player is no invitation into the alliance.
        chat->shieldPlayer(actionParam1);
    } else if (action == "gotoCoordinate") {
        int x = 0, y = 0;
        // Both texts must be valid, or the map does not move; the steps after the chain run either
        // way.
        if (coordinateOf(actionParam1, x) && coordinateOf(actionParam2, y)) {
            const Vec2 tile(static_cast<float>(x), static_cast<float>(y));
            const int index = static_cast<int>(HVRWorldController::getIndexByPoint(tile));
            HVRSceneController* scenes = HVRSceneController::getInstance();
            // An open world map goes to the tile's point once the dialogs are closed; from another
            // scene the tile travels as an index with the scene change.
            if (scenes->getCurrentSceneId() == HVRSceneController::kWorldSceneId) {
                if (openDialogCount() > 0) HVRDialogController::getInstance()->removeAllDialog();
                if (HVRWorldSeam* world = HVRWorldSeam::current()) world->gotoTilePoint(tile, false);
            } else {
                scenes->gotoScene(HVRSceneController::kWorldSceneId, false, true, index);
            }
        }
    } else if (action == "showMailPopup") {
        // A lookup that yields null opens nothing, but the action still counts as handled.
        if (HVRMailInfo* mail = HVRMailController::getInstance()->getHeldMail(actionParam1))
            HVRMailController::getInstance()->showMailPopupFromAnroid(mail);
    } else if (action == "showEquipment") {
        chat->viewEquipment(actionParam5);
    } else if (action == "viewRallyInfo") {
        chat->viewRallyInfo(actionParam5);
    } else if (action == "viewLotteryShare") {
        chat->viewLotteryInfo(actionParam5);
    } else {
        // Skips the clearing below, so the parameters and returnToChat stay with the unknown
        // action as well.
        return;
    }
    // During the wait the name is kept, because goBackToNewMailList chooses by it. Otherwise it is
    // cleared, or the next onResume would run the same action again. The second test keeps a
    // running wait from adding another observer.
    if (returnToChat && !waitingForPopupClose)
        waitForPopupClose();
    else
        actionAfterResume.clear();
    actionParam1.clear();
    actionParam2.clear();
    actionParam3.clear();
    actionParam4.clear();
    actionParam5.clear();
    returnToChat = false;
}

void JNIScheduleObject::showLatestMessage(float) {
    // Read again when the timer fires: the channel may have changed since onResume, and then
    // nothing is shown.
    const int channel = ChatServiceTarvel::m_channelType;
    if (channel != 0 && channel != 1) return;
    // Channel 0 is list 0 for the chat line and the chat controller, but channel 1 is list 2.
    const int list = channel == 0 ? 0 : 2;
    // The chat line's channel icon and its newest message.
    if (HVRMainScreenSeam* screen = HVRMainScreenSeam::current()) screen->changeChatChannel(list);
    HVRChatController::getInstance()->showLatestMessage(list);
}

void JNIScheduleObject::updateMailCell(float) {
    HVRMailController* mails = HVRMailController::getInstance();
    mails->updateMailList();
    mails->pendingMailMsgs.clear();
    ChatServiceTarvel::m_curSendMailIndex = 0;
    if (!ChatServiceTarvel::isChatDialogNeedBack) ChatServiceTarvel::m_channelType = -1;
}

void JNIScheduleObject::flyMutiMailReward(float) { HVRMailController::getInstance()->flyMutiMailReward(); }

void JNIScheduleObject::refreshUI(float) { post(notice::kMailListChange); }

void JNIScheduleObject::refreshMailWriteName(float) { post(notice::kMailRoomNameRefresh); }

void JNIScheduleObject::updateHS(float) { post(notice::kShowKefuWarn, Integer::create(-1)); }

void JNIScheduleObject::getMultiUserInfo(float) { lookUpUsers(); }

void JNIScheduleObject::lookUpUsers() {
    std::vector<std::string> uids;
    std::stringstream all(ChatServiceTarvel::uidStr);
    // Empty pieces are dropped: "12||34|" gives 12 and 34. An empty uidStr still leads to a call,
    // with an empty list.
    for (std::string uid; std::getline(all, uid, '|');)
        if (!uid.empty()) uids.push_back(uid);
    ChatServiceTarvel::uidStr.clear();
    HVRChatController::getInstance()->getMultiUserInfo(uids);
}

void JNIScheduleObject::publishValues(float) {
    // Starts from the defaults, which are what goes out for a field whose controller or item does
    // not exist yet.
    ChatServiceSnapshot::Values values;
    HVRChatController* chat = HVRChatController::getInstance();
    const HVRGlobalData* data = HVRGlobalData::shared();
    // Only the controllers that exist: publishing makes none.
    if (HVRToolController* tools = HVRSingleton<HVRToolController>::existing()) {
        auto horn = tools->toolMap.find(HVRChatController::kNoticeItemId);
        if (horn != tools->toolMap.end() && horn->second) values.hornCount = horn->second->getCNT();
    }
    values.noticePrice = chat->getNoticePrice();
    values.gold = data->playerInfo.gold;
    const int64_t left = data->changeTime(static_cast<int64_t>(chat->getNoticeBanTime())) - data->getWorldTime();
    // Computed in 64 bits and limited on both sides before the cast: a ban that is over gives 0,
    // and one longer than an int can hold gives INT32_MAX instead of wrapping.
    values.noticeBanLeft = left <= 0 ? 0 : static_cast<int>(std::min<int64_t>(left, INT32_MAX));
    if (HVRLuaController* lua = HVRSingleton<HVRLuaController>::existing()) values.canTranslate = lua->canTranslate();
    ChatServiceSnapshot::shared().publishValues(values);
}
