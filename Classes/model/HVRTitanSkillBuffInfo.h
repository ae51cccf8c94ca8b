#pragma once

#include <string>

// A buff of a titan skill, from its database item; bought separately and applied to the skill's
// damage once unlocked.
class HVRTitanSkillBuffInfo {
public:
    // Effect types.
    static constexpr int kEffectAdd = 1;       ///< adds the effect to the damage
    static constexpr int kEffectMultiply = 2;  ///< multiplies the damage by the effect

    HVRTitanSkillBuffInfo(const std::string& id, int unlockLevel);
    virtual ~HVRTitanSkillBuffInfo();

    // Reads "icon", "type", "effect", "price", "name" and "description" of the buff's item.
    void init();

    const std::string& getID() const { return m_id; }
    const std::string& getIcon() const { return m_icon; }
    int getUnlockLevel() const { return m_unlockLevel; }
    int getEffectType() const { return m_effectType; }
    double getEffect() const { return m_effect; }
    double getPrice() const { return m_price; }
    void setUnlocked(bool unlocked) { m_unlocked = unlocked; }
    bool isUnlocked() const { return m_unlocked; }
    // Texts of the name and description keys.
    std::string getName() const;
    std::string getDescription() const;

private:
    std::string m_id;
    std::string m_icon;
    std::string m_nameKey;
    std::string m_descriptionKey;
    int m_unlockLevel = 0;   ///< skill level from which the buff may be bought
    int m_effectType = 0;    ///< kEffectAdd or kEffectMultiply; others do nothing
    double m_effect = 0;
    double m_price = 0;
    bool m_unlocked = false;
};
