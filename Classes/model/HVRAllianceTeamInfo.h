#pragma once

#include <string>

#include "Engine.h"
#include "Ext/HVRSafeObject.h"
#include "model/HVRRecordProperty.h"

// Battle types of a rally or a march against the alliance.
enum HVRAllianceBattleType {
    ALLIANCE_BATTLE_ATTACK = 0,        ///< a single march, own side attacking
    ALLIANCE_BATTLE_DEFEND = 1,        ///< a single march against us, or monsters one at a time
    ALLIANCE_BATTLE_TEAM_ATTACK = 2,   ///< a rally of our side
    ALLIANCE_BATTLE_TEAM_DEFEND = 3,   ///< a rally against us, or a monster wave
};

// One rally (or a march the alliance war screen lists) with its members and reinforcements.
class HVRAllianceTeamInfo : public engine::Ref {
public:
    static HVRAllianceTeamInfo* create();
    HVRAllianceTeamInfo();

    void parseInfo(const engine::Dictionary* dict);
    void parseOnePersonInfo(const engine::Dictionary*) {}
    // The alliance icon + ".png", "Allance_flay.png" without an icon.
    std::string getAttAlliancePic() const;
    std::string getTargetAlliancePic() const;

    HVR_PROPERTY_TEXT(m_attackUid, AttackUid)
    HVR_PROPERTY_TEXT(m_attackName, AttackName)
    HVR_PROPERTY_TEXT(m_attackAName, AttackAName)
    HVR_PROPERTY_TEXT(m_attackAAbb, AttackAAbb)
    HVR_PROPERTY_TEXT(m_targetPic, TargetPic)
    HVR_PROPERTY(int, m_attackPicVer, AttackPicVer)
    HVR_PROPERTY_TEXT(m_targetAIcon, TargetAIcon)
    HVR_PROPERTY(double, m_waitTime, WaitTime)
    HVR_PROPERTY(double, m_createTime, CreateTime)
    HVR_PROPERTY(int, m_currSoldiers, CurrSoldiers)
    HVR_PROPERTY(int, m_maxSoldiers, MaxSoldiers)
    HVR_PROPERTY_TEXT(m_targetUid, TargetUid)
    HVR_PROPERTY(int, m_targetPicVer, TargetPicVer)
    HVR_PROPERTY(int, m_targetId, TargetId)
    HVR_PROPERTY(int, m_targetType, TargetType)
    HVR_PROPERTY(int, m_attackId, AttackId)
    HVR_PROPERTY_TEXT(m_targetName, TargetName)
    HVR_PROPERTY_TEXT(m_targetAName, TargetAName)
    HVR_PROPERTY(int, m_targetCityLevel, TargetCityLevel)
    HVR_PROPERTY_TEXT(m_targetAAbbr, TargetAAbbr)
    HVR_PROPERTY(int, m_type, Type)
    HVR_PROPERTY_TEXT(m_teamId, TeamId)
    HVR_PROPERTY_TEXT(m_attackAIcon, AttackAIcon)
    HVR_PROPERTY(int, m_mySide, MySide)
    HVR_PROPERTY(int, m_reinfoceCount, ReinfoceCount)
    HVR_PROPERTY(int, m_reinforceMax, reinforceMax)
    HVR_PROPERTY_TEXT(m_pointItem, PointItem)
    HVR_PROPERTY_TEXT(m_attackPic, AttackPic)
    HVR_PROPERTY(double, m_marchTime, MarchTime)
    HVR_PROPERTY(int, m_battleType, BattleType)
    HVR_PROPERTY(int, m_monsterCount, MonsterCount)
    HVR_PROPERTY_TEXT(m_marchId, marchId)
    HVR_PROPERTY(int, m_marchType, marchType)
    HVR_PROPERTY(int, m_targetShili, TargetShili)
    HVR_PROPERTY_TEXT(m_territoryFlag, TerritoryFlag)
    HVR_PROPERTY_TEXT(m_territoryName, TerritoryName)
    HVR_PROPERTY_TEXT(m_territoryPic, TerritoryPic)
    HVR_PROPERTY(int, m_territoryStat, TerritoryStat)
    HVR_PROPERTY_TEXT(m_territoryAlAbbr, TerritoryAlAbbr)
    HVR_PROPERTY(double, m_territoryCrashTime, TerritoryCrashTime)
    HVR_PROPERTY(int, m_territoryLevel, TerritoryLevel)

public:
    // HVRYuanJunInfo members of the rally; the setters retain the new array and release the old.
    engine::Array* getMember() const { return m_member.get(); }
    void setMember(engine::Array* members) { m_member = members; }
    // HVRYuanJunInfo reinforcements.
    engine::Array* getReinforce() const { return m_reinforce.get(); }
    void setReinforce(engine::Array* reinforcements) { m_reinforce = reinforcements; }

private:
    void parseTerritory(const engine::Dictionary* dict);

    HVRSafeObject<engine::Array> m_member;
    HVRSafeObject<engine::Array> m_reinforce;
};
