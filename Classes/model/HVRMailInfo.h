#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One mail of the mail box as the server describes it: its kind and channel, sender, times,
// reward state, the shown title and contents, a conversation's messages and, for battle reports,
// the battle part. The base of the report folders and of the alliance-monster report.
class HVRMailInfo : public engine::Node {
public:
    static HVRMailInfo* create();

    // Fills the record from one server mail: the wire keys, the channel, the per-kind texts, a
    // conversation's messages ("chats", up to the first entry that is no dictionary); the battle
    // part is reset. Values of the wrong kind read as missing.
    virtual void parse(const engine::Dictionary* dict);
    // Fills the battle part from the detail of a battle report.
    void parseBattleMail(const engine::Dictionary* detail);
    // The mail-box channel of a kind: 4 fight reports, 3 studio, 2 announcements, 0 personal, 5
    // moderator (23, 24 for a moderator player), 1 system.
    static int channelOf(int type);

    std::string preview;                    ///< a short text shown for the mail
    std::string uid;                        ///< "uid"
    int type = 0;                           ///< "type": the mail kind
    int createTime = 0;                     ///< "createTime" in seconds
    std::string rewardId;                   ///< "rewardId": non-empty, the mail carries a reward
    std::string pic;                        ///< "pic"
    int picVer = 0;                         ///< "picVer"
    int status = 0;                         ///< "status": 0 unread, 1 read
    std::string senderLabel;                ///< "oldName", else "fromName"; fixed texts for many kinds
    std::string modLanguage;                ///< "modLanguage"
    std::string fromName;                   ///< "fromName"
    std::string fromUid;                    ///< "fromUid"
    std::string reportUid;                  ///< "reportUid"
    std::string version;                    ///< "version"
    int rewardStatus = 0;                   ///< "rewardStatus": 1 the reward was collected
    int channel = 1;                        ///< the mail-box channel (channelOf the type)
    std::string title;                      ///< "title", often a text key turned into its text
    int itemIdFlag = 0;                     ///< "itemIdFlag": 1 title, sender and contents are text keys
    int save = 0;                           ///< "save": non-zero, kept in the saved folder
    bool selected = false;                  ///< picked in the mail list's delete mode
    std::string contents;                   ///< "contents", as shown
    int reply = 0;                          ///< "reply"
    int pointType = 0;                      ///< "pointType": the kind of tile a report is about
    std::string alliance;                   ///< "alliance": the sender's alliance
    HVRSafeObject<engine::Array> dialogs;   ///< HVRMailDialogInfo messages of a conversation, or null
    int totalNum = 0;                       ///< "totalNum": messages or reports behind the mail
    int unread = 0;                         ///< "unread": unread messages or reports behind the mail
    int battleType = 0;                     ///< "battleType"
    int atkUserHonor = 0;                   ///< "atkUserHonor"
    int defUserHonor = 0;                   ///< "defUserHonor"
    int userKill = 0;                       ///< "userKill"
    int allKill = 0;                        ///< "allKill"
    int msReport = 0;                       ///< "msReport"
    int failTimes = 0;                      ///< "failTimes"
    int winPercent = 0;                     ///< "winPercent"
    int killRound = 0;                      ///< "killRound"
    int userScore = 0;                      ///< "userScore"
    int monsterLevel = 0;                   ///< "monsterLevel"
    int like = 0;                           ///< "like"
    bool share = false;                     ///< "share": may be shared
    bool isDetailLoaded = false;            ///< the detail was parsed (with the list or by "mail.read")

    // --- the battle part (parseBattleMail) ---
    bool battleParsed = false;                     ///< parseBattleMail ran
    bool resourceShield = false;                   ///< "isResourceShieldState"
    HVRSafeObject<engine::Dictionary> atkUser;     ///< "atkUser"; empty when missing
    HVRSafeObject<engine::Dictionary> defUser;     ///< "defUser"; empty when missing
    HVRSafeObject<engine::Dictionary> atkArmyTotal;  ///< "atkArmyTotal"
    HVRSafeObject<engine::Dictionary> defArmyTotal;  ///< "defArmyTotal"
    HVRSafeObject<engine::Dictionary> atkAlliance;   ///< "atkAlliance"
    HVRSafeObject<engine::Dictionary> defAlliance;   ///< "defAlliance"
    HVRSafeObject<engine::Array> atkHelpReport;    ///< "atkHelpReport"
    HVRSafeObject<engine::Array> defHelpReport;    ///< "defHelpReport"
    HVRSafeObject<engine::Array> atkHelper;        ///< "atkHelper"
    HVRSafeObject<engine::Array> defHelper;        ///< "defHelper"
    HVRSafeObject<engine::Array> atkGen;           ///< HVRGeneralInfo of "atkGen" (only with "defGen")
    HVRSafeObject<engine::Array> defGen;           ///< HVRGeneralInfo of "defGen"
    HVRSafeObject<engine::Array> atkReport;        ///< "atkReport" (only with "defGen")
    HVRSafeObject<engine::Array> defReport;        ///< "defReport" (only with "defGen")
    HVRSafeObject<engine::Array> atkWarEffect;     ///< "atkWarEffect"
    HVRSafeObject<engine::Array> dfWarEffect;      ///< "dfWarEffect"
    HVRSafeObject<engine::Array> defFortLost;      ///< "defFortLost"
    engine::Vec2 warPoint;                         ///< the tile of "warPoint" (a tile index)
    HVRSafeObject<engine::Array> reward;           ///< reward records of "reward"; never null once parsed
    int atkPowerLost = 0;                          ///< "atkPowerLost"
    int defPowerLost = 0;                          ///< "defPowerLost"
    std::string winner;                            ///< "winner"
    int level = 0;                                 ///< "level"
    int pointId = 0;                               ///< "pointId"
    HVRSafeObject<engine::Array> defTowerKill;     ///< "defTowerKill"
    HVRSafeObject<engine::Array> atkGenKill;       ///< "atkGenKill"
    HVRSafeObject<engine::Array> defGenKill;       ///< "defGenKill"

    // --- kept for the readers of other features ---
    HVRSafeObject<engine::Dictionary> report;  ///< the shared report of the mail, or null
    int invitation = 0;                     ///< non-zero: an alliance invitation (set by the mail reader)
    int deal = 0;                           ///< 1 once a teleport invitation (type 26) was used
    std::string chatRoomId;                 ///< the chat room the record stands for

    std::string getDescription() const override { return "HVRMailInfo"; }

private:
    void applyKindTexts(const engine::Dictionary* dict);
    void resetBattlePart();
};
