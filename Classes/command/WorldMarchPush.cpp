#include "command/WorldMarchPush.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(WorldMarchPush)
