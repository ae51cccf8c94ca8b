/*
 * Turns one tile of world data into a map record, from either a parsed JSON object or a tile read
 * ahead. Paired overloads of the field readers hide which form is in use, so a single template,
 * fill, serves both entry points. It checks the index, places a new record and looks up its
 * terrain, reads the fields common to all tiles and then branches on the city type. Along the way
 * it updates the owner's entry in the caller's table and, for some buildings, the caller's
 * activity. Objects whose time has run out turn back into empty tiles.
 */
#include "model/HVRWorldCityInfo.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "model/HVRWorldMapData.h"
#include "model/HVRWorldTileFields.h"
#include "model/HVRWorldTerrainSeam.h"

using nlohmann::json;

namespace {

using K = HVRTileKey;

// The default fallback of text(). The read-ahead overload returns a reference that may be the
// fallback itself, so the fallback has to outlive the call; a temporary would dangle.
const std::string kNoText;
const std::string kNoFlag = "UN";
const std::string kThronePicture = "301";

// A tile object of a parsed document.
struct JsonTile {
    // Borrowed, not copied: the parsed document must outlive the wrapper.
    const json& j;
};

// A whole number of the tile, or the default: a number of another kind or out of range gives it.
int64_t wide(const JsonTile& tile, K key, int64_t fallback = 0) {
    const json& j = tile.j;
    auto it = j.find(HVRWorldTileFields::nameOf(key));
    if (it == j.end()) return fallback;
    if (it->is_number_integer()) return it->get<int64_t>();
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        return value > static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) ? fallback : static_cast<int64_t>(value);
    }
    if (it->is_number_float()) {
        const double value = it->get<double>();
        // Converting a NaN or a value beyond int64_t is undefined, so both are refused before the
        // cast. The cast drops a fraction: 3.7 gives 3 and -3.7 gives -3.
        if (!std::isfinite(value) || std::fabs(value) > 9.0e15) return fallback;
        return static_cast<int64_t>(value);
    }
    return fallback;
}

// Uses the same bounds for real numbers as the JSON overload. Change them together, or one tile
// would fill differently depending on how it was read.
int64_t wide(const HVRWorldTileFields& tile, K key, int64_t fallback = 0) {
    const HVRWorldTileFields::Value& value = tile.at(key);
    if (value.kind == HVRWorldTileFields::Kind::Whole) return value.whole;
    if (value.kind == HVRWorldTileFields::Kind::Real) {
        if (!std::isfinite(value.real) || std::fabs(value.real) > 9.0e15) return fallback;
        return static_cast<int64_t>(value.real);
    }
    return fallback;
}

template <class Tile>
int integer(const Tile& j, K key, int fallback = 0) {
    const int64_t value = wide(j, key, fallback);
    // A value that does not fit gives the fallback instead of wrapping: 3000000000 becomes 0, or
    // -1 where the caller passes -1.
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min()) return fallback;
    return static_cast<int>(value);
}

// Seconds of the tile as milliseconds.
template <class Tile>
double millis(const Tile& j, K key, int64_t fallback = 0) {
    // The fallback is in seconds too and is scaled with the rest: -1 comes out as -1000, the value
    // the territory and super mine times start with.
    return static_cast<double>(wide(j, key, fallback)) * 1000.0;
}

// A text of the tile cut to what its use shows, as the read-ahead tiles hold it.
std::string text(const JsonTile& tile, K key, const std::string& fallback = kNoText) {
    auto it = tile.j.find(HVRWorldTileFields::nameOf(key));
    // Numbers are not turned into text: a value of any other kind gives the fallback.
    if (it == tile.j.end() || !it->is_string()) return fallback;
    std::string value = it->get<std::string>();
    HVRRecordHelpers::boundText(value, HVRWorldTileFields::maxLength(key));
    return value;
}

const std::string& text(const HVRWorldTileFields& tile, K key, const std::string& fallback = kNoText) {
    return tile.text(key, fallback);
}

bool hasKey(const JsonTile& tile, K key) {
    auto it = tile.j.find(HVRWorldTileFields::nameOf(key));
    // An explicit null counts as absent.
    return it != tile.j.end() && !it->is_null();
}

bool hasKey(const HVRWorldTileFields& tile, K key) { return tile.has(key); }

