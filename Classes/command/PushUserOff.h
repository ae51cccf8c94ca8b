#pragma once

#include <string>

#include "Engine.h"

// "push.user.off", "user.same" and the Java side's "LoginKick": the account is used elsewhere.
class PushUserOff {
public:
    // Pauses the engine and shows the notice "E100083" whose only way out quits the game.
    static void handleResponse(engine::Dictionary* message);
};

// The one-button notice of a forced end: the text and button title of the two keys; confirming
// or closing it quits the game.
void showQuitNotice(const std::string& textKey, const std::string& buttonKey);
