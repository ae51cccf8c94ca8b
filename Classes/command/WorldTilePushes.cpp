#include "command/WorldTilePushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(WorldTeleportPush)
HVR_PENDING_PUSH(WorldCrashPush)
HVR_PENDING_PUSH(WorldRefreshPush)
HVR_PENDING_PUSH(WorldRelicUpdatePush)
HVR_PENDING_PUSH(WorldRelicFinishPush)
HVR_PENDING_PUSH(WorldTowerPush)
HVR_PENDING_PUSH(ExplorePush)
HVR_PENDING_PUSH(WorldProtectUpdatePush)
HVR_PENDING_PUSH(WorldResourceProtectUpdatePush)
HVR_PENDING_PUSH(MineHelpPush)
HVR_PENDING_PUSH(MineCallHelpPush)
HVR_PENDING_PUSH(WorldTrebuchetAttPush)
