#include "controller/ChristmasActController.h"

