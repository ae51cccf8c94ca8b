/*
 * Declares a type that adds no members to engine::Ref.
 */
#pragma once

#include "Engine.h"

class HVRZbLoginConfig : public engine::Ref {};
