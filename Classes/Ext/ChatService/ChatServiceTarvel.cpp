/*
 * Forwards the game's chat, mail and hint operations to static Java methods through HVRJniCall,
 * after checking a gate, the arguments or both. The helpers in the unnamed namespace carry the
 * common path: call and callInput run void methods on the two interface classes, and textAnswer
 * fetches a string and reports a null one through trackExceptionOnFB. Screen state sits in
 * process-wide static flags, which most openings read to refuse a second start. Opening the chat
 * has an order: language and notice switch first, then the opening call, then the flags.
 * exitChatActivityFromTarvel clears isChatShowing, so the chat can be opened again.
 */
#include "Ext/ChatService/ChatServiceTarvel.h"

#include <cstdio>

#include "Ext/ChatService/ChatServiceGame.h"
#include "Ext/HVRCustomPictureSource.h"
#include "Ext/HVRJniCall.h"
#include "Ext/VipUtil.h"
#include "controller/HVRLocalController.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"

// Open from program start, so operations behind the chat gate reach Java until something sets this
// to false.
bool ChatServiceTarvel::enableNativeChat = true;
// Starts closed, which keeps showChannelListFromTarvel idle until it is set. The mail-list
// operations do not look at it; they ask the controller through mailListGate.
bool ChatServiceTarvel::enableNativeMail = false;
// Doubles as a lock: the chat, forum, translation page and member selector refuse to open while it
// is set. The channel list does not consult it.
bool ChatServiceTarvel::isChatShowing = false;
bool ChatServiceTarvel::isForumShowing = false;
bool ChatServiceTarvel::isTranslationWebViewShowing = false;
// Goes to Java unchanged when the chat opens, -1 included, so a caller that wants a particular
// channel sets it beforehand.
int ChatServiceTarvel::m_channelType = -1;
int ChatServiceTarvel::m_curChatType = -1;
// Works for one opening: the chat and the channel list both clear it once Java's method has run.
// After a failed opening it stays set and applies to the next attempt.
bool ChatServiceTarvel::m_rememberPosition = false;
// Used as a switch although it is an int: the chat opening converts it with != 0, so 1 and 2 mean
// the same to Java. That opening does not reset it.
int ChatServiceTarvel::m_isNoticItemUsed = 0;
int ChatServiceTarvel::m_isInMailDialog = 0;
bool ChatServiceTarvel::isChatDialogNeedBack = false;
int ChatServiceTarvel::m_curPopupWindowNum = 0;
int ChatServiceTarvel::m_curSendChatIndex = 0;
int ChatServiceTarvel::m_curSendMailIndex = 0;
int ChatServiceTarvel::m_curUserInfoIndex = 0;
bool ChatServiceTarvel::isAccountChanged = false;
int ChatServiceTarvel::m_autoTranslateWithGoogle = 0;
std::string ChatServiceTarvel::uidStr;
ChatServiceMessageListener* ChatServiceTarvel::sendMessageListener = nullptr;

