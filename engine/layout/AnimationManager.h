#pragma once

#include "base/Ref.h"

namespace engine {

// Runs a layout file's named timelines on the nodes the layout built.
class AnimationManager : public Ref {};

}  // namespace engine
