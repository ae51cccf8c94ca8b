/*
 * Reads and writes hero status straight in the shared game data's table, so a change here is at
 * once seen by other readers of that table, while effect totals live in this singleton's own map
 * and vanish with it.
 */
#include "controller/HVRHeroController.h"

#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRRecordHelpers.h"

bool HVRHeroController::isUnlock(const std::string& heroId) const {
    auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(heroId);
    if (hero == heroes.end()) return false;
    const int status = hero->second.getHeroStatus();
    return status == 2 || status == 3;
}

void HVRHeroController::unlockHero(const std::string& heroId) {
    auto& heroes = HVRGlobalData::shared()->heroes;
    auto hero = heroes.find(heroId);
    if (hero != heroes.end()) hero->second.setHeroStatus(2);
}

void HVRHeroController::insertEffect(const std::string& text) {
    const std::vector<std::string> parts = HVRRecordHelpers::split(text, ";");
    // Two inserts of "3;5" bring effect 3 to 10. Both parts are checked before the map is touched,
    // so a malformed text leaves no zero entry behind.
    if (parts.size() != 2 || !HVRDictReader::isDecimalText(parts[0]) || !HVRDictReader::isDecimalText(parts[1])) return;
    float& total = m_effects[HVRRecordHelpers::parseInt(parts[0])];
    // Widened, added and narrowed again.
    total = static_cast<float>(static_cast<double>(total) + HVRRecordHelpers::parseSciNumber(parts[1]));
}

// Looks up with find, so asking for an unknown effect adds no entry.
float HVRHeroController::getHeroEffect(int effectId) const {
    auto it = m_effects.find(effectId);
    return it == m_effects.end() ? 0.f : it->second;
}
