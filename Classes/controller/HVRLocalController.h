#pragma once

#include "Engine.h"

// Chooses the language and owns the text table and the game database; they come with the
// localisation.
class HVRLocalController : public engine::Ref {
public:
    static HVRLocalController* shared();

private:
    HVRLocalController() = default;
};
