/*
 * Builds a push reward record by reading its four texts from one dictionary, member by member.
 */
#include "model/HVRGCMRewardInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRGCMRewardInfo::HVRGCMRewardInfo(const engine::Dictionary* d)
    : actId(R::getString(d, "actId")),
      title(R::getString(d, "title")),
      contents(R::getString(d, "contents")),
      reward(R::getString(d, "reward")) {}
