#pragma once

#include <cstdint>
#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRAllianceInfo.h"

// One facilities buff slot.
struct HVRFacilitiesBuff {
    int32_t itemId = 0;       ///< item that gave the buff
    int effectId = 0;         ///< effect number
    float effectValue = 0.f;  ///< effect value
    int32_t endTime = 0;      ///< end of the buff
};

// The record of one player: profile, economy, VIP state, power by source, battle statistics,
// server and alliance membership. The game data holds the own player's record by value.
class HVRPlayerInfo : public engine::Ref {
public:
    static constexpr int kFacilitiesBuffSlots = 4;

    HVRPlayerInfo();
    HVRPlayerInfo(const HVRPlayerInfo& other);
    HVRPlayerInfo& operator=(const HVRPlayerInfo& other);
    ~HVRPlayerInfo() override;

    virtual std::string getAllianceId() const;
    virtual void setAllianceId(const std::string& allianceId);
    // Array of HVRGeneralInfo; null until sent.
    virtual engine::Array* getGenerals() const;
    virtual void setGenerals(engine::Array* generals);
    // Three reward texts of the click-zombie event; null until sent.
    virtual engine::Array* getClickZombieRw() const;
    virtual void setClickZombieRw(engine::Array* rewards);

    // The login section "user" of the login data set d, applied to this record (the own player's).
    void parseLogin(const engine::Dictionary* loginData);
    // Applies each key present in a server dictionary of the player (a dictionary or an array
    // where a value belongs counts as absent, a level the database does not know is refused); a change of the own player's VIP points rebuilds the
    // VIP effects.
    void updateInfo(const engine::Dictionary* dict);
    // Whether the game database knows that player level: 1 to the highest level of its "level"
    // items (item 100099 + level); without such items, 1 to the login's highest player level
    // ("player_max" k1, 99999 while unknown).
    static bool isKnownLevel(int64_t level);
    // Rebuilds the game data's VIP effects from item 6999 + VIP level.
    void updateVipEffect(bool reloadDefinitions);
    // Stores the own player's gold, clamped to the range of int, and posts notice::kPlayerGoldChange
    // once when the stored value changes; true when it changed. A value below 0 is logged and keeps
    // the gold (false). The login section stores it without a post (announce false): the main
    // screen reads it when it is made.
    bool setGold(int64_t value, bool announce = true);
    // The paid total under "payTotal" of a server dictionary, when it is a whole number from 0 to
    // the range of int; anything else is logged and keeps the total (false).
    bool readPayTotal(const engine::Dictionary* dict);

    // Sum of the nine power sources; never negative.
    double getTotalPower() const;
    double getArmyPower() const { return armyPower; }
    // One statistic by name ("war_win", "power_sum", ...); -1 for an unknown name.
    int getAttributeByKey(const std::string& key) const;
    // 0 to 6 from the paid total in dollars.
    int getPayLevel() const;
    // Stores a buff in slot 0 to 3; other slots are ignored.
    void initFacilitiesBuffInfo(int32_t itemId, int slot, int effectId, float effectValue, int32_t endTime);
    // Login step 45, "facilities_effect_list": element i fills slot i ("itemId", "effectId",
    // "effectVal", "effectEndTime"), elements past the last slot are left out and the slots after
    // the list are cleared.
    void initFacilitiesBuffList(const engine::Array* list);
    // Replaces the generals by one record per dictionary; a missing or empty array changes nothing.
    void parseGenerals(const engine::Array* generals);

    bool isInAlliance() const { return !m_allianceId.empty(); }
    bool isInSelfServer() const { return viewServerId == serverId; }
    bool isMOD() const { return gmFlag == 2 || gmFlag == 4 || gmFlag == 5; }

    std::string getPic() const;
    std::string getBodyPic() const;
    std::string getCustomPicUrl() const;
    bool isUseCustomPic() const;

    // Faction proposed to a new account without a server choice: from the uid's seventh digit
    // counted from the end, 1 or 2.
    static int recommendedShiliFromUid(const std::string& uid);

