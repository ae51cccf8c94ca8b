#pragma once

#include <cstddef>
#include <typeinfo>

namespace engine {

// dynamic_cast<To*>(object), remembered by the object's most derived class: every object of one
// class has its bases at the same places, so the cast moves the pointer by the same bytes (or
// fails) for all of them. Each pair of types keeps the last few classes it met, per thread; a
// class met again costs a look-up, not a search of its bases (a cross cast through a class with
// several bases searches them all). A null object gives null.
template <typename To, typename From>
To* cachedCast(From* object) {
    if (!object) return nullptr;
    struct Met {
        const std::type_info* type = nullptr;
        std::ptrdiff_t offset = 0;
        bool castable = false;
    };
    constexpr int kKept = 8;
    thread_local Met met[kKept];
    thread_local int next = 0;
    const std::type_info* type = &typeid(*object);
    for (const Met& entry : met)
        if (entry.type == type)
            return entry.castable ? reinterpret_cast<To*>(reinterpret_cast<char*>(object) + entry.offset) : nullptr;
    To* cast = dynamic_cast<To*>(object);
    Met& entry = met[next];
    next = (next + 1) % kKept;
    entry.type = type;
    entry.castable = cast != nullptr;
    entry.offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(object) : 0;
    return cast;
}

}  // namespace engine
