#include "model/HVRPlayerSearchInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

namespace {

void readText(const engine::Dictionary* d, const char* key, std::string& field) {
    if (R::hasValue(d, key)) field = R::getString(d, key);
}
void readInt(const engine::Dictionary* d, const char* key, int& field) {
    if (R::hasValue(d, key)) field = R::getInt(d, key);
}

}  // namespace

HVRPlayerSearchInfo* HVRPlayerSearchInfo::create(const engine::Dictionary* dict) {
    return engine::autoreleasedOrNull(new HVRPlayerSearchInfo(dict), true);
}

HVRPlayerSearchInfo::HVRPlayerSearchInfo(const engine::Dictionary* d) {
    readText(d, "lang", lang);
    readText(d, "name", name);
    readText(d, "pic", pic);
    readInt(d, "power", power);
    readText(d, "uid", uid);
    readText(d, "alliancename", allianceName);
    readInt(d, "level", level);
    readInt(d, "serverId", serverId);
    readText(d, "abbr", abbr);
}
