#pragma once

#include <typeinfo>

namespace engine {

// The object as a T, or null: an object of exactly the class T is told by its type at once, any
// other (a subclass of T among them) by the dynamic cast. For the hot places that mostly meet
// objects of exactly T (a reader's text values, a folder's reports).
template <typename T, typename From>
T* exactCast(From* object) {
    if (!object) return nullptr;
    if (typeid(*object) == typeid(T)) return static_cast<T*>(object);
    return dynamic_cast<T*>(object);
}

}  // namespace engine
