#pragma once

#include <string>

#include "Engine.h"

class HVRChatInfo;
class HVRMailDialogInfo;
class HVRMailInfo;

// One row of the chat-style message views, from a chat message or from a mail conversation.
class HVRChatMailInfo : public engine::Node {
public:
    static HVRChatMailInfo* create(const HVRChatInfo& message, bool isMail);
    static HVRChatMailInfo* create(HVRMailInfo* mail, HVRMailDialogInfo* dialog, bool isMail, int channel);

    bool initWithChat(const HVRChatInfo& message, bool isMail);
    bool initWithMail(HVRMailInfo* mail, HVRMailDialogInfo* dialog, bool isMail, int channel);

    // The local date and time of the message, made when asked (no view of the rows reads it).
    std::string timeText() const;

    std::string text;              ///< equipment show: number + "|" + name
    int isMail = 1;                ///< the flag handed to create
    int channel = -1;              ///< 0 kingdom, 1 alliance, or the mail's channel
    int msgType = -1;              ///< the chat's channel type; 3 for mail rows
    std::string msg;               ///< the message
    std::string translationMsg;    ///< its translation
    int time = 0;                  ///< time of the message
    std::string spare1;            ///< kept empty
    std::string spare2;            ///< kept empty
    std::string senderName;        ///< the sender's name
    std::string vipText;           ///< "VIP n" while positive
    std::string pic;               ///< head picture
    int picVer = 0;                ///< selects an uploaded head picture
    std::string customPicUrl;      ///< address of the uploaded head picture
    std::string cachedPicPath;     ///< its cache file
    bool isPicCached = false;      ///< the cache file exists
    bool isSelfMsg = false;        ///< sent by the player
    std::string senderUid;         ///< the sender's uid
    std::string asn;               ///< alliance tag
    int post = -1;                 ///< post kind; 100 and 200 for mail rows
    int gmFlag = 0;                ///< the sender's gm flag
    std::string allianceId;        ///< the sender's alliance
    std::string reportUid;         ///< shared report uid
    std::string reportUid2;        ///< second report uid
    int equipId = 0;               ///< equipment show
    std::string teamUuid;          ///< rally invitation
    std::string lotteryInfo;       ///< lottery share
    std::string originalLang;      ///< source language
    int itemId = -1;               ///< item of the message
    std::string sendLocalTime;     ///< the sender's local time text
    int seqId = 0;                 ///< sequence id
    int lastUpdateTime = 0;        ///< last update
    bool isNotice = false;         ///< alliance notice
    int shili = 0;                 ///< faction
    int honor = 0;                 ///< honour

private:
    void setVipText(int vip);
    void resolveCustomPic();
};
