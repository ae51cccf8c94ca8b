#include "command/PlayerPushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(ResourcesPush)
HVR_PENDING_PUSH(UserDataUpdatePush)
HVR_PENDING_PUSH(AdRewardPush)
HVR_PENDING_PUSH(EnergyPush)
HVR_PENDING_PUSH(PlayerInfoPush)
HVR_PENDING_PUSH(StaminaRollbackPush)
HVR_PENDING_PUSH(EmailConfirmPush)
HVR_PENDING_PUSH(ItemAddPush)
HVR_PENDING_PUSH(ItemDelPush)
HVR_PENDING_PUSH(PayPush)
HVR_PENDING_PUSH(GoldExchangePush)
HVR_PENDING_PUSH(ResBuildingsPush)
HVR_PENDING_PUSH(MerchantePush)
HVR_PENDING_PUSH(CustomPicPush)
HVR_PENDING_PUSH(Popup5starPush)
