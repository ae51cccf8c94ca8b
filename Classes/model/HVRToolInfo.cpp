#include "model/HVRToolInfo.h"

HVRToolInfo::HVRToolInfo() = default;

HVRToolInfo::~HVRToolInfo() = default;
