#pragma once

#include "Engine.h"

// The server's answer to a purchase ("push.pay" and the pay reply): credits it in the purchase,
// reward, item, equipment, mail, Lua and pay-back controllers, marks and replaces the offer,
// reports it and tells the player. Main thread only.
namespace HVRCommonUtils {
// Applies the answer (status 0 credited, 1 failed, 2 only recorded); true for those three,
// false for any other status and for an answer without one. A status 0 for an order credited
// before is only recorded, as status 2.
bool payParseData(engine::Dictionary* result);
}  // namespace HVRCommonUtils
