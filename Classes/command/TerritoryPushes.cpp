#include "command/TerritoryPushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(WorldAllianceAreaPush)
HVR_PENDING_PUSH(WorldAllianceAreaCancelPush)
HVR_PENDING_PUSH(TerritoryInformationPush)
HVR_PENDING_PUSH(WolrdSuperMinePush)
HVR_PENDING_PUSH(WolrdSuperMineCancelPush)
HVR_PENDING_PUSH(TerritoryResourcePush)
HVR_PENDING_PUSH(WorldAllianceRefreshPush)
