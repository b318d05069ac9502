/*
 * Updates the search results in place at each keystroke instead of rebuilding them. OnInput swaps
 * the category page for the search page, then adds new matches and drops names that no longer
 * match; findedNames tells it which names are already present. CloseSearchPage empties both lists
 * when a category page is opened.
 */
#include "world/inventory_search.h"

#include <algorithm>

#include "world/drag_cell.h"
#include "world/inventory.h"
#include "world/text_case.h"

namespace qb {

void InventorySearch::OnInput(Inventory& inventory, std::string_view value) {
    text = std::string(value);
    if (!searchPage) {
        // Must be read before ClosePages, after which currentPage gives -1 and there would be no
        // page to return to.
        lastContent = inventory.currentPage();
        inventory.ClosePages();
        searchPage = true;
    }
    if (value.empty()) {
        inventory.ClosePages();
        searchPage = false;
        if (lastContent >= 0) inventory.ShowPage(lastContent);
        return;  // the results stay for the next search
    }
    // A deleted contraption's cell leaves the results at the next keystroke.
    std::erase_if(findedCells, [&](int index) {
        return inventory.spawnedCells[static_cast<size_t>(index)].isDeleted;
    });
    std::string query = ToLowerText(value);
    for (size_t i = 0; i < inventory.spawnedCells.size(); ++i) {
        const DragCell& cell = inventory.spawnedCells[i];
        if (cell.isDeleted) continue;
        std::string name = cell.SearchName();
        bool shown = std::find(findedNames.begin(), findedNames.end(), name) != findedNames.end();
        bool matches = name.find(query) != std::string::npos;
        if (matches && !shown) {
            // Inserting at the front puts later cells first: new matches at 3 and 7 are listed as
            // 7, 3.
            findedCells.insert(findedCells.begin(), static_cast<int>(i));
            findedNames.push_back(name);
        } else if (!matches && shown) {
            findedNames.erase(std::find(findedNames.begin(), findedNames.end(), name));
            std::erase_if(findedCells, [&](int index) {
                return inventory.spawnedCells[static_cast<size_t>(index)].SearchName() == name;
            });
        }
    }
}

void InventorySearch::CloseSearchPage() {
    if (!searchPage) return;
    findedCells.clear();
    findedNames.clear();
    searchPage = false;
}

}  // namespace qb
