#include "model/HVRAllianceFightInfo.h"

#include <cmath>

#include <nlohmann/json.hpp>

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
    if (std::isnan(value)) return fallback;
    return HVRRecordHelpers::clampInt(static_cast<int64_t>(std::fmax(std::fmin(value, 9.0e18), -9.0e18)));
}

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
    static const Json kEmpty = Json::object();
    auto it = object.find(key);
    return it != object.end() && it->is_object() ? *it : kEmpty;
}

}  // namespace

bool HVRAllianceFightInfo::parseInfo(const std::string& text) {
    Json line = Json::parse(text, nullptr, false);
    if (line.is_discarded() || !line.is_object()) return false;
    role = 0;
    isSelfAttack = false;
    time = numberOf(line, "time", 0);
    win = intOf(line, "win");
    type = intOf(line, "type");

    const Json& att = objectOf(line, "att");
    attName = textOf(att, "name");
    attAsn = textOf(att, "asn");
    attAid = textOf(att, "aid");
    role = intOf(att, "role");
    monsterId = textOf(att, "monsterId");
    const std::string& ownAlliance = HVRRecordHelpers::ownPlayer().allianceInfo.uid;
    isSelfAttack = !attAid.empty() && attAid == ownAlliance;

    resText.clear();
    auto res = line.find("res");
    if (res != line.end() && res->is_array()) {
        for (const Json& entry : *res) {
            if (!entry.is_object()) continue;
            int resourceType = intOf(entry, "t", -1);
            int amount = intOf(entry, "v", -1);
            if (resourceType == -1 || amount <= 0) continue;
            if (!resText.empty()) resText += ",";
            resText += HVRRewardItem::resourceName(resourceType) + ":" + std::to_string(amount);
        }
    }
    if (resText.empty()) resText = "0";

    const Json& def = objectOf(line, "def");
    defName = textOf(def, "name");
    defAsn = textOf(def, "asn");
    defKill = intOf(def, "kill");
    defAid = textOf(def, "defAID");
    return true;
}
