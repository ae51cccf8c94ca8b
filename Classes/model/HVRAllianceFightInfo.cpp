/*
 * Reads one fight bulletin line from JSON text into display fields. The small readers in the
 * unnamed namespace accept several value kinds and replace a missing or unfit one by a default, so
 * parseInfo can go through the "att" and "def" objects without checking each field. The player's
 * alliance id decides whether the own side attacked, so the player record must be filled before
 * parsing for that flag to be right.
 */
#include "model/HVRAllianceFightInfo.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Ext/HVRNumberText.h"
#include "model/HVRAllianceInfo.h"
#include "model/HVRPlayerInfo.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRRewardItem.h"

namespace {

using Json = nlohmann::json;

// Values may come as numbers or as texts.
double numberOf(const Json& object, const char* key, double fallback) {
    auto it = object.find(key);
    if (it == object.end()) return fallback;
    if (it->is_number()) return it->get<double>();
    if (it->is_string()) return HVRRecordHelpers::parseFloat(it->get<std::string>());
    if (it->is_boolean()) return it->get<bool>() ? 1 : 0;
    return fallback;
}

int intOf(const Json& object, const char* key, int fallback = 0) {
    double value = numberOf(object, key, fallback);
    // NaN has to be caught first, because fmin and fmax return their other operand for it and
    // would make it 9.0e18. The limits keep the cast to int64_t defined: 1e30 is cut to 9.0e18 and
    // then narrowed by clampInt.
    if (std::isnan(value)) return fallback;
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(std::fmax(std::fmin(value, 9.0e18), -9.0e18)));
}

// Ids may come as numbers: 42 reads as "42" and so compares equal to an id held as text. Objects
// and arrays read as empty.
std::string textOf(const Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return "";
    if (it->is_string()) return it->get<std::string>();
    if (it->is_number_integer()) return std::to_string(it->get<int64_t>());
    if (it->is_number_unsigned()) return std::to_string(it->get<uint64_t>());
    if (it->is_number() || it->is_boolean()) return it->dump();
    return "";
}

const Json& objectOf(const Json& object, const char* key) {
    // Being static, the empty object outlives the call, so the returned reference stays valid;
    // lookups in it find nothing and give their defaults.
    static const Json kEmpty = Json::object();
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : kEmpty;
}

}  // namespace

HVRAllianceFightInfo* HVRAllianceFightInfo::create() {
    return engine::autoreleasedOrNull(new HVRAllianceFightInfo(), true);
}

bool HVRAllianceFightInfo::parseInfo(const std::string& text) {
    // With exceptions off, a broken text yields a discarded value instead of a throw. The test
    // stands before the first assignment, so a failed call keeps the fields of the line read
    // before.
    Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return false;
    m_role = 0;
    m_selfIsAtt = false;
    m_time = numberOf(line, "time", 0);
    m_win = intOf(line, "win");
    m_type = intOf(line, "type");

    const Json& att = objectOf(line, "att");
    m_attackName = textOf(att, "name");
    m_attackAlliance = textOf(att, "asn");
    m_attAsn = m_attackAlliance;
    m_attackAID = textOf(att, "aid");
    m_role = intOf(att, "role");
    m_monsterId = textOf(att, "monsterId");
    const std::string& ownAlliance = HVRRecordHelpers::ownPlayer().allianceInfo.uid;
    // Without the empty test, a line with no attacker id would match a player whose own alliance
    // id is empty.
    m_selfIsAtt = !m_attackAID.empty() && m_attackAID == ownAlliance;

    // The attacker's gains; entries without a type or amount are left out (no "," after the last).
    m_reward.clear();
    auto res = att.find("res");
    if (res != att.end() && res->is_array()) {
        for (const Json& entry : *res) {
            if (!entry.is_object()) continue;
            // The fallback is -1 because type 0 is accepted as a resource. Of two entries with
            // amounts 1500 and 0 only the first is listed.
            int resourceType = intOf(entry, "t", -1);
            int amount = intOf(entry, "v", -1);
            if (resourceType == -1 || amount <= 0) continue;
            if (!m_reward.empty()) m_reward += ",";
            m_reward += HVRRewardItem::resourceName(resourceType) + ":" + CC_CMDITOA(amount);
        }
    }
    if (m_reward.empty()) m_reward = "0";

    const Json& def = objectOf(line, "def");
    m_defName = textOf(def, "name");
    m_defAlliance = textOf(def, "asn");
    m_defAsn = m_defAlliance;
    m_defKill = intOf(def, "kill");
    m_defAID = textOf(def, "defAID");
    return true;
}
