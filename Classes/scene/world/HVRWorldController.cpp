/*
 * Keeps the client's picture of the world map: tiles by index, marches by uuid, monster-camp
 * records, bookmarks, kingdoms, activities and stamina. Login data and server replies fill these
 * tables, and a per-frame tick set up by initCityInfo moves them on: it draws marches, turns
 * overdue ones round, erases finished ones and recovers stamina. The tick waits for timeSynced,
 * because its decisions compare server times with getTime(). stationedMarchTable holds a uuid per
 * tile, and the march may already have left marchs, so code that needs the record looks it up and
 * allows for a miss. Tile indices count from 1, row by row.
 */
#include "scene/world/HVRWorldController.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "Ext/HVRCityNotifications.h"
#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRGameDataNotifications.h"
#include "Ext/HVRMathUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "Ext/HVRWorldNotifications.h"
#include "command/CommonCommands.h"
#include "command/ToolCommands.h"
#include "command/NetResult.h"
#include "command/WorldCommands.h"
#include "command/KingdomCommands.h"
#include "controller/HVRArmyController.h"
#include "controller/HVRDialogController.h"
#include "controller/HVRMonsterAttackDetailSeam.h"
#include "controller/HVRNotices.h"
#include "controller/HVRGeneralManager.h"
#include "controller/HVRMainScreenSeam.h"
#include "controller/HVRQueueController.h"
#include "controller/HVRSceneController.h"
#include "controller/HVRSoundController.h"
#include "controller/HVRTimeUpMarchProcesser.h"
#include "controller/HVRTimerController.h"
#include "controller/HVRTroopsController.h"
#include "controller/HVRWorldSeam.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRMarchInfo.h"
#include "model/HVRMonsterSearchResultInfo.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace {

void post(const char* name, Ref* object = nullptr) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

// Callers read the value as a percentage or, for the march limit, as a plain number.
float effect(int number) { return HVRCommonUtils::getEffectValueByNum(number, true); }

// A finite, bounded whole number of milliseconds.
double wholeMs(double value) {
    // Not-a-number compares false with everything, so it needs its own test to become 0.
    if (std::isnan(value) || value < 0) return 0;
    // The bound lies below 2 to the 53rd, up to which a double holds whole numbers exactly.
    // Infinity ends up here too.
    return std::trunc(std::min(value, 9.0e15));
}

}  // namespace

void HVRWorldController::initSingleton() { initCityInfo(); }

void HVRWorldController::initCityInfo() {
    purge();
    // -1 in either stamina field means not known yet, and autoAddStamine waits until both have
    // been read.
    staminaValue = -1;
    lastStaminaTime = -1;
    // No hand-over left for the world scene.
    marchTargetKind = -1;
    occupyFlag = 0;
    activityBossPoint = -1;
    openTileOnEnter = -1;
    areaDialogMark = 0;
    marchToFollow.clear();
    freshResTile = -1;
    freshCityTile = -1;
    queueRemoved = false;
    holdQueueNotice = false;
    marchHeroId.clear();
    m_marchTagCounter = 1;
    timeSynced = false;
    territoryRefresh = territoryInfoRefresh = resourceTerritoryRefresh = allianceWarRefetch = false;
    // An interval of 0 runs the tick once a frame. The schedule is filed under this object, which
    // is how destroySingleton finds it again.
    Director::getInstance()->getScheduler()->schedule([this](float dt) { update(dt); }, this, 0, false,
                                                      "HVRWorldController::update");
}

void HVRWorldController::destroySingleton(HVRWorldController* controller) {
    // The scheduled callback holds the bare pointer, so it must go before the controller is
    // released.
    Director::getInstance()->getScheduler()->unscheduleAllForTarget(controller);
    HVRWorldMapData::purgeData();
    controller->release();
}

// Rebuilds all march state from a fresh list. The drawn marches are removed first, since their
// tags are known only from the records cleared right after. The queues are emptied before
// initMarchInfo adds those of the new list. A null list leaves no marches at all.
void HVRWorldController::doWhenBackToGame(Array* marches, bool keepView) {
    ++m_backToGameCount;
    if (auto* scene = HVRWorldSeam::current())
        for (const auto& entry : marchs)
            if (entry.second) scene->removeMarchByTag(entry.second->marchTag);
    marchs.clear();
    stationedMarchTable.clear();
    removeAllQueue();
    HVRTimeUpMarchProcesser::getInstance()->clear();
    if (marches) initMarchInfo(marches);
    monsterAttackTable.clear();
    // The tables are renewed in any case; the redraw is for the case that the world is the current
    // scene and its view need not be kept.
    if (keepView || HVRSceneController::getInstance()->getCurrentSceneId() != HVRSceneController::kWorldSceneId) return;
    if (auto* world = HVRWorldSeam::current()) {
        world->refreshWorld();
        world->clearAllMarch();
        world->updateDynamicMap(Vec2(-1, -1));
        reopenMonsterAttackDetail();
    }
}

// --- the map and its numbering ---

void HVRWorldController::enterMap(int mapType) {
    // Resolved before the test below, so that a default of 2 or 3 also gets its configured side.
    if (mapType == 0) mapType = getMapTypeByDefault();
    if (mapType != 2 && mapType != 3) {
        enterMap(mapType, 1201, 1201);
        return;
    }
    const auto& pve = HVRGlobalData::shared()->worldConfig.pveValues;
    // Map type 2 reads the first configured side and type 3 the second; the others are 1201
    // square.
    const int side = pve[mapType == 2 ? 0 : 1];
    enterMap(mapType, side, side);
}

void HVRWorldController::enterMap(int mapType, int width, int height) {
    if (mapType == 0) mapType = getMapTypeByDefault();
    // A side from the configuration outside 1..1201 would make indices meaningless.
    width = std::clamp(width, 1, 1201);
    height = std::clamp(height, 1, 1201);
    m_mapType = mapType;
    mapWidth = width;
    mapHeight = height;
    // A tile is 256 x 128 pixels, so a full side of 1201 gives 307456 x 153728.
    mapPixelWidth = width * 256;
    mapPixelHeight = height * 128;
    mapTileCount = width * height;
    isKingdomMap = mapType == 1;
}

// Numbers whole tiles row by row from 1, which leaves 0 to mean no tile: (3, 2) gives 2 x 1201 + 3
// + 1 = 2406. The negated comparisons also send a coordinate that is not a number to 0. The width
// is fixed at 1201, whatever map is entered.
uint32_t HVRWorldController::getIndexByPoint(const Vec2& p) {
    // Negative points are off the map; beyond the last tile counts by the whole tile (1200.9 is 1200).
    if (!(p.x >= 0) || !(p.y >= 0) || !(p.x < 1201) || !(p.y < 1201)) return 0;
    const float row = p.y * 1201.0f;
    return static_cast<uint32_t>(p.x) + static_cast<uint32_t>(row) + 1;
}

Vec2 HVRWorldController::getPointByIndex(int index) const {
    return HVRWorldMapData::reportTileOfIndex(index);
}

// Turns an index back into a tile for a map of any size, with a width of -1 standing for the
// entered map: on 1201 columns, 2406 gives 2405 % 1201 = 3 and 2405 / 1201 = 2. Index 0 or one
// past the last tile gives (-1, -1).
Vec2 HVRWorldController::getPointByIndexNew(uint32_t index, int width, int height) const {
    if (width == -1) {
        width = mapWidth;
        height = mapHeight;
    }
    if (width <= 0 || height <= 0) return Vec2(-1, -1);
    // Multiplied in 64 bits, as two large sides would overflow 32.
    const uint64_t count = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (index == 0 || index > count) return Vec2(-1, -1);
    return Vec2(static_cast<float>((index - 1) % static_cast<uint32_t>(width)),
                static_cast<float>((index - 1) / static_cast<uint32_t>(width)));
}

