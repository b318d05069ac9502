/*
 * Builds the inventory's cells and decides which of them are on show. Built-in items, mod files
 * and contraptions each become a DragCell that passes through AddCell, which stores it in
 * spawnedCells and lists its index on a category page. On awake the built-in items come first,
 * then the mods, then the first page is opened. Page switching works on the itemPage flags, and
 * shownCells turns them, or an open search, into the list of indices to draw.
 */
#include "world/inventory.h"

#include <algorithm>
#include <span>

#include "common/audio_manager.h"
#include "platform/core/log.h"
#include "platform/storage/data_paths.h"
#include "platform/storage/file_io.h"
#include "platform/storage/file_ops.h"
#include "platform/storage/json_records.h"
#include "world/item_catalogue.h"
#include "world/spawn_manager.h"
#include "world/utility.h"

namespace qb {

namespace {
// Cells added while the flip side is on show the mirrored side like the others.
bool SpawnManagerFlipped() {
    return SpawnManager::Instance && SpawnManager::Instance->isFlipped;
}
}  // namespace

Inventory::Inventory() {
    // Page i holds category value i; InitializeModItem and AddContraptionCell use the category
    // value directly as a page index and depend on this.
    for (int i = 0; i < kItemCategoryCount; ++i)
        inventoryCategories.push_back({static_cast<ItemCategory>(i), false, {}});
}

void Inventory::OnServiceAwake() {
    // This list must be filled before LoadMods runs, because InitializeModItem finds a mod's base
    // item in it through FindItem.
    if (spawnableItems.empty()) spawnableItems = ItemCatalogue::All();
    for (const ItemData& item : spawnableItems) InitializeItem(item);
    LoadMods();
    // ShowPage is used instead of OpenPage, so the first page appears without the page sound.
    if (currentPage() < 0 && !inventoryCategories.empty()) ShowPage(0);
}

int Inventory::AddCell(DragCell cell, int page) {
    int index = static_cast<int>(spawnedCells.size());
    spawnedCells.push_back(std::move(cell));
    // A cell with a page outside the list is still stored and gets an index, so search can find it
    // although no category page shows it.
    if (page >= 0 && page < static_cast<int>(inventoryCategories.size()))
        inventoryCategories[static_cast<size_t>(page)].itemContent.push_back(index);
    return index;
}

void Inventory::InitializeItem(const ItemData& itemData) {
    // An item whose category has no page falls back to the first page, or to no page (-1) when
    // there are none.
    int page = inventoryCategories.empty() ? -1 : 0;
    for (size_t i = 0; i < inventoryCategories.size(); ++i)
        if (inventoryCategories[i].itemCategory == itemData.itemCategory)
            page = static_cast<int>(i);
    DragCell cell;
    cell.itemData = itemData;
    cell.image = itemData.itemIcon;
    cell.label = itemData.itemName;
    cell.imageMirrored = SpawnManagerFlipped();
    AddCell(std::move(cell), page);
}

void Inventory::LoadMods() {
    std::filesystem::path folder = modFolder.empty() ? DataPaths::DataFolder() / "Mods" : modFolder;
    if (!Files::Exists(folder)) return;
    const std::vector<std::filesystem::path> files =
        Files::ListFiles(folder, ModItemRecord::kFileEnding);
    if (files.size() > ModItemRecord::kMaxFilesAtStart)
        Log::Warning("[inventory] read the first " +
                     std::to_string(ModItemRecord::kMaxFilesAtStart) + " of " +
                     std::to_string(files.size()) + " mod files; the rest are skipped");
    const size_t count = std::min(files.size(), size_t{ModItemRecord::kMaxFilesAtStart});
    // The byte budget is shared by all the files, on top of the limit for each one, so a full mod
    // folder cannot make start-up read without bound.
    size_t bytesLeft = ModItemRecord::kMaxBytesAtStart;
    for (const std::filesystem::path& file : std::span(files).first(count)) {
        // Near the end of the budget the cap shrinks to what is left, so the subtraction below
        // cannot wrap around. A file too big for the rest is skipped, but a smaller one after it
        // may still fit.
        const size_t cap = std::min(ModItemRecord::kMaxFileBytes, bytesLeft);
        std::optional<std::string> text = Files::ReadText(file, cap);
        if (!text) {
            // A cap below the per-file limit means the shared budget was the tighter bound, so
            // that case is reported. Other failed reads are passed over silently.
            if (cap < ModItemRecord::kMaxFileBytes && Files::Exists(file))
                Log::Warning("[inventory] skipped mod file " + file.filename().string() +
                             ": the mods read before it fill the " +
                             std::to_string(ModItemRecord::kMaxBytesAtStart >> 20) + " MiB read " +
                             "at start");
            continue;
        }
        bytesLeft -= text->size();
        if (text->empty()) continue;
        std::string error;
        std::optional<ModItemRecord> record = ModItemRecord::Parse(*text, error);
        if (!record) {
            Log::Warning("[inventory] skipped mod file " + file.filename().string() + ": " + error);
            continue;
        }
        InitializeModItem(std::move(*record), file, -1);
    }
}

bool Inventory::InitializeModItem(ModItemRecord modItemData, const std::filesystem::path& path,
                                  int modListSibling) {
    // The page comes from the file: a value outside the pages is a broken record.
    if (modItemData.category < 0 ||
        modItemData.category >= static_cast<int>(inventoryCategories.size())) {
        Log::Warning("[inventory] mod \"" + modItemData.name + "\" names no inventory page (" +
                     std::to_string(modItemData.category) + ")");
        return false;
    }
    DragCell cell;
    cell.isMod = true;
    if (!modItemData.textures.empty()) {
        const ModTextureRecord& first = modItemData.textures.front();
        cell.createdModSprite = Utility::CreateSpriteFromTexture(
            Utility::CreateTextureFromBytes(first.bytes, ModItemRecord::kTextureSize),
            static_cast<float>(first.pixelsPerUnit), false);
    }
    SpritePtr icon;
    if (!modItemData.icon.empty())
        icon = Utility::CreateSpriteFromTexture(
            Utility::CreateTextureFromBytes(modItemData.icon, ModItemRecord::kIconSize),
            ModItemRecord::kIconPixelsPerUnit, false);
    // May be null when no built-in item has that id. The cell is still made, with an empty
    // template, the default scale and possibly no picture.
    const ItemData* base = FindItem(modItemData.templatedID);
    // A mod without pictures of its own looks like the item it is made from.
    cell.image = icon                    ? icon
                 : cell.createdModSprite ? cell.createdModSprite
                 : base                  ? base->itemIcon
                                         : SpritePtr();
    cell.label = modItemData.name;
    const int page = modItemData.category;
    // The label, page and pictures are taken from the record before this line, since the move
    // leaves its contents unspecified.
    cell.modItemData = std::move(modItemData);  // the record's JSON moves, never copied
    cell.modTemplate = base ? base->prefab : std::string();
    if (base) cell.modTemplateScale = base->prefabScale;
    cell.modFileName = path.stem().string();
    cell.imageMirrored = SpawnManagerFlipped();
    // Called before AddCell, because the cell is moved away there; the editor gets the record from
    // inside the cell, its home since the move above.
    if (itemEditor) itemEditor(*cell.modItemData, cell.image, path, modListSibling);
    AddCell(std::move(cell), page);
    return true;
}

int Inventory::AddContraptionCell(std::any contraptionData, std::string name, SpritePtr icon,
                                  Vec2 boundsSize, ItemCategory page) {
    DragCell cell;
    cell.isContraption = true;
    cell.contraptionData = std::move(contraptionData);
    // The label copies the name first; the next line moves it, so swapping the two would lose the
    // label.
    cell.label = name;
    cell.contraptionName = std::move(name);
    cell.image = std::move(icon);
    cell.contraptionSize = boundsSize;
    cell.imageMirrored = SpawnManagerFlipped();
    return AddCell(std::move(cell), static_cast<int>(page));
}

int Inventory::currentPage() const {
    int shown = -1;
    for (size_t i = 0; i < inventoryCategories.size(); ++i)
        if (inventoryCategories[i].itemPage) shown = static_cast<int>(i);
    return shown;
}

void Inventory::ClosePages() {
    for (InventoryCategory& category : inventoryCategories) category.itemPage = false;
}

void Inventory::OpenPage(int id) {
    // The search is closed and the old page hidden first, because ShowPage only sets a flag and
    // shownCells prefers an open search. An id out of range therefore leaves no page shown.
    inventorySearch.CloseSearchPage();
    inventorySearch.text.clear();
    ClosePages();
    ShowPage(id);
    AudioManager::PlayInterface(InterfaceSound::Page);
}

void Inventory::ShowPage(int id) {
    if (id < 0 || id >= static_cast<int>(inventoryCategories.size())) return;
    inventoryCategories[static_cast<size_t>(id)].itemPage = true;
    pageView_.SetPage(0);
}

void Inventory::FlipCells() {
    // Each picture is toggled, not set, so this relies on new cells starting with the spawner's
    // current side; otherwise they would stay opposite to the rest.
    for (DragCell& cell : spawnedCells) cell.imageMirrored = !cell.imageMirrored;
}

// The pointer leads into spawnableItems and is valid until that list changes. When ids repeat, the
// first item wins.
const ItemData* Inventory::FindItem(int id) const {
    for (const ItemData& item : spawnableItems)
        if (item.itemId == id) return &item;
    return nullptr;
}

std::string Inventory::GetItemById(int id) const {
    const ItemData* item = FindItem(id);
    return item ? item->prefab : std::string();
}

// Returns a reference to the live list, so a caller that may change page or search while looping
// needs a copy. The static empty list gives the reference something lasting when no page is open.
const std::vector<int>& Inventory::shownCells() const {
    static const std::vector<int> kNone;
    if (inventorySearch.searchPage) return inventorySearch.findedCells;
    int page = currentPage();
    return page >= 0 ? inventoryCategories[static_cast<size_t>(page)].itemContent : kNone;
}

}  // namespace qb