namespace {

// Class names are in JNI form, with slashes instead of dots. They are resolved at run time, so a
// Java class that moves or is renamed has to be followed here by hand; the compiler will not
// notice a mismatch.
const char* const kService = "com/fernwick/chatservice/controller/ServiceInterface";
const char* const kInputField = "com/fernwick/chatservice/controller/inputfield/InputViewServiceInterface";
const char* const kHvr = "org/fernwick/hvr/HVR";
const char* const kFbUtil = "org/fernwick/drav/tesmar/sns/FBUtil";

bool chatGate() { return ChatServiceTarvel::enableNativeChat; }

// Independent of enableNativeChat: operations behind this gate can run while the chat gate is
// closed. Without a current controller the gate counts as closed, so early or late calls do
// nothing.
bool mailListGate() {
    const ChatServiceGame* game = ChatServiceGame::current();
    return game && game->isNewMailListEnable();
}

// One void method of the chat interface; true when it ran.
template <typename... Args>
bool call(const char* method, const char* signature, const Args&... args) {
    // The signature and the arguments must agree in number, order and type, because the signature
    // is plain text to the C++ compiler. For example "(IZ)V" needs an int followed by a bool. The
    // result matters to the screen functions and initDatabase, which change their flags on true.
    return HVRJniCall::callStaticVoid(kService, method, signature, args...);
}

template <typename... Args>
bool callInput(const char* method, const char* signature, const Args&... args) {
    return HVRJniCall::callStaticVoid(kInputField, method, signature, args...);
}

// A text answer of the chat interface; a null Java string is reported once as the operation's
// failure, with "operation(file:line)" as its origin.
std::string textAnswer(const char* className, const char* method, const char* operation, int line) {
    // Each caller passes its own __LINE__, since taking it inside this helper would give the same
    // line for all of them.
    std::string answer;
    const HVRJniCall::TextAnswer outcome =
        HVRJniCall::callStaticText(answer, className, method, "()Ljava/lang/String;");
    // Null is kept apart from the other outcomes, so an empty Java string or a call that did not
    // run is not reported as an exception.
    if (outcome == HVRJniCall::TextAnswer::kNull) {
        char origin[512];
        // snprintf cuts an overlong origin to 511 characters plus the terminator, so a long build
        // path in __FILE__ cannot overrun the buffer.
        std::snprintf(origin, sizeof origin, "%s(%s:%d)", operation, __FILE__, line);
        // The report is a void call and does not come back through textAnswer, so a failing report
        // cannot start another one.
        ChatServiceTarvel::trackExceptionOnFB("GetStringUTFChars", origin);
    }
    // Callers cannot tell a failure from an empty text: both arrive as an empty string.
    return outcome == HVRJniCall::TextAnswer::kText ? answer : std::string();
}

// Without a current controller the count is 0, the same as when no dialog is open.
int openDialogs() {
    const ChatServiceGame* game = ChatServiceGame::current();
    return game ? game->openDialogCount() : 0;
}

}  // namespace

// --- the player, the account and the settings ---

void ChatServiceTarvel::setPlayerInfo() {
    if (!chatGate()) return;
    const HVRGlobalData* data = HVRGlobalData::shared();
    const HVRPlayerInfo& player = data->playerInfo;
    // Thirteen values in the order of the signature: four ints, three strings, six ints. The VIP
    // level is worked out from the points at this moment, so a change in points reaches Java with
    // the next call. The closing -1 is a constant, not player data.
    call("setPlayerInfo", "(IIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;IIIIII)V", player.serverId,
         data->getTimeStamp(), player.gmFlag, player.picVer, player.name, player.uid, player.pic,
         VipUtil::getVipLevel(player.vipPoints), player.vipEndTime, player.shili, player.honor,
         player.lastUpdateTime, -1);
}

void ChatServiceTarvel::setPlayerAllianceInfo(const std::string& abbr, const std::string& allianceId, int rank,
                                              bool firstJoin) {
    // Rank 0 passes; the check stops at values below it.
    if (!chatGate() || rank < 0) return;
    call("setPlayerAllianceInfo", "(Ljava/lang/String;Ljava/lang/String;IZ)V", abbr, allianceId, rank, firstJoin);
}

void ChatServiceTarvel::setCurrentUserId(const std::string& uid) {
    if (chatGate()) call("setCurrentUserId", "(Ljava/lang/String;)V", uid);
}

void ChatServiceTarvel::initDatabase() {
    if (!chatGate()) return;
    // The flag is cleared only after Java's method ran. If the call fails, the account change
    // stays recorded and the next initDatabase passes true again.
    if (HVRJniCall::callStaticVoid(kHvr, "initDatabase", "(Z)V", isAccountChanged)) isAccountChanged = false;
}

void ChatServiceTarvel::onPlayerChanged() {
    if (chatGate()) call("onPlayerChanged", "()V");
}

void ChatServiceTarvel::clearCountryMsg() {
    if (chatGate()) call("clearCountryMsg", "()V");
}

void ChatServiceTarvel::notifyChangeLanguage() {
    if (chatGate()) call("notifyChangeLanguage", "()V");
}

void ChatServiceTarvel::resetPlayerIsInAlliance() {
    if (chatGate()) call("resetPlayerIsInAlliance", "()V");
}

void ChatServiceTarvel::resetPlayerFirstJoinAlliance() {
    if (chatGate()) call("resetPlayerFirstJoinAlliance", "()V");
}

void ChatServiceTarvel::setGameLanguage() {
    // The language is read afresh on each call, so the openings below that send it first give Java
    // the current one.
    if (chatGate())
        call("setGameLanguage", "(Ljava/lang/String;)V", HVRLocalController::shared()->getLanguageFileName());
}

