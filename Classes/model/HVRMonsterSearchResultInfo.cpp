#include "model/HVRMonsterSearchResultInfo.h"

HVRMonsterSearchResultInfo* HVRMonsterSearchResultInfo::create() {
    return engine::autoreleasedOrNull(new HVRMonsterSearchResultInfo(), true);
}
