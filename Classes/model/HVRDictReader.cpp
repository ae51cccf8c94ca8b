/*
 * Looks up a key and converts the value object found there according to its dynamic type. The get
 * methods pair lookUp with a to conversion, and the assign overloads lead the header's readIf
 * templates to the right getter. Two degrees of strictness exist side by side: toInt and its
 * siblings turn whatever they get into some value, while hasNumber and toWholeInt refuse what is
 * not a proper number, so a caller can tell a real 0 from a bad value.
 */
#include "model/HVRDictReader.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <limits>
#include <cmath>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "base/ExactCast.h"
#include "model/HVRRecordHelpers.h"

using namespace engine;

namespace {

// A null dictionary reads like a missing key, so the readers built on this need no null check of
// their own.
const Ref* lookUp(const Dictionary* dict, std::string_view key) { return dict ? dict->objectForKey(key) : nullptr; }

// The value as a text, or null. The server's values are nearly all texts.
const String* asText(const Ref* value) { return exactCast<const String>(value); }

// The whole text is a number strtod reads as finite.
bool isFiniteText(const std::string& text) {
    // strtod stops at the first character it cannot use: for "12a" that is the a, so the end test
    // refuses it. An end equal to begin means nothing was read, and "1e999" comes back infinite
    // and is refused as well.
    const char* begin = text.c_str();
    char* end = nullptr;
    const double parsed = std::strtod(begin, &end);
    return end != begin && *end == '\0' && std::isfinite(parsed);
}

}  // namespace

bool HVRDictReader::has(const Dictionary* dict, std::string_view key) { return lookUp(dict, key) != nullptr; }

bool HVRDictReader::hasValue(const Dictionary* dict, std::string_view key) {
    const Ref* value = lookUp(dict, key);
    if (asText(value)) return true;
    return value && !dynamic_cast<const Dictionary*>(value) && !dynamic_cast<const Array*>(value);
}

bool HVRDictReader::hasNumber(const Dictionary* dict, std::string_view key) {
    const Ref* value = lookUp(dict, key);
    if (!value) return false;
    // Texts first: the server sends most numbers quoted.
    if (auto* text = asText(value)) return isDecimalText(text->getString());
    // A Bool counts as a number here, in line with toInt, which reads it as 1 or 0.
    if (dynamic_cast<const Integer*>(value) || dynamic_cast<const Bool*>(value)) return true;
    if (auto* number = dynamic_cast<const Double*>(value)) return std::isfinite(number->getValue());
    if (auto* number = dynamic_cast<const Float*>(value)) return std::isfinite(number->getValue());
    return false;
}

bool HVRDictReader::isDecimalText(const std::string& text) {
    if (text.empty()) return false;
    // A plain integer needs no parse: up to 308 digits it is finite as a double.
    const size_t first = text[0] == '+' || text[0] == '-' ? 1 : 0;
    // Counts the digits after an optional sign. "-42" is used up after 2 digits and passes at
    // once, "-" has none and fails, and "1.5" stops at the point and goes on to the slower checks.
    size_t digits = 0;
    while (first + digits < text.size() && text[first + digits] >= '0' && text[first + digits] <= '9') ++digits;
    if (first + digits == text.size()) return digits > 0 && (digits <= 308 || isFiniteText(text));
    // Only a decimal number: strtod would also take "inf", "nan" and hexadecimal texts.
    for (char c : text)
        if (!std::isdigit(static_cast<unsigned char>(c)) && !std::strchr("+-.eE", c)) return false;
    // Allowed characters alone do not make a number: "1-2" and "e5" get this far and fail here.
    return isFiniteText(text);
}

