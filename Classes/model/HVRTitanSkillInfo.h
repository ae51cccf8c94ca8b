#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine.h"
#include "model/HVRTitanSkillBuffInfo.h"

// A skill of the titan, from its database item: prices and base damages per level and the buffs
// that raise its damage. Owns its buffs.
class HVRTitanSkillInfo {
public:
    // Damage types.
    static constexpr int kDamagePerSecond = 1;  ///< adds to the damage per second
    static constexpr int kClickDamage = 2;      ///< adds to the click damage

    explicit HVRTitanSkillInfo(const std::string& id);
    virtual ~HVRTitanSkillInfo();
    HVRTitanSkillInfo(const HVRTitanSkillInfo&) = delete;
    HVRTitanSkillInfo& operator=(const HVRTitanSkillInfo&) = delete;

    // Reads the skill's item: "icon", "maxlevel", "name", "description", "type", "condition" (empty
    // when absent), then the buffs, prices and base damages; the level becomes 0.
    void init();
    // Rebuilds the buffs from "buffid": "|"-separated "buffId;unlockLevel" entries, each read
    // from its own item.
    void initBuffs(const engine::Dictionary* item);
    // Rebuilds the prices per level from "price" (";"-separated).
    void initPrices(const engine::Dictionary* item);
    // Rebuilds the base damages per level from "harm" (";"-separated).
    void initBaseDamages(const engine::Dictionary* item);

    const std::string& getID() const { return m_id; }
    const std::string& getIcon() const { return m_icon; }
    const std::vector<std::unique_ptr<HVRTitanSkillBuffInfo>>& getBuffs() const { return m_buffs; }
    int getDmgType() const { return m_damageType; }
    int getMaxLevel() const { return m_maxLevel; }
    unsigned getCurLevel() const { return m_curLevel; }
    void setCurLevel(unsigned level) { m_curLevel = level; }
    const std::string& getCondition() const { return m_condition; }
    // The price at that index; 0 past the end of the list.
    double getPrice(unsigned level) const;
    // Texts of the name and description keys.
    std::string getName() const;
    std::string getDescription() const;
    // The buff of that id, or null.
    HVRTitanSkillBuffInfo* getBuff(const std::string& id) const;
    // 0 at level 0; otherwise the base damage of the level with every unlocked buff applied in
    // list order (add or multiply). A level without a base damage deals 0.
    double getDamage() const;

    const std::vector<double>& getPrices() const { return m_prices; }
    const std::vector<double>& getBaseDamages() const { return m_baseDamages; }

private:
    std::string m_id;
    std::string m_icon;
    std::string m_nameKey;
    std::string m_descriptionKey;
    std::string m_condition;     ///< "condition": what opens the skill
    int m_maxLevel = 0;          ///< "maxlevel"
    unsigned m_curLevel = 0;
    int m_damageType = 0;        ///< "type": kDamagePerSecond or kClickDamage
    std::vector<double> m_prices;       ///< price per level
    std::vector<double> m_baseDamages;  ///< damage per level, index level - 1
    std::vector<std::unique_ptr<HVRTitanSkillBuffInfo>> m_buffs;
};
