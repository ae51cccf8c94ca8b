#include "controller/HVRGMController.h"

