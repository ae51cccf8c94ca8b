/*
 * Builds an effect in its initializer list, converting effVal from integer to float.
 */
#include "model/stateEffect.h"

#include "model/HVRDictReader.h"

stateEffect::stateEffect(const engine::Dictionary* d)
    : value(static_cast<float>(HVRDictReader::getInt(d, "effVal"))),
      effectNum(HVRDictReader::getInt(d, "effNum")),
      stateId(HVRDictReader::getInt(d, "stateId")) {}
