#include "scene/world/HVRTimeUpMarchProcesser.h"

