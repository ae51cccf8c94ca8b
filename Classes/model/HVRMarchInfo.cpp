#include "model/HVRMarchInfo.h"

#include "model/HVRDictReader.h"

using R = HVRDictReader;

HVRMarchInfo* HVRMarchInfo::create(const engine::Dictionary* d) {
    HVRMarchInfo* march = create();
    R::readIfValue(d, "uuid", march->uuid);
    R::readIfNumber(d, "dp", march->endPointIndex);
    R::readIfNumber(d, "oType", march->ownerType);
    R::readIfNumber(d, "tType", march->targetType);
    R::readIfNumber(d, "mType", march->marchType);
    R::readIfNumber(d, "sType", march->state);
    R::readIfNumber(d, "st", march->startTime);
    R::readIfNumber(d, "et", march->endTime);
    if (!R::readIfNumber(d, "tct", march->rallyTime)) march->rallyTime = -1;
    R::readIfValue(d, "team", march->team);
    R::readIfNumber(d, "sdt", march->collectStart);
    R::readIfNumber(d, "territoryStat", march->territoryStat);
    R::readIfNumber(d, "territoryStartTime", march->territoryStartTime);
    R::readIfNumber(d, "territoryUpdateTime", march->territoryUpdateTime);
    R::readIfNumber(d, "exploreSt", march->exploreStart);
    march->exploreEnd = march->exploreStart + R::getDouble(d, "exploreTime");
    return march;
}
