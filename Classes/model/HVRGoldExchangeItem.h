#pragma once

#include "Engine.h"

class HVRGoldExchangeItem : public engine::Ref {};
