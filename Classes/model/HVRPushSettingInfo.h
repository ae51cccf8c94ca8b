#pragma once

#include "Engine.h"

class HVRPushSettingInfo : public engine::Ref {};
