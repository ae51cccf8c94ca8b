#pragma once

#include "Engine.h"

class HVRTreatInfo : public engine::Ref {};
