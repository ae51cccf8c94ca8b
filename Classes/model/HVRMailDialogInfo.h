#pragma once

#include <string>

#include "Engine.h"

// One message of a mail conversation.
class HVRMailDialogInfo : public engine::Node {
public:
    static HVRMailDialogInfo* create();

    // Reads one message of the server's "chats" list.
    void parse(const engine::Dictionary* dict);
    // A message holds no messages of its own: nothing happens.
    void addOneDialog(engine::Dictionary*) {}

    int type = 0;                 ///< "type": the sender kind
    std::string uid;              ///< "fromUid" for type 35, else "uid"
    std::string fromUid;          ///< "fromUid"
    std::string toUid;            ///< "toUid"
    std::string contents;         ///< "contents"; types 20 and 31 get a text in front
    int createTime = 0;           ///< "createTime" in seconds
    std::string pic;              ///< "pic"
    int picVer = 0;               ///< "picVer"
    std::string translationMsg;   ///< "translationMsg"
    std::string originalLang;     ///< "originalLang"
    std::string sendLocalTime;    ///< "sendLocalTime"
    std::string title;            ///< "title"
    int seqId = 0;                ///< "seqId"
    int lastUpdateTime = 0;       ///< "lastUpdateTime"
    int tipFlag = -1;             ///< "tipFlag": 1 a notice line; -1 when absent
    std::string fromName;         ///< "fromName"
    int vip = 0;                  ///< "vip"
    int vipEndTime = 0;           ///< "vipEndTime"
    std::string asn;              ///< "asn": alliance tag
    std::string allianceId;       ///< "allianceId"
    int status = 0;               ///< "status"
    bool showTime = true;         ///< the view shows a time line above the message
    bool showSourceText = true;   ///< the untranslated text is shown rather than the translation
};
