#pragma once

#include "Engine.h"

class HVRSacrificeInfo : public engine::Ref {};
