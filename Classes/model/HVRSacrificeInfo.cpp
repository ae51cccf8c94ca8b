/*
 * Fills the pray state from server dictionaries and works out how many free prays are left. parse
 * may run again on the same object: a partial reply keeps the earlier counts and resource prices,
 * while the gold prices and flags are overwritten every time.
 */
#include "model/HVRSacrificeInfo.h"

#include "model/HVRDictReader.h"
#include "model/HVRRecordHelpers.h"

using R = HVRDictReader;

void HVRSacrificeInfo::parse(const engine::Dictionary* d) {
    ct = HVRRecordHelpers::secondsFromMs(R::getInt64(d, "ct"));
    R::readIfPresent(d, "prayCount", prayCount);
    // Goes through the setter so that a negative count is stored as 0; a missing key keeps the
    // earlier count.
    if (R::has(d, "freeFromItem")) setPrayCountFromItem(R::getInt(d, "freeFromItem"));
    R::readIfPresent(d, "prayCountFree", prayCountFree);
    R::readIfPresent(d, "prayCountMax", prayCountMax);
    R::readIfPresent(d, "wood", woodPrice);
    R::readIfPresent(d, "food", foodPrice);
    R::readIfPresent(d, "iron", ironPrice);
    R::readIfPresent(d, "silver", silverPrice);
    R::readIfPresent(d, "steel", steelPrice);
    goldFood = R::getInt(d, "goldfood");
    goldWood = R::getInt(d, "goldwood");
    goldSilver = R::getInt(d, "goldsilver");
    goldIron = R::getInt(d, "goldiron");
    goldSteel = R::getInt(d, "goldsteel");
    firstFree = R::getInt(d, "isFirstFree");
    steelLocked = R::getInt(d, "isSteelOpen") == 0;
    shared = R::getInt(d, "isShared") == 1;
    urlRecieve = R::getString(d, "urlRecieve");
    // A negative amount or price is no pray the pool can offer: 0, as when missing.
    for (int* value : {&woodPrice, &foodPrice, &ironPrice, &silverPrice, &steelPrice, &goldWood, &goldFood, &goldIron,
                       &goldSilver, &goldSteel})
        if (*value < 0) *value = 0;
    dataReceived = true;
}

int HVRSacrificeInfo::getLeftFreeCount() const {
    // Widened to 64 bits so the sum cannot overflow before it is clamped. With 3 daily, 1 used and
    // 2 from items the result is 4.
    int64_t daily = prayCountFree;
    int64_t used = prayCount;
    if (daily > used) return HVRRecordHelpers::clampInt(daily - used + freeFromItem);
    if (daily == used) return freeFromItem;
    return freeFromItem > 0 ? freeFromItem : -1;
}