// Types whose object covers 2 x 2 tiles. getArmyDirectionByInfo raises the target's end of the
// line for them.
bool HVRWorldController::isFourGrid(int cityType) {
    switch (cityType) {
    case 1: case 6: case 12: case 14: case 18: case 21: case 22: case 23: case 24:
        return true;
    default:
        return false;
    }
}

// A city covers its anchor, the tile to the left and the two above, and all four must be free.
// Index 1203 is tile (1, 1), the first with such neighbours. Tiles the table does not hold count
// as free, so the answer is as good as the part of the map loaded.
bool HVRWorldController::isCityCanSettle(uint32_t index) const {
    if (index < 1203 || index > kTileCount) return false;
    // The anchor's left and upper neighbours: none at column or row 0 (the index would wrap).
    const Vec2 p = getPointByIndex(static_cast<int>(index));
    if (p.x < 1 || p.y < 1) return false;
    for (uint32_t tile : {index, index - 1, index - 1201, index - 1202}) {
        auto it = cityTable.find(tile);
        if (it == cityTable.end()) continue;
        if (it->second.cityType != 0 || it->second.terrainType == "stop") return false;
    }
    return true;
}

// The inner square runs 26 tiles from (600, 600) to each side. The second rule adds two ring
// widths: with a ring of 20, column 640 gives 2 and is forbidden, 641 rounds up to 3 and is not. A
// ring of 0 or less switches it off and avoids a division by zero.
bool HVRWorldController::isForbiddenPoint(const Vec2& p, int ringWidth) {
    if (p.x >= 574 && p.x <= 626 && p.y >= 574 && p.y <= 626) return true;
    if (ringWidth <= 0) return false;
    const double rx = std::ceil(std::fabs(p.x - 600.0) / ringWidth);
    const double ry = std::ceil(std::fabs(p.y - 600.0) / ringWidth);
    return std::max(rx, ry) <= 2;
}

bool HVRWorldController::isInFresherForbidenArea(int index) const {
    const int ring = HVRGlobalData::shared()->worldConfig.resKey;
    const Vec2 p = getPointByIndex(index);
    // A city would also cover the tiles to the left and above, so one forbidden tile among the
    // four is enough.
    for (const Vec2& d : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)})
        if (isForbiddenPoint(p - d, ring)) return true;
    return false;
}

// The shortest straight distance between any tile of one object and any tile of the other. A 2 x 2
// object at (10, 10) also covers (9, 10), so a single tile at (5, 10) is 4 away, not 5.
float HVRWorldController::getDistance(const Vec2& a, const Vec2& b, bool aFour, bool bFour, bool bNine) {
    std::vector<Vec2> from{a}, to{b};
    auto addFour = [](std::vector<Vec2>& tiles, const Vec2& p) {
        // Neighbours beyond the left or top border do not exist and are left out.
        if (p.x >= 1) tiles.emplace_back(p.x - 1, p.y);
        if (p.x >= 1 && p.y >= 1) tiles.emplace_back(p.x - 1, p.y - 1);
        if (p.y >= 1) tiles.emplace_back(p.x, p.y - 1);
    };
    if (aFour) addFour(from, a);
    // Nine tiles take precedence over four when both flags are set. The centre is added a second
    // time, which does not change a minimum.
    if (bNine) {
        for (int i = -1; i <= 1; ++i)
            for (int j = -1; j <= 1; ++j) to.emplace_back(b.x + i, b.y + j);
    } else if (bFour) {
        addFour(to, b);
    }
    float best = -1;
    for (const Vec2& p : from)
        for (const Vec2& q : to) {
            const float d = std::hypot(p.x - q.x, p.y - q.y);
            // -1 stands for no distance yet, so the first pair is taken whatever its length.
            if (best < 0 || d < best) best = d;
        }
    return best;
}

namespace {

struct End {
    Vec2 point;
    bool four;
    bool nine;
};

// A parent index other than -1 marks a tile of a larger object, which is measured from the
// parent's anchor and not from the tile touched.
End endOf(const HVRWorldController& world, const HVRWorldCityInfo& tile) {
    const bool parent = tile.parentCityIndex != -1;
    const int index = parent ? tile.parentCityIndex : static_cast<int>(tile.cityIndex);
    return {world.getPointByIndex(index), parent, tile.cityType == 10};
}

}  // namespace

float HVRWorldController::getDistance(const HVRWorldCityInfo& a, const HVRWorldCityInfo& b) const {
    const End from = endOf(*this, a), to = endOf(*this, b);
    return getDistance(from.point, to.point, from.four, to.four, to.nine);
}

float HVRWorldController::getDistance(const Vec2& point, bool four, bool nine) const {
    // The player's own city counts as 2 x 2 tiles here and in the next overload.
    return getDistance(m_ownCityPoint, point, true, four, nine);
}

float HVRWorldController::getDistance(const HVRWorldCityInfo& tile) const {
    const End to = endOf(*this, tile);
    return getDistance(m_ownCityPoint, to.point, true, to.four, to.nine);
}

// In an alliance the holder's alliance decides, otherwise the holder's own uid; isSelfTrebuchet
// goes by the same rule.
bool HVRWorldController::isSelfThrone(const HVRWorldCityInfo& t) const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return player.isInAlliance() ? t.throneAllianceId == player.getAllianceId() : t.throneOwnerUid == player.uid;
}

bool HVRWorldController::isSelfTrebuchet(const HVRWorldCityInfo& t) const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    return player.isInAlliance() ? t.trebuchetAllianceId == player.getAllianceId() : t.trebuchetOwnerUid == player.uid;
}

bool HVRWorldController::isSelfPrison(const HVRWorldCityInfo& t) const {
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // The authorised player passes first, whatever alliance holds the prison.
    if (t.littleKing.authUid == player.uid) return true;
    return player.isInAlliance() ? t.littleKing.allianceId == player.getAllianceId() : t.littleKing.ownerUid == player.uid;
}

// The listed heroes get the second picture name and any other id, an empty one included, the
// first. HVRSoldier compares this name to choose the hero's shadow, so a changed name changes that
// choice as well.
std::string HVRWorldController::getBattleSoldierPicNameByHeroId(const std::string& heroId) {
    for (const char* id : {"300001", "310003", "310004", "320003", "320004"})
        if (heroId == id) return "battle_soldier_4";
    return "battle_soldier_3";
}

// --- the tables ---

bool HVRWorldController::applyTile(const nlohmann::json& tile, bool isSubTile) {
    if (!tile.is_object()) return false;
    auto found = tile.find("i");
    if (found == tile.end() || !found->is_number_integer()) return false;
    // Read in 64 bits, so a number too large for an index fails the range check instead of
    // wrapping into a valid one.
    const int64_t index = found->get<int64_t>();
    if (index < 1 || index > static_cast<int64_t>(kTileCount)) return false;
    const HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    HVRWorldTileContext context;
    context.now = getTime();
    context.playerName = player.name;
    context.allianceId = player.getAllianceId();
    context.inSelfServer = player.isInSelfServer();
    context.owners = &playerTileTable;
    HVRTileActivity activity;
    // The record is made on first mention of the tile, so it stays in the table even when setInfo
    // refuses the data.
    if (!cityTable[static_cast<uint32_t>(index)].setInfo(tile, isSubTile, context, &activity)) return false;
    // The tile gives its times in milliseconds while the update takes seconds and multiplies by
    // 1000 again.
    if (activity.present)
        updateWorldActivityTime(activity.type, activity.openTime / 1000, activity.startTime / 1000, activity.endTime / 1000);
    return true;
}

// A camp with records hands out its live array, so later records show up in it. Otherwise the
// caller gets a new empty array that belongs to no camp.
Array* HVRWorldController::getMonsterAckInfoByPt(int index) {
    auto it = index > 0 ? monsterAttackTable.find(static_cast<uint32_t>(index)) : monsterAttackTable.end();
    if (it == monsterAttackTable.end() || !it->second) return Array::create();
    return it->second->results.get();
}