void ChatServiceTarvel::setAutoTranlateEnable() {
    // Sends the static value as it is now; changing m_autoTranslateWithGoogle has no effect in
    // Java until this is called again.
    if (chatGate()) call("setAutoTranlateMode", "(I)V", m_autoTranslateWithGoogle);
}

void ChatServiceTarvel::setDefaultTranslateEnable(bool on) {
    if (chatGate()) call("setDefaultTranslateEnable", "(Z)V", on);
}

void ChatServiceTarvel::setMailSortType(int type) {
    if (chatGate()) call("setMailSortType", "(I)V", type);
}

void ChatServiceTarvel::setIsNewMailListEnable(bool on) {
    if (chatGate()) call("setIsNewMailListEnable", "(Z)V", on);
}

void ChatServiceTarvel::setMailNewUIEnable(bool on) {
    if (chatGate()) call("setMailNewUIEnable", "(Z)V", on);
}

void ChatServiceTarvel::setFriendEnable(bool on) {
    if (chatGate()) call("setFriendEnable", "(Z)V", on);
}

void ChatServiceTarvel::setDisableLang(const std::string& languages) {
    if (chatGate()) call("setDisableLang", "(Ljava/lang/String;)V", languages);
}

void ChatServiceTarvel::setGlobalMailCount(int save, int studio, int fight, int mod) {
    // The four counters go together or not at all: 3, 0, 5, 2 is sent, while 3, 0, -1, 2 sends
    // nothing and leaves Java's previous counts alone.
    if (!chatGate() || save < 0 || studio < 0 || fight < 0 || mod < 0) return;
    call("setGlobalMailCount", "(IIII)V", save, studio, fight, mod);
}

// --- channels, messages and chat rooms ---

void ChatServiceTarvel::notifyMessageIndex(int index, const std::string& channelId, const std::string& extra,
                                           bool flag) {
    // Java receives the index and not the messages, so whatever it will read under that index has
    // to be stored before this call.
    if (!chatGate() || index < 0 || channelId.empty()) return;
    call("notifyMessageIndex", "(ILjava/lang/String;Ljava/lang/String;Z)V", index, channelId, extra, flag);
}

void ChatServiceTarvel::notifyUserInfo(int index) {
    // The index is forwarded unchecked, unlike in notifyMessageIndex; the caller answers for its
    // range.
    if (chatGate()) call("notifyUserInfo", "(I)V", index);
}

void ChatServiceTarvel::notifySearchedUserInfo(int index) {
    if (chatGate()) call("notifySearchedUserInfo", "(I)V", index);
}

void ChatServiceTarvel::notifyUserUids(const std::string& uids, const std::string& times, int kind) {
    if (chatGate()) call("notifyUserUids", "(Ljava/lang/String;Ljava/lang/String;I)V", uids, times, kind);
}

void ChatServiceTarvel::postNoMoreMessage(int channel) {
    if (chatGate()) call("postNoMoreMessage", "(I)V", channel);
}

void ChatServiceTarvel::postChannelNoMoreData(int channel, bool noMore) {
    if (chatGate()) call("postChannelNoMoreData", "(IZ)V", channel, noMore);
}

void ChatServiceTarvel::postChannelInfo(const std::string& info) {
    if (chatGate()) call("postChannelInfo", "(Ljava/lang/String;)V", info);
}

std::string ChatServiceTarvel::getChannelInfo() {
    if (!chatGate()) return std::string();
    return textAnswer(kService, "getChannelInfo", "ChatServiceTarvel::getChannelInfo", __LINE__);
}

void ChatServiceTarvel::handleGetNewMailMsg(const std::string& descriptor) {
    if (chatGate()) call("handleGetNewMailMsg", "(Ljava/lang/String;)V", descriptor);
}

void ChatServiceTarvel::setChannelMemberArray(int channel, const std::string& roomId, const std::string& uids,
                                              const std::string& name) {
    if (chatGate())
        call("setChannelMemberArray", "(ILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", channel, roomId,
             uids, name);
}

void ChatServiceTarvel::updateChannelMemberArray(int channel, const std::string& roomId, const std::string& uids,
                                                 bool add) {
    if (chatGate())
        call("updateChannelMemberArray", "(ILjava/lang/String;Ljava/lang/String;Z)V", channel, roomId, uids, add);
}

void ChatServiceTarvel::setChatRoomFounder(const std::string& roomId, const std::string& founderUid) {
    if (chatGate()) call("setChatRoomFounder", "(Ljava/lang/String;Ljava/lang/String;)V", roomId, founderUid);
}

