#pragma once

#include <map>
#include <memory>
#include <string>

#include "Engine.h"
#include "model/HVRTitanCharacterInfo.h"
#include "model/HVRTitanSkillInfo.h"

// The player's titan: base damages from its database item and its skills, which add to the
// damage per second and the click damage. Owns its skills.
class HVRTitanHeroInfo : public HVRTitanCharacterInfo {
public:
    using SkillMap = std::map<std::string, std::unique_ptr<HVRTitanSkillInfo>>;

    // A hero with zero damages and no skill.
    explicit HVRTitanHeroInfo(const std::string& id);
    ~HVRTitanHeroInfo() override;
    HVRTitanHeroInfo(const HVRTitanHeroInfo&) = delete;
    HVRTitanHeroInfo& operator=(const HVRTitanHeroInfo&) = delete;

    // Reads the hero's item: "hung_harm" (base damage per second), "point_harm" (base click
    // damage) and the skills.
    void init();
    // Adds a skill for every id of "skill" (";"-separated) that the hero does not have yet; a
    // repeated id keeps the earlier skill.
    void initSkills(const engine::Dictionary* item);
    // Sets the level of the hero's skill of that id; nothing for a skill it does not have.
    void setSkillLevel(const std::string& skillId, unsigned level);

    // Base damage per second plus the damage of the skills of type kDamagePerSecond.
    void updateDPS();
    double getDPS() const { return m_dps; }
    // Base click damage plus the damage of the skills of type kClickDamage.
    void updateClickDamage();
    double getClickDamage() const { return m_clickDamage; }

    const std::string& getID() const { return m_id; }
    double getBaseDPS() const { return m_baseDps; }
    double getBaseClickDamage() const { return m_baseClickDamage; }
    const SkillMap& getSkills() const { return m_skills; }

private:
    // The base damage plus the damages of the skills of one type, in map order.
    double damageOf(double base, int damageType) const;

    std::string m_id;
    double m_dps = 0;              ///< damage per second now
    double m_clickDamage = 0;      ///< click damage now
    double m_baseDps = 0;          ///< "hung_harm"
    double m_baseClickDamage = 0;  ///< "point_harm"
    SkillMap m_skills;             ///< by skill id
};
