#pragma once

#include "Engine.h"

class HVRScienceInfo : public engine::Ref {};
