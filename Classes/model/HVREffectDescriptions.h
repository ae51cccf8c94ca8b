#pragma once

#include <map>
#include <string>

#include "Ext/HVRSingleton.h"

// The shown names of effect ids: the database group "effect_des", each item's "effect" to its
// "effect_des" text key (the first item of an id wins), read on first use; a read that finds none
// is tried again on the next. The hero-equipment controller keeps it and ends it with itself, so
// a controller made afresh reads the database again. Main thread only.
class HVREffectDescriptions {
public:
    HVR_SINGLETON(HVREffectDescriptions, shared, purgeData)

    // The text key of an effect id; empty when unknown.
    std::string nameOf(int effectId);

private:
    HVREffectDescriptions() = default;
    std::map<int, std::string> m_names;
};
