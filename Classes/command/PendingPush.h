#pragma once

#include "Engine.h"

// A push handler whose handling is not built yet: it logs "<Class>::handleResponse <cmd>" for
// every message it is handed (nothing for a null message).
void logPendingPush(const char* handler, engine::Dictionary* message);

#define HVR_PENDING_PUSH(Class) \
    void Class::handleResponse(engine::Dictionary* message) { logPendingPush(#Class, message); }
