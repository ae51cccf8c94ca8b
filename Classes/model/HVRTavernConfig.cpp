/*
 * Reads the tavern settings and looks up both offer prices while parsing.
 */
#include "model/HVRTavernConfig.h"

#include "Ext/HVRCommonUtils.h"
#include "model/HVRDictReader.h"

using R = HVRDictReader;

void HVRTavernConfig::parse(const engine::Dictionary* d) {
    k3 = R::getString(d, "k3");
    k4 = R::getString(d, "k4");
    k5 = R::getString(d, "k5");
    k2 = R::getInt(d, "k2");
    // The ids must be read first, since the prices are found by them.
    firstPrice = HVRCommonUtils::getGoldBuyItem(k4);
    secondPrice = HVRCommonUtils::getGoldBuyItem(k5);
}