void ChatServiceTarvel::postIsChatRoomMemberFlag(const std::string& roomId, bool member) {
    if (chatGate() && !roomId.empty()) call("postIsChatRoomMemberFlag", "(Ljava/lang/String;Z)V", roomId, member);
}

void ChatServiceTarvel::notifyChatRoomNameChanged(const std::string& name) {
    if (chatGate() && !name.empty()) call("notifyChatRoomNameChanged", "(Ljava/lang/String;)V", name);
}

void ChatServiceTarvel::deleteChatRoom(const std::string& roomId) {
    if (chatGate() && !roomId.empty()) call("deleteChatRoom", "(Ljava/lang/String;)V", roomId);
}

void ChatServiceTarvel::onCreateChatroomSuccess() {
    if (chatGate()) call("onCreateChatroomSuccess", "()V");
}

void ChatServiceTarvel::onJoinAnnounceInvitationSuccess() {
    if (chatGate()) call("onJoinAnnounceInvitationSuccess", "()V");
}

bool ChatServiceTarvel::isStickMsg(const std::string& msg) {
    // The first argument of callStaticBool, false, is the answer when the Java method cannot be
    // run, so such a failure reads as "not pinned".
    if (!chatGate()) return false;
    return HVRJniCall::callStaticBool(false, kService, "isStickMsg", "(Ljava/lang/String;)Z", msg);
}

void ChatServiceTarvel::handleChatPush(bool flag1, bool flag2, int a, int b, int c, const char* text1,
                                       const char* text2, const char* text3, const char* text4, const char* text5,
                                       const char* text6, const char* text7, const char* text8, const char* text9,
                                       const char* text10, const char* text11, const char* text12) {
    if (!chatGate() || a < 0) return;
    // These texts must have content; one null or empty entry drops the whole push before Java sees
    // it.
    for (const char* required : {text2, text3, text4, text7, text9})
        if (!required || !*required) return;
    // These may be empty but not null. With text5 as "" the push goes on, whereas "" for text2 has
    // already ended it above.
    for (const char* present : {text5, text6, text8, text10, text11, text12})
        if (!present) return;
    // Two booleans, three ints and twelve strings. Adding or removing a text means changing the
    // signature, the argument list and one of the two checks above together.
    call("handleChatPush",
         "(ZZIIILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
         "Ljava/lang/String;Ljava/lang/String;)V",
         flag1, flag2, a, b, c, text1, text2, text3, text4, text5, text6, text7, text8, text9, text10, text11, text12);
}

void ChatServiceTarvel::clearMailMsg() {
    if (chatGate()) call("clearMailMsg", "()V");
}

void ChatServiceTarvel::setIsInMailDialog() {
    if (chatGate()) call("setIsInMailDialog", "()V");
}

// --- the mail list and mail conversations ---

void ChatServiceTarvel::notifyMailDataIndex(int index, bool flag) {
    if (index >= 0) call("notifyMailDataIndex", "(IZ)V", index, flag);
}

