#include "model/HVRSacrificeInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

namespace {

// The integer under the key when present.
void readIfPresent(const engine::Dictionary* d, const char* key, int& field) {
    if (R::has(d, key)) field = R::getInt(d, key);
}

}  // namespace

void HVRSacrificeInfo::parse(const engine::Dictionary* d) {
    ct = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "ct"));
    readIfPresent(d, "prayCount", prayCount);
    if (R::has(d, "freeFromItem")) setPrayCountFromItem(R::getInt(d, "freeFromItem"));
    readIfPresent(d, "prayCountFree", prayCountFree);
    readIfPresent(d, "prayCountMax", prayCountMax);
    readIfPresent(d, "wood", woodPrice);
    readIfPresent(d, "food", foodPrice);
    readIfPresent(d, "iron", ironPrice);
    readIfPresent(d, "silver", silverPrice);
    readIfPresent(d, "steel", steelPrice);
    goldFood = R::getInt(d, "goldfood");
    goldWood = R::getInt(d, "goldwood");
    goldSilver = R::getInt(d, "goldsilver");
    goldIron = R::getInt(d, "goldiron");
    goldSteel = R::getInt(d, "goldsteel");
    firstFree = R::getInt(d, "isFirstFree");
    steelLocked = R::getInt(d, "isSteelOpen") == 0;
    shared = R::getInt(d, "isShared") == 1;
    urlRecieve = R::getString(d, "urlRecieve");
    dataReceived = true;
}

int HVRSacrificeInfo::getLeftFreeCount() const {
    int64_t daily = prayCountFree;
    int64_t used = prayCount;
    if (daily > used) return HVRRecordHelpers::clampInt(daily - used + freeFromItem);
    if (daily == used) return freeFromItem;
    return freeFromItem > 0 ? freeFromItem : -1;
}
