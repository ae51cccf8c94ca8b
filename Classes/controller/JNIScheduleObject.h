#pragma once

#include <string>

#include "Engine.h"
#include "Ext/ChatService/ChatServiceGame.h"
#include "Ext/HVRSingleton.h"

// The game side of the Java chat: the target of the one-shot timers that run what the Java chat
// left for the game, the action it recorded, and the return to the Java chat once the dialog the
// action opened has closed. It answers the bridge's questions about the controllers
// (ChatServiceGame) from its construction on. Main thread only.
class JNIScheduleObject : public engine::Ref, public ChatServiceGame {
public:
    // One instance for the process (the engine's reset purges it; the next use makes a fresh one).
    HVR_SINGLETON(JNIScheduleObject, getInstance, destroyInstance)
    ~JNIScheduleObject() override;

    std::string actionAfterResume;  ///< the action the Java chat recorded
    std::string actionParam1;       ///< its first parameter
    std::string actionParam2;       ///< its second parameter
    std::string actionParam3;       ///< third parameter (no action reads it)
    std::string actionParam4;       ///< fourth parameter (no action reads it)
    std::string actionParam5;       ///< the attachment: a report uid, an equipment id, a rally or lottery
    bool returnToChat = false;      ///< bring the Java chat back after the action's dialog closes
    bool waitingForPopupClose = false;  ///< "msg_popup_close_event" is observed for the return

    // Starts waiting for the action's dialog to close: observes "msg_popup_close_event" (the resume
    // of the Java chat arms the return with isChatDialogNeedBack).
    void waitForPopupClose();
    // When waiting: stops, disarms the return and forgets the action.
    void stopReturnToChat() override;
    // The observer of "msg_popup_close_event": back at the dialogs that were open when the Java
    // chat opened, with the return armed, the Java chat comes back.
    void popupCloseEvent(engine::Ref* object);
    // Brings the Java UI back: the channel list for "showMailPopup", else the chat (with the
    // contact's moderator state for "showPlayerInfo@mod"); then stops waiting.
    void goBackToNewMailList();

    // --- what the Java chat leaves for the main thread ---
    // The end of a visit of the Java UI: the bridge's flags, the recorded action after 0.01 s, the
    // chat line (channels 0, 1) or the mail list (2, 3) after 1 s, the flight of the rewards the
    // Java mail list collected, and Java told that the game is back.
    void onResume(int channel);
    // Runs the recorded action; an unknown one stays recorded for the next resume. "banPlayer"
    // blocks the player and does nothing more.
    void handleResume(float dt);
    void showLatestMessage(float dt);
    // The mail list after the Java mail UI: its conversation hand-over emptied, its key back to 0;
    // m_channelType -1 unless the return to the chat is armed.
    void updateMailCell(float dt);
    void flyMutiMailReward(float dt);
    // The heads-up display's mail badge.
    void refreshUI(float dt);
    // "mail.room.name.refresh".
    void refreshMailWriteName(float dt);
    // "msg_show_kefu_warn" with -1.
    void updateHS(float dt);
    // The user look-up of uidStr.
    void getMultiUserInfo(float dt);
    // Splits uidStr at "|", empties it and asks the chat controller for the records.
    static void lookUpUsers();
    // A one-shot timer of one of the functions above (a new one replaces a pending one).
    using Timer = void (JNIScheduleObject::*)(float);
    void scheduleOnce(Timer timer, float delay, const char* key);
    // Publishes what the value natives read (ChatServiceSnapshot), every frame.
    void publishValues(float dt = 0);

    // --- ChatServiceGame ---
    bool isNewMailListEnable() const override;
    int openDialogCount() const override;
    bool isNoticeOpen() const override;
    int noticeCharMax() const override;
    int chatInterval() const override;
    void getAllianceMember() override;

private:
    JNIScheduleObject();
    void stopObserving();
};
