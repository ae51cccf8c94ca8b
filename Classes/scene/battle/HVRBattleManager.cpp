#include "scene/battle/HVRBattleManager.h"

namespace {
}

