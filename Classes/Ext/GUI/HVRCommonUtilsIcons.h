#pragma once

#include "Engine.h"
#include "Ext/HVRCommonUtils.h"

// The icon sprites of HVRCommonUtils that need no records: roman numerals, quality backgrounds and
// alliance flag backgrounds (HVRCommonUtilsIcons.cpp).
namespace HVRCommonUtils {
    // Sprites of "Roman_" + n + ".png" and "roman_" + n + ".png".
    engine::Sprite* getRomanSprite(int n);
    engine::Sprite* getromanSprite(int n);
    // The quality background: "tool_1.png" for 0, a tinted filter sprite of it for 1 to 5,
    // "no_iconFlag.png" otherwise.
    engine::Sprite* getItemBGByColor(int quality);
    // Adds the rank's flag background to the sprite's parent (nothing without one), at the
    // sprite's position just below it.
    void changeAllianceFlagBGByRank(engine::Sprite* sprite, int rank, bool highlighted);
}  // namespace HVRCommonUtils
