#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "Engine.h"

// Reads server values out of a dictionary. Values arrive as text and are converted here; numbers
// and booleans that arrive as value objects convert too. A missing key, or a value of the wrong
// kind (a dictionary or an array where a value is expected), reads as 0, false or empty.
class HVRDictReader {
public:
    static bool has(const engine::Dictionary* dict, std::string_view key);
    // A value is under the key: present and neither a dictionary nor an array, which count as
    // missing where a value belongs.
    static bool hasValue(const engine::Dictionary* dict, std::string_view key);
    // A number is under the key: a numeric value object, or a text that is a whole finite decimal
    // number ("12", "-3", "1.5e3"; not "", "12a" or "nan").
    static bool hasNumber(const engine::Dictionary* dict, std::string_view key);
    // The text is such a number.
    static bool isDecimalText(const std::string& text);

    static int getInt(const engine::Dictionary* dict, std::string_view key);
    static int64_t getInt64(const engine::Dictionary* dict, std::string_view key);
    static double getDouble(const engine::Dictionary* dict, std::string_view key);
    static float getFloat(const engine::Dictionary* dict, std::string_view key);
    // A stored amount under the key (a total, a count): a number of at least 0; -1 for anything
    // else (missing, no number, negative), which is to change no stored amount.
    static int64_t getAmount(const engine::Dictionary* dict, std::string_view key);
    // False for a missing value, "", "0" and "false".
    static bool getBool(const engine::Dictionary* dict, std::string_view key);
    static std::string getString(const engine::Dictionary* dict, std::string_view key);

    // The dictionary under the key; an empty autoreleased one otherwise. Never null.
    static engine::Dictionary* getDict(const engine::Dictionary* dict, std::string_view key);
    // The array under the key; an empty autoreleased one otherwise. Never null.
    static engine::Array* getArray(const engine::Dictionary* dict, std::string_view key);
    // The presence forms: the dictionary or array under the key; null when the key is missing or
    // holds a value of another kind. Use these where absence means something other than empty.
    static engine::Dictionary* findDict(const engine::Dictionary* dict, std::string_view key);
    static engine::Array* findArray(const engine::Dictionary* dict, std::string_view key);
    // A new autoreleased dictionary holding the values (the same objects) of those keys that the
    // dictionary has, so that a holder keeps only the sections it reads of a large one; null for a
    // null dictionary.
    static engine::Dictionary* sectionsOf(const engine::Dictionary* dict, std::initializer_list<const char*> keys);

    // Keys that may be absent: the field is set only when the key is there and keeps its value
    // otherwise; true when it was set. Fields are int, int64_t, double, float, bool or text, each
    // converted as by its getter above.
    // readIfPresent: the key is there at all; a dictionary or an array under it reads as 0, false
    // or empty like any value of the wrong kind.
    template <typename Field>
    static bool readIfPresent(const engine::Dictionary* dict, std::string_view key, Field& field) {
        if (!has(dict, key)) return false;
        assign(dict, key, field);
        return true;
    }
    // readIfValue: a value is under the key (hasValue); a dictionary or an array counts as absent.
    template <typename Field>
    static bool readIfValue(const engine::Dictionary* dict, std::string_view key, Field& field) {
        if (!hasValue(dict, key)) return false;
        assign(dict, key, field);
        return true;
    }

    // readIfNumber: a number is under the key (hasNumber); anything else counts as absent.
    template <typename Field>
    static bool readIfNumber(const engine::Dictionary* dict, std::string_view key, Field& field) {
        if (!hasNumber(dict, key)) return false;
        assign(dict, key, field);
        return true;
    }

    // readIfWholeInt: a whole decimal integer within the field's range is under the key
    // (toWholeInt); anything else (absent, a fraction, exponent form, out of range, not a number)
    // counts as absent and leaves the field.
    static bool readIfWholeInt(const engine::Dictionary* dict, const std::string& key, int& field);
    static bool readIfWholeInt(const engine::Dictionary* dict, const std::string& key, int64_t& field);
    // The value is a whole integer within out's range: a text of decimal digits with at most a
    // leading sign ("12", "-5"; not "", " 12", "1.0", "1e3", "abc", "99999999999" for an int), or a
    // numeric value object holding such a number. Sets out and answers true only then.
    static bool toWholeInt(const engine::Ref* value, int& out);
    static bool toWholeInt(const engine::Ref* value, int64_t& out);

    // The same conversions for one value object.
    static int toInt(const engine::Ref* value);
    static int64_t toInt64(const engine::Ref* value);
    static double toDouble(const engine::Ref* value);
    static bool toBool(const engine::Ref* value);
    static std::string toString(const engine::Ref* value);

private:
    // The getter of the field's type.
    static void assign(const engine::Dictionary* dict, std::string_view key, int& field);
    static void assign(const engine::Dictionary* dict, std::string_view key, int64_t& field);
    static void assign(const engine::Dictionary* dict, std::string_view key, double& field);
    static void assign(const engine::Dictionary* dict, std::string_view key, float& field);
    static void assign(const engine::Dictionary* dict, std::string_view key, bool& field);
    static void assign(const engine::Dictionary* dict, std::string_view key, std::string& field);
};
