#include "scene/battle/HVRBattleObjectManager.h"

