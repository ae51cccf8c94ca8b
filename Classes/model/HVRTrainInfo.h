#pragma once

#include "Engine.h"

class HVRTrainInfo : public engine::Ref {};
