/*
 * Holds one skill buff, whose numbers and text keys init reads from its item. The owning skill
 * applies the effect while the buff is unlocked.
 */
#include "model/HVRTitanSkillBuffInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

HVRTitanSkillBuffInfo::HVRTitanSkillBuffInfo(const std::string& id, int unlockLevel)
    : m_id(id), m_unlockLevel(unlockLevel) {}

HVRTitanSkillBuffInfo::~HVRTitanSkillBuffInfo() = default;

// The unlocked flag and unlock level do not come from the item, so reading it again leaves both as
// they were.
void HVRTitanSkillBuffInfo::init() {
    engine::Dictionary* item = HVRRecordHelpers::dbItem(m_id);
    m_icon = R::getString(item, "icon");
    m_effectType = R::getInt(item, "type");
    m_effect = HVRRecordHelpers::parseSciNumber(R::getString(item, "effect"));
    m_price = HVRRecordHelpers::parseSciNumber(R::getString(item, "price"));
    m_nameKey = R::getString(item, "name");
    m_descriptionKey = R::getString(item, "description");
}

// Looked up at each call, as only the key is stored.
std::string HVRTitanSkillBuffInfo::getName() const { return HVRRecordHelpers::text(m_nameKey); }

std::string HVRTitanSkillBuffInfo::getDescription() const { return HVRRecordHelpers::text(m_descriptionKey); }
