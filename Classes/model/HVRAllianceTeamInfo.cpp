/*
 * Reads a rally or single march into one record, which can be parsed again as updates arrive. Many
 * fields keep their value when a key is absent, but others return to a default, so the choice of
 * reader for each key matters. After the plain fields come the territory, the battle type derived
 * from team id, side and monster count, and last the member and reinforcement lists, which use
 * fields read earlier.
 */
#include "model/HVRAllianceTeamInfo.h"

#include "model/HVRAllianceInfo.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRYuanJunInfo.h"

using R = HVRDictReader;

namespace {

std::string alliancePic(const std::string& icon) { return icon.empty() ? "Allance_flay.png" : icon + ".png"; }

}  // namespace

HVRAllianceTeamInfo* HVRAllianceTeamInfo::create() { return engine::autoreleasedOrNull(new HVRAllianceTeamInfo(), true); }

// Starts with empty lists, so the getters have arrays to return before the first parse. The values
// other than 0 are the same defaults that parsing falls back to.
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
    // These three do not carry over between parses: an update without "targetCityLevel" gives
    // level 1, not the level read last time.
    m_targetCityLevel = 1;
    m_monsterCount = 0;
    m_targetShili = 1;
    R::readIfPresent(d, "attackUid", m_attackUid);
    R::readIfPresent(d, "attackName", m_attackName);
    R::readIfPresent(d, "attackAName", m_attackAName);
    R::readIfPresent(d, "attackAAbbr", m_attackAAbb);
    R::readIfPresent(d, "targetPic", m_targetPic);
    m_attackPicVer = R::getInt(d, "attackPicVer");
    R::readIfPresent(d, "targetAIcon", m_targetAIcon);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "waitTime", m_waitTime);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "createTime", m_createTime);
    R::readIfPresent(d, "currSoldiers", m_currSoldiers);
    R::readIfPresent(d, "maxSoldiers", m_maxSoldiers);
    R::readIfPresent(d, "targetUid", m_targetUid);
    m_targetPicVer = R::getInt(d, "targetPicVer");
    R::readIfPresent(d, "targetId", m_targetId);
    R::readIfPresent(d, "targetType", m_targetType);
    R::readIfPresent(d, "attackId", m_attackId);
    R::readIfPresent(d, "targetName", m_targetName);
    R::readIfPresent(d, "targetAName", m_targetAName);
    R::readIfPresent(d, "targetCityLevel", m_targetCityLevel);
    R::readIfPresent(d, "targetAAbbr", m_targetAAbbr);
    R::readIfPresent(d, "type", m_type);
    // Read without a presence check, because an absent id must come out empty: the battle type
    // below takes an empty id as a single march.
    m_teamId = R::getString(d, "teamId");
    R::readIfPresent(d, "attackAIcon", m_attackAIcon);
    R::readIfPresent(d, "mySide", m_mySide);
    m_reinfoceCount = R::getInt(d, "reinfoceCount");
    m_reinforceMax = R::getInt(d, "reinforceMax");
    R::readIfPresent(d, "pointItem", m_pointItem);
    R::readIfPresent(d, "attackPic", m_attackPic);
    HVRRecordHelpers::readWorldTimeIfPresent(d, "marchTime", m_marchTime);
    R::readIfPresent(d, "uuid", m_marchId);
    R::readIfPresent(d, "mType", m_marchType);
    R::readIfPresent(d, "dshili", m_targetShili);
    parseTerritory(d);

    // The team id chooses between march and rally, and side 1 means our side attacks. An empty id
    // with side 1 gives ALLIANCE_BATTLE_ATTACK; a filled id with side 0 gives
    // ALLIANCE_BATTLE_TEAM_DEFEND. An absent "mySide" keeps the side of the previous parse.
    if (m_teamId.empty())
        m_battleType = m_mySide == 1 ? ALLIANCE_BATTLE_ATTACK : ALLIANCE_BATTLE_DEFEND;
    else
        m_battleType = m_mySide == 1 ? ALLIANCE_BATTLE_TEAM_ATTACK : ALLIANCE_BATTLE_TEAM_DEFEND;
    // Monsters override the type just chosen, whatever the side, so this has to follow it. A count
    // of 1 gives ALLIANCE_BATTLE_DEFEND, a count of 5 ALLIANCE_BATTLE_TEAM_DEFEND.
    if (R::has(d, "monsterCount")) {
        m_monsterCount = R::getInt(d, "monsterCount");
        m_battleType = m_monsterCount > 1 ? ALLIANCE_BATTLE_TEAM_DEFEND : ALLIANCE_BATTLE_DEFEND;
    }

    // Filled separately and swapped in afterwards, so members who left the rally drop out and an
    // array somebody else still retains is not changed.
    engine::Array* members = engine::Array::create();
    for (engine::Ref* object : *R::getArray(d, "member")) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        if (!entry) continue;
        HVRYuanJunInfo* member = HVRYuanJunInfo::create();
        member->parseInfo(entry);
        // The leader is the member whose uid equals the attacker's, which is why "attackUid" is
        // read before this loop.
        member->setIsLeader(member->getUid() == m_attackUid);
        // The room left in the rally, the same for every member: 100000 at most with 65000 present
        // gives 35000. Subtracting in 64 bits avoids int overflow before the clamp.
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

// Handles three cases. Without "territoryFight" all territory fields return to their defaults;
// with it but without "territory" only the flag changes; with both, every field is overwritten,
// absent keys giving defaults.
void HVRAllianceTeamInfo::parseTerritory(const engine::Dictionary* d) {
    if (!R::has(d, "territoryFight")) {
        m_territoryFlag.clear();
        m_territoryName.clear();
        m_territoryPic.clear();
        m_territoryStat = -1;
        m_territoryAlAbbr.clear();
        m_territoryCrashTime = 0;
        m_territoryLevel = 1;
        return;
    }
    m_territoryFlag = R::getString(d, "territoryFight");
    // A fight without its building keeps the building read before.
    if (!R::has(d, "territory")) return;
    engine::Dictionary* territory = R::getDict(d, "territory");
    if (R::has(territory, "name"))
        m_territoryName = R::getString(territory, "name");
    else
        m_territoryName = HVRAllianceInfo::defaultTerritoryName(R::has(territory, "count") ? R::getInt(territory, "count") : 1);
    m_territoryPic = R::getString(territory, "pic");
    // The -1 keeps an absent state apart from a state sent as 0.
    m_territoryStat = R::has(territory, "stat") ? R::getInt(territory, "stat") : -1;
    m_territoryAlAbbr = R::getString(territory, "allianceAbbr");
    m_territoryCrashTime =
            R::has(territory, "updateTime") ? HVRRecordHelpers::secondsFromMs(R::getInt64(territory, "updateTime")) : 0;
    m_territoryLevel = R::has(territory, "level") ? R::getInt(territory, "level") : 1;
}
