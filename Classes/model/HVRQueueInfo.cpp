#include "model/HVRQueueInfo.h"

HVRQueueInfo::~HVRQueueInfo() = default;
