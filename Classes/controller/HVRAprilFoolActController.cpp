#include "controller/HVRAprilFoolActController.h"

void HVRAprilFoolActController::purge() {
    activityId.clear();
    refreshTime = 0;
    level = -1;
    rewards.clear();
}
