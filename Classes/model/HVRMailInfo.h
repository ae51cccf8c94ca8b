#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One mail of the mail box: the fields that the chat-style message rows and the chat's catch-up
// read. The per-kind texts and report parts come with the mail box.
class HVRMailInfo : public engine::Node {
public:
    static HVRMailInfo* create();

    // Fills the record from one server mail: its kind and channel, uid, times, status, sender and
    // contents, and a conversation's messages ("chats").
    void parse(const engine::Dictionary* dict);
    // The mail-box channel of a kind: 4 fight reports, 3 studio, 2 announcements, 0 personal, 5
    // moderator (23, 24 for a moderator player), 1 system.
    static int channelOf(int type);

    std::string uid;                        ///< "uid"
    int type = 0;                           ///< "type": the mail kind
    int createTime = 0;                     ///< "createTime" in seconds
    std::string fromUid;                    ///< "fromUid"
    std::string fromName;                   ///< "fromName"
    std::string pic;                        ///< "pic"
    int picVer = 0;                         ///< "picVer"
    std::string reportUid;                  ///< "reportUid"
    std::string alliance;                   ///< "alliance"
    HVRSafeObject<engine::Dictionary> report;  ///< the shared report of the mail, or null
    HVRSafeObject<engine::Array> dialogs;   ///< HVRMailDialogInfo messages of a conversation, or null
    int invitation = 0;                     ///< non-zero: an alliance invitation (set by the mail reader)
    int deal = 0;                           ///< 1 once a teleport invitation (type 26) was used
    int channel = 1;                        ///< the mail-box channel (channelOf the type)
    int status = 0;                         ///< "status": 0 unread, 1 read
    std::string senderLabel;                ///< "oldName", else "fromName"
    std::string rewardId;                   ///< "rewardId"
    std::string contents;                   ///< "contents", as received
    std::string chatRoomId;                 ///< the chat room the record stands for
};
