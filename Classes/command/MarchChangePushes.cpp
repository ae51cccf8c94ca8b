#include "command/MarchChangePushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(WorldMarchSpeedUpPush)
HVR_PENDING_PUSH(WorldMarchCompetePush)
HVR_PENDING_PUSH(PushAllianceMarchSpd)
HVR_PENDING_PUSH(PushAllianceNum)
HVR_PENDING_PUSH(ResourceSpeedPush)
HVR_PENDING_PUSH(WorldMarchDeletePush)
HVR_PENDING_PUSH(WorldMarchAddPush)
