#pragma once

#include "model/HVRFunBuildInfo.h"

// The hourly income figures the main city dialog, its breakdown and the resource billboard share.
// Resource kinds: 0 wood, 1 stone, 2 iron, 3 food.
namespace HVRCityIncome {

// The building type, the output effect number and the main-building level that opens the kind
// (stoneOpenLevel, ironOpenLevel; 0 for wood and food); type 413000, effect 0 and level 0 for a
// kind outside 0 to 3.
int buildingType(int kind);
int effectNumber(int kind);
int openLevel(int kind);
// The hourly base of the kind's buildings (the building controller's woodOutPutPreH,
// stoneOutPutPreH, ironOutPutPreH or foodOutPutPreH), and the same truncated; 0 for other kinds.
double outPutPreH(int kind);
int hourlyBase(int kind);
// The per-second output of a kind that opens late, with its effect (the building controller's
// stoneOutPutPreSed or ironOutPutPreSed); 0 for other kinds.
double outPutPreSed(int kind);

// The first para value of a record: its para entry 1 read as a decimal integer; 0 when absent.
int paraValue(const HVRFunBuildInfo& record);
// The record's output boost runs: trunc(effectTime - world time) > 0 and effectTime > 0.
bool boostRuns(const HVRFunBuildInfo& record, int worldTime);
// trunc(P x (E / 100 + 1)) in double precision, clamped to int.
int boostShare(int para, float effect);
// start with the boost of every building of the type added, one at a time:
// trunc(sum + P x (E / 100 + 1)), walking the city table in key order.
int addBoosts(int start, int type, float effect);
// trunc(float(base) x effect / 100), clamped to int.
int effectBonus(int base, float effect);

}  // namespace HVRCityIncome
