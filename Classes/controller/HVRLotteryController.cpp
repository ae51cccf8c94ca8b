#include "controller/HVRLotteryController.h"

