/*
 * Defines the virtual destructor, which lets derived characters be deleted through this base.
 */
#include "model/HVRTitanCharacterInfo.h"

HVRTitanCharacterInfo::~HVRTitanCharacterInfo() = default;
