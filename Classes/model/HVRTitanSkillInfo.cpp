/*
 * Loads a titan skill from its item and works out its damage at the current level. init fills the
 * plain values and then the buffs, prices and base damages, each from its own list in the item.
 * getDamage takes the base damage of the level and passes it through the unlocked buffs; the hero
 * adds up these results by damage type.
 */
#include "model/HVRTitanSkillInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

// The numbers of a ";"-separated attribute.
std::vector<double> numberList(const engine::Dictionary* item, const char* key) {
    // Order is kept, since callers use the position as a level index: "2;4;8" gives 2, 4 and 8 at
    // 0, 1 and 2.
    std::vector<double> numbers;
    for (const std::string& piece : H::split(R::getString(item, key), ";"))
        numbers.push_back(H::parseSciNumber(piece));
    return numbers;
}

}  // namespace

HVRTitanSkillInfo::HVRTitanSkillInfo(const std::string& id) : m_id(id) {}

HVRTitanSkillInfo::~HVRTitanSkillInfo() = default;

void HVRTitanSkillInfo::init() {
    engine::Dictionary* item = H::dbItem(m_id);
    m_icon = R::getString(item, "icon");
    m_maxLevel = R::getInt(item, "maxlevel");
    // Loading puts the skill back to level 0, so a level must be set after init.
    m_curLevel = 0;
    m_nameKey = R::getString(item, "name");
    m_descriptionKey = R::getString(item, "description");
    m_damageType = R::getInt(item, "type");
    m_condition = R::has(item, "condition") ? R::getString(item, "condition") : std::string();
    initBuffs(item);
    initPrices(item);
    initBaseDamages(item);
}

void HVRTitanSkillInfo::initBuffs(const engine::Dictionary* item) {
    // A second init must not add the buffs again (they would apply twice).
    m_buffs.clear();
    for (const std::string& entry : H::split(R::getString(item, "buffid"), "|")) {
        std::vector<std::string> parts = H::split(entry, ";");
        if (parts.empty()) continue;
        // "501;10" makes buff 501 with unlock level 10; a plain "501" gets unlock level 0.
        auto buff = std::make_unique<HVRTitanSkillBuffInfo>(parts[0], parts.size() > 1 ? H::parseInt(parts[1]) : 0);
        buff->init();
        m_buffs.push_back(std::move(buff));
    }
}

void HVRTitanSkillInfo::initPrices(const engine::Dictionary* item) { m_prices = numberList(item, "price"); }

void HVRTitanSkillInfo::initBaseDamages(const engine::Dictionary* item) { m_baseDamages = numberList(item, "harm"); }

// Indexed by the level itself, not level - 1 as damage is: with prices "5;8", level 0 gives 5,
// level 1 gives 8 and level 2 gives 0.
double HVRTitanSkillInfo::getPrice(unsigned level) const { return level < m_prices.size() ? m_prices[level] : 0; }

std::string HVRTitanSkillInfo::getName() const { return H::text(m_nameKey); }

std::string HVRTitanSkillInfo::getDescription() const { return H::text(m_descriptionKey); }

// The skill keeps ownership, and another init destroys the buffs, so the pointer must not be kept
// across it. Null for an unknown id.
HVRTitanSkillBuffInfo* HVRTitanSkillInfo::getBuff(const std::string& id) const {
    for (const auto& buff : m_buffs)
        if (buff->getID() == id) return buff.get();
    return nullptr;
}

double HVRTitanSkillInfo::getDamage() const {
    // Level 1 uses the first entry, so level 0 has none; a level past the list also deals 0.
    if (m_curLevel == 0 || m_curLevel > m_baseDamages.size()) return 0;
    double damage = m_baseDamages[m_curLevel - 1];
    for (const auto& buff : m_buffs) {
        if (!buff->isUnlocked()) continue;
        // Buffs act in the order of "buffid", and the order counts: base 10, add 5, then multiply
        // by 2 gives 30, while multiplying first gives 25.
        if (buff->getEffectType() == HVRTitanSkillBuffInfo::kEffectAdd) damage += buff->getEffect();
        else if (buff->getEffectType() == HVRTitanSkillBuffInfo::kEffectMultiply) damage *= buff->getEffect();
    }
    return damage;
}
