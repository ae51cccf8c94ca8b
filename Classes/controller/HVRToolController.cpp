#include "controller/HVRToolController.h"

