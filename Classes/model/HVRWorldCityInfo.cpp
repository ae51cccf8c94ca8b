#include "model/HVRWorldCityInfo.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "model/HVRDictReader.h"
#include "model/HVRWorldMapData.h"
#include "model/HVRWorldTerrainSeam.h"

using nlohmann::json;

namespace {

// A whole number of the tile, or the default: a number of another kind or out of range gives it.
int64_t wide(const json& j, const char* key, int64_t fallback = 0) {
    auto it = j.find(key);
    if (it == j.end()) return fallback;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? fallback : static_cast<int64_t>(value);
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return fallback;
        return static_cast<int64_t>(value);
    }
    return fallback;
}

int integer(const json& j, const char* key, int fallback = 0) {
    const int64_t value = wide(j, key, fallback);
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return fallback;
    return static_cast<int>(value);
}

// Seconds of the tile as milliseconds.
double millis(const json& j, const char* key, int64_t fallback = 0) { return static_cast<double>(wide(j, key, fallback)) * 1000.0; }

std::string text(const json& j, const char* key, const std::string& fallback = std::string()) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool hasKey(const json& j, const char* key) { return j.find(key) != j.end() && !j.at(key).is_null(); }

// The leading whole number of a text ("3" of "3"); 0 for none.
int leadingInt(const std::string& value) {
    int64_t result = 0;
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        result = result * 10 + (value[i] - '0');
        if (result > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(negative ? -result : result);
}

}  // namespace

void HVRWorldCityInfo::setCityIndex(uint32_t index) {
    cityIndex = index;
    point = HVRWorldMapData::tileOfIndex(index > kMaxIndex ? 0 : static_cast<int>(index));
}

void HVRWorldCityInfo::setInfo(uint32_t index) {
    if (index < 1 || index > kMaxIndex) return;
    setCityIndex(index);
    setOriginInfo();
    cityType = 0;
}

void HVRWorldCityInfo::setOriginInfo() {
    HVRWorldTerrainSeam* map = HVRWorldTerrainSeam::current();
    if (!map) return;
    auto readLayer = [&](const std::string& layer) {
        mapTileId = map->getTileGIDAt(layer, point);
        auto* properties = dynamic_cast<engine::Dictionary*>(map->getPropertiesForGID(mapTileId));
        const engine::Array* keys = HVRDictReader::findArray(properties, "terrain");
        engine::Ref* last = keys ? keys->lastObject() : nullptr;
        if (!last) return;
        engine::Dictionary* terrains = map->getLayerProperties(layer);
        const engine::Dictionary* terrain = HVRDictReader::findDict(terrains, HVRDictReader::toString(last));
        if (!terrain) return;
        terrainName = HVRDictReader::getString(terrain, "name");
        terrainType = HVRDictReader::getString(terrain, "type");
    };
    readLayer("ground");
    if (terrainType == "space" || terrainType.empty()) readLayer("tile");
}

int HVRWorldCityInfo::getWorldActType() const {
    return cityType >= 21 && cityType <= 24 ? cityType - 14 : 0;
}

