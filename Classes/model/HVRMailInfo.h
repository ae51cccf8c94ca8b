#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One mail of the mail box: the fields that the chat-style message rows read.
class HVRMailInfo : public engine::Node {
public:
    static HVRMailInfo* create();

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
};
