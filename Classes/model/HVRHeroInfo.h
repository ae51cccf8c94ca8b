#pragma once

#include "Engine.h"

class HVRHeroInfo : public engine::Ref {};
