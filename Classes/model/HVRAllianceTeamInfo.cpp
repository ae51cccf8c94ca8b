#include "model/HVRAllianceTeamInfo.h"

#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"

using R = HVRDictReader;

namespace {

std::string alliancePic(const std::string& icon) { return icon.empty() ? "Allance_flay.png" : icon + ".png"; }

void readText(const engine::Dictionary* d, const char* key, std::string& field) {
    if (R::has(d, key)) field = R::getString(d, key);
}

void readInt(const engine::Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = R::getInt(d, key);
}

void readWorldTime(const engine::Dictionary* d, const char* key, double& field) {
    if (R::has(d, key)) field = HVRRecordHelpers::worldTimeFromMs(R::getInt64(d, key));
}

}  // namespace

HVRAllianceTeamInfo* HVRAllianceTeamInfo::create() { return engine::autoreleasedOrNull(new HVRAllianceTeamInfo(), true); }

HVRAllianceTeamInfo::HVRAllianceTeamInfo()
    : m_targetCityLevel(1),
      m_targetShili(1),
      m_territoryStat(-1),
      m_territoryLevel(1),
      m_member(engine::Array::create()),
      m_reinforce(engine::Array::create()) {}

std::string HVRAllianceTeamInfo::getAttAlliancePic() const { return alliancePic(m_attackAIcon); }

std::string HVRAllianceTeamInfo::getTargetAlliancePic() const { return alliancePic(m_targetAIcon); }

void HVRAllianceTeamInfo::parseInfo(const engine::Dictionary* d) {
    m_targetCityLevel = 1;
    m_monsterCount = 0;
    m_targetShili = 1;
    readText(d, "attackUid", m_attackUid);
    readText(d, "attackName", m_attackName);
    readText(d, "attackAName", m_attackAName);
    readText(d, "attackAAbbr", m_attackAAbb);
    readText(d, "targetPic", m_targetPic);
    m_attackPicVer = R::getInt(d, "attackPicVer");
    readText(d, "targetAIcon", m_targetAIcon);
    readWorldTime(d, "waitTime", m_waitTime);
    readWorldTime(d, "createTime", m_createTime);
    readInt(d, "currSoldiers", m_currSoldiers);
    readInt(d, "maxSoldiers", m_maxSoldiers);
    readText(d, "targetUid", m_targetUid);
    m_targetPicVer = R::getInt(d, "targetPicVer");
    readInt(d, "targetId", m_targetId);
    readInt(d, "targetType", m_targetType);
    readInt(d, "attackId", m_attackId);
    readText(d, "targetName", m_targetName);
    readText(d, "targetAName", m_targetAName);
    readInt(d, "targetCityLevel", m_targetCityLevel);
    readText(d, "targetAAbbr", m_targetAAbbr);
    readInt(d, "type", m_type);
    m_teamId = R::getString(d, "teamId");
    readText(d, "attackAIcon", m_attackAIcon);
    readInt(d, "mySide", m_mySide);
    m_reinfoceCount = R::getInt(d, "reinfoceCount");
    m_reinforceMax = R::getInt(d, "reinforceMax");
    readText(d, "pointItem", m_pointItem);
    readText(d, "attackPic", m_attackPic);
    readWorldTime(d, "marchTime", m_marchTime);
    readText(d, "uuid", m_marchId);
    readInt(d, "mType", m_marchType);
    readInt(d, "dshili", m_targetShili);
    parseTerritory(d);

    if (m_teamId.empty())
        m_battleType = m_mySide == 1 ? ALLIANCE_BATTLE_ATTACK : ALLIANCE_BATTLE_DEFEND;
    else
        m_battleType = m_mySide == 1 ? ALLIANCE_BATTLE_TEAM_ATTACK : ALLIANCE_BATTLE_TEAM_DEFEND;
    if (R::has(d, "monsterCount")) {
        m_monsterCount = R::getInt(d, "monsterCount");
        m_battleType = m_monsterCount > 1 ? ALLIANCE_BATTLE_TEAM_DEFEND : ALLIANCE_BATTLE_DEFEND;
    }

    engine::Array* members = engine::Array::create();
    for (engine::Ref* object : *R::getArray(d, "member")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        HVRYuanJunInfo* member = HVRYuanJunInfo::create();
        member->parseInfo(entry);
        member->setIsLeader(member->getUid() == m_attackUid);
        member->setTeamSoldier(HVRRecordHelpers::clampInt(static_cast<int64_t>(m_maxSoldiers) - m_currSoldiers));
        members->addObject(member);
    }
    m_member = members;
    engine::Array* reinforcements = engine::Array::create();
    for (engine::Ref* object : *R::getArray(d, "reinforce")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        HVRYuanJunInfo* reinforcement = HVRYuanJunInfo::create();
        reinforcement->parseInfo(entry);
        reinforcements->addObject(reinforcement);
    }
    m_reinforce = reinforcements;
}

void HVRAllianceTeamInfo::parseTerritory(const engine::Dictionary* d) {
    m_territoryName.clear();
    m_territoryPic.clear();
    m_territoryStat = -1;
    m_territoryAlAbbr.clear();
    m_territoryCrashTime = 0;
    m_territoryLevel = 1;
    if (!R::has(d, "territoryFight")) {
        m_territoryFlag.clear();
        return;
    }
    m_territoryFlag = R::getString(d, "territoryFight");
    engine::Dictionary* territory = R::getDict(d, "territory");
    if (R::has(territory, "name"))
        m_territoryName = R::getString(territory, "name");
    else
        m_territoryName = HVRAllianceInfo::defaultTerritoryName(R::has(territory, "count") ? R::getInt(territory, "count") : 1);
    if (R::has(territory, "pic")) m_territoryPic = R::getString(territory, "pic");
    if (R::has(territory, "stat")) m_territoryStat = R::getInt(territory, "stat");
    if (R::has(territory, "allianceAbbr")) m_territoryAlAbbr = R::getString(territory, "allianceAbbr");
    if (R::has(territory, "updateTime")) m_territoryCrashTime = HVRRecordHelpers::secondsFromMs(R::getInt64(territory, "updateTime"));
    if (R::has(territory, "level")) m_territoryLevel = R::getInt(territory, "level");
}
