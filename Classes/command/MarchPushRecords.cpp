/*
 * Gives the march push handlers one way to read pushed values and to reach the world controller's
 * tables. Times and spans are checked here and come back as 0 when unusable, so callers can store
 * them directly. Marches and tiles are found by uuid or index and can be created on request, with
 * the room limit and the map's range checked before anything is inserted. The rest keeps the tile
 * links and explore records, shows hints and hands out what an outcome grants.
 */
#include "command/MarchPushRecords.h"

#include <algorithm>
#include <cmath>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRNotificationCenter.h"
#include "command/PendingPush.h"
#include "controller/HVRRewardController.h"
#include "controller/HVRSoundController.h"
#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"
#include "scene/world/HVRWorldController.h"

using namespace engine;
using R = HVRDictReader;
namespace H = HVRRecordHelpers;

namespace marchpush {

Dictionary* paramsOf(const char* handler, Dictionary* message) {
    if (!message) return nullptr;
    logPendingPush(handler, message);
    // A "params" of another type gives null, just like a missing one.
    return dynamic_cast<Dictionary*>(message->objectForKey("params"));
}

// An empty string stands for no uuid; several handlers stop on it.
std::string uuidOf(const Dictionary* params) { return R::hasValue(params, "uuid") ? R::getString(params, "uuid") : ""; }

double timeOf(const Dictionary* params, const char* key) {
    if (!R::hasNumber(params, key)) return 0;
    const double value = R::getDouble(params, key);
    // NaN, infinity, zero and negatives become 0, which callers treat as no time. Other values are
    // passed through the world controller's own time limit.
    return std::isfinite(value) && value > 0 ? HVRWorldController::getInstance()->marchTimeWithin(value) : 0;
}

double spanOf(const Dictionary* params, const char* key) {
    if (!R::hasNumber(params, key)) return 0;
    const double value = R::getDouble(params, key);
    // A span above the limit is dropped to 0, not cut down to the limit.
    return std::isfinite(value) && value > 0 && value <= HVRWorldController::kMaxMarchAheadMs ? value : 0;
}

double durationOf(const Dictionary* params, double start, double end) {
    // A numeric "mt" decides even when it is unusable, and then gives 0. Without it, 1000000 to
    // 1060000 gives 60000, and an end of 0 gives 0.
    if (R::hasNumber(params, "mt")) return spanOf(params, "mt");
    const double duration = end - start;
    return std::isfinite(duration) && duration > 0 ? duration : 0;
}

// Never inserts; an entry without an object counts as not found. The table keeps holding the
// march, and the caller gets a plain pointer.
HVRMarchInfo* findMarch(const std::string& uuid) {
    auto& marches = HVRWorldController::getInstance()->marchs;
    auto found = marches.find(uuid);
    return found == marches.end() ? nullptr : found->second.get();
}

// Returns the held march or makes a bare one with uuid, display state and tag; the caller fills in
// the leg. Null means a new entry was needed and there was no room.
HVRMarchInfo* marchOf(const std::string& uuid, const Dictionary* params, bool* created) {
    HVRWorldController* world = HVRWorldController::getInstance();
    if (created) *created = false;
    auto known = world->marchs.find(uuid);
    if (known != world->marchs.end() && known->second) return known->second.get();
    // A push without a numeric "oType" asks for room as another player's march.
    const bool own = R::hasNumber(params, "oType") && R::getInt(params, "oType") == 0;
    // An entry that exists but is empty is refilled without the room check, since the table does
    // not grow.
    if (known == world->marchs.end() && !world->hasRoomForMarch(own)) return nullptr;
    HVRSafeObject<HVRMarchInfo>& held = world->marchs[uuid];
    if (created) *created = true;
    held = HVRMarchInfo::create();
    held->uuid = uuid;
    held->displayState = -1;
    held->marchTag = world->getMarchTag();
    return held.get();
}

// The pointer leads into the table itself, so writes change the shared record. Index 0, negatives
// and values above kTileCount give null even with create set.
HVRWorldCityInfo* tileOf(int index, bool create) {
    if (index <= 0 || static_cast<uint32_t>(index) > HVRWorldController::kTileCount) return nullptr;
    auto& table = HVRWorldController::getInstance()->cityTable;
    const auto key = static_cast<uint32_t>(index);
    auto found = table.find(key);
    if (found != table.end()) return &found->second;
    if (!create) return nullptr;
    HVRWorldCityInfo& made = table[key];
    made.setInfo(key);
    return &made;
}

void readStrength(HVRMarchInfo& m, const Dictionary* params) {
    m.power = R::getInt(params, "shili");
    m.honor = R::getInt(params, "honor");
    m.altarHeroId = R::getString(params, "altarHeroId");
    m.countryFlag = R::getString(params, "countryFlag");
    m.updateSoldiers(params);
}

void readSegments(HVRMarchInfo& m, const Dictionary* params) {
    m.parseMarchTime(R::findArray(params, "mt2"));
    // Negative legs are raised to 0, so -5 becomes 0 while 30 stays 30.
    for (int& leg : m.segments) leg = std::max(leg, 0);
}

void clearExplore(int index) {
    if (index <= 0) return;
    auto& explores = HVRWorldController::getInstance()->monsterAttackTable;
    auto found = explores.find(static_cast<uint32_t>(index));
    if (found == explores.end() || !found->second) return;
    // The record itself stays in the table; only its filled flag and results are reset.
    found->second->filled = false;
    found->second->results->removeAllObjects();
}

void unlinkTiles(const std::string& uuid) {
    auto& index = HVRWorldController::getInstance()->stationedMarchTable;
    // The table goes from tile to march, so finding a march's tiles takes a full pass. Going on
    // from the iterator erase returns keeps the loop valid.
    for (auto it = index.begin(); it != index.end();) it = it->second == uuid ? index.erase(it) : std::next(it);
}

void linkTile(int index, const std::string& uuid) {
    if (index <= 0 || static_cast<uint32_t>(index) > HVRWorldController::kTileCount) return;
    // A tile holds one march, so a later link replaces the earlier one.
    HVRWorldController::getInstance()->stationedMarchTable[static_cast<uint32_t>(index)] = uuid;
}

void marchHint(const char* titleKey, const char* textKey, const std::string& owner) {
    // The owner's name goes into the text only; the title takes no argument.
    HVRCommonUtils::flyHint("march_icon.png", H::text(titleKey), H::textFromOne(textKey, {owner}), 0, 3.0f);
}

void playMarchSound() { HVRSoundController::sharedSound()->playEffects("world_march"); }

void post(const char* name, Ref* object) {
    HVRNotificationCenter::sharedNotificationCenter()->postNotification(name, object);
}

void grantOutcome(const Dictionary* params) {
    HVRRewardController* rewards = HVRRewardController::getInstance();
    // The lists are granted one after another, and an absent one is skipped.
    for (const char* key : {"reward", "rateReward", "killReward"})
        if (Array* list = R::findArray(params, key)) rewards->retReward(list, true);
    HVRWorldController* world = HVRWorldController::getInstance();
    // Stamina and its time change only when the push has numbers for them, so an outcome without
    // them keeps the held values.
    R::readIfNumber(params, "stamina", world->staminaValue);
    R::readIfNumber(params, "lastStaminaTime", world->lastStaminaTime);
}

}  // namespace marchpush