void HVRWorldController::purge() {
    cityTable.clear();
    timedCityStates.clear();
    monsterAttackTable.clear();
    worldActive = false;
    marchViewActive = false;
    resetFirstPop = false;
    territoryPlacing = TerritoryPlacing();
    // With the flags set, the first tick that sees an activity takes its state over silently, and
    // notices start with later changes.
    std::fill(std::begin(activityMuted), std::end(activityMuted), true);
}

// --- marches ---

void HVRWorldController::initMarchInfo(Array* marches) {
    if (!marches) return;
    for (Ref* element : *marches) {
        auto* d = dynamic_cast<Dictionary*>(element);
        // A null element ends the whole list, while an element of another kind is just passed over
        // below.
        if (!element) break;
        // A march needs its uuid; one without it is left out.
        if (!d || R::getString(d, "uuid").empty()) continue;
        const std::string uuid = R::getString(d, "uuid");
        // Only a march not yet held needs room. The check comes before the table is indexed, as
        // indexing would already create the entry.
        if (!marchs.count(uuid) && !hasRoomForMarch(R::getInt(d, "oType") == 0)) continue;
        HVRSafeObject<HVRMarchInfo>& held = marchs[uuid];
        // A known march is updated in place, so pointers to its record, such as those of its
        // figures, stay good.
        if (!held) held = HVRMarchInfo::create();
        HVRMarchInfo& m = *held;
        m.setInfo(d);
        m.startTime = marchTimeWithin(m.startTime);
        m.endTime = marchTimeWithin(m.endTime);
        // The tag is given once and kept over later updates, because the scene finds the drawn
        // march by it.
        if (m.marchTag == 0) m.marchTag = getMarchTag();
        // What follows, the station and the queue entry, concerns the player's own marches.
        if (m.ownerType != 0) continue;
        if (m.state == 1 && m.endPointIndex > 0) stationedMarchTable[static_cast<uint32_t>(m.endPointIndex)] = uuid;
        if (m.state == 0 || m.state == 1 || m.state == 2) HVRQueueController::getInstance()->addMarchQueueInfo(uuid);
    }
}

double HVRWorldController::marchTimeWithin(double milliseconds) const {
    // A time too far ahead, or one that is not a number, becomes 0, so that a march with a
    // nonsensical end does not stay for ever.
    return milliseconds <= getTime() + kMaxMarchAheadMs ? milliseconds : 0;
}

int HVRWorldController::getMinSpeed() const {
    // 0 stands for nothing found yet, and it is also the answer without soldier types;
    // getMarchTime then uses its default speed.
    int speed = 0;
    for (const auto& entry : HVRGlobalData::shared()->soldiers)
        if (speed == 0 || entry.second.speed < speed) speed = entry.second.speed;
    return speed;
}

// Time is distance to the power k1, times k2, divided by speed and bonus, in whole milliseconds.
// With k1 = 1, k2 = 60, speed 10 and no bonus, a distance of 5 gives 30 s, returned as 30000. The
// factor scales the result for parts of a route that are slower or faster.
double HVRWorldController::getMarchTime(double distance, int cityType, int marchType, float factor) const {
    double speed = HVRTroopsController::getInstance()->marchSpeed;
    if (!(speed > 0)) speed = getMinSpeed();
    // No speed known (no troops chosen, no soldier types): a default speed, never a division by 0.
    if (!(speed > 0)) speed = kDefaultSpeed;
    // Doubling the speed halves the time for these two target types.
    if (cityType == 9 || cityType == 15) speed *= 2;
    const auto& k = HVRGlobalData::shared()->worldConfig.marchTimes;
    const double k1 = k[0], k2 = k[1], k4 = k[3];
    double hero = 0;
    // For these two heroes the second part of the skill text adds a percentage: "7;20" adds 20.
    // Text that does not split into two parts adds nothing.
    if (marchHeroId == "320001" || marchHeroId == "310001") {
        const auto& heroes = HVRGlobalData::shared()->heroes;
        auto it = heroes.find(marchHeroId);
        if (it != heroes.end()) {
            const std::vector<std::string> parts = H::split(it->second.skill, ";");
            if (parts.size() == 2) hero = std::atof(parts[1].c_str());
        }
    }
    // Bonuses are summed before they divide: 25 per cent in all turns 100 s into 80 s. Effect 59
    // counts towards target type 9 alone.
    double b = (cityType == 9 ? effect(60) + effect(59) + hero : effect(60) + hero) / 100.0 + 1;
    // Keeps a large negative bonus from giving a zero or negative divisor; the negated test also
    // catches a value that is not a number.
    if (!(b >= 0.01)) b = 0.01;
    const double d = std::max(0.0, distance);
    double t = std::pow(d, k1) * k2 / (speed * b);
    // A bonus of its own for the march type, applied on top of the general one: after 1.25 twice,
    // 100 s become 64. At a divisor of 0.01 or less the time grows a hundredfold and no more.
    auto divided = [](double value, double bonus) {
        const double by = 1 + bonus / 100.0;
        return by > 0.01 ? value / by : value / 0.01;
    };
    switch (marchType) {
    case 5: t = divided(t, effect(75)); break;
    case 7: t = divided(t, effect(58)); break;
    // Starts again from the distance with its own constant, so neither the speed nor the general
    // bonus plays a part for this type.
    case 3: t = divided(std::pow(d, k1) * k4, effect(74)); break;
    case 0:
        if (cityType == 3) t = divided(t, effect(97));
        else if (cityType == 1) t = divided(t, effect(95));
        break;
    default: break;
    }
    return wholeMs(t * 1000.0 * factor);
}

// Splits the route where it crosses the edge of the central square and adds up the times of the
// legs, as a leg inside has its own factor. From (500, 600) to (700, 600) the edge is met at
// columns 574 and 626, so the legs measure 74, 52 and 74 for single-tile ends.
double HVRWorldController::getMarchTime(int from, int to, int cityType, int marchType, bool toFour, bool toNine) {
    auto tile = cityTable.find(static_cast<uint32_t>(std::max(to, 0)));
    if (tile != cityTable.end()) {
        // A tile of a larger object is replaced by the anchor, whatever the caller passed, so any
        // tile of one object gives the same time.
        if (tile->second.parentCityIndex > 0) {
            to = tile->second.parentCityIndex;
            toFour = true;
        }
        if (tile->second.cityType == 10) toNine = true;
    }
    const Vec2 a = getPointByIndex(from), b = getPointByIndex(to);
    // The larger of the two axis distances from the centre; 26 is the edge of the square tested in
    // isForbiddenPoint.
    auto cheb = [](const Vec2& p) { return std::max(std::fabs(p.x - 600), std::fabs(p.y - 600)); };
    const float dx = b.x - a.x, dy = b.y - a.y;
    // One step per tile along the longer axis, with the other coordinate truncated to a whole
    // tile. The target itself is not stepped on, and equal ends give no steps and one leg of
    // length 0 or less than a tile.
    const int steps = static_cast<int>(std::max(std::fabs(dx), std::fabs(dy)));
    bool hasEntry = false, hasExit = false;
    Vec2 entry, exit;
    for (int s = 0; s < steps; ++s) {
        Vec2 p;
        if (std::fabs(dx) >= std::fabs(dy)) {
            const float step = dx > 0 ? s : -s;
            p = Vec2(a.x + step, std::trunc(a.y + dy / std::fabs(dx) * s));
        } else {
            const float step = dy > 0 ? s : -s;
            p = Vec2(std::trunc(a.x + dx / std::fabs(dy) * s), a.y + step);
        }
        if (cheb(p) != 26) continue;
        if (!hasEntry) {
            hasEntry = true;
            entry = p;
        } else if (!hasExit && std::hypot(p.x - entry.x, p.y - entry.y) > 1) {
            hasExit = true;
            exit = p;
        }
    }
    std::vector<Vec2> points{a};
    if (hasEntry && entry.x != 0 && entry.y != 0) points.push_back(entry);
    if (hasExit && exit.x != 0 && exit.y != 0) points.push_back(exit);
    points.push_back(b);
    double total = 0;
    for (size_t i = 1; i < points.size(); ++i) {
        const bool first = i == 1, last = i + 1 == points.size();
        // The start is measured as a 2 x 2 city on the first leg, and the target's size counts on
        // the last. The crossing points between are single tiles.
        const float d = getDistance(points[i - 1], points[i], first, last && toFour, last && toNine);
        // No leg crosses the edge in its middle when both crossings were found, so its midpoint
        // tells whether it runs inside.
        const Vec2 mid = (points[i - 1] + points[i]) * 0.5f;
        const bool inside = mid.x >= 574 && mid.x <= 626 && mid.y >= 574 && mid.y <= 626;
        const float f = inside ? static_cast<float>(HVRGlobalData::shared()->worldConfig.marchTimes[4]) : 1.0f;
        total += std::trunc(getMarchTime(d, cityType, marchType, f));
    }
    return total;
}

