#pragma once

#include <string>

#include "Engine.h"

// The pray state: the daily resource sacrifice (wishing pool), its prices and counts.
class HVRSacrificeInfo : public engine::Ref {
public:
    // Applies the login data or a "get" or "buy" reply of the pray commands. The counts and the
    // resource prices change only when sent; every other key is always read (a missing one gives
    // 0 or empty, and a missing "isSteelOpen" locks steel); a negative amount or price reads 0. The
    // shared flag is true only for "isShared" 1.
    void parse(const engine::Dictionary* dict);

    // The free prays granted by items; a negative count stores 0.
    void setPrayCountFromItem(int count) { freeFromItem = count < 0 ? 0 : count; }

    // The pray count is below the maximum.
    bool canPray() const { return prayCount < prayCountMax; }
    // Item prays are left, or the pray count is below the daily free count.
    bool canFreePray() const { return freeFromItem > 0 || prayCount < prayCountFree; }
    // Free prays left: with daily free count f, pray count c and item prays i: f - c + i when
    // f > c, i when f = c, and for f < c i when above 0, else -1. Clamped to int.
    int getLeftFreeCount() const;

    int getPrayCountMax() const { return prayCountMax; }
    int getPrayCount() const { return prayCount; }
    bool isShared() const { return shared; }

    int ct = 0;                 ///< "ct": reference time, whole seconds
    int woodPrice = 0;          ///< "wood": amount of one pray by resource
    int foodPrice = 0;          ///< "food"
    int ironPrice = 0;          ///< "iron"
    int silverPrice = 0;        ///< "silver"
    int steelPrice = 0;         ///< "steel"
    int goldWood = 0;           ///< "goldwood": gold price by resource
    int goldFood = 0;           ///< "goldfood"
    int goldIron = 0;           ///< "goldiron"
    int goldSilver = 0;         ///< "goldsilver"
    int goldSteel = 0;          ///< "goldsteel"
    int firstFree = 0;          ///< "isFirstFree"
    bool dataReceived = false;  ///< a pray state has been parsed
    bool steelLocked = false;   ///< "isSteelOpen" is 0
    std::string urlRecieve;     ///< "urlRecieve": the share address
    int freeFromItem = 0;       ///< "freeFromItem": prays granted by items, never negative
    int prayCountFree = 0;      ///< "prayCountFree": daily free prays
    int prayCountMax = 0;       ///< "prayCountMax"
    int prayCount = 0;          ///< "prayCount": prays made today
    bool shared = false;        ///< "isShared" is 1
};
