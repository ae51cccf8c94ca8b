/*
 * Answers effect names from a map that nameOf fills from the database when it finds it empty.
 */
#include "model/HVREffectDescriptions.h"

#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

std::string HVREffectDescriptions::nameOf(int effectId) {
    if (m_names.empty()) {
        HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
        if (database) {
            for (const engine::Dictionary::Entry& entry : *database->getGroupByKey("effect_des")) {
                auto* item = dynamic_cast<engine::Dictionary*>(entry.second);
                if (!item || !R::hasNumber(item, "effect")) continue;
                m_names.emplace(R::getInt(item, "effect"), R::getString(item, "effect_des"));
            }
        }
    }
    // Uses find because operator[] would insert the unknown id, and a map that is no longer empty
    // would stop a later load.
    auto it = m_names.find(effectId);
    return it == m_names.end() ? std::string() : it->second;
}
