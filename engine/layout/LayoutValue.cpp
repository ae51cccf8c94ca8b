/*
 * Turns JSON values into numbers, strings, vectors, sizes, colours and rects, checking kind,
 * element count and range on the way. Array readers share one path: numbers() checks the shape and
 * fills a local float array, byteOf() narrows colour channels, and the result is built last. That
 * order keeps the caller's output untouched when a later element fails. No state is held between
 * calls.
 */
#include "layout/LayoutValue.h"

#include <cmath>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

namespace engine {

namespace {

// The index must be in range; numbers() has compared the array's size before it calls this. The
// finite test comes after the narrowing to float, so 1e39, a fine double, turns infinite here and
// is refused.
bool numberAt(const LayoutJson& value, size_t index, float& out) {
    const LayoutJson& item = value[index];
    if (!item.is_number()) return false;
    float number = item.get<float>();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

// A failure at a later element leaves the earlier ones already written to the array, so callers
// pass a local one and build their result after success. The count must match exactly: [1, 2, 3]
// is no Vec2.
bool numbers(const LayoutJson& value, size_t count, float* out) {
    if (!value.is_array() || value.size() != count) return false;
    for (size_t i = 0; i < count; ++i)
        if (!numberAt(value, i, out[i])) return false;
    return true;
}

// The range is tested before rounding: 254.6 gives 255, but 255.2 and -0.2 are refused although
// they would round into range.
bool byteOf(float number, uint8_t& out) {
    if (number < 0 || number > 255) return false;
    out = static_cast<uint8_t>(std::lround(number));
    return true;
}

}  // namespace

const LayoutJson* LayoutValue::find(const LayoutJson& object, const char* key, size_t length) {
    if (!object.is_object()) return nullptr;
    // The loop binds by reference, so the address returned is that of the document's own element
    // and holds as long as the document is neither changed nor destroyed.
    for (const auto& [name, value] : object.get_ref<const LayoutJson::object_t&>())
        if (name.size() == length && std::char_traits<char>::compare(name.data(), key, length) == 0) return &value;
    return nullptr;
}

bool LayoutValue::toFloat(const LayoutJson& value, float& out) {
    if (!value.is_number()) return false;
    float number = value.get<float>();
    if (!std::isfinite(number)) return false;
    out = number;
    return true;
}

bool LayoutValue::toInt(const LayoutJson& value, int& out) {
    // Unsigned values also count as integers for the library, so they are taken first. Read as
    // int64_t, 18446744073709551615 would become -1 and pass the range test below.
    if (value.is_number_unsigned()) {
        auto number = value.get<uint64_t>();
        if (number > INT32_MAX) return false;
        out = static_cast<int>(number);
        return true;
    }
    if (value.is_number_integer()) {
        auto number = value.get<int64_t>();
        if (number < INT32_MIN || number > INT32_MAX) return false;
        out = static_cast<int>(number);
        return true;
    }
    // A whole number written with a point (3.0).
    if (value.is_number_float()) {
        double number = value.get<double>();
        // 1e3 is stored as a float too and gives 1000, while 2.5 is refused. The range is checked
        // before the cast, because casting an out-of-range double to int is undefined.
        if (!std::isfinite(number) || number != std::floor(number) || number < INT32_MIN || number > INT32_MAX)
            return false;
        out = static_cast<int>(number);
        return true;
    }
    return false;
}

bool LayoutValue::toBool(const LayoutJson& value, bool& out) {
    if (value.is_boolean()) {
        out = value.get<bool>();
        return true;
    }
    if (value.is_number()) {
        out = value.get<double>() != 0;
        return true;
    }
    return false;
}

bool LayoutValue::toString(const LayoutJson& value, std::string& out) {
    if (!value.is_string()) return false;
    // Copied into out's own storage: no temporary string.
    out = value.get_ref<const std::string&>();
    return true;
}

const std::string* LayoutValue::text(const LayoutJson& value) {
    return value.is_string() ? &value.get_ref<const std::string&>() : nullptr;
}

bool LayoutValue::toVec2(const LayoutJson& value, Vec2& out) {
    float v[2];
    if (!numbers(value, 2, v)) return false;
    out = Vec2(v[0], v[1]);
    return true;
}

bool LayoutValue::toSize(const LayoutJson& value, Size& out) {
    float v[2];
    // Zero is accepted; a negative width or height fails before the output is written.
    if (!numbers(value, 2, v) || v[0] < 0 || v[1] < 0) return false;
    out = Size(v[0], v[1]);
    return true;
}

bool LayoutValue::toScale(const LayoutJson& value, Vec2& out) {
    float s = 0;
    // The lone number is tried first: 2 gives (2, 2). Anything else must be a pair, so [2] fails;
    // negative factors pass.
    if (toFloat(value, s)) {
        out = Vec2(s, s);
        return true;
    }
    return toVec2(value, out);
}

bool LayoutValue::toColor3B(const LayoutJson& value, Color3B& out) {
    float v[3];
    uint8_t c[3];
    if (!numbers(value, 3, v)) return false;
    // All channels are converted before the colour is assigned: [10, 20, 300] fails at the third
    // and the caller keeps its old colour.
    for (int i = 0; i < 3; ++i)
        if (!byteOf(v[i], c[i])) return false;
    out = Color3B(c[0], c[1], c[2]);
    return true;
}

bool LayoutValue::toColor4B(const LayoutJson& value, Color4B& out) {
    float v[4];
    uint8_t c[4];
    if (!numbers(value, 4, v)) return false;
    for (int i = 0; i < 4; ++i)
        if (!byteOf(v[i], c[i])) return false;
    out = Color4B(c[0], c[1], c[2], c[3]);
    return true;
}

bool LayoutValue::toByte(const LayoutJson& value, uint8_t& out) {
    float number = 0;
    return toFloat(value, number) && byteOf(number, out);
}

bool LayoutValue::toRect(const LayoutJson& value, Rect& out) {
    float v[4];
    if (!numbers(value, 4, v)) return false;
    // No sign or order is checked. For [left, top, right, bottom] the third and fourth numbers
    // land in size.width and size.height, where the caller has to pick them up.
    out = Rect(v[0], v[1], v[2], v[3]);
    return true;
}

}  // namespace engine
