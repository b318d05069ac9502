// InventorySearch: the search page of the inventory. Typing keeps on the page exactly the
// cells whose lower-cased names contain the lower-cased text, each distinct name once, the
// newest match first; clearing the text hides the page and shows the page that was open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qb {

class Inventory;

class InventorySearch {
  public:
    bool searchPage = false;               // the page is shown
    std::vector<int> findedCells;          // result cells, as indices into spawnedCells
    std::vector<std::string> findedNames;  // the lower-cased names shown
    int lastContent = -1;                  // the page open when the search began; -1 none
    std::string text;                      // the search field's text

    // Bound to the search field's change event.
    void OnInput(Inventory& inventory, std::string_view value);
    // Called when a category page is opened: empties the results and hides the page.
    void CloseSearchPage();
};

}  // namespace qb
