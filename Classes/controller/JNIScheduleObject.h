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
