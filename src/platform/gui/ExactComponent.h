#pragma once
#include <type_traits>
#include <typeinfo>

#include "platform/scene/GameObject.h"

namespace engine {

// Whether `c` is exactly a T (T final, so nothing can derive from it).
// Compares type identities by address: one comparison instead of a
// dynamic_cast; the game is one statically linked program, where every
// type has one identity.
template <class T>
bool IsExactly(const Component* c) {
    static_assert(std::is_final_v<T>);
    return &typeid(*c) == &typeid(T);
}

// The component of exactly type T on `object`, quicker than GetComponent;
// the GUI's per-frame walks use it.
template <class T>
T* ExactComponent(const GameObject* object) {
    if (!object) return nullptr;
    for (const auto& c : object->components())
        if (IsExactly<T>(c.get())) return static_cast<T*>(c.get());
    return nullptr;
}

}  // namespace engine
