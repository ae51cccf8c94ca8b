#pragma once

#include <functional>

#include "Engine.h"

// Steps the alliance management screens share.
namespace alliancemanage {

// The "alliance_cost" value kN of the login configuration (k1 to k3, k5 to k8); 0 for another N.
int allianceCost(int k);

// A server refusal's text in the one-button notice; true for any failure (a refusal, a time-out
// or a lost connection), false for a success.
bool showFailure(engine::Ref* result);

// The own alliance left or dissolved, as the grid's button and the member list's footer offer it:
// a leader with other members gets the hint "115249"; a leader alone confirms "115040", then
// `dissolve` runs; anyone else confirms "115042", then `leave` runs (which sends "al.leave" in its
// own time).
void leaveOrDissolve(const std::function<void()>& dissolve, const std::function<void()>& leave);

}  // namespace alliancemanage