int HVRWorldController::getWalkTime(float distance) const {
    const int speed = HVRTroopsController::getInstance()->marchSpeed;
    // Without chosen troops the speed is 0, and the answer is 0 rather than a division by zero.
    if (speed == 0) return 0;
    // The lower bound keeps the divisor positive under a large negative bonus.
    const double e = std::max(0.001, (effect(60) + 100) / 100.0);
    return H::truncToInt(HVRGlobalData::shared()->worldConfig.marchTimes[0] * distance / speed / e);
}

int HVRWorldController::getCurrentMarchCount() const {
    int count = 0;
    for (const auto& entry : marchs) {
        const HVRMarchInfo* m = entry.second.get();
        // Types 10 and 13 take no place among the normal marches; type 13 has its own count and
        // its own limit in openMarchMissile.
        if (m && m->ownerType == 0 && !m->uuid.empty() && m->marchType != 10 && m->marchType != 13) ++count;
    }
    return count;
}

// One march is allowed without any effect; an effect of 2 makes three.
int HVRWorldController::getMaxMarchCount() const { return H::truncToInt(effect(55)) + 1; }

int HVRWorldController::getCurrentMarchMissileCount() const {
    int count = 0;
    for (const auto& entry : marchs) {
        const HVRMarchInfo* m = entry.second.get();
        if (m && m->ownerType == 0 && !m->uuid.empty() && m->marchType == 13) ++count;
    }
    return count;
}

// Clears the listed queue types together, so that the marches in a fresh list are the only ones to
// add entries again.
void HVRWorldController::removeAllQueue() {
    HVRQueueController* queues = HVRQueueController::getInstance();
    for (int type : {5, 15, 19, 16, 17, 18, 20, 23, 21, 22, 24}) queues->removeQueueByType(type);
}

bool HVRWorldController::isHasMonsterAttackMarch(int index) const {
    const double now = getTime();
    auto stationed = index > 0 ? stationedMarchTable.find(static_cast<uint32_t>(index)) : stationedMarchTable.end();
    // A march stationed on the tile decides alone, and the scan below is not reached. A station
    // whose march has left the table counts as none.
    if (stationed != stationedMarchTable.end()) {
        auto it = marchs.find(stationed->second);
        if (it == marchs.end() || !it->second) return false;
        const HVRMarchInfo& m = *it->second;
        // An exploreStart below 1 means the search has not begun, and the end time is then not
        // asked for. Once begun, it counts while that time lies ahead.
        return m.targetType == 6 && (m.state == 0 || m.marchType == 4) && (m.exploreStart < 1 || m.endTime > now);
    }
    for (const auto& entry : marchs) {
        // The scan looks for the player's own marches heading for the tile; state 2 is on the way
        // back and no longer counts.
        const HVRMarchInfo* m = entry.second.get();
        if (!m || m->uuid.empty() || m->ownerType != 0 || m->state == 2 || m->targetType != 6 || m->endPointIndex != index)
            continue;
        if ((m->state == 0 || m->marchType == 4 || m->marchType == 5) && (m->exploreStart < 1 || m->endTime > now))
            return true;
    }
    return false;
}

int HVRWorldController::getArmyDirectionByInfo(const HVRMarchInfo& m) const {
    Vec2 from = getViewPointByIndex(m.getLineStartIndex());
    Vec2 to = getViewPointByIndex(m.getLineEndIndex());
    // The city end is raised to its centre; a 2 x 2 target raises the other end too.
    if (m.state == 2) to.y += 64;
    else from.y += 64;
    if (isFourGrid(m.targetType)) {
        if (m.state != 0) from.y += 64;
        else to.y += 64;
    }
    // Adding 360 before the remainder brings a negative angle into range: -90 becomes 270 and
    // gives direction 6.
    const int a = (H::truncToInt(HVRMathUtils::getAngle(from, to)) + 360) % 360;
    // Eight sectors centred on multiples of 45 degrees. Sector 0 lies on both sides of zero, which
    // is why it takes two tests: 350 and 10 both give 0, while 45 gives 1.
    if (a <= 22 || a >= 338) return 0;
    if (a <= 68) return 1;
    if (a <= 112) return 2;
    if (a <= 158) return 3;
    if (a <= 202) return 4;
    if (a <= 248) return 5;
    if (a <= 292) return 6;
    return 7;
}

// --- bookmarks, kingdoms, activities ---

void HVRWorldController::initFavoriteInfo() {
    // The list is requested only while the table is empty, so a filled table is not loaded again
    // over local changes.
    if (!favoriteTable.empty()) return;
    auto* command = new WorldGetFavoriteCommand();
    command->setCallback(CallFuncO::create([this](Ref* result) { onFavoriteInfoCallback(result); }, nullptr));
    command->sendAndRelease();
}

void HVRWorldController::onFavoriteInfoCallback(Ref* result) {
    auto* r = dynamic_cast<NetResult*>(result);
    if (!r || r->getErrorCode() != 0) return;
    auto* list = dynamic_cast<Array*>(r->getData());
    if (!list) return;
    for (Ref* element : *list) {
        // As in initMarchInfo, a null element ends the list and an element of another kind is
        // skipped.
        if (!element) break;
        auto* d = dynamic_cast<Dictionary*>(element);
        if (!d) continue;
        const int point = R::getInt(d, "point");
        const int server = R::getInt(d, "server");
        // The key joins point and server, so the same place in two kingdoms makes two bookmarks,
        // and a repeated entry overwrites the first.
        HVRFavoriteInfo& info = favoriteTable[getFavoriteKey(point, server)];
        info.point = getPointByIndex(point);
        info.name = R::getString(d, "name");
        info.type = R::getInt(d, "type");
        info.isNew = false;
        info.server = server;
        info.createTime = R::getInt64(d, "createTime");
    }
}

bool HVRWorldController::isInFavorite(const HVRWorldCityInfo& tile, int server) const {
    const double key = getFavoriteKey(static_cast<int>(tile.cityIndex), server);
    if (tile.parentCityIndex == -1) return favoriteTable.count(key) > 0;
    // The other keys belong to the tiles left, above and above left. This relies on the key moving
    // by exactly 1 when the point does.
    for (double k : {key, key - 1, key - 1201, key - 1202})
        if (favoriteTable.count(k)) return true;
    return false;
}

void HVRWorldController::getServerList() { (new GetAllServerListCommand())->sendAndRelease(); }

