#include "model/HVRRankListInfo.h"

using engine::Array;

HVRRankListInfo::HVRRankListInfo()
    : allianceRanks(Array::create()),
      playerRanks(Array::create()),
      localEquipRanks(Array::create()),
      globalEquipRanks(Array::create()) {}
