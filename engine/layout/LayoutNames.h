#pragma once

#include <string>

namespace engine {

// Whether a property name is that text: lengths first, then the bytes (most names a loader tries
// differ in length). Inline, so that a literal's length is known when compiled.
inline bool layoutNameIs(const std::string& name, const char* text) {
    const size_t length = std::char_traits<char>::length(text);
    return name.size() == length && std::char_traits<char>::compare(name.data(), text, length) == 0;
}

}  // namespace engine
