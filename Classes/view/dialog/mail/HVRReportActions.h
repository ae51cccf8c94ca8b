#pragma once

#include <functional>
#include <string>

#include "Engine.h"

class HVRBaseDialog;
class HVRMailInfo;

// What every report reader does with its mail: delete it, save or unsave it, collect its reward,
// share it into the alliance chat and jump to a world tile. The record changes only when the
// server agrees; a reader hears the outcome through the callbacks it hands in (made with its
// HVRAliveToken), so a reader closed before the reply is not called. Delete, save and collect are
// ignored while the dialog controller slides a full-screen view.
class HVRReportActions {
public:
    // Seconds of the share cool-down after a share the server took.
    static constexpr int kShareCoolDown = 600;

    // A saved mail shows hint "105575" and stops; otherwise the "105570" confirmation, whose
    // yes runs `confirmed` (the reader's onOkDeleteMail).
    static void askDelete(const HVRMailInfo* mail, std::function<void()> confirmed);
    // The confirmed delete: removes the mail (the store, the counters, the server, the Java mail
    // list, "mailListDelete" -1) and goes back from the reader.
    static void deleteMail(const HVRMailInfo* mail, HVRBaseDialog* reader);
    // The same, closing every dialog instead of going back from the reader.
    static void deleteMailClosingAll(const HVRMailInfo* mail);

    // Unsaves a saved mail ("mail.cancel.save"), else saves it ("mail.save"); a full saved
    // folder shows "full" and sends nothing, and a tap while a reply is awaited is ignored. On
    // success the flag flips, the hint shows ("105576" or "105575") and `changed` hears the
    // params; an error shows its text and `failed` hears it, the flag kept. True when sent.
    static bool toggleSave(HVRMailInfo* mail, engine::CallFuncO* changed = nullptr,
                           engine::CallFuncO* failed = nullptr);

    // Sends "mail.reward"; its reply marks the mail, flies the rewards and posts
    // "mailGetRewardRefresh". `failed` hears an error or a time-out.
    static void collectReward(const HVRMailInfo* mail, engine::CallFuncO* failed = nullptr);

    // Whole minutes of the share cool-down left, at least 1; 0 when a share may go.
    static int shareMinutesLeft(const HVRMailInfo* mail);
    // During the cool-down shows hint "115276" with the minutes left and sends nothing; a tap
    // while a share is awaited is ignored. Otherwise sends "al.msg" with the message, the post
    // kind, "reportUid" (the mail's uid) and, when not empty, "reportLang". The cool-down starts
    // when the server takes the message; a refused one leaves the next share free. True when sent.
    static bool share(HVRMailInfo* mail, const std::string& message, int post, const std::string& reportLang = "");

    // Stops a pending return to the Java chat (it would come back over the map), stores the tile
    // as the world's tile to open, centres the world on it (world shown) or enters the world
    // there, and closes every dialog.
    static void jumpToTile(int index);
};
