/*
 * Pairs a vector, from number to handle, with a hash map for the way back, both filled by Add.
 */
#include "persistence/object_numbers.h"

#include "platform/core/game_object.h"

namespace qb {

int ObjectNumbers::Add(Handle object) {
    const int number = size();
    handles_.push_back(object);
    // try_emplace keeps an existing entry: adding A, null, A returns 0, 1, 2, and NumberOf(A)
    // stays 0.
    if (!object.IsNull()) numbers_.try_emplace(Key(object), number);
    return number;
}

std::optional<int> ObjectNumbers::NumberOf(Handle object) const {
    if (object.IsNull()) return std::nullopt;
    auto it = numbers_.find(Key(object));
    if (it == numbers_.end()) return std::nullopt;
    return it->second;
}

Handle ObjectNumbers::HandleAt(int number) const {
    if (number < 0 || number >= size()) return {};
    return handles_[static_cast<size_t>(number)];
}

GameObject* ObjectNumbers::ObjectAt(int number) const {
    return dynamic_cast<GameObject*>(Object::Resolve(HandleAt(number)));
}

}  // namespace qb
