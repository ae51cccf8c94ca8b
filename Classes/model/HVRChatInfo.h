#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>

#include "Engine.h"

// Post kinds of a chat message ("post").
enum HVRChatPostKind {
    CHAT_POST_PLAIN = 0,           ///< an ordinary message
    CHAT_POST_COMMAND = 1,         ///< the result of a slash command ("/roll")
    CHAT_POST_INVITATION = 2,      ///< the alliance invitation announcement
    CHAT_POST_RECRUIT = 3,         ///< an alliance recruitment broadcast
    CHAT_POST_BATTLE_REPORT = 4,   ///< a shared battle report
    CHAT_POST_REPORT_WITH_UID = 5, ///< a shared report that carries its uid
    CHAT_POST_NOTICE = 6,          ///< a paid notice
    CHAT_POST_EQUIPMENT = 7,       ///< an equipment show
    CHAT_POST_RALLY = 9,           ///< a rally invitation
    CHAT_POST_LOTTERY = 10,        ///< a lottery share
    CHAT_POST_ALLIANCE_EXPLORE = 11,  ///< a shared alliance explore report
};

// One message of the kingdom (type 0) or alliance (type 2) channel. A plain value, copied into
// the chat controller's lists.
class HVRChatInfo {
public:
    // The characters a text read from the wire keeps (HVRRecordHelpers::boundText): what a chat
    // line shows of a message, far above the 500 the chat window lets a player type.
    static constexpr size_t kMaxTextChars = 1000;
    // The same for a name, tag, id, picture or key: what a chat line shows of a name, as the
    // world's tile texts.
    static constexpr size_t kMaxNameChars = 64;

    HVRChatInfo() = default;
    // Reads the server dictionary; a null dictionary reads as an empty one. Texts longer than a
    // chat line shows are cut (kMaxTextChars, kMaxNameChars); a "seqId" that is no whole number
    // within int's range is refused (left 0), never clamped.
    explicit HVRChatInfo(const engine::Dictionary* dict);

    // A name without "g0" or with ".png" is kept, an empty one becomes "g026.png", any other
    // goes through the head-picture name rule.
    void setSenderPic(const std::string& pic);

    // What the chat table reads of every row for its height, together at the front: the common
    // row's figures in the first 16 bytes (one cache line of a record on a 16-byte boundary).
    float cellHeight = 130;         ///< client: the row height of the chat window's table
    int textHeight = -1;            ///< client: the measured height of the taller of msg and translationMsg; -1: not yet
    bool timeTitleSet = false;      ///< client: the row's time row is decided (timeTitle, empty for none)
    bool isNewMemberMsg = false;    ///< client: an alliance greeting of a new member
    bool closeBehindPrevious = false;  ///< client: the row height's rule found the row within the time-row gap of the one before; cleared where that one changes
    int type = 0;                   ///< "type": 0 kingdom, 2 alliance
    int time = 0;                   ///< "time" in seconds
    std::string timeTitle;          ///< client: the time row's text

    std::string senderUid;          ///< "senderUid"
    std::string senderName;         ///< "senderName", "name"; uid 3000002 names the system
    std::string msg;                ///< "msg", "message"; composed for reports and notices
    int constant = 1;               ///< always 1
    std::string asn;                ///< "asn", "abbr": alliance tag
    int vip = 0;                    ///< "vip"
    std::string translationMsg;     ///< "translationMsg", "translate"
    std::string originalLang;       ///< "originalLang", "lang"
    int post = 0;                   ///< "post": HVRChatPostKind
    int gmFlag = 0;                 ///< "gmFlag"
    int banTime = 0;                ///< "banTime", world clock
    std::string banGmName;          ///< "banGmName"
    int stateA = 0;                 ///< kept at 0
    std::string spareText;          ///< kept empty
    int stateB = 0;                 ///< kept at 0
    std::string officer;            ///< "officer"
    std::string allianceId;         ///< "allianceId"
    std::string senderAllianceId;   ///< "senderAllianceId"
    int typeCopy = 0;               ///< "type" again, only when sent
    int itemId = 0;                 ///< "itemId"
    int senderPicVer = 0;           ///< "senderPicVer"
    std::string sendLocalTime;      ///< "sendLocalTime"
    int seqId = 0;                  ///< "seqId"; 0 when absent or refused
    int lastUpdateTime = 0;         ///< "lastUpdateTime"
    int reserved = 0;               ///< filled by nothing
    std::string reportAtt;          ///< "reportAtt": attacker of a shared report
    std::string reportDef;          ///< "reportDef": defender
    std::string reportLang;         ///< "reportLang": text key of the report line
    std::string reportUid;          ///< "reportUid"
    std::string reportAttAbbr;      ///< "reportAttAbbr"
    std::string reportDefAbbr;      ///< "reportDefAbbr"
    std::string sharedReportUid;    ///< post 5: "reportUid"
    bool reservedFlag = false;      ///< filled by nothing
    bool isNotice = false;          ///< an alliance notice (message marker)
    int equipId = 0;                ///< post 7: "equipId"
    std::string teamUuid;           ///< post 9: "teamUuid"
    std::string lotteryInfo;        ///< post 10: "lotteryInfo"
    int shili = 0;                  ///< "shili"; else the own faction on the alliance channel
    int honor = 0;                  ///< "honor"
    std::string senderPic;          ///< "senderPic" through setSenderPic, "icon" as received

    // Client-only.
    bool isNew = true;              ///< not drawn by a chat row yet
    bool showOriginal = false;      ///< the row shows the original text; a finished translation clears it
    bool welcomed = false;          ///< the new member of this greeting was welcomed
    int64_t recordKey = 0;          ///< the chat controller's key of a stored record; 0 for one it never stored

private:
    // Cuts every text read from the wire to what its use shows.
    void boundTexts();
    void composeMessage();
};

// The chat table reads textHeight's high byte and the three flags after it as one word.
static_assert(std::is_standard_layout_v<HVRChatInfo>, "the row figures are found by offsetof");
static_assert(offsetof(HVRChatInfo, timeTitleSet) == offsetof(HVRChatInfo, textHeight) + sizeof(int) &&
                      offsetof(HVRChatInfo, isNewMemberMsg) == offsetof(HVRChatInfo, timeTitleSet) + 1 &&
                      offsetof(HVRChatInfo, closeBehindPrevious) == offsetof(HVRChatInfo, isNewMemberMsg) + 1,
              "textHeight and the three flags of a row's height lie together");
static_assert(offsetof(HVRChatInfo, closeBehindPrevious) < 16, "the common row's figures lie in the first 16 bytes");
static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ && sizeof(bool) == 1, "the row figures' word is little-endian");
