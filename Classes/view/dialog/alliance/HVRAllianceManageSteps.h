#pragma once

#include "Engine.h"

// Steps the alliance management screens share.
namespace alliancemanage {

// The "alliance_cost" value kN of the login configuration (k1 to k3, k5 to k8); 0 for another N.
int allianceCost(int k);

// A server refusal's text in the one-button notice; true for any failure (a refusal, a time-out
// or a lost connection), false for a success.
bool showFailure(engine::Ref* result);

}  // namespace alliancemanage
