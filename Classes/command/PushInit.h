#pragma once

#include "Engine.h"

// The "init" push: the login data set in its "params".
class PushInit {
public:
    // Posts "LoginInit"; unless the data are applied already or a load runs, starts a DataParse.
    // A message whose "params" is not a dictionary ends the session instead (the login is retried).
    static void handleResponse(engine::Dictionary* message);
};
