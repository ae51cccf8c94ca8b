#include "command/EventPushes.h"

#include "command/PendingPush.h"

HVR_PENDING_PUSH(QuestDataPush)
HVR_PENDING_PUSH(AchievementPush)
HVR_PENDING_PUSH(AffairsPush)
HVR_PENDING_PUSH(LeagueAffairsPush)
HVR_PENDING_PUSH(ActivityPush)
HVR_PENDING_PUSH(ActivityScorePush)
HVR_PENDING_PUSH(WorldActivityPush)
HVR_PENDING_PUSH(ChristmasPush)
HVR_PENDING_PUSH(AchieveCompletePush)
HVR_PENDING_PUSH(DailyActivePush)
HVR_PENDING_PUSH(HVRNextDayRewardPush)
HVR_PENDING_PUSH(CompTimeForPlayPush)
