#pragma once

#include <cstddef>
#include <string>

#include "base/Geometry.h"

// Constant tables of the game, fixed when the library is loaded and never changed after.
namespace HVRStaticTables {

// --- shared definitions ---

// The city tints (entries 0 to 18) followed by the blinking city tints (entries 19 to 37).
constexpr size_t kPaletteSize = 38;
constexpr size_t kCityTintCount = 19;
extern const engine::Color3B kPalette[kPaletteSize];
inline const engine::Color3B* cityTints() { return kPalette; }
inline const engine::Color3B* cityBlinkTints() { return kPalette + kCityTintCount; }

extern const engine::Color3B kBrownColor;  ///< 119, 33, 0
extern const engine::Size kSize128x64;     ///< 128 by 64
extern const engine::Color3B kBlackColor;  ///< 0, 0, 0

extern const char* const kAnalyticsDefaultCategory;  ///< "System"
extern const char* const kScreenNone;                ///< a change to this screen is not reported
extern const char* const kScreenLoading;
extern const char* const kScreenCity;
extern const char* const kScreenWorld;

constexpr size_t kSharedItemIdCount = 4;
extern const char* const kSharedItemIds[kSharedItemIdCount];

// March action to the text key of its shown name.
struct MarchActionKey {
    const char* action;
    const char* textKey;
};
constexpr size_t kMarchActionKeyCount = 4;
extern const MarchActionKey kMarchActionKeys[kMarchActionKeyCount];
// The text key of a march action; null for an unknown action.
const char* marchActionTextKey(const std::string& action);

// An "x,y" offset by number.
struct NumberedOffset {
    int number;
    const char* offset;
};
constexpr size_t kNumberedOffsetCount = 5;
extern const NumberedOffset kNumberedOffsets[kNumberedOffsetCount];
// The offset text of a number; null for an unknown number.
const char* offsetByNumber(int number);

constexpr size_t kSharedTextKeyCount = 6;
extern const char* const kSharedTextKeys[kSharedTextKeyCount];

// --- localisation files ---
extern const char* const kLocalFolder;       ///< "local/"
extern const char* const kDatabaseFileName;  ///< "database.local.xml"

// --- analytics ---
// Joins category, name and label into the key of a running timing.
extern const char* const kTimingKeySeparator;
constexpr size_t kAnalyticsScreenCount = 265;
extern const char* const kAnalyticsScreens[kAnalyticsScreenCount];

// --- payment ---
// Channel number to "key,shown name".
struct PaymentChannel {
    int number;
    const char* keyAndName;
};
constexpr size_t kPaymentChannelCount = 3;
extern const PaymentChannel kPaymentChannels[kPaymentChannelCount];
// "key,shown name" of a channel; null for an unknown number.
const char* paymentChannel(int number);

// Product id to its price in US dollars, as text.
struct ProductPrice {
    const char* productId;
    const char* price;
};
constexpr size_t kProductPriceCount = 7;
extern const ProductPrice kProductPrices[kProductPriceCount];
// The price text of a product; null for an unknown product.
const char* productPrice(const std::string& productId);

// --- number suffixes ---
// ITOA_K: one character per power of 1,000 (index 0 is a blank).
constexpr size_t kMagnitudeSuffixCount = 7;
extern const char kMagnitudeSuffixes[kMagnitudeSuffixCount];
// ITOA_K in the region "common": one text per power of 10,000 (index 0 is a blank).
extern const char* const kMagnitudeSuffixesCommon[kMagnitudeSuffixCount];

// Entry i belongs to values from 1,000^i up to (not including) 1,000^(i + 1); entry 0 also to every
// value below 1,000.
constexpr size_t kBigNumberSuffixCount = 100;
extern const char* const kBigNumberSuffixesLatin[kBigNumberSuffixCount];
extern const char* const kBigNumberSuffixesChinese[kBigNumberSuffixCount];
// The suffix index of a value: how many times 1,000 fits into it; -1 from 1,000^100 on.
int bigNumberSuffixIndex(double value);
// The suffix of a value from the Chinese or the Latin table; empty text from 1,000^100 on.
const char* bigNumberSuffix(double value, bool chinese);

// --- alliances ---
constexpr size_t kFlagCount = 15;
extern const char* const flags[kFlagCount];

}  // namespace HVRStaticTables