void ChatServiceTarvel::setMailInfo(const char* fromUid, const char* mailUid, const char* name, int type) {
    if (!chatGate() || !fromUid || !mailUid || !name) return;
    call("setMailInfo", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V", fromUid, mailUid, name, type);
}

void ChatServiceTarvel::clearCurMailData() {
    if (chatGate()) call("clearCurMailData", "()V");
}

bool ChatServiceTarvel::getHasRequestDataBefore(const std::string& id) {
    // False has several meanings here: closed gate, empty id, failed call or no earlier request. A
    // caller that takes false as "request the data" therefore also asks after a failure.
    if (!chatGate() || id.empty()) return false;
    return HVRJniCall::callStaticBool(false, kService, "getHasRequestDataBefore", "(Ljava/lang/String;)Z", id);
}

void ChatServiceTarvel::deleteMail(const std::string& id, int channel, int type) {
    // Channel 0 and type 0 are valid; the id is forwarded even when empty.
    if (mailListGate() && channel >= 0 && type >= 0) call("deleteMail", "(Ljava/lang/String;II)V", id, channel, type);
}

void ChatServiceTarvel::deleteUserMail(const std::string& uid) {
    if (chatGate() && !uid.empty()) call("removeAllMailByUid", "(Ljava/lang/String;)V", uid);
}

void ChatServiceTarvel::postMailUpdate(const std::string& update) {
    // An empty text is forwarded too, whereas the reward and save operations below stop on an
    // empty uid.
    if (mailListGate()) call("postMailUpdate", "(Ljava/lang/String;)V", update);
}

std::string ChatServiceTarvel::getMailLastUpdateTime() {
    if (!chatGate()) return std::string();
    return textAnswer(kService, "getLastMailUpdateTime", "ChatServiceTarvel::getMailLastUpdateTime", __LINE__);
}

void ChatServiceTarvel::setMailRewardStatus(const std::string& uid) {
    if (mailListGate() && !uid.empty()) call("setMailRewardStatus", "(Ljava/lang/String;)V", uid);
}

void ChatServiceTarvel::setMutiMailRewardStatus(const std::string& uids) {
    if (mailListGate() && !uids.empty()) call("setMutiMailRewardStatus", "(Ljava/lang/String;)V", uids);
}

void ChatServiceTarvel::setMailSave(const std::string& uid, int save) {
    if (mailListGate() && !uid.empty()) call("setMailSave", "(Ljava/lang/String;I)V", uid, save);
}

void ChatServiceTarvel::postMailDealStatus(const std::string& status) {
    if (mailListGate()) call("postMailDealStatus", "(Ljava/lang/String;)V", status);
}

void ChatServiceTarvel::postMailDeleteStatus(const std::string& status) {
    if (mailListGate()) call("postMailDeleteStatus", "(Ljava/lang/String;)V", status);
}

void ChatServiceTarvel::postMailParseStart() {
    if (mailListGate()) call("postMailParseStart", "()V");
}

void ChatServiceTarvel::rmDataBaseFile() {
    if (mailListGate()) call("rmDataBaseFile", "()V");
}

// --- the screens ---

void ChatServiceTarvel::showChatActivityFromTarvel() {
    // A second call while the chat shows returns before touching m_curPopupWindowNum, so the count
    // from the first opening survives.
    if (!chatGate() || isChatShowing) return;
    // Taken before Java's screen comes up, and kept even if the opening below fails.
    m_curPopupWindowNum = openDialogs();
    // Language and notice switch go out before the opening call, so Java has both by the time the
    // screen starts.
    setGameLanguage();
    setChatHorn();
    const ChatServiceGame* game = ChatServiceGame::current();
    const HVRCustomPictureSource* pictures = HVRCustomPictureSource::current();
    // Without a picture source the switch is false; a flag value other than 1 counts as off as
    // well.
    const bool customPictures = pictures && pictures->getUploadImageFlag() == 1;
    // Without a controller the notice limit and the send interval go out as 0. On failure the
    // function leaves here, so an armed return stays armed and the chat is not marked as showing.
    if (!call("showChatActivityFromTarvel", "(IIIZZZ)V", game ? game->noticeCharMax() : 0, m_channelType,
              game ? game->chatInterval() : 0, m_rememberPosition, customPictures, m_isNoticItemUsed != 0))
        return;
    stopReturnToChat();
    isChatShowing = true;
    m_rememberPosition = false;
}

void ChatServiceTarvel::showChannelListFromTarvel(bool flag) {
    if (!enableNativeMail) return;
    m_curPopupWindowNum = openDialogs();
    // Java's list must have started before the state changes; otherwise a failed call would set
    // isChatShowing and block later openings of the chat.
    if (!call("showChannelListFromTarvel", "(Z)V", flag)) return;
    // This step has the chat gate of its own: with enableNativeChat off, the list still opens but
    // the armed return is left as it is.
    stopReturnToChat();
    isChatShowing = true;
    if (ChatServiceGame* game = ChatServiceGame::current()) game->getAllianceMember();
    m_rememberPosition = false;
}

void ChatServiceTarvel::setChatHorn() {
    if (!chatGate()) return;
    const ChatServiceGame* game = ChatServiceGame::current();
    // Sends false when there is no controller, so Java gets a definite value instead of keeping an
    // older one.
    call("setChatHorn", "(Z)V", game && game->isNoticeOpen());
}

void ChatServiceTarvel::stopReturnToChat() {
    if (!chatGate()) return;
    if (ChatServiceGame* game = ChatServiceGame::current()) game->stopReturnToChat();
}

void ChatServiceTarvel::exitChatActivityFromTarvel() {
    // The call sits inside the condition, so the flags are cleared only when Java's exit method
    // ran. After a failure the chat still counts as showing and new openings stay refused.
    if (!chatGate() || !call("exitChatActivityFromTarvel", "()V")) return;
    isChatShowing = false;
    isForumShowing = false;
}

void ChatServiceTarvel::notifyReturnTarvelGame() {
    if (chatGate()) call("onReturnTarvelGame", "()V");
}

void ChatServiceTarvel::showForumFromTarvel(const char* url) {
    // An open chat blocks the forum too, since both share isChatShowing.
    if (!chatGate() || isChatShowing || isForumShowing) return;
    setGameLanguage();
    // Both flags are set after success: isChatShowing blocks the other pages, while isForumShowing
    // tells which page it is.
    if (!call("showForumFromTarvel", "(Ljava/lang/String;)V", url)) return;
    isChatShowing = true;
    isForumShowing = true;
}

void ChatServiceTarvel::showTranslationOptimizationFromTarvel(const char* url) {
    if (!chatGate() || isChatShowing || isTranslationWebViewShowing) return;
    setGameLanguage();
    if (!call("showTranslationOptimizationFromTarvel", "(Ljava/lang/String;)V", url)) return;
    isChatShowing = true;
    isTranslationWebViewShowing = true;
}

void ChatServiceTarvel::postTranslateOptimizeUrl(const std::string& a, const std::string& b) {
    if (!b.empty()) call("postTranslateOptimizeUrl", "(Ljava/lang/String;Ljava/lang/String;)V", a, b);
}

void ChatServiceTarvel::showMemberSelectorFromTarvel() {
    // Respects isChatShowing but does not set it, so the selector does not block a later opening
    // of the chat.
    if (chatGate() && !isChatShowing) call("showMemberSelectorFromTarvel", "()V");
}

void ChatServiceTarvel::setContactModState() {
    if (chatGate()) call("setContactModState", "()V");
}

void ChatServiceTarvel::toggleFullScreen(bool full) {
    if (chatGate()) call("toggleFullScreen", "(Z)V", full);
}

void ChatServiceTarvel::disableChatInputView() {
    if (chatGate()) callInput("disableChatInputView", "()V");
}

void ChatServiceTarvel::showChatInputView() {
    if (chatGate()) callInput("showChatInputView", "()V");
}

void ChatServiceTarvel::hideChatInputView() {
    if (chatGate()) callInput("hideChatInputView", "()V");
}

void ChatServiceTarvel::enableChatInputView() {
    if (chatGate()) callInput("enableChatInputView", "()V");
}

void ChatServiceTarvel::setSendButtonText(const char* text) {
    if (chatGate()) callInput("setSendButtonText", "(Ljava/lang/String;)V", text);
}

void ChatServiceTarvel::setEditTextHintText(const char* text) {
    if (chatGate()) callInput("setEditTextHintText", "(Ljava/lang/String;)V", text);
}

std::string ChatServiceTarvel::getChatInputText() {
    if (!chatGate()) return std::string();
    // Asks the input-field class, unlike the other two text queries, which go to the chat
    // interface.
    return textAnswer(kInputField, "getChatInputText", "ChatServiceTarvel::getChatInputText", __LINE__);
}

// --- hints and diagnostics ---

void ChatServiceTarvel::flyHint(const std::string& icon, const std::string& title, const std::string& content,
                                float seconds, float offset, bool centred) {
    if (!chatGate()) return;
    call("flyHint", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;FFZ)V", icon, title, content, seconds,
         offset, centred);
}

void ChatServiceTarvel::flySystemUpdateHint(double seconds, bool countdown, bool showNow, const std::string& text,
                                            const std::string& icon) {
    if (!chatGate() || seconds > 0 || text.empty() || icon.empty()) return;
    call("flySystemUpdateHint", "(DZZLjava/lang/String;Ljava/lang/String;)V", seconds, countdown, showNow, text,
         icon);
}

void ChatServiceTarvel::trackExceptionOnFB(const std::string& name, const std::string& origin) {
    // The three users of textAnswer have passed this same gate already, so their reports get
    // through.
    if (!chatGate()) return;
    // Goes to HVRJniCall directly because the helper call is bound to the chat interface class.
    // The two empty strings fill the last parameters of the four-string Java method.
    HVRJniCall::callStaticVoid(kFbUtil, "appEventException",
                               "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", name,
                               origin, std::string(), std::string());
}
