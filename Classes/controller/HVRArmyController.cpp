#include "controller/HVRArmyController.h"

