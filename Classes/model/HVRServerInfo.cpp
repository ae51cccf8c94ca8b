#include "model/HVRServerInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

namespace {

// The integer of a non-empty value, else the fallback.
int intOr(const engine::Dictionary* d, const char* key, int fallback) {
    return R::getString(d, key).empty() ? fallback : R::getInt(d, key);
}

}  // namespace

HVRServerInfo::HVRServerInfo(const engine::Dictionary* d) {
    id = intOr(d, "id", -1);
    name = R::getString(d, "name");
    recommend = R::getBool(d, "bRecommend");
    isNew = R::getBool(d, "bNew");
    zone = R::getString(d, "zone");
    ip = R::getString(d, "ip");
    port = intOr(d, "port", -1);
    platformId = R::getString(d, "platformId");
    nickName = R::getString(d, "nickName");
    level = intOr(d, "level", -1);
    gameUid = R::getString(d, "gameUid");
}
