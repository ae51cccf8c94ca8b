#pragma once

#include <string>

#include "Engine.h"

class HVRMarchInfo;
class HVRWorldCityInfo;

// What the march pushes share: their params, the times they read, the march and tile records they
// write in the world controller's tables, the tile-to-march index, the explore records and the
// hint cards of own marches.
namespace marchpush {

// Logs the push as every handler does and gives its "params" (null without them).
engine::Dictionary* paramsOf(const char* handler, engine::Dictionary* message);
// The uuid the push names; empty when it names none.
std::string uuidOf(const engine::Dictionary* params);

// A time in milliseconds: a finite number above 0 and at most a month ahead of the world clock
// (HVRWorldController::marchTimeWithin); 0 (no time left) for anything else.
double timeOf(const engine::Dictionary* params, const char* key);
// A length of time in milliseconds: above 0 and at most HVRWorldController::kMaxMarchAheadMs; 0
// for anything else.
double spanOf(const engine::Dictionary* params, const char* key);
// "mt" as a length of time; without it "et" - "st", never below 0.
double durationOf(const engine::Dictionary* params, double start, double end);

// The march of the uuid, or null.
HVRMarchInfo* findMarch(const std::string& uuid);
// The march of the uuid; a new one (owner type 2, its march tag given) when the table has none and
// has room for it (HVRWorldController::hasRoomForMarch, own when the push's "oType" is 0); null
// when it has no room.
HVRMarchInfo* marchOf(const std::string& uuid, const engine::Dictionary* params, bool* created = nullptr);
// The tile record of a tile index 1..1442401 (one made for it when create is set and the table has
// none); null for any other index or a record not there.
HVRWorldCityInfo* tileOf(int index, bool create);

// The values a march keeps of any of its pushes: "shili" and "honor" (0 when absent),
// "altarHeroId" and "countryFlag" (empty when absent) and the soldiers.
void readStrength(HVRMarchInfo& march, const engine::Dictionary* params);
// The legs of "mt2" (none when it is not an array); a leg below 0 counts as 0.
void readSegments(HVRMarchInfo& march, const engine::Dictionary* params);

// The explore record of the tile, when there is one: not in progress, its list emptied.
void clearExplore(int index);
// The tile-to-march index: the entries naming the march go; the tile gets the march.
void unlinkTiles(const std::string& uuid);
void linkTile(int index, const std::string& uuid);

// A hint card of an own march: "march_icon.png", the texts of the keys with the owner's name as
// the text's placeholder, 3 s.
void marchHint(const char* titleKey, const char* textKey, const std::string& owner);
void playMarchSound();
void post(const char* name, engine::Ref* object = nullptr);
// An own march's outcome: the arrays "reward", "rateReward" and "killReward" granted (each when
// present), "stamina" and "lastStaminaTime" into the world controller (each when a number).
void grantOutcome(const engine::Dictionary* params);

}  // namespace marchpush
