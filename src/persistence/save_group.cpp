/*
 * Flattens the items into one numbering through ObjectNumbers::Add.
 */
#include "persistence/save_group.h"

namespace qb {

ObjectNumbers NumberObjects(const std::vector<SavedItem>& items) {
    ObjectNumbers numbers;
    for (const SavedItem& item : items) {
        numbers.Add(item.mainPart);
        // Main M with parts M, A, B gives M 0, A 1, B 2. A null first part is not taken for the
        // main part.
        const bool listsMainFirst = !item.parts.empty() && !item.mainPart.IsNull() &&
                                    item.parts.front().handle() == item.mainPart.handle();
        for (size_t i = listsMainFirst ? 1 : 0; i < item.parts.size(); ++i)
            numbers.Add(item.parts[i]);
    }
    return numbers;
}

}  // namespace qb