namespace {

// Writes out only on success, so a refused value leaves the caller's field as it was. A Bool is
// refused, unlike in hasNumber, and so is null, on which each dynamic_cast yields null.
template <typename Whole>
bool wholeOf(const Ref* value, Whole& out) {
    if (auto* text = dynamic_cast<const String*>(value)) {
        const std::string& digits = text->getString();
        const char* begin = digits.data();
        const char* end = begin + digits.size();
        // from_chars takes a minus sign only; a plus before a minus is no number.
        if (begin != end && *begin == '+' && end - begin > 1 && begin[1] != '-') ++begin;
        Whole parsed = 0;
        // from_chars skips no spaces and reports overflow as an error, so "3000000000" is read for
        // an int64_t and refused for an int. A stop before the end refuses trailing characters,
        // such as the ".0" of "1.0".
        const auto [stop, error] = std::from_chars(begin, end, parsed);
        if (begin == end || error != std::errc() || stop != end) return false;
        out = parsed;
        return true;
    }
    if (auto* number = dynamic_cast<const Integer*>(value)) {
        out = number->getValue();
        return true;
    }
    double number = 0;
    if (auto* d = dynamic_cast<const Double*>(value)) {
        number = d->getValue();
    } else if (auto* f = dynamic_cast<const Float*>(value)) {
        number = f->getValue();
    } else {
        return false;
    }
    // Below the type's top as a double: 2^63 itself is out of an int64_t's range.
    constexpr double kLowest = static_cast<double>(std::numeric_limits<Whole>::min());
    // The lowest value is a negative power of two and exact as a double, while the highest int64_t
    // is not, so the upper bound is taken by negation and excluded. For an int it is 2147483648:
    // 2147483647.0 passes and 2147483648.0 does not.
    constexpr double kAboveTop = -kLowest;
    if (!std::isfinite(number) || std::trunc(number) != number || number < kLowest || number >= kAboveTop)
        return false;
    // Casting a double outside the target's range is undefined behaviour, so the tests above must
    // stay ahead of this line.
    out = static_cast<Whole>(number);
    return true;
}

}  // namespace

bool HVRDictReader::toWholeInt(const Ref* value, int& out) { return wholeOf(value, out); }
bool HVRDictReader::toWholeInt(const Ref* value, int64_t& out) { return wholeOf(value, out); }

bool HVRDictReader::readIfWholeInt(const Dictionary* dict, const std::string& key, int& field) {
    return toWholeInt(lookUp(dict, key), field);
}

bool HVRDictReader::readIfWholeInt(const Dictionary* dict, const std::string& key, int64_t& field) {
    return toWholeInt(lookUp(dict, key), field);
}

int HVRDictReader::toInt(const Ref* value) {
    if (auto* text = asText(value)) return text->intValue();
    if (auto* number = dynamic_cast<const Integer*>(value)) return number->getValue();
    // A plain cast would be undefined for a double beyond the int range, so fractions go through
    // truncToInt.
    if (auto* number = dynamic_cast<const Double*>(value)) return HVRRecordHelpers::truncToInt(number->getValue());
    if (auto* number = dynamic_cast<const Float*>(value)) return HVRRecordHelpers::truncToInt(number->getValue());
    if (auto* flag = dynamic_cast<const Bool*>(value)) return flag->getValue() ? 1 : 0;
    return 0;
}

