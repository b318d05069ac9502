// Inventory: the paged browser the player spawns everything from: one page per item category,
// a search page and one cell per spawnable thing (built-in items, mod files, saved
// contraptions). Cells are dragged out onto the world (DragCell); the flip-side switch mirrors
// the cell pictures to show the side things will face.
//
// Building (when the inventory is created): a cell per catalogue item on its category's page,
// then a cell per readable mod file in the mod folder. Unreadable, empty or malformed mod files
// are skipped without a message; the rest of the inventory still builds.
//
// Invariants:
// - spawnedCells only grows; cells are referred to by their index in it.
// - At most one cell is dragged at a time (draggedCell).
// - inventoryCategories lists the categories in enumeration order, so a mod's category value
//   is also the index of its page.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene_service.h"
#include "platform/ui/paged_scroll_view.h"
#include "world/drag_cell.h"
#include "world/inventory_search.h"
#include "world/item_data.h"
#include "world/mod_item_record.h"

namespace qb {

class Input;
class UiContext;

class Inventory : public SceneService<Inventory> {
    QB_COMPONENT(Inventory)
  public:
    struct InventoryCategory {
        ItemCategory itemCategory = ItemCategory::Prop;
        bool itemPage = false;         // the page is shown
        std::vector<int> itemContent;  // its cells, as indices into spawnedCells
    };
    // Adds a mod to the item editor's list (set in the item editor's scene only): the record,
    // the cell's picture, the file and the list position (-1: at the end).
    using ItemEditorLink = std::function<void(const ModItemRecord&, const SpritePtr&,
                                              const std::filesystem::path&, int)>;

    Inventory();

    // --- Template settings (not saved) ---
    // The built-in items in listing order; taken from the catalogue when left empty.
    std::vector<ItemData> spawnableItems;
    ItemEditorLink itemEditor;
    // The mod folder; empty means the data folder's "Mods".
    std::filesystem::path modFolder;

    // --- Runtime (rebuilt on load, never copied) ---
    int draggedCell = -1;  // index of the dragged cell, -1 when none
    std::vector<InventoryCategory> inventoryCategories;
    InventorySearch inventorySearch;
    std::vector<DragCell> spawnedCells;

    // --- Building --------------------------------------------------------------------------
    void InitializeItem(const ItemData& itemData);
    void LoadMods();
    // Adds a cell for a mod record read from `path`; false (and no cell) when it cannot be
    // built, which LoadMods ignores.
    bool InitializeModItem(ModItemRecord modItemData, const std::filesystem::path& path,
                           int modListSibling);
    // Adds a contraption cell (the contraption list calls this) and returns its index.
    int AddContraptionCell(std::any contraptionData, std::string name, SpritePtr icon,
                           Vec2 boundsSize, ItemCategory page = ItemCategory::Contraption);

    // --- Pages -------------------------------------------------------------------------------
    // The index of the last category page that is shown, or -1.
    int currentPage() const;
    void ClosePages();
    // The category buttons: closes the search and every page, shows page `id`.
    void OpenPage(int id);
    void ShowPage(int id);
    // Mirrors every cell picture (search results show the same cells).
    void FlipCells();
    void OnSearchInput(std::string_view value) { inventorySearch.OnInput(*this, value); }

    // The template of the first built-in item with that id; empty when there is none.
    std::string GetItemById(int id) const;
    const ItemData* FindItem(int id) const;
    // The cells shown now: the search results or the open page.
    const std::vector<int>& shownCells() const;

    // --- Drawing (the sandbox HUD calls these once per UI frame) --------------------------------
    // The inventory panel: category tabs, search field, paged cells and the flip-side switch.
    void Draw(UiContext& ui);
    // Where the last Draw put a cell: its centre in ImGui points; false when it was not drawn.
    bool LastDrawnCellCenter(int cellIndex, ImVec2& center) const;
    // Carries a cell dragged out of the panel, also while the HUD is hidden: the preview
    // follows the pointer; releasing over the world spawns there, over the interface cancels.
    void Update() override;

  protected:
    void OnServiceAwake() override;

  private:
    int AddCell(DragCell cell, int page);
    void DrawCell(int cellIndex, ImVec2 size);
    // What an empty page says in place of its cells.
    std::string EmptyPageNote() const;
    // The cell width that holds the widest word of every item name at the label size.
    float CellWidth(const UiContext& ui);
    // Starts dragging the pressed cell once the finger pulled it out of its row.
    void PullPressedCell(const UiContext& ui, bool swipingBefore);
    void CarryDraggedCell(const UiContext* ui, const Input& input);

    // --- Runtime (rebuilt on load, never copied) ---
    PagedScrollView pageView_;
    bool folded_ = false;                                   // only the tab row is shown
    std::vector<std::pair<int, ImVec2>> drawnCellCenters_;  // cell index, centre; last Draw
    int pressedCell_ = -1;  // cell under a press that has not turned into a drag yet
    ImVec2 pressStart_{0, 0};
    float pressRowTop_ = 0, pressRowBottom_ = 0;  // the pressed cell's row, ImGui points
    float labelFontSize_ = 0;                     // item names under the icons, ImGui points
    // CellWidth's last answer and what it was measured for (cell count, label size).
    float cellWidth_ = 0;
    size_t cellWidthCells_ = 0;
    float cellWidthFont_ = 0;
};

}  // namespace qb
