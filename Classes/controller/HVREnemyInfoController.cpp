#include "controller/HVREnemyInfoController.h"