// The leading whole number of a text ("3" of "3"); 0 for none.
int leadingInt(const std::string& value) {
    int64_t result = 0;
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '-' || value[i] == '+')) negative = value[i++] == '-';
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i) {
        result = result * 10 + (value[i] - '0');
        // Checked after each digit, so the 64-bit sum cannot overflow. "2147483648" gives 0,
        // "-12x" gives -12, and "x5" gives 0 because no digit leads.
        if (result > std::numeric_limits<int>::max()) return 0;
    }
    return static_cast<int>(negative ? -result : result);
}

}  // namespace

void HVRWorldCityInfo::setCityIndex(uint32_t index) {
    cityIndex = index;
    // The range check comes before the cast, so a huge unsigned index cannot turn into a negative
    // int. cityIndex keeps the index as given even when the point is invalid.
    point = HVRWorldMapData::tileOfIndex(index > kMaxIndex ? 0 : static_cast<int>(index));
}

void HVRWorldCityInfo::setInfo(uint32_t index) {
    if (index < 1 || index > kMaxIndex) return;
    // Must come before setOriginInfo, which looks the terrain up at the point set here.
    setCityIndex(index);
    setOriginInfo();
    cityType = WORLD_CITY_EMPTY;
}

void HVRWorldCityInfo::setOriginInfo() {
    HVRWorldTerrainSeam* map = HVRWorldTerrainSeam::current();
    if (!map) return;
    auto readLayer = [&](const std::string& layer) {
        // Stored before the terrain is known: when the second layer is read, its id replaces the
        // first one even if that layer names no terrain and the name and type stay as they were.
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

WorldActivityType HVRWorldCityInfo::getWorldActType() const {
    WorldActivityType type = WORLD_ACT_THRONE;
    // Shifts the building's place among the four into the activity types: city type 22 gives 22 -
    // 21 + 7 = 8. Other city types keep the initial throne type.
    if (cityType >= WORLD_CITY_KING_BUILD_1 && cityType <= WORLD_CITY_KING_BUILD_4)
        worldActivityTypeOf(cityType - WORLD_CITY_KING_BUILD_1 + WORLD_ACT_KING_BUILD_1, type);
    return type;
}

bool HVRWorldCityInfo::setInfo(const json& j, bool isSubTile, const HVRWorldTileContext& context,
                               HVRTileActivity* activity) {
    if (!j.is_object()) return false;
    return fill(JsonTile{j}, isSubTile, context, activity);
}

bool HVRWorldCityInfo::setFieldsInfo(const HVRWorldTileFields& tile, bool isSubTile, const HVRWorldTileContext& context,
                               HVRTileActivity* activity) {
    return fill(tile, isSubTile, context, activity);
}

// A false return comes before the first write, so record, owners' table and activity are then
// untouched. The switch writes just the fields of the tile's own type and does not clear those of
// other types, so look at cityType before using type-specific fields.
template <class Tile>
bool HVRWorldCityInfo::fill(const Tile& j, bool isSubTile, const HVRWorldTileContext& context, HVRTileActivity* activity) {
    const int64_t i = wide(j, K::i);
    if (i < 1 || i > static_cast<int64_t>(kMaxIndex)) return false;
    // A record that already has an index keeps its index, point and terrain whatever "i" says, so
    // refill it only with data of the same tile.
    if (cityIndex == 0) {
        setCityIndex(static_cast<uint32_t>(i));
        setOriginInfo();
    }

    cityType = worldCityTypeOf(wide(j, K::t));
    allianceShortName = text(j, K::asn);
    allianceFullName = text(j, K::afn);
    oac = integer(j, K::oac);
    osl = integer(j, K::osl);
    honor = integer(j, K::honor);
    mcState = integer(j, K::mc_state);
    // Binds to both forms: the JSON overload returns a temporary whose life this reference
    // extends, the read-ahead one a reference into existing text.
    const std::string& o = text(j, K::o);
    picture = text(j, K::pic);

    HVRPlayerTileInfo* owner = nullptr;
    if (!o.empty() && context.owners) {
        // Creates a default entry for an owner seen for the first time. Map elements do not move
        // on later inserts, so the pointer stays good for the rest of the call.
        owner = &(*context.owners)[o];
        ownerName = o;
        if (cityType == WORLD_CITY_PLAYER || cityType == WORLD_CITY_CAMP || cityType == WORLD_CITY_RESOURCE) {
            const bool hasAlliance = hasKey(j, K::ai);
            const std::string& a = text(j, K::ai);
            // 0 is the player, 1 a member of the same alliance, 2 anyone else. The name is
            // compared first, so the player's own tiles give 0 and not 1. The check for an empty
            // alliance id keeps two players without an alliance from matching on empty texts.
            owner->relation = o == context.playerName ? 0
                            : hasAlliance && !context.allianceId.empty() && a == context.allianceId ? 1 : 2;
            owner->allianceId = a;
        }
    } else if (!o.empty()) {
        ownerName = o;
    }

    tactive = integer(j, K::tactive);
    tname = text(j, K::tname);
    tabbr = text(j, K::tabbr);
    ticon = text(j, K::ticon);
    tlv = integer(j, K::tlv, -1);
    tnickname = text(j, K::tnickname);
    if (!isSubTile) {
        taid = text(j, K::taid);
        tdirection = text(j, K::tdirection);
        tid = integer(j, K::tid, -1);
    }

    const double now = context.now;
    // Changing cityType inside the switch does not redirect it: the case already entered runs on
    // to its break.
    auto becomeEmpty = [this] {
        tileKind = -1;
        cityType = WORLD_CITY_EMPTY;
    };
    // Copies the alliance's short name and icon and the three numbers to the owner's entry, but no
    // times. Does nothing when the tile has no owner or the caller gave no table.
    auto ownerTimes = [&] {
        if (!owner) return;
        owner->allianceShortName = allianceShortName;
        owner->allianceIcon = text(j, K::aic);
        owner->oac = oac;
        owner->osl = osl;
        owner->honor = honor;
    };
    auto leave = [&](WorldActivityType type, double opt, double st, double et) {
        // present is only ever set to true here, so a caller that reuses one activity for several
        // tiles has to reset it in between.
        if (!activity || !context.inSelfServer) return;
        activity->present = true;
        activity->type = type;
        activity->openTime = opt;
        activity->startTime = st;
        activity->endTime = et;
    };

    switch (cityType) {
    case WORLD_CITY_EMPTY: {
        const std::string t1 = text(j, K::t1);
        // "3" gives drawing kind 30. Without the text the kind stays as it was, -1 on a new
        // record.
        if (!t1.empty()) tileKind = leadingInt(t1) * 10;
        break;
    }
    case WORLD_CITY_PLAYER:
        tileKind = 6;
        if (owner) {
            // Fits an int, since i was checked to be at most 1201 * 1201 = 1442401.
            owner->cityIndex = static_cast<int>(i);
            owner->protectEndTime = millis(j, K::pt);
            owner->fireEndTime = millis(j, K::ft);
            owner->resourceProtectEndTime = millis(j, K::pt_resource);
            owner->level = integer(j, K::l);
            owner->allianceShortName = allianceShortName;
            owner->allianceIcon = text(j, K::aic);
            owner->officer = text(j, K::officer);
            owner->facilitiesEffect = text(j, K::facilitiesEffect);
            owner->countryFlag = text(j, K::cf, kNoFlag);
            owner->oac = oac;
            owner->osl = osl;
            owner->honor = honor;
        }
        break;
    case WORLD_CITY_CAMP:
        tileKind = 7;
        break;
    case WORLD_CITY_RESOURCE: {
        const int v = integer(j, K::v);
        const double rt = millis(j, K::rt);
        resourceTypeText = text(j, K::t1);
        // An owned resource tile outlasts its refresh time. With "rt" 4 (4000 ms) and the clock at
        // 5000, a tile without an owner becomes empty while an owned one stays.
        if (v != 0 && !resourceTypeText.empty() && (now <= rt || !o.empty())) {
            tileKind = leadingInt(resourceTypeText);
            resource.refreshTime = rt;
            resource.level = integer(j, K::l);
            resource.value = v;
            resource.type = tileKind;
        } else {
            becomeEmpty();
        }
        break;
    }
    case WORLD_CITY_MONSTER_CAMP: {
        tileKind = 8;
        campText = text(j, K::t1);
        if (campText == "null" || campText == "NULL" || campText == "0") campText.clear();
        const double st = millis(j, K::st), rt = millis(j, K::rt);
        // Both ends of the time span count as inside. A missing "rt" reads as 0, which has passed
        // for any positive clock.
        if (st <= now && now <= rt) {
            monsterStartTime = st;
            monsterRefreshTime = rt;
        } else {
            becomeEmpty();
        }
        break;
    }
    case WORLD_CITY_FIELD_MONSTER:
    case WORLD_CITY_ACTIVITY_BOSS: {
        const double st = millis(j, K::st), rt = millis(j, K::rt);
        const int hp = integer(j, K::mchp);
        // A monster without health is gone even inside its time span; a missing "mchp" reads as 0
        // and has the same effect.
        if (st <= now && now <= rt && hp != 0) {
            monsterStartTime = st;
            monsterRefreshTime = rt;
        } else {
            becomeEmpty();
        }
        // Filled for expired monsters as well, so an id or health here does not show that one
        // still stands; cityType does.
        monsterId = text(j, K::t1);
        monsterMaxHp = integer(j, K::mmhp, 1);
        monsterHp = hp;
        monsterRedraw = false;
        break;
    }
    case WORLD_CITY_THRONE:
        thronePicture = text(j, K::throne_pic, kThronePicture);
        throneOwnerUid = text(j, K::oid);
        throneAllianceId = text(j, K::ai);
        throneOpenTime = millis(j, K::opt);
        throneStartTime = millis(j, K::st);
        throneEndTime = millis(j, K::et);
        ownerTimes();
        leave(WORLD_ACT_THRONE, throneOpenTime, throneStartTime, throneEndTime);
        break;
    case WORLD_CITY_TREBUCHET:
        trebuchetOwnerUid = text(j, K::oid);
        trebuchetAllianceId = text(j, K::ai);
        trebuchetOpenTime = millis(j, K::opt);
        trebuchetStartTime = millis(j, K::st);
        trebuchetEndTime = millis(j, K::et);
        ownerTimes();
        // Reported under the throne's activity type, with the trebuchet's own times.
        leave(WORLD_ACT_THRONE, trebuchetOpenTime, trebuchetStartTime, trebuchetEndTime);
        // Quadrants around (600, 600), where 600 itself belongs to the upper half of each axis:
        // (700, 100) gives 4, (100, 700) gives 2 and (600, 600) gives 1. Relies on the point set
        // from the index.
        trebuchetQuadrant = point.x < 600 ? (point.y < 600 ? 3 : 2) : (point.y < 600 ? 4 : 1);
        trebuchetFlag = 0;
        break;
    case WORLD_CITY_ALLIANCE_FORT:
        territoryOwnerUid = text(j, K::tuid);
        territoryState = aAreaStateOf(wide(j, K::tstat, AAREA_STATE_NONE));
        territoryUpdateTime = millis(j, K::tutime, -1);
        territoryStartTime = millis(j, K::tstime, -1);
        territoryDefence = integer(j, K::tdef, -1);
        territoryMaxDefence = integer(j, K::tdefmax, -1);
        areaOwner.allianceId = text(j, K::ai);
        areaOwner.uid = text(j, K::oid);
        territoryRange = integer(j, K::trange);
        territoryCount = integer(j, K::tcount);
        break;
    case WORLD_CITY_SUPER_MINE:
        superMineOwnerUid = text(j, K::truid);
        superMineUpdateTime = millis(j, K::trutime, -1);
        superMineStartTime = millis(j, K::trstime, -1);
        superMineDefence = integer(j, K::trdef, -1);
        superMineMaxDefence = integer(j, K::trdefmax, -1);
        superMineState = aAreaStateOf(wide(j, K::trstat, AAREA_STATE_NONE));
        superMineResource = integer(j, K::tres, -1);
        break;
    case WORLD_CITY_KING_BUILD_1:
    case WORLD_CITY_KING_BUILD_2:
    case WORLD_CITY_KING_BUILD_3:
    case WORLD_CITY_KING_BUILD_4:
        littleKing.authUid = text(j, K::authUid);
        littleKing.ownerUid = text(j, K::oid);
        littleKing.allianceId = text(j, K::ai);
        kingOpenTime = millis(j, K::opt);
        kingStartTime = millis(j, K::st);
        kingEndTime = millis(j, K::et);
        ownerTimes();
        // getWorldActType reads cityType, which this case leaves as the building's type, so each
        // of the four buildings reports its own activity.
        leave(getWorldActType(), kingOpenTime, kingStartTime, kingEndTime);
        break;
    // Other types have just the common fields read above, and the tile still counts as filled.
    default:
        break;
    }
    return true;
}
