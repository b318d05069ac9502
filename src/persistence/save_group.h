// SaveGroup: the objects one saved file holds (a contraption), item by item, and the numbering
// every record of that file refers to them by.
//  - An item is one spawnable thing: its main part (the object that carries the item id) and,
//    for a multi-part item, the parts list of its ModularObject in that list's order. The world
//    fills the parts list (persistence sits below the world and knows no ModularObject); a part
//    that no longer exists is a null handle there.
//  - The object list of a file, never stored: for each item in order, its main part, then its
//    parts in order, leaving out the main part when the list repeats it as its first entry. A
//    single-part item contributes one number. Writer and reader build it the same way, so an
//    object's number is the same on both sides.
#pragma once

#include <string>
#include <vector>

#include "persistence/object_numbers.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace qb {

class GameObject;

struct SavedItem {
    Ref<GameObject> mainPart;
    std::vector<Ref<GameObject>> parts;  // ModularObject.parts in order; empty for one object
};

struct SaveGroup {
    std::vector<SavedItem> items;  // in item order
    // Saving: the centre of the group's bounds; loading: where the copy's centre goes. Records
    // store world positions relative to it.
    Vec2 centre;
    // The version that wrote the file when reading, the running game's when writing.
    std::string version;
};

// Numbers the group's objects in the order the file format fixes (see the top of this file).
ObjectNumbers NumberObjects(const std::vector<SavedItem>& items);

}  // namespace qb
