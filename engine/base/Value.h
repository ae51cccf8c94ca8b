#pragma once

#include <string>
#include <unordered_map>

namespace engine {

// One plain value of a definition file (a plist's booleans, integers, reals and strings), read back
// in whichever type the reader asks for. Conversions never fail: text that is no number reads 0,
// numbers outside an int's range are clamped, NaN reads 0 as an int.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, STRING };

    Value() = default;
    explicit Value(bool v) : _type(Type::BOOLEAN), _number(v ? 1 : 0) {}
    explicit Value(int v) : _type(Type::INTEGER), _number(v) {}
    explicit Value(float v) : _type(Type::FLOAT), _number(v) {}
    explicit Value(double v) : _type(Type::FLOAT), _number(v) {}
    explicit Value(std::string v) : _type(Type::STRING), _text(std::move(v)) {}
    explicit Value(const char* v) : _type(Type::STRING), _text(v ? v : "") {}

    Type getType() const { return _type; }
    bool isNull() const { return _type == Type::NONE; }

    double asDouble() const;
    float asFloat() const;
    int asInt() const;
    // False for 0, "", "0" and "false".
    bool asBool() const;
    std::string asString() const;

    bool operator==(const Value& o) const { return _type == o._type && _number == o._number && _text == o._text; }

private:
    Type _type = Type::NONE;
    double _number = 0;
    std::string _text;
};

using ValueMap = std::unordered_map<std::string, Value>;

// The value of a key, or a null value.
const Value& valueOf(const ValueMap& map, const std::string& key);

}  // namespace engine