void HVRWorldController::parseServerList(const Dictionary* d) {
    // A reply without the entry leaves the old list standing, while one that has it empties the
    // list first, even if it is no array.
    if (!R::has(d, "list")) return;
    serverList.clear();
    const Array* list = R::findArray(d, "list");
    if (!list) return;
    std::vector<const Dictionary*> kingdoms;
    // Entries of another kind are dropped before counting, as the count sets the size of the
    // layout.
    for (Ref* element : *list)
        if (auto* kingdom = dynamic_cast<Dictionary*>(element)) kingdoms.push_back(kingdom);
    const int n = static_cast<int>(kingdoms.size());
    // The side of a square grid with room for all kingdoms, from which g, the spiral's centre,
    // follows: 9 kingdoms give k = 6 and g = 4.
    const int k = static_cast<int>(std::ceil(std::sqrt(4.0 * std::ceil(n / 9.0)))) + 4;
    const int g = (3 * ((k + 1) / 2)) / 2;
    HVRPlayerInfo& player = HVRGlobalData::shared()->playerInfo;
    // Lays the kingdoms out in a square spiral, turning up, left, down and right in screen steps
    // of one cell. With g = 4 it starts at (3, 4), goes on to (3, 3), (2, 3), (2, 4), (2, 5), (3,
    // 5), (4, 5), (4, 4) and (4, 3), and so fills 3 x 3 cells.
    int x = g - 1, y = g, dir = 0, j = 1, base = 0;
    for (int i = 0; i < n; ++i) {
        if (i > 0) {
            static const int kStep[4][2] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};
            x += kStep[dir][0];
            y += kStep[dir][1];
            // The length of the present arm. It grows by 2 with each full round, through base, and
            // the arms of directions 0 and 1 differ from it by one, which closes the ring without
            // overlap.
            const int limit = dir == 0 ? base + 1 : dir == 1 ? base - 1 : base;
            ++j;
            if (j >= limit) {
                const int finished = dir;
                dir = (dir + 1) % 4;
                j = 0;
                if (finished == 0) base += 2;
            }
        }
        const Dictionary* kd = kingdoms[static_cast<size_t>(i)];
        HVRServerListInfo info;
        info.id = R::getInt(kd, "id");
        info.name = R::getString(kd, "name");
        info.hot = R::getBool(kd, "hot");
        info.banner = R::getString(kd, "banner");
        if (info.banner.empty()) info.banner = "UN";
        info.kingAllianceName = R::getString(kd, "kingAllianceName");
        info.abbr = R::getString(kd, "abbr");
        info.allianceIcon = R::getString(kd, "allianceIcon");
        info.kingName = R::getString(kd, "kingName");
        if (info.id == player.serverId) player.serverName = info.name;
        info.x = x;
        info.y = y;
        // One of six pictures, chosen by position so that neighbours in a row or column differ.
        // C++ keeps the sign in a remainder, hence the added 6 and the second one. The first
        // kingdom, one left of g, gives 4 and so picture 5.
        info.picture = (((2 * (g - y) + (g - x) + 3) % 6) + 6) % 6 + 1;
        serverList.push_back(info);
    }
}

const HVRServerListInfo* HVRWorldController::getServerById(int serverId) const {
    for (const HVRServerListInfo& server : serverList)
        if (server.id == serverId) return &server;
    return nullptr;
}

// Takes seconds and stores milliseconds, the unit of getTime(). A known activity also gets its
// state renewed, so the next tick sees no change and shows no notice for it. A new one keeps its
// initial state until the tick compares it.
void HVRWorldController::updateWorldActivityTime(WorldActivityType type, double opt, double st, double et) {
    opt *= 1000;
    st *= 1000;
    et *= 1000;
    auto it = activityTable.find(type);
    if (it == activityTable.end()) {
        WorldActivityRecord record;
        record.openTime = opt;
        record.startTime = st;
        record.endTime = et;
        record.timed = true;
        activityTable[type] = record;
        return;
    }
    it->second.openTime = opt;
    it->second.startTime = st;
    it->second.endTime = et;
    it->second.timed = true;
    it->second.state = static_cast<WorldActivityState>(getKingActivityStateByType(type));
}

void HVRWorldController::updateWorldActivityTime(const Dictionary* d) {
    WorldActivityType type = WORLD_ACT_THRONE;
    // The type is written by this call; the value it is set to above counts for nothing once a
    // match is found.
    if (!worldActivityTypeOf(R::getInt(d, "t"), type)) {
        logMessage("world activity: no activity of type \"%s\"", R::getString(d, "t").c_str());
        return;
    }
    updateWorldActivityTime(type, R::getDouble(d, "opt"), R::getDouble(d, "st"), R::getDouble(d, "et"));
}

// An opening time of 0 means there is no activity. With opening 100, start 200 and end 300, time
// 50 gives not open, 150 open, 250 running and 350 open again. Both ends of the running span
// belong to it.
int HVRWorldController::getKingActivityState(double opt, double st, double et) const {
    if (opt == 0) return WORLD_ACTIVITY_NONE;
    const double now = getTime();
    if (opt > now) return WORLD_ACTIVITY_NOT_OPEN;
    return st <= now && now <= et ? WORLD_ACTIVITY_RUNNING : WORLD_ACTIVITY_OPEN;
}

int HVRWorldController::getKingActivityStateByType(WorldActivityType type) const {
    auto it = activityTable.find(type);
    if (it == activityTable.end()) return WORLD_ACTIVITY_NONE;
    return getKingActivityState(it->second.openTime, it->second.startTime, it->second.endTime);
}

// --- stamina and monster searches ---

bool HVRWorldController::canAttackMonster() const { return staminaValue >= HVRGlobalData::shared()->worldConfig.monsterDecr; }

void HVRWorldController::resetStaime(int value, double timeMs) {
    // A changed time alone is also announced, since a countdown shown to the player depends on it.
    const bool changed = value != staminaValue || timeMs != lastStaminaTime;
    staminaValue = value;
    lastStaminaTime = timeMs;
    if (changed) post(notice::kCurrentStamine);
}

int HVRWorldController::getStatmineIntervalTime() const {
    const auto& interval = HVRGlobalData::shared()->worldConfig.monsterInterval;
    const double a = interval[0], b = interval[1];
    double f = 1 + effect(106) / 100.0;
    if (f < 0) f = 0;
    // A step of A stamina every B / F seconds; with A or F of 0 the base step B stands.
    if (a == 0 || f == 0 || b == 0) return H::truncToInt(b);
    // The expression comes down to b / f: a step of 300 s with a bonus of 20 per cent takes 250 s.
    return H::truncToInt(a / ((a / b) * f));
}

void HVRWorldController::autoAddStamine() {
    if (staminaValue == -1 || lastStaminaTime == -1) return;
    const int most = HVRGlobalData::shared()->worldConfig.monsterCount;
    const double now = getTime();
    // At least one second, so an interval of 0 cannot add stamina on every frame.
    const double step = static_cast<double>(std::max(1, getStatmineIntervalTime())) * 1000.0;
    if (lastStaminaTime + step <= now && staminaValue < most) {
        const int add = std::max(0, HVRGlobalData::shared()->worldConfig.monsterInterval[0]);
        // Adds one step per call and restarts the clock at the present time, so a long absence
        // does not pay out several steps. With a limit of 100, 95 + 10 gives 100; the sum is made
        // in 64 bits so that it cannot overflow.
        resetStaime(static_cast<int>(std::min<int64_t>(static_cast<int64_t>(staminaValue) + add, most)), now);
    }
    // At full stamina the recovery clock follows the server clock, posting nothing.
    if (staminaValue >= most) lastStaminaTime = now;
}

