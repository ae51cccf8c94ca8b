#pragma once

#include "Ext/HVRSeam.h"

// What the Java chat bridge reads of the game's controllers and asks of them: the mail list's
// switch, the open dialogs, the chat controller's notice and send settings, the member list of the
// mail controller and the return to the Java chat. JNIScheduleObject attaches itself for the
// process's life; with nothing attached the answers are false or 0 and the asks do nothing.
// Main thread only.
class ChatServiceGame : public HVRSeam<ChatServiceGame> {
public:
    // The mail controller's new mail list (the bridge's "mail list" gate).
    virtual bool isNewMailListEnable() const = 0;
    // The dialog controller's current dialogs plus its go-back stack.
    virtual int openDialogCount() const = 0;
    // The chat controller's notice switch, notice character limit and seconds between two sends.
    virtual bool isNoticeOpen() const = 0;
    virtual int noticeCharMax() const = 0;
    virtual int chatInterval() const = 0;
    // The mail controller asks for the alliance's members (for the Java member chooser).
    virtual void getAllianceMember() = 0;
    // Cancels an armed return to the Java chat.
    virtual void stopReturnToChat() = 0;

protected:
    ~ChatServiceGame() = default;
};
