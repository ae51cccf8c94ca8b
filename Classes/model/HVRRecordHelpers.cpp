/*
 * Gathers the conversions that record parsers share: text and database look-ups, number parsing
 * with defined results at the range limits, string splitting and server times. The parsers build
 * on the clamping functions, so out-of-range input saturates instead of wrapping. The look-ups go
 * through the shared controller and return an empty result when their table is missing, which
 * spares callers a null check on the table.
 */
#include "model/HVRRecordHelpers.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdint>

#include "Ext/HVRCommonUtils.h"
#include "Ext/HVRIniParser.h"
#include "Ext/HVRUtf8Utils.h"
#include "Ext/HVRXMLParser.h"
#include "controller/HVRLocalController.h"
#include "model/HVRDictReader.h"
#include "model/HVRGlobalData.h"
#include "model/HVRPlayerInfo.h"

namespace HVRRecordHelpers {

std::string text(const std::string& key) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key) : std::string();
}

std::string text(const std::string& key, const std::vector<std::string>& arguments) {
    HVRIniParser* table = HVRLocalController::shared()->TextINIManager();
    return table ? table->getObjectByKey(key, arguments) : std::string();
}

std::string textFromOne(const std::string& key, const std::vector<std::string>& arguments) {
    std::vector<std::string> fromZero;
    fromZero.reserve(arguments.size() + 1);
    // The empty first element moves each argument up one index: {"5"} becomes {"", "5"}, so {1}
    // shows 5.
    fromZero.emplace_back();
    fromZero.insert(fromZero.end(), arguments.begin(), arguments.end());
    return text(key, fromZero);
}

engine::Dictionary* dbItem(const std::string& id) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getObjectByKey(id) : engine::Dictionary::create();
}

engine::Dictionary* dbGroup(const std::string& name) {
    HVRXMLParser* database = HVRLocalController::shared()->DBXMLManager();
    return database ? database->getGroupByKey(name) : engine::Dictionary::create();
}

// Returns a reference into the shared game data, so changes made through it are seen by every
// other user.
HVRPlayerInfo& ownPlayer() { return HVRGlobalData::shared()->playerInfo; }

int clampInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

int truncToInt(double value) {
    // Not-a-number fails every comparison below and would reach the cast, which is undefined for
    // it.
    if (std::isnan(value)) return 0;
    if (value >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (value <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(value);
}

int64_t truncToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is the first double past the range.
    if (value >= 9223372036854775808.0) return INT64_MAX;
    // -2^63 is exactly representable as a double, so the lower limit needs no rounding care.
    if (value <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(value);
}

uint32_t toUnsigned(double value) {
    // Written as a negation so that not-a-number is caught together with zero and negatives; 0.5
    // passes and is truncated to 0 by the cast.
    if (!(value > 0)) return 0;
    if (value >= 4294967295.0) return UINT32_MAX;
    return static_cast<uint32_t>(value);
}

int parseInt(const std::string& text) { return clampInt(engine::leadingInteger(text)); }

float parseFloat(const std::string& text) {
    const double value = engine::leadingDecimal(text);
    // Beyond the float range infinite, as the value objects' floatValue.
    if (std::fabs(value) > FLT_MAX) return value > 0 ? HUGE_VALF : -HUGE_VALF;
    return static_cast<float>(value);
}

double parseSciNumber(const std::string& text) {
    const double value = engine::leadingDecimal(text);
    // An infinite result is replaced by the largest finite double of the same sign, unlike
    // parseFloat, which lets infinity through.
    if (std::isinf(value)) return value > 0 ? DBL_MAX : -DBL_MAX;
    return value;
}

void boundText(std::string& text, size_t maxCharacters) {
    // A text has no more characters than bytes.
    if (text.size() <= maxCharacters) return;
    // The limit is a size_t but the count is passed as int, so it is capped before the cast to
    // keep a huge limit from turning negative.
    const int count = static_cast<int>(std::min<size_t>(maxCharacters, INT_MAX));
    text = HVRUtf8Utils::utf8sub(text, 0, count);
}

std::vector<std::string> split(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    HVRCommonUtils::splitString(text, separator, pieces);
    return pieces;
}

std::vector<std::string> splitKeepingEmpty(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    if (text.empty() || separator.empty()) {
        // An empty separator gives the whole text as one piece; in the loop below it would match
        // at the same position forever.
        if (!text.empty()) pieces.push_back(text);
        return pieces;
    }
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, start)) {
        pieces.push_back(text.substr(start, at - start));
        start = at + separator.size();
    }
    // The rest after the last separator is added even when empty, so "a|" gives "a" and "".
    pieces.push_back(text.substr(start));
    return pieces;
}

bool splitPair(const std::string& text, const std::string& separator, int& first, int& second) {
    // split drops empty pieces, so "|5|6" stores 5 and 6 rather than 0 and 5. A piece without a
    // leading number still counts and stores 0.
    std::vector<std::string> pieces = split(text, separator);
    if (pieces.size() < 2) return false;
    first = parseInt(pieces[0]);
    second = parseInt(pieces[1]);
    return true;
}

std::string configKey(int number) { return "k" + std::to_string(number); }

// Division truncates toward zero, so -1500 gives -1; no zone offset is applied here, unlike in
// worldTimeFromMs.
int secondsFromMs(int64_t milliseconds) { return clampInt(milliseconds / 1000); }

int worldTimeFromMs(int64_t milliseconds) {
    if (milliseconds <= 0) return 0;
    return clampInt(static_cast<int64_t>(HVRGlobalData::shared()->changeTime(milliseconds / 1000)));
}

bool readWorldTimeIfPresent(const engine::Dictionary* dict, const std::string& key, double& field) {
    // Presence is tested rather than the value, so a key sent with 0 sets the field to 0 and
    // returns true, while a missing key leaves it alone.
    if (!HVRDictReader::has(dict, key)) return false;
    field = worldTimeFromMs(HVRDictReader::getInt64(dict, key));
    return true;
}

}  // namespace HVRRecordHelpers
