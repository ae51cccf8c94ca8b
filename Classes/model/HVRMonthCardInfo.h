#pragma once

#include "Engine.h"

class HVRMonthCardInfo : public engine::Ref {};
