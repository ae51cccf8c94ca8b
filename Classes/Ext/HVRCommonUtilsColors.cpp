/*
 * Supplies display colours: item colours by quality, building tints by relation and state, and RGB
 * values computed from hue, saturation and brightness. Inputs outside the handled range get a
 * fixed fallback instead of an out-of-bounds read.
 */
#include "Ext/HVRCommonUtils.h"

#include <cmath>

#include "Ext/HVRStaticTables.h"

using namespace engine;

namespace {

const Color3B kItemColors[] = {{227, 227, 227}, {36, 255, 0},  {0, 132, 255}, {246, 0, 255},
                               {255, 138, 0},   {255, 210, 0}, {255, 0, 0}};

// The entry of relation r (1 to 9) in state s (1 or 2); 0 outside the table.
size_t tintIndex(int relation, int state) {
    if (relation < 1) return 0;
    // The tables hold nine entries per state after entry 0, so relation 3 in state 2 is (2 - 1) *
    // 9 + 3 = 12. The 64-bit arithmetic keeps extreme state values from overflowing before the
    // range check.
    const long long index = (static_cast<long long>(state) - 1) * 9 + relation;
    return index >= 0 && index < static_cast<long long>(HVRStaticTables::kCityTintCount) ? static_cast<size_t>(index)
                                                                                          : 0;
}

// Truncates rather than rounds, so 0.5 becomes 127. The argument must lie in 0 to 1, which the
// clamping in covertHSBToRGB ensures.
uint8_t channel(float value) { return static_cast<uint8_t>(255 * value); }

}  // namespace

Color3B HVRCommonUtils::getItemColor(int quality) {
    // The bounds match the seven entries of kItemColors and must change with them.
    if (quality < 0 || quality > 6) return Color3B::WHITE;
    return kItemColors[quality];
}

Color3B HVRCommonUtils::getBuildColor(int relation, int state) {
    return HVRStaticTables::cityTints()[tintIndex(relation, state)];
}

Color3B HVRCommonUtils::getBuildBlinkColor(int relation, int state) {
    return HVRStaticTables::cityBlinkTints()[tintIndex(relation, state)];
}

// Hue is in degrees. Hue 90 at full saturation and brightness gives sixth 1.5, sector 1, fraction
// 0.5 and q 0.5, hence (127, 255, 0).
Color3B HVRCommonUtils::covertHSBToRGB(float hue, float saturation, float brightness) {
    // NaN passes through comparisons and can't be converted to int, so it is stopped first.
    if (!std::isfinite(hue) || !std::isfinite(saturation) || !std::isfinite(brightness)) return Color3B::BLACK;
    saturation = std::fmin(std::fmax(saturation, 0.f), 1.f);
    brightness = std::fmin(std::fmax(brightness, 0.f), 1.f);
    const float sixth = hue / 60;
    const float whole = std::floor(sixth);
    if (whole < 0) return Color3B::BLACK;
    // Wraps hues of 360 and above while still a float, so a huge hue can't overflow the int: 420
    // gives whole 7 and sector 1, the same as 60.
    const int sector = static_cast<int>(std::fmod(whole, 6.f));
    const float fraction = sixth - whole;
    const float v = brightness;
    const float p = v * (1 - saturation);
    const float q = v * (1 - saturation * fraction);
    const float t = v * (1 - saturation * (1 - fraction));
    switch (sector) {
        case 0: return Color3B(channel(v), channel(t), channel(p));
        case 1: return Color3B(channel(q), channel(v), channel(p));
        case 2: return Color3B(channel(p), channel(v), channel(t));
        case 3: return Color3B(channel(p), channel(q), channel(v));
        case 4: return Color3B(channel(t), channel(p), channel(v));
        default: return Color3B(channel(v), channel(p), channel(q));
    }
}
