#include "controller/HVRGCMRdController.h"

