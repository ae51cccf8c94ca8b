#include "controller/HVREquipmentController.h"

namespace {
}