    int level = 0;                   ///< "level": lord level
    std::string name;                ///< "name", "playerName"
    std::string nickName;            ///< "nickName"
    std::string uid;                 ///< "uid", "playerId"; empty before the first login
    std::string pic;                 ///< "pic": head picture; "" and "0" become "g044" on update
    int country = 0;                 ///< "country"
    std::string roomName;            ///< "roomName": chat room
    std::string countryFlag;         ///< "countryflag" (login), "countryFlag" (update)
    int reserved = 0;                ///< filled by nothing
    int gold = 0;                    ///< "gold"
    int allianceHelpCount = 0;       ///< open alliance help requests (never below 0)
    int payTotal = 0;                ///< "payTotal"
    double payDollerTotal = 0.0;     ///< "payDollerTotal": basis of the pay level
    int exp = 0;                     ///< "exp"
    int maxExp = 0;                  ///< "maxExp"
    std::string openedSystem;        ///< "openedSystem"
    int gmFlag = 0;                  ///< "gmFlag": 2, 4 and 5 mark a moderator
    int chNameCount = 0;             ///< "chNameCount": name changes
    double protectTimeStamp = 0.0;   ///< end of city protection, milliseconds as received
    double effect501051End = 0.0;    ///< end of status 501051, milliseconds as received
    int vipPoints = 0;               ///< "score"
    int vipEndTime = 0;              ///< "vipEndTime", world-clock seconds; 0 for none
    int nextDayScore = 0;            ///< "nextDayScore"
    int vipLoginDays = 0;            ///< "loginDays"
    int isfirstJoin = 0;             ///< "isfirstJoin": first alliance join
    double sciencePower = 0.0;       ///< "sciencePower"
    int battleLose = 0;              ///< "battleLose"
    int armyDead = 0;                ///< "armyDead"
    double armyPower = 0.0;          ///< "armyPower"
    double fortPower = 0.0;          ///< "fortPower": trap power
    int armyCure = 0;                ///< "armyCure"
    double questpower = 0.0;         ///< "questpower"
    double playerPower = 0.0;        ///< "playerPower": lord power
    int armyKill = 0;                ///< "armyKill"
    double buildingPower = 0.0;      ///< "buildingPower"
    int defenseWin = 0;              ///< "defenseWin"
    double heroPower = 0.0;          ///< "heroPower"
    double equipPower = 0.0;         ///< "equipPower"
    double heroEquipPower = 0.0;     ///< "heroEquipPower"
    int attackLose = 0;              ///< "attackLose"
    int detectNum = 0;               ///< "detectNum": scouts
    int cityDes = 0;                 ///< "cityDes": cities destroyed
    int attackWin = 0;               ///< "attackWin"
    int battleWin = 0;               ///< "battleWin"
    int zombieBattleWin = 0;         ///< "zombieBattleWin"
    int moveCityTotal = 0;           ///< "moveCityTotal"
    double power = 0.0;              ///< "power": as the server states it
    bool isApplied = false;          ///< "isApplied": applied to an alliance
    bool invited = false;            ///< "invited"
    bool bindFlag = false;           ///< "bindFlag": account bound
    HVRAllianceInfo allianceInfo;    ///< the player's alliance; its rank is the player's ("rank")
    int pointId = 0;                 ///< "pointId": world tile of the city
    int mainCityLv = 0;              ///< "mainCityLv"
    std::string officer;             ///< "officer": kingdom office
    bool relinquishFlag = false;     ///< "relinquishFlag"
    double relinquishEndTime = 0.0;  ///< "relinquishEndTime"
    int ndr = 0;                     ///< "ndr": next-day reward
    HVRFacilitiesBuff facilitiesBuff[kFacilitiesBuffSlots];  ///< "facilities_effect_list"
    double powerBeforeUpdate = 0.0;  ///< total power at the start of the last updateInfo
    double powerAfterUpdate = 0.0;   ///< total power at its end
    double collectedArmyPower = 0.0; ///< power of automatically collected troops
    bool openFromChat = false;       ///< true while the chat opens the join-alliance dialog
    int serverId = -1;               ///< "serverId": home server
    int viewServerId = -1;           ///< server whose world is shown
    std::string serverName;          ///< "serverName"
    std::string regCountry;          ///< "regCountry"
    int32_t regTime = 0;             ///< "regTime"
    int alivedays = 0;               ///< "alivedays"
    int todayLoginTimes = 0;         ///< "todayLoginTimes"
    std::string thismonthsigndays;   ///< "thismonthsigndays"
    int currentday = 1;              ///< "currentday"
    std::string alsignrewardlog;     ///< "alsignrewardlog"
    int alliancePoint = 0;           ///< "alliancePoint": the player's alliance points
    std::string inviCode;            ///< "inviCode"
    int picVer = 0;                  ///< "picVer": selects an uploaded head picture
    int lastUpdateTime = 0;          ///< "lastUpdateTime"
    int shili = 0;                   ///< "shili": faction; updateInfo leaves 1
    int buildingColor = 0;           ///< "buildingColor"
    int honor = 0;                   ///< "honor"

private:
    std::string m_allianceId;                       ///< "allianceId"; empty outside an alliance
    HVRSafeObject<engine::Array> m_generals;        ///< "userGenerals"
    HVRSafeObject<engine::Array> m_clickZombieRw;   ///< "zombieEventLog"
};
