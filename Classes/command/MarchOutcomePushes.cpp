#include "command/MarchOutcomePushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(WorldMarchWinPush)
HVR_PENDING_PUSH(WorldMarchLosePush)
HVR_PENDING_PUSH(WorldMarchCancelPush)
