#include "controller/HVRCompTimeForPlayController.h"

namespace {
}

