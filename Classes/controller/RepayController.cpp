#include "controller/RepayController.h"

