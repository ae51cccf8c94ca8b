#pragma once

#include <string>
#include <vector>

#include "Engine.h"

// Shared static helpers of every feature.
class HVRCommonUtils {
public:
    // --- text ---
    // Appends the non-empty pieces between any of the separator's characters (separators at both
    // ends are dropped first).
    static void splitString(const std::string& text, const std::string& separator, std::vector<std::string>& pieces);
    // Compares dot-separated versions component by component as numbers: <0, 0 or >0.
    static int compareVersion(const std::string& a, const std::string& b);

    // --- dictionaries and look-ups ---
    // The object as a dictionary; a new empty autoreleased dictionary otherwise. Never null.
    static engine::Dictionary* castDict(engine::Ref* object);
    // An attribute of a game-database item; empty when missing.
    static std::string getPropById(const std::string& id, const std::string& attribute);

    // --- account ---
    // False in "wesmoor", "common" and "tencent"; elsewhere true while no social-network account
    // is stored.
    static bool accountNeedBind();
};
