#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"

// One alliance as the client knows it. The player's own alliance is the record embedded in the
// player record; alliance lists hold further instances.
class HVRAllianceInfo : public engine::Ref {
public:
    HVRAllianceInfo();
    HVRAllianceInfo(const HVRAllianceInfo& other);
    HVRAllianceInfo& operator=(const HVRAllianceInfo& other);
    ~HVRAllianceInfo() override;

    // Applies each key present in the server dictionary; a null dictionary changes nothing. A
    // "rank" that is not a number from 1 to 5 is logged and keeps the rank. The
    // "allianceScience" list of the player's own alliance goes to the alliance sciences
    // (HVRAllianceSciences::applyStates).
    void updateAllianceInfo(const engine::Dictionary* dict);
    // Leaving or being removed from the alliance; the alliance sciences are left too.
    void reset();

    // The icon, or "Sun" when none is set.
    std::string getAllianceIcon() const;
    // The member limit; for the player's own alliance with the extra members of effect 500.
    int getSelfAllianceNum() const;

    // Name of a territory numbered by the server when it sends none: text 115312 with the number.
    static std::string defaultTerritoryName(int count);

    std::string name;         ///< "alliancename"
    std::string abbr;         ///< "abbr": short tag shown in brackets
    int curMember = 0;        ///< "curMember"
    int maxMember = 0;        ///< "maxMember": see getSelfAllianceNum
    int reserved1 = 0;        ///< filled by nothing
    std::string language;     ///< "language"
    uint32_t power = 0;       ///< "fightpower", fraction dropped
    int reserved2 = 0;        ///< filled by nothing
    bool applied = false;     ///< "applied" (integer, non-zero is true)
    int fightpower = 0;       ///< "fightpower", fraction dropped
    int giftexp[6] = {};      ///< "giftexp1" to "giftexp6"
    std::string uid;          ///< "uid": the alliance id
    std::string icon;         ///< "icon"
    std::string country;      ///< "country"
    int recruit = 0;          ///< "recruit"
    std::string leaderUid;    ///< "learderUid"
    std::string leaderName;   ///< "learderName"
    std::string leaderPic;    ///< "learderPic"
    int leaderPicVer = 0;     ///< "learderPicVer"
    int leaderPointId = -1;   ///< leader's world tile from the leader-position command; -2 while asked
    bool reserved3 = false;   ///< filled by nothing
    int rank = 0;             ///< "rank": the player's rank here, 1 to 5
    uint32_t apr = 0;         ///< "apr", fraction dropped
    int giftlevel = 0;        ///< "giftlevel"
    int giftlevelCopy = 0;    ///< "giftlevel" again
    int reicon = 0;           ///< "reicon": icon changes
    int currentlevel = 0;     ///< "currentlevel"
    int helpcount = 0;        ///< "helpcount"
    int nextlevel = 1000;     ///< "nextlevel"
    std::string intro;        ///< "intro"
    std::string announce;     ///< "announce"
    std::string rankNames[5]; ///< "rankone" to "rankfive"
    // "territory": territory number to (uid, name); the first pair of a number wins.
    std::map<int, std::pair<std::string, std::string>> territory;
    int militaryNum = 0;                     ///< "militaryNum"
    int allianceWageNum = 0;                 ///< "allianceWageNum"
    int allianceActiveRewardNum = 0;         ///< "allianceActiveRewardNum"
    int allianceActiveGroupMissionNum = 0;   ///< "allianceActiveGroupMissionNum"
    int yellow = 1;                          ///< "yellow"
    int allianceContributionRewardNum = 0;   ///< "allianceContributionRewardNum"
    int allianceContributionNum = 0;         ///< "allianceContributionNum"
    int green = 1;                           ///< "green"
    int allianceCurrentContribution = 0;     ///< "allianceCurrentContribution"
    std::string allianceContributionList;    ///< "allianceContributionList"
    std::string allianceContributionRewardList;  ///< "allianceContributionRewardList"
    int greenState = 0;                      ///< "greenState"
    int serverId = -1;                       ///< "serverId"
    int point = 0;                           ///< "point"
    int accPoint = 0;                        ///< "accPoint"
    int donateAvailable = 1;                 ///< "donateAvailable"
    int donateCDTime = 0;                    ///< "donateCDTime", world-clock seconds
    int tp = 0;                              ///< "tp" of the donation replies
    int jointime = 0;                        ///< "jointime", world-clock seconds
    int alliancepoint = 0;                   ///< "alliancepoint"
    int abbrRename = 0;                      ///< "abbrRename"
    int firstUpdateStamp = 0;                ///< server time stamp of the first update
    int32_t signcount = 0;                   ///< "signcount"
    HVRSafeObject<engine::Dictionary> signrewards;  ///< "signrewards"; null until sent
    int color = 0;                           ///< "color"
    int shili = 0;                           ///< "shili": faction
    int honor = 0;                           ///< "honor"

private:
    void clearFields();
};