int64_t HVRDictReader::toInt64(const Ref* value) {
    if (auto* text = asText(value)) return text->longValue();
    if (auto* number = dynamic_cast<const Integer*>(value)) return number->getValue();
    double d = toDouble(value);
    // NaN fails both comparisons below, so it has to be caught first. The bounds lie a little
    // inside the int64_t limits of about 9.223e18 to keep the cast defined; 9.21e18 therefore
    // already reads as INT64_MAX.
    if (std::isnan(d)) return 0;
    if (d >= 9.2e18) return INT64_MAX;
    if (d <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(d);
}

// A NaN or an infinity in a Double or Float object passes through unchanged; toInt64 and getFloat
// handle these themselves, and other callers have to expect them.
double HVRDictReader::toDouble(const Ref* value) {
    if (auto* text = asText(value)) return text->doubleValue();
    if (auto* number = dynamic_cast<const Integer*>(value)) return number->getValue();
    if (auto* number = dynamic_cast<const Double*>(value)) return number->getValue();
    if (auto* number = dynamic_cast<const Float*>(value)) return number->getValue();
    if (auto* flag = dynamic_cast<const Bool*>(value)) return flag->getValue() ? 1 : 0;
    return 0;
}

bool HVRDictReader::toBool(const Ref* value) {
    if (auto* text = asText(value)) return text->boolValue();
    if (auto* flag = dynamic_cast<const Bool*>(value)) return flag->getValue();
    // Compared as a double, without truncation, so 0.5 is true.
    if (dynamic_cast<const Integer*>(value) || dynamic_cast<const Double*>(value) || dynamic_cast<const Float*>(value))
        return toDouble(value) != 0;
    return false;
}

std::string HVRDictReader::toString(const Ref* value) {
    if (auto* text = asText(value)) return text->getString();
    if (auto* number = dynamic_cast<const Integer*>(value)) return std::to_string(number->getValue());
    if (auto* flag = dynamic_cast<const Bool*>(value)) return flag->getValue() ? "true" : "false";
    if (dynamic_cast<const Double*>(value) || dynamic_cast<const Float*>(value)) {
        char buffer[32];
        // Fifteen significant digits hide binary rounding: a Double of 0.1 prints as "0.1" and 3.0
        // as "3". A long result such as "-1.23456789012345e-308" has 22 characters and fits the
        // buffer.
        std::snprintf(buffer, sizeof buffer, "%.15g", toDouble(value));
        return buffer;
    }
    return "";
}

int HVRDictReader::getInt(const Dictionary* dict, std::string_view key) { return toInt(lookUp(dict, key)); }
int64_t HVRDictReader::getInt64(const Dictionary* dict, std::string_view key) { return toInt64(lookUp(dict, key)); }
double HVRDictReader::getDouble(const Dictionary* dict, std::string_view key) { return toDouble(lookUp(dict, key)); }
int64_t HVRDictReader::getAmount(const Dictionary* dict, std::string_view key) {
    // Tested first because getInt64 answers 0 for a missing key, which would pass for a real
    // amount. "12" gives 12; "-3" is a number but still ends as -1.
    if (!hasNumber(dict, key)) return -1;
    const int64_t amount = getInt64(dict, key);
    return amount < 0 ? -1 : amount;
}
float HVRDictReader::getFloat(const Dictionary* dict, std::string_view key) {
    double value = toDouble(lookUp(dict, key));
    // std::clamp would let a NaN through, as it compares false with both bounds.
    if (std::isnan(value)) return 0;
    // Out-of-range values saturate instead of overflowing the float.
    return static_cast<float>(std::clamp(value, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
}
bool HVRDictReader::getBool(const Dictionary* dict, std::string_view key) { return toBool(lookUp(dict, key)); }
std::string HVRDictReader::getString(const Dictionary* dict, std::string_view key) { return toString(lookUp(dict, key)); }

// When nothing is found, each call makes a new dictionary that is not stored under the key, so
// what a caller adds to it does not reach dict.
Dictionary* HVRDictReader::getDict(const Dictionary* dict, std::string_view key) {
    if (Dictionary* inner = findDict(dict, key)) return inner;
    return Dictionary::create();
}

Array* HVRDictReader::getArray(const Dictionary* dict, std::string_view key) {
    if (Array* inner = findArray(dict, key)) return inner;
    return Array::create();
}

// Hands out the stored object itself, not a copy: a change made through the result shows in the
// dictionary, although that was passed as const.
Dictionary* HVRDictReader::findDict(const Dictionary* dict, std::string_view key) {
    return dynamic_cast<Dictionary*>(const_cast<Ref*>(lookUp(dict, key)));
}

Array* HVRDictReader::findArray(const Dictionary* dict, std::string_view key) {
    return dynamic_cast<Array*>(const_cast<Ref*>(lookUp(dict, key)));
}

// When dict has none of the keys the result is empty, not null, so null tells only of a null dict.
Dictionary* HVRDictReader::sectionsOf(const Dictionary* dict, std::initializer_list<const char*> keys) {
    if (!dict) return nullptr;
    Dictionary* sections = Dictionary::create();
    for (const char* key : keys)
        if (Ref* value = const_cast<Ref*>(lookUp(dict, key))) sections->setObject(value, key);
    return sections;
}

// The field's type picks the overload; a short, for instance, binds to none of these references
// and does not compile. Each one overwrites without asking whether the key is there, so the readIf
// templates must test that before they call.
void HVRDictReader::assign(const Dictionary* d, std::string_view key, int& field) { field = getInt(d, key); }
void HVRDictReader::assign(const Dictionary* d, std::string_view key, int64_t& field) { field = getInt64(d, key); }
void HVRDictReader::assign(const Dictionary* d, std::string_view key, double& field) { field = getDouble(d, key); }
void HVRDictReader::assign(const Dictionary* d, std::string_view key, float& field) { field = getFloat(d, key); }
void HVRDictReader::assign(const Dictionary* d, std::string_view key, bool& field) { field = getBool(d, key); }
void HVRDictReader::assign(const Dictionary* d, std::string_view key, std::string& field) { field = getString(d, key); }