void HVRWorldController::addMonsetResearchInfo(Dictionary* d, bool notify) {
    if (!d) return;
    HVRMonsterSearchResultInfo* info = HVRMonsterSearchResultInfo::create();
    info->setInfo(d);
    // An invalid tile is refused before the table is indexed, so no empty camp is left behind.
    if (info->wp <= 0 || static_cast<uint32_t>(info->wp) > kTileCount) return;
    HVRSafeObject<HVRExploreInfo>& camp = monsterAttackTable[static_cast<uint32_t>(info->wp)];
    if (!camp) camp = HVRExploreInfo::create();
    // Counted before this record is added, so the first line of a camp carries the number 0.
    const size_t n = camp->results->count();
    std::string line = H::textFromOne("108674", {std::to_string(n)});
    auto stationed = stationedMarchTable.find(static_cast<uint32_t>(info->wp));
    const HVRMarchInfo* march = nullptr;
    if (stationed != stationedMarchTable.end()) {
        auto it = marchs.find(stationed->second);
        if (it != marchs.end()) march = it->second.get();
    }
    // A fight of a march of type 4 or 5 is worded first and hides the result types below. A type
    // not listed leaves the numbered beginning alone.
    if (march && (march->marchType == 4 || march->marchType == 5) && info->fightflag) {
        line += H::textFromOne("1000136", {H::text(HVRCommonUtils::getPropById(info->armyId, "name"))});
    } else if (info->t == 1) {
        line += H::textFromOne("108664", {H::text(HVRCommonUtils::getPropById(info->itemId, "name"))});
    } else if (info->t == 2) {
        std::string dead;
        if (auto* soldiers = dynamic_cast<Dictionary*>(info->dead.get()))
            for (const auto& entry : *soldiers)
                dead += H::text(HVRCommonUtils::getPropById(entry.first, "name")) + " * " + R::toString(entry.second) + " ";
        line += H::textFromOne("108665", {dead});
    } else if (info->t == 3) {
        const std::vector<std::string> types = H::split(info->resType, "|");
        const std::vector<std::string> values = H::split(info->resValue, "|");
        std::string goods;
        // Types and values are matched by position: "1|2" with "100|50" gives two goods. A surplus
        // on either side is ignored.
        for (size_t i = 0; i < types.size() && i < values.size(); ++i)
            goods += HVRCommonUtils::getResourceNameByType(std::atoi(types[i].c_str())) + " * " + values[i] + " ";
        line += H::textFromOne("108664", {goods});
    } else if (info->t == 0) {
        line += H::text(info->fr != 0 ? "108662" : "108661");
        line += H::textFromOne("108663", {H::text(HVRCommonUtils::getPropById(info->npcId, "name")), std::to_string(info->exp)});
    }
    // The text is complete before the record is announced, as listeners receive the record itself.
    info->eventText = line;
    camp->results->addObject(info);
    if (notify) post(notice::kWorldMonsterResearchChange, info);
}

// --- field monsters ---

int HVRWorldController::getFieldMonsterStage(const std::string& monsterId) const {
    const float power = HVRTroopsController::getInstance()->getMaxPowerOneQueue();
    // Without usable power, the hardest stage is given instead of dividing by zero.
    if (!(power >= 1)) return 6;
    const float ratio = static_cast<float>(H::parseInt(HVRCommonUtils::getPropById(monsterId, "total_power"))) / power;
    int stage = 6;
    for (int i = 999001; i <= 999006; ++i) {
        const std::string rate = HVRCommonUtils::getPropById(std::to_string(i), "difficulty_rate");
        // The rates are expected in rising order, and the last one not above the ratio sets the
        // stage. A monster of 700 against a power of 1000 gives 0.7, so rates 0, 0.5 and 1 lead to
        // stage 2. If even the first is above it, the stage stays 6.
        if (static_cast<float>(H::parseSciNumber(rate)) > ratio) break;
        stage = i - 999000;
    }
    return stage;
}

namespace {

Color3B stageColorOf(int stage) {
    const std::string colour = HVRCommonUtils::getPropById(std::to_string(999000 + stage), "RGBcolor");
    const std::vector<std::string> parts = H::split(colour, ",");
    // The text must hold exactly three numbers from 0 to 255; anything else gives black, which the
    // cache below takes for no colour.
    if (parts.size() != 3) return Color3B::BLACK;
    int rgb[3];
    for (size_t i = 0; i < 3; ++i) {
        rgb[i] = H::parseInt(parts[i]);
        if (rgb[i] < 0 || rgb[i] > 255) return Color3B::BLACK;
    }
    return Color3B(static_cast<uint8_t>(rgb[0]), static_cast<uint8_t>(rgb[1]), static_cast<uint8_t>(rgb[2]));
}

}  // namespace

Color3B HVRWorldController::getFieldMonsterStageColor(int stage) {
    // Stages outside 1 to 6 have no slot in the cache and are read directly.
    if (stage < 1 || stage > 6) return stageColorOf(stage);
    Color3B& cached = m_stageColors[stage];
    // Black marks an empty slot, so a stage whose colour is black or unreadable is looked up again
    // on each call.
    if (cached == Color3B::BLACK) cached = stageColorOf(stage);
    return cached;
}

std::string HVRWorldController::getFieldMonsterStageText(int stage) const {
    if (stage < 1 || stage > 6) return H::text("103050");
    return H::text(HVRCommonUtils::getPropById(std::to_string(999000 + stage), "notice"));
}

// --- the tick and the time-up checks ---

void HVRWorldController::update(float dt) {
    if (!timeSynced) return;
    // Drops the flag when the world scene has gone; this tick does not set it again when a scene
    // returns.
    if (marchViewActive) marchViewActive = HVRWorldSeam::current() != nullptr;
    const double now = getTime();
    int drawn = 0;
    HVRTimeUpMarchProcesser* timeUp = HVRTimeUpMarchProcesser::getInstance();
    for (auto it = marchs.begin(); it != marchs.end();) {
        HVRSafeObject<HVRMarchInfo> held = it->second;
        if (!held || held->uuid.empty()) {
            ++it;
            continue;
        }
        HVRMarchInfo& m = *held;
        // A march of type 4 whose team is another march's uuid follows that leader.
        const bool member = m.marchType == 4 && m.team != m.uuid;
        // An outgoing member is neither drawn nor checked for time here, as the leader's march
        // stands for the team.
        if (member && m.state == 0) {
            ++it;
            continue;
        }
        if (member && m.state == 2) {
            auto leader = marchs.find(m.team);
            if (leader != marchs.end() && leader->second) {
                const HVRMarchInfo& l = *leader->second;
                // A returning member also waits while its leader is going out, or is present with
                // display state 0 or 1. If the leader is no longer held, the member is treated
                // like any other march.
                if (l.state == 0 || ((l.state == 1 || l.state == 2) && (l.displayState == 0 || l.displayState == 1))) {
                    ++it;
                    continue;
                }
            }
        }
        HVRWorldSeam* scene = HVRWorldSeam::current();
        // Up to twenty marches for which the scene reports work are handled in a tick. The
        // remaining ones are not updated on the map, but their time is still checked below.
        if (marchViewActive && scene && drawn <= 19 && scene->updateMarchTarget(m, now, dt) != 0) ++drawn;
        if (checkOverTimeMarch(m, dt, now)) {
            if (marchViewActive && scene) {
                // Display state -1 is passed to the scene in one last update before the march's
                // node is removed.
                m.displayState = -1;
                scene->updateMarchTarget(m, now, dt);
            }
            if (scene) scene->removeMarchByTag(m.marchTag);
            // Copied out with the two flags before the erase, because the record may go with its
            // table entry.
            const std::string uuid = m.uuid;
            const bool own = m.ownerType == 0, counted = m.marchType != 10;
            // erase returns the following march, so this path must not advance the iterator again.
            it = marchs.erase(it);
            if (own) {
                if (counted) timeUp->addTimeUpMarch(uuid);
                post(notice::kQueueRemove);
            }
            continue;
        }
        timeUp->check(m, now);
        ++it;
    }
    autoAddStamine();
    timeUp->refresh();
    // The three arrays run in step: position 3 is the first king building, with mute slot 4 and
    // kind 21. A reordering has to be made in all of them.
    static const WorldActivityType kTypes[] = {WORLD_ACT_THRONE, WORLD_ACT_KING_BUILD_2, WORLD_ACT_KING_BUILD_4,
                                               WORLD_ACT_KING_BUILD_1, WORLD_ACT_KING_BUILD_3};
    static const int kMuteSlot[] = {0, 1, 2, 4, 3};  // mute flags are kept for 0, 8, 10, 9, 7
    static const int kKinds[] = {0, 22, 24, 21, 23};
    for (int i = 0; i < 5; ++i) {
        auto found = activityTable.find(kTypes[i]);
        if (found == activityTable.end() || !found->second.timed) continue;
        const int state = getKingActivityStateByType(kTypes[i]);
        const bool changed = state != found->second.state;
        found->second.state = static_cast<WorldActivityState>(state);
        bool& muted = activityMuted[kMuteSlot[i]];
        // The new state is stored either way, and only the notice is held back, so a muted change
        // is not announced later.
        if (changed && !muted) {
            if (kTypes[i] == WORLD_ACT_THRONE) HVRTimerController::getInstance()->showSystemNotice(state);
            else HVRTimerController::getInstance()->showSystemNotice(kKinds[i], state);
        }
        // Cleared once the activity has been seen with its times. One that arrives long after
        // purge therefore still gets its silent first look.
        muted = false;
    }
}

