#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "base/Geometry.h"

namespace engine {

// A layout file's JSON, keys kept in file order (properties apply in that order).
using LayoutJson = nlohmann::ordered_json;

// Typed reads of layout values. Each answers false and leaves `out` alone when the value has
// another shape; none of them throws.
class LayoutValue {
public:
    // The value of a key of an object (the first of that name), else null, also for a value that
    // is no object. Lengths are compared first: most keys differ in it.
    static const LayoutJson* find(const LayoutJson& object, const char* key, size_t length);
    template <size_t N>
    static const LayoutJson* find(const LayoutJson& object, const char (&key)[N]) {
        return find(object, key, N - 1);
    }

    static bool toFloat(const LayoutJson& value, float& out);
    static bool toInt(const LayoutJson& value, int& out);
    // A JSON boolean, or a number (0 is false).
    static bool toBool(const LayoutJson& value, bool& out);
    static bool toString(const LayoutJson& value, std::string& out);
    // The text of a JSON string where the document keeps it (no copy), else null.
    static const std::string* text(const LayoutJson& value);
    // [x, y]
    static bool toVec2(const LayoutJson& value, Vec2& out);
    // [width, height]
    static bool toSize(const LayoutJson& value, Size& out);
    // A number s for (s, s), or [sx, sy].
    static bool toScale(const LayoutJson& value, Vec2& out);
    // [r, g, b], each 0 to 255.
    static bool toColor3B(const LayoutJson& value, Color3B& out);
    // [r, g, b, a], each 0 to 255.
    static bool toColor4B(const LayoutJson& value, Color4B& out);
    // A number 0 to 255.
    static bool toByte(const LayoutJson& value, uint8_t& out);
    // [left, top, right, bottom] or [x, y, width, height]: four numbers, as written.
    static bool toRect(const LayoutJson& value, Rect& out);
};

}  // namespace engine
