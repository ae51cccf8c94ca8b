#include "controller/HVRTaskController.h"

