#include "controller/HVRSocialController.h"

namespace {
}

