#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "Engine.h"

// Turns parsed JSON into the engine values a server reply is made of: objects become
// dictionaries, arrays arrays, texts texts; numbers and booleans become their value objects so that
// the readers also meet values that are not texts. Nulls are left out, and nesting deeper than
// maxDepth is cut off. The result is autoreleased (null for a null or cut-off value).
inline engine::Ref* jsonToValue(const nlohmann::json& value, int maxDepth = 24) {
    if (maxDepth < 0) return nullptr;
    switch (value.type()) {
        case nlohmann::json::value_t::object: {
            engine::Dictionary* dict = engine::Dictionary::create();
            for (auto it = value.begin(); it != value.end(); ++it)
                if (engine::Ref* item = jsonToValue(it.value(), maxDepth - 1)) dict->setObject(item, it.key());
            return dict;
        }
        case nlohmann::json::value_t::array: {
            engine::Array* array = engine::Array::create();
            for (const nlohmann::json& element : value)
                if (engine::Ref* item = jsonToValue(element, maxDepth - 1)) array->addObject(item);
            return array;
        }
        case nlohmann::json::value_t::string:
            return engine::String::create(value.get<std::string>());
        case nlohmann::json::value_t::boolean:
            return engine::Bool::create(value.get<bool>());
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned: {
            // Integers that fit stay integers; larger ones arrive as text, as the server sends them.
            bool fits = value.is_number_unsigned() ? value.get<uint64_t>() <= INT32_MAX
                                                   : value.get<int64_t>() >= INT32_MIN && value.get<int64_t>() <= INT32_MAX;
            if (fits) return engine::Integer::create(static_cast<int>(value.get<int64_t>()));
            return engine::String::create(value.dump());
        }
        case nlohmann::json::value_t::number_float:
            return engine::Double::create(value.get<double>());
        default:
            return nullptr;
    }
}

// The dictionary of a JSON object text; null for invalid JSON or anything but an object.
inline engine::Dictionary* jsonTextToDict(const std::string& text) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return nullptr;
    return static_cast<engine::Dictionary*>(jsonToValue(parsed));
}
