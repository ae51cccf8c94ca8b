/*
 * Builds an empty block list entry and hands it out autoreleased.
 */
#include "model/HVRShieldInfo.h"

HVRShieldInfo* HVRShieldInfo::create() { return engine::autoreleasedOrNull(new HVRShieldInfo(), true); }
