/*
 * Defines the enemy's destructor; its members need no release by hand.
 */
#include "model/HVRTitanEnemyInfo.h"

HVRTitanEnemyInfo::~HVRTitanEnemyInfo() = default;
