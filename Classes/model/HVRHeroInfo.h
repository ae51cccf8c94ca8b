#pragma once

#include <string>

#include "Engine.h"

// One hero that can be recruited at the hero altar: its definition from the database group
// "hero" and the player's status and recruit time.
class HVRHeroInfo : public engine::Ref {
public:
    static constexpr const char* kFirstHeroId = "300001";  ///< unlocked by its status alone
    static constexpr int kAltarType = 427000;              ///< building type of the hero altar

    HVRHeroInfo() = default;
    // From the server: "heroId", "status" into heroStatus, "et".
    explicit HVRHeroInfo(const engine::Dictionary* dict);
    // Copies every field, the skill description and the second picture included.
    HVRHeroInfo(const HVRHeroInfo& other) = default;
    HVRHeroInfo& operator=(const HVRHeroInfo& other) = default;

    // The database fields, each only when the item holds it.
    void setHeroInfo(const engine::Dictionary* xmlItem);
    // A non-empty "finish" (server milliseconds) sets the finish time; "0" gives 0.
    void setFinishiTime(const engine::Dictionary* dict);
    // Stops the record's scheduled callbacks and sets the finish time; at 0, unless quiet, the
    // hint card tells that the hero is ready.
    void setEndTime(double seconds, bool quiet);

    // Status 0 and -1 are recomputed first: -1 while locked, else 0.
    int getHeroStatus();
    void setHeroStatus(int status) { heroStatus = status; }
    // The first hero: locked unless recruited (status 2 or 3). The others: locked while the lord
    // level, the VIP level or the highest altar's level is below the hero's need, or without altar.
    bool isLock() const;

    int getOrder() const { return order; }
    std::string getRoute() const { return route; }
    std::string getHeadIcon() const { return icon + ".png"; }
    std::string getBodyIcon() const { return icon + "_bust.png"; }
    std::string getSkillId() const { return "23123"; }

    std::string heroId;    ///< "heroId": database id and table key
    std::string name;      ///< the text of database "name"
    int order = 0;         ///< "order": list order
    int time = 0;          ///< "time": recruit time
    std::string icon;      ///< "icon": picture stem
    int unlockAltar = 0;   ///< "unlock_altar": altar level needed
    int unlockVip = 0;     ///< "unlock_vip": VIP level needed
    int unlockHorde = 0;   ///< "unlock_horde": lord level needed
    std::string des;       ///< the text of database "des"
    std::string route;     ///< "route"
    std::string skill;     ///< "skill": entries joined by ";"
    std::string desSkill;  ///< the skill description built from "des_skill" and "skill"
    std::string icon2;     ///< "icon2": second picture
    int heroStatus = 0;    ///< "status": 0 or -1 until computed, 2 and 3 recruit states
    int et = 0;            ///< "et"
    int finishTime = 0;    ///< recruit finish time, world seconds; 0 none
};