// Sends a march home without word from the server. The way back counts from t0, when it should
// have left, not from the moment this was noticed: with t0 = 1000000 and 60000 ms to go, it ends
// at 1060000. Start and end change places, so callers that need the old target must save it first.
void HVRWorldController::turnAround(HVRMarchInfo& m, double t0) {
    std::swap(m.startPointIndex, m.endPointIndex);
    m.state = 2;
    m.startTime = t0;
    m.endTime = t0 + getMarchTime(m);
    m.marchTime = m.endTime - m.startTime;
    HVRQueueController::getInstance()->addMarchQueueInfo(m.uuid);
}

namespace {

void returnHint(const HVRMarchInfo& m, const engine::Vec2& ownCity) {
    const char* title = nullptr;
    const char* text = nullptr;
    // Tells whether the text takes the owner's name as its argument; text 136012 is shown without
    // one.
    bool withOwner = true;
    switch (m.targetType) {
    case 1:
        if ((m.marchType == 0 || m.marchType == 4 || m.marchType == 5) && m.noHint == 0) {
            title = "136002", text = "136003";
        } else if (m.marchType == 1) {
            title = "136007", text = "136008";
        } else if (m.marchType == 3) {
            title = "136016", text = "136012", withOwner = false;
        } else if (m.marchType == 7) {
            title = "136011", text = "136012", withOwner = false;
        }
        break;
    case 2: case 6: case 9: case 15:
        title = "136002", text = "136003";
        break;
    case 3:
        title = "136004", text = "136003";
        break;
    case 14: case 18:
        if (HVRWorldMapData::tileOfIndex(m.endPointIndex) == ownCity) title = "136002", text = "136003";
        else title = "136000", text = "136001";
        break;
    default:
        break;
    }
    // Target and march types without a text of their own end here and show nothing.
    if (!title) return;
    const std::string body = withOwner ? H::textFromOne(text, {m.ownerName}) : H::text(text);
    HVRCommonUtils::flyHint("march_icon.png", H::text(title), body, 0, 3.0f);
}

// Marches with these ids come home without a troop request, hint or sound; checkOverTimeMarch just
// has them erased.
bool scripted(const std::string& uuid) { return uuid == "1" || uuid == "2" || uuid == "3"; }

// How long another player's march may stand at its end, still going out, for the push that tells
// what came of it.
constexpr double kOthersOutcomeWaitMs = 60000;

}  // namespace

// Returns true when the tick is to erase the march. Own marches end on coming home, and those
// whose server push is overdue by 10 s are turned round here instead. Other players' marches are
// not turned, just dropped after a wait that depends on their type and state.
bool HVRWorldController::checkOverTimeMarch(HVRMarchInfo& m, float dt, double now) {
    if (m.ownerType == 0) {
        if (m.state == 2) {
            if (!(now + dt - 100 > m.endTime)) return false;
            if (!scripted(m.uuid)) {
                updateTroop(m.uuid);
                returnHint(m, m_ownCityPoint);
                HVRSoundController::sharedSound()->playEffects("world_march");
            }
            return true;
        }
        if (m.state == 1) {
            if (m.targetType == 3) {
                const double t0 = m.getDigEndTime();
                // Ten seconds are left for the server's own message; turning at once would compete
                // with it.
                if (t0 < now - 10000) turnAround(m, t0);
            } else if (m.targetType == 6 && m.marchType == 11) {
                if (m.exploreEnd < now - 10000) turnAround(m, m.exploreEnd);
            } else if (m.targetType == 6 && (m.marchType == 4 || m.marchType == 5) &&
                       stationedMarchTable.count(static_cast<uint32_t>(std::max(0, m.endPointIndex)))) {
                const double t0 = m.exploreEnd;
                // An end of 1 or less means that the search has no end time yet, so the march
                // stays.
                if (t0 > 1 && t0 < now - 10000) {
                    // Saved before turnAround swaps the two points; afterwards endPointIndex no
                    // longer names the camp, and the wrong station would be erased.
                    const int tile = m.endPointIndex;
                    turnAround(m, t0);
                    stationedMarchTable.erase(static_cast<uint32_t>(tile));
                    post(notice::kWorldMonsterOverBack, Integer::create(tile));
                }
            }
            return false;
        }
        if (m.state == 0) {
            if (m.marchType == 10) {
                if (m.endTime <= now) {
                    HVRCommonUtils::flyHint("march_icon.png", H::text("78000126"), H::text("78000127"), 0, 3.0f);
                    return true;
                }
                return false;
            }
            // The kinds that head home by themselves after arrival. Others in state 0 stay as they
            // are until an update changes their state.
            const bool turns = (m.marchType == 0 && m.targetType == 1) || m.marchType == 1 || m.marchType == 3 ||
                               m.marchType == 6 || m.marchType == 11;
            if (turns && m.endTime < now - 10000) turnAround(m, m.endTime);
        }
        return false;
    }
    // This comes before the state tests, so such marches go 6 s after their end time in any state.
    if (m.ownerType == 2 && (m.marchType == 8 || m.marchType == 9)) return m.endTime < now - 6000;
    if (m.state == 2) return now + dt - 100 > m.endTime;
    if (m.marchType == 10) return m.endTime <= now;
    // Its outcome never came (or was never this client's to hear): the next area reply brings
    // the march back if it goes on.
    if (m.state == 0) return m.endTime < now - kOthersOutcomeWaitMs;
    return false;
}

// Asks for the troops of a march that has come home; onTroopBack puts them back into the player's
// data.
void HVRWorldController::updateTroop(const std::string& uuid) {
    auto* command = new WorldResourceUpdateCommand(uuid);
    command->setCallback(CallFuncO::create([this](Ref* result) { onTroopBack(result); }, nullptr));
    command->sendAndRelease();
}

