#pragma once

#include "Engine.h"

class HVRLeaderInfo : public engine::Ref {};
