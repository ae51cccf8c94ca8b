#pragma once

#include "Engine.h"

// "init.error": the server could not build the login data set.
class PushInitError {
public:
    // Posts "LoginInitError"; the loading scene shows its error dialog.
    static void handleResponse(engine::Dictionary* message);
};
