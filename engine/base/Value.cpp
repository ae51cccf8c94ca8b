/*
 * Converts a Value, held as a double or as text, to the type a reader asks for. The number readers
 * go through asDouble(), so text is parsed in one place and the narrower types only add their
 * limits.
 */
#include "base/Value.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace engine {

namespace {
// valueOf() returns a reference, so a missing key needs an object that outlives the call.
const Value kNull;
}

double Value::asDouble() const {
    // strtod stops at the first character that does not fit, so "12px" reads 12.
    if (_type == Type::STRING) return _text.empty() ? 0 : std::strtod(_text.c_str(), nullptr);
    return _number;
}

float Value::asFloat() const {
    const double d = asDouble();
    // Infinity ends at the largest float too; NaN fails both comparisons and passes through.
    if (d > std::numeric_limits<float>::max()) return std::numeric_limits<float>::max();
    if (d < -std::numeric_limits<float>::max()) return -std::numeric_limits<float>::max();
    return static_cast<float>(d);
}

int Value::asInt() const {
    const double d = asDouble();
    if (std::isnan(d)) return 0;
    // The limits are tested before the cast, since converting a double outside int's range is
    // undefined. Within it the fraction is dropped: -2.9 gives -2.
    if (d >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (d <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(d);
}

bool Value::asBool() const {
    if (_type == Type::STRING) return !(_text.empty() || _text == "0" || _text == "false");
    return _number != 0;
}

std::string Value::asString() const {
    switch (_type) {
    case Type::NONE: return std::string();
    case Type::STRING: return _text;
    case Type::BOOLEAN: return _number != 0 ? "true" : "false";
    case Type::INTEGER: return std::to_string(asInt());
    case Type::FLOAT: {
        std::ostringstream out;
        // The stream's default of six significant digits applies: 1234567.0 reads "1.23457e+06".
        out << _number;
        return out.str();
    }
    }
    return std::string();
}

const Value& valueOf(const ValueMap& map, const std::string& key) {
    auto it = map.find(key);
    return it == map.end() ? kNull : it->second;
}

}  // namespace engine