bool HVRWorldCityInfo::setInfo(const json& j, bool isSubTile, const HVRWorldTileContext& context,
                               HVRTileActivity* activity) {
    if (!j.is_object()) return false;
    const int64_t i = wide(j, "i");
    if (i < 1 || i > static_cast<int64_t>(kMaxIndex)) return false;
    if (cityIndex == 0) {
        setCityIndex(static_cast<uint32_t>(i));
        setOriginInfo();
    }

    cityType = integer(j, "t");
    allianceShortName = text(j, "asn");
    allianceFullName = text(j, "afn");
    oac = integer(j, "oac");
    osl = integer(j, "osl");
    honor = integer(j, "honor");
    mcState = integer(j, "mc_state");
    const std::string o = text(j, "o");
    picture = text(j, "pic");

    HVRPlayerTileInfo* owner = nullptr;
    if (!o.empty() && context.owners) {
        owner = &(*context.owners)[o];
        ownerName = o;
        if (cityType == 1 || cityType == 2 || cityType == 3) {
            const bool hasAlliance = hasKey(j, "ai");
            const std::string a = text(j, "ai");
            owner->relation = o == context.playerName ? 0
                            : hasAlliance && !context.allianceId.empty() && a == context.allianceId ? 1 : 2;
            owner->allianceId = a;
        }
    } else if (!o.empty()) {
        ownerName = o;
    }

    tactive = integer(j, "tactive");
    tname = text(j, "tname");
    tabbr = text(j, "tabbr");
    ticon = text(j, "ticon");
    tlv = integer(j, "tlv", -1);
    tnickname = text(j, "tnickname");
    if (!isSubTile) {
        taid = text(j, "taid");
        tdirection = text(j, "tdirection");
        tid = integer(j, "tid", -1);
    }

    const double now = context.now;
    auto becomeEmpty = [this] {
        tileKind = -1;
        cityType = 0;
    };
    auto ownerTimes = [&] {
        if (!owner) return;
        owner->allianceShortName = allianceShortName;
        owner->allianceIcon = text(j, "aic");
        owner->oac = oac;
        owner->osl = osl;
        owner->honor = honor;
    };
    auto leave = [&](int type, double opt, double st, double et) {
        if (!activity || !context.inSelfServer) return;
        activity->type = type;
        activity->openTime = opt;
        activity->startTime = st;
        activity->endTime = et;
    };

    switch (cityType) {
    case 0: {
        const std::string t1 = text(j, "t1");
        if (!t1.empty()) tileKind = leadingInt(t1) * 10;
        break;
    }
    case 1:
        tileKind = 6;
        if (owner) {
            owner->cityIndex = static_cast<int>(i);
            owner->protectEndTime = millis(j, "pt");
            owner->fireEndTime = millis(j, "ft");
            owner->resourceProtectEndTime = millis(j, "pt_resource");
            owner->level = integer(j, "l");
            owner->allianceShortName = allianceShortName;
            owner->allianceIcon = text(j, "aic");
            owner->officer = text(j, "officer");
            owner->facilitiesEffect = text(j, "facilitiesEffect");
            owner->countryFlag = text(j, "cf", "UN");
            owner->oac = oac;
            owner->osl = osl;
            owner->honor = honor;
        }
        break;
    case 2:
        tileKind = 7;
        break;
    case 3: {
        const int v = integer(j, "v");
        const double rt = millis(j, "rt");
        resourceTypeText = text(j, "t1");
        if (v != 0 && !resourceTypeText.empty() && (now <= rt || !o.empty())) {
            tileKind = leadingInt(resourceTypeText);
            resource.refreshTime = rt;
            resource.level = integer(j, "l");
            resource.value = v;
            resource.type = tileKind;
        } else {
            becomeEmpty();
        }
        break;
    }
    case 6: {
        tileKind = 8;
        campText = text(j, "t1");
        if (campText == "null" || campText == "NULL" || campText == "0") campText.clear();
        const double st = millis(j, "st"), rt = millis(j, "rt");
        if (st <= now && now <= rt) {
            monsterStartTime = st;
            monsterRefreshTime = rt;
        } else {
            becomeEmpty();
        }
        break;
    }
    case 9:
    case 15: {
        const double st = millis(j, "st"), rt = millis(j, "rt");
        const int hp = integer(j, "mchp");
        if (st <= now && now <= rt && hp != 0) {
            monsterStartTime = st;
            monsterRefreshTime = rt;
        } else {
            becomeEmpty();
        }
        monsterId = text(j, "t1");
        monsterMaxHp = integer(j, "mmhp", 1);
        monsterHp = hp;
        monsterRedraw = false;
        break;
    }
    case 10:
        thronePicture = text(j, "throne_pic", "301");
        throneOwnerUid = text(j, "oid");
        throneAllianceId = text(j, "ai");
        throneOpenTime = millis(j, "opt");
        throneStartTime = millis(j, "st");
        throneEndTime = millis(j, "et");
        ownerTimes();
        leave(0, throneOpenTime, throneStartTime, throneEndTime);
        break;
    case 12:
        trebuchetOwnerUid = text(j, "oid");
        trebuchetAllianceId = text(j, "ai");
        trebuchetOpenTime = millis(j, "opt");
        trebuchetStartTime = millis(j, "st");
        trebuchetEndTime = millis(j, "et");
        ownerTimes();
        leave(0, trebuchetOpenTime, trebuchetStartTime, trebuchetEndTime);
        trebuchetQuadrant = point.x < 600 ? (point.y < 600 ? 3 : 2) : (point.y < 600 ? 4 : 1);
        trebuchetFlag = 0;
        break;
    case 14:
        territoryOwnerUid = text(j, "tuid");
        territoryState = integer(j, "tstat", -1);
        territoryUpdateTime = millis(j, "tutime", -1);
        territoryStartTime = millis(j, "tstime", -1);
        territoryDefence = integer(j, "tdef", -1);
        territoryMaxDefence = integer(j, "tdefmax", -1);
        areaAllianceId = text(j, "ai");
        areaOwnerUid = text(j, "oid");
        territoryRange = integer(j, "trange");
        territoryCount = integer(j, "tcount");
        break;
    case 18:
        superMineOwnerUid = text(j, "truid");
        superMineUpdateTime = millis(j, "trutime", -1);
        superMineStartTime = millis(j, "trstime", -1);
        superMineDefence = integer(j, "trdef", -1);
        superMineMaxDefence = integer(j, "trdefmax", -1);
        superMineState = integer(j, "trstat", -1);
        superMineResource = integer(j, "tres", -1);
        break;
    case 21:
    case 22:
    case 23:
    case 24:
        kingAuthUid = text(j, "authUid");
        kingOwnerUid = text(j, "oid");
        kingAllianceId = text(j, "ai");
        kingOpenTime = millis(j, "opt");
        kingStartTime = millis(j, "st");
        kingEndTime = millis(j, "et");
        ownerTimes();
        leave(getWorldActType(), kingOpenTime, kingStartTime, kingEndTime);
        break;
    default:
        break;
    }
    return true;
}
