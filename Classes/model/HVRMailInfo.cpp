#include "model/HVRMailInfo.h"

HVRMailInfo* HVRMailInfo::create() {
    auto* info = new HVRMailInfo();
    return engine::autoreleasedOrNull(info, info->init());
}
