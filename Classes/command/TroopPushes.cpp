#include "command/TroopPushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(BattlePush)
HVR_PENDING_PUSH(EnemyReportPush)
HVR_PENDING_PUSH(ArmyFoodPush)
HVR_PENDING_PUSH(BeenAttackedPush)
HVR_PENDING_PUSH(TavernPush)
HVR_PENDING_PUSH(DefencePush)
HVR_PENDING_PUSH(HospitalReceivePush)
HVR_PENDING_PUSH(GeneralPush)
HVR_PENDING_PUSH(ArmyOpenPush)
HVR_PENDING_PUSH(FortOpenPush)
HVR_PENDING_PUSH(GeneralUpdateDataPush)
HVR_PENDING_PUSH(ArmyInfoPush)
HVR_PENDING_PUSH(MonsterAttackPush)
