#pragma once

#include <memory>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// The fields of an alliance invitation or application and of a teleport invitation: most mails have
// none, so a record holds them apart, made on first use.
struct HVRMailInviteFields {
    int curMember = 0;              ///< "curMember"
    int maxMember = 0;              ///< "maxMember"
    int fightpower = 0;             ///< "fightpower"
    std::string leaderName;         ///< "learderName"
    std::string allianceName;       ///< "alliancename"
    std::string iconAlliance;       ///< "iconAlliance": the flag's picture name without ".png"
    std::string allianceId;         ///< "allianceId"
    std::string allianceLang;       ///< "allianceLang": text key of the alliance's language
    std::string applicantName;      ///< "applicantName"
    std::string applicantPic;       ///< "applicantPic"
    std::string applicantId;        ///< "applicantId"
    int applicantPower = 0;         ///< "applicantPower"
    int officalType = 0;            ///< "officalType": the office applied for (type 32)
    int teleportDeal = 0;           ///< a teleport invitation's "deal": 0 open
    std::string inviteeUid;         ///< "inviteeUid"
    std::string inviterUid;         ///< "inviterUid"
    std::string inviteeName;        ///< "inviteeName"
    std::string inviterName;        ///< "inviterName"
    std::string message;            ///< "message": text key of the invitation's message
    int targetPoint = 0;            ///< "targetPoint": the tile the city would move to
};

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
    // Fills the battle part of a shared report from its detail: the battle part reset, then
    // readBattleDetail, empty user dictionaries for missing ones and "createTime".
    void parseBattleMail(const engine::Dictionary* detail);
    // Reads a battle report's detail into the battle part: each key that is there replaces its
    // field (a value of another kind stores none); the generals, "atkReport", "defReport" and
    // "defProtectActivate" only with "defGen"; "reward" an empty list when none is held; the kill
    // counts ("userKill" ... "monsterLevel") always.
    void readBattleDetail(const engine::Dictionary* detail);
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
    std::string contentText;                ///< the body a reader shows: the contents, rewritten by the
                                            ///< mail controller's content parsers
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
    bool worldBossReward = false;           ///< a world-boss mail that carries the kill reward

    // --- the battle part (parseBattleMail) ---
    bool battleParsed = false;                     ///< parseBattleMail ran
    bool isResourceShieldState = false;                   ///< "isResourceShieldState"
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

    // --- the battle report's further fields ---
    bool defProtectActivate = false;               ///< "defProtectActivate" (only with "defGen")
    int heroState = 0;                             ///< "heroState"
    int isFreeAll = 0;                             ///< "isFreeAll"

    // --- the other reports (the mail controller's content parsers) ---
    HVRSafeObject<engine::Dictionary> bossDetail;  ///< a world-boss mail's whole detail
    HVRSafeObject<engine::Array> trainGenerals;    ///< HVRGeneralInfo of a general-training mail
    HVRSafeObject<engine::Array> trainExp;         ///< the experience gained (one engine integer)
    int point = 0;                                 ///< an explore report's "point" (tile index)
    int exploredTime = 0;                          ///< "exploredTime"
    HVRSafeObject<engine::Array> exploreReward;    ///< an explore report's "reward"
    HVRSafeObject<engine::Dictionary> trap;        ///< an explore report's "trap"
    HVRSafeObject<engine::Array> arms;             ///< an occupy report's "arms"
    int occupyPointId = 0;                         ///< an occupy report's "pointId"
    HVRSafeObject<engine::Dictionary> user;        ///< the other player of an occupy report
    HVRSafeObject<engine::Dictionary> scoutDetail;  ///< a scout report's whole detail
    HVRSafeObject<engine::Dictionary> defResourceLost;  ///< a missile report's "defResourceLost"
    HVRSafeObject<engine::Dictionary> defArmyLost;      ///< a missile report's "defArmyLost"
    std::string missileId;                         ///< "missileId"
    HVRSafeObject<engine::Array> searchResults;    ///< HVRMonsterSearchResultInfo of a cave search

    // --- invitations and applications (HVRMailInviteFields, made on first use) ---
    // The fields to fill; a record without them gets them empty.
    HVRMailInviteFields& invite();
    // The fields as held; the empty ones for a record that has none.
    const HVRMailInviteFields& invite() const;

    // --- a conversation ---
    std::string unsentText;         ///< typed in the conversation view and not sent

    // --- kept for the readers of other features ---
    HVRSafeObject<engine::Dictionary> report;  ///< the shared report of the mail, or null
    int invitation = 0;                     ///< non-zero: an alliance invitation (set by the mail reader)
    int deal = 0;                           ///< "deal": 0 while an invitation or application is open
    std::string chatRoomId;                 ///< the chat room the record stands for

    // --- the report actions (in memory only) ---
    bool isShareReport = false;   ///< a report opened from a chat link, in no mail box
    std::string ownerUid;         ///< a shared report's sharer; the readers' owner of the report
    int shareEndTime = 0;         ///< world seconds until which a new share is refused; 0 after parse
    bool savePending = false;     ///< a "mail.save" or "mail.cancel.save" awaits its reply
    bool sharePending = false;    ///< an "al.msg" share awaits its reply

    std::string getDescription() const override { return "HVRMailInfo"; }

private:
    void resetBattlePart();

    std::unique_ptr<HVRMailInviteFields> m_invite;  ///< null until invite() first fills it
};
