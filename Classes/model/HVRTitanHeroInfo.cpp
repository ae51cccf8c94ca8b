/*
 * Combines the titan's base damages with those of its skills. init loads the item and the skills,
 * and the two update methods then store the totals that the getters return. Call them again after
 * init or after a skill's level or buffs change; until then the getters give the old totals.
 */
#include "model/HVRTitanHeroInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

HVRTitanHeroInfo::HVRTitanHeroInfo(const std::string& id) : m_id(id) { setCharacterCategory(TITAN_HERO); }

HVRTitanHeroInfo::~HVRTitanHeroInfo() = default;

void HVRTitanHeroInfo::init() {
    engine::Dictionary* item = H::dbItem(m_id);
    m_baseDps = H::parseSciNumber(R::getString(item, "hung_harm"));
    m_baseClickDamage = H::parseSciNumber(R::getString(item, "point_harm"));
    initSkills(item);
}

void HVRTitanHeroInfo::initSkills(const engine::Dictionary* item) {
    for (const std::string& skillId : H::split(R::getString(item, "skill"), ";")) {
        // Skipping known ids also keeps the level of a skill when the list is read again.
        if (m_skills.count(skillId)) continue;
        auto skill = std::make_unique<HVRTitanSkillInfo>(skillId);
        // A fresh skill starts at level 0, where it adds no damage.
        skill->init();
        m_skills.emplace(skillId, std::move(skill));
    }
}

void HVRTitanHeroInfo::setSkillLevel(const std::string& skillId, unsigned level) {
    auto it = m_skills.find(skillId);
    if (it != m_skills.end()) it->second->setCurLevel(level);
}

double HVRTitanHeroInfo::damageOf(double base, int damageType) const {
    double damage = base;
    // A base of 10 with two skills of the wanted type dealing 5 and 3 gives 18.
    for (const auto& entry : m_skills)
        if (entry.second->getDmgType() == damageType) damage += entry.second->getDamage();
    return damage;
}

void HVRTitanHeroInfo::updateDPS() { m_dps = damageOf(m_baseDps, HVRTitanSkillInfo::kDamagePerSecond); }

void HVRTitanHeroInfo::updateClickDamage() {
    m_clickDamage = damageOf(m_baseClickDamage, HVRTitanSkillInfo::kClickDamage);
}
