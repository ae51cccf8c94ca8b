#include "controller/HVRTroopsController.h"