void HVRWorldController::onTroopBack(Ref* result) {
    auto* r = dynamic_cast<NetResult*>(result);
    if (!r || r->getErrorCode() != 0) return;
    auto* d = dynamic_cast<Dictionary*>(r->getData());
    if (!d) return;
    HVRGlobalData* data = HVRGlobalData::shared();
    if (R::hasValue(d, "altarHeroId")) {
        auto hero = data->heroes.find(R::getString(d, "altarHeroId"));
        if (hero != data->heroes.end()) hero->second.setHeroStatus(2);
    }
    if (Array* soldiers = R::findArray(d, "soldiers")) {
        // The soldiers are taken over one by one and announced once at the end, so listeners see
        // the final numbers.
        for (Ref* element : *soldiers)
            if (auto* soldier = dynamic_cast<Dictionary*>(element)) HVRArmyController::getInstance()->refreshArmyFreeNum(soldier);
        post(notice::kTroopsBack);
    }
    if (Array* generals = R::findArray(d, "generals")) {
        std::vector<std::string> order;
        auto powerOf = [data](const std::string& uid) {
            auto it = data->generals.find(uid);
            // A general without a record counts as power 0 and so sorts to the front.
            return it == data->generals.end() ? 0 : it->second.getPower();
        };
        for (Ref* element : *generals) {
            const std::string uid = R::toString(element);
            if (uid.empty()) continue;
            auto general = data->generals.find(uid);
            if (general != data->generals.end()) general->second.status = 0;
            const int power = powerOf(uid);
            // Inserted before the first stronger one, which gives rising power with equals in
            // order of arrival: 30, 10, 20 become 10, 20, 30.
            auto at = std::find_if(order.begin(), order.end(), [&](const std::string& other) { return powerOf(other) > power; });
            order.insert(at, uid);
        }
        size_t next = 0;
        // Free places are filled in the order of the place table, the weakest general first.
        // Occupied places are kept, and generals left over get no place.
        for (auto& place : HVRGeneralManager::getInstance()->generalPlaces) {
            if (next >= order.size()) break;
            if (place.second.empty()) place.second = order[next++];
        }
    }
    if (R::hasValue(d, "gold")) {
        const int64_t gold = R::getInt64(d, "gold");
        // The data is set before the screen is told, and it is set even when no main screen
        // exists.
        data->playerInfo.setGold(gold);
        if (auto* screen = HVRMainScreenSeam::current()) screen->updateGold(gold);
    }
}

// --- the login data ---

void HVRWorldController::initSelfPoint(const Dictionary* world) {
    enterMap(0);
    const int point = R::getInt(world, "point");
    // Point 0 means that no city is known, which is kept as (-1, -1).
    setOwnCityPoint(point != 0 ? getPointByIndex(point) : Vec2(-1, -1));
}

void HVRWorldController::initMarchesAndStamina(const Dictionary* world) {
    // The list is held in a member and may be null, which initMarchInfo accepts.
    m_marches = dynamic_cast<Array*>(world ? world->objectForKey("m") : nullptr);
    initMarchInfo(m_marches.get());
    // Absent values leave the fields alone, so after initCityInfo they stay at -1 and stamina does
    // not recover yet.
    R::readIfPresent(world, "stamina", staminaValue);
    R::readIfPresent(world, "lastStaminaTime", lastStaminaTime);
}

void HVRWorldController::initLordData(const Dictionary* lord) { pveLevel = R::getInt(lord, "pveLevel"); }

// --- view points ---

Vec2 HVRWorldController::getCrossPointAtCity(const HVRMarchInfo* march, float radius) const {
    if (!march) return Vec2(-1, -1);
    const bool back = march->state == 2;
    const Vec2 a = getViewPointByIndex(back ? march->endPointIndex : march->startPointIndex);
    Vec2 b = getViewPointByIndex(back ? march->startPointIndex : march->endPointIndex);
    // The centre of the target: a tile's is 64 above its point, a 2 x 2 object's 128.
    b.y += 64;
    switch (march->targetType) {
    case 1: case 12: case 14: case 18: case 21: case 22: case 23: case 24:
        b.y += 64;
        break;
    default:
        break;
    }
    // A radius of 0 or less asks for the default, as HVRSoldier does with -1; target type 10 is
    // twice as wide as the rest.
    const float r = radius > 0 ? radius : march->targetType == 10 ? 2.0f : 1.0f;
    // One unit of radius is a full tile, so radius 1 gives 257 and 129. The extra point makes the
    // sides of the diamond overlap at its corners, so that a line through a corner still meets
    // one.
    const float w = 256 * r + 1, h = 128 * r + 1;
    // Taken in pairs, the eight points are the four sides of the diamond.
    const std::vector<Vec2> edges{b + Vec2(-1, h), b + Vec2(w, -1),  b + Vec2(w, 1),  b + Vec2(-1, -h),
                                  b + Vec2(1, -h), b + Vec2(-w, 1),  b + Vec2(-w, -1), b + Vec2(1, h)};
    return HVRCommonUtils::getCrossPoint(edges, a, b);
}

// --- the march and missile dialogs ---

void HVRWorldController::showMarchAlert(int max) {
    if (HVRNotices* notices = HVRNotices::current())
        notices->showYesDialog(H::textFromOne("108867", {std::to_string(max)}), false, nullptr, false);
}

void HVRWorldController::showMarchMissileAlert(int max) { showMarchAlert(max); }

void HVRWorldController::openMarchDeploy(uint32_t targetIndex, uint32_t haveOwner, int troopLimit, int marchType,
                                         int wtIndex, const std::string& team, int targetCityType) {
    // The limit is checked before any dialog is made, so at the limit the player sees the notice
    // instead.
    if (getCurrentMarchCount() >= getMaxMarchCount()) {
        showMarchAlert(getMaxMarchCount());
        return;
    }
    Dictionary* args = Dictionary::create();
    // Tile indices go as doubles: every unsigned 32-bit value comes back whole.
    args->setObject(Double::create(getIndexByPoint(m_ownCityPoint)), "startIndex");
    args->setObject(Double::create(targetIndex), "targetIndex");
    args->setObject(Double::create(haveOwner), "haveOwner");
    args->setObject(Integer::create(troopLimit), "troopLimit");
    args->setObject(Integer::create(marchType), "marchType");
    args->setObject(Integer::create(wtIndex), "wtIndex");
    args->setObject(String::create(team), "team");
    args->setObject(Integer::create(targetCityType), "targetCityType");
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    if (HVRBaseDialog* dialog = dialogs->createDialog("HVRMarchDlg", args)) dialogs->addDialogInView(dialog, true);
}

void HVRWorldController::openMarchMissile(uint32_t index) {
    // Missiles are counted apart from the normal marches, so a full set of one kind does not block
    // the other.
    if (getCurrentMarchMissileCount() >= getMaxMarchMissileCount()) {
        showMarchMissileAlert(getMaxMarchMissileCount());
        return;
    }
    // A tile the table lacks gets its empty record, as a tap on it would; an index off the map none.
    if (index >= 1 && index <= kTileCount) cityTable[index];
    Dictionary* args = Dictionary::create();
    args->setObject(Double::create(index), "index");
    HVRDialogController::getInstance()->openDialog("HVRMissileSelectDlg", args, false, true);
}

void HVRWorldController::startVIPGuide() {
    if (auto* screen = HVRMainScreenSeam::current()) screen->openVipScreen();
}

void HVRWorldController::reopenMonsterAttackDetail() {
    HVRMonsterAttackDetailSeam* detail = HVRMonsterAttackDetailSeam::current();
    HVRDialogController* dialogs = HVRDialogController::getInstance();
    // Acts only when the detail dialog is the one on top; a dialog opened over it is left
    // undisturbed.
    if (!detail || !detail->getDetailDialog() || detail->getDetailDialog() != dialogs->getCurrentDialog()) return;
    // Read before the dialog is removed, since the detail may go with it.
    const uint32_t tile = detail->getIndex();
    dialogs->removeDialog(detail->getDetailDialog());
    // Reopened only while a march is still stationed on the tile. doWhenBackToGame has rebuilt
    // that table by now, so a camp left in the meantime stays closed.
    if (!stationedMarchTable.count(tile)) return;
    Dictionary* args = Dictionary::create();
    args->setObject(Double::create(tile), "index");
    if (HVRBaseDialog* reopened = dialogs->createDialog("HVRMonsterAttackDetailDlg", args))
        dialogs->addDialogInView(reopened, false, false, false);
}
