// Building the inventory from the catalogue and the mod folder (broken files must not stop it)
// and the search page: matching, case, duplicates, removal while typing, and going back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "platform/codecs/png_codec.h"
#include "platform/codecs/test_pictures.h"
#include "platform/core/log.h"
#include "platform/storage/json_records.h"
#include "world_fixture.h"

namespace qb::test {
namespace {

class ModFolder : public ::testing::Test {
  protected:
    ModFolder() {
        folder =
            std::filesystem::temp_directory_path() /
            ("quobble-mods-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    ~ModFolder() override { std::filesystem::remove_all(folder); }

    void Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    }
    static std::string Mod(const std::string& name, int category,
                           const Json& extra = Json::object()) {
        Json mod;
        mod["name"] = name;
        mod["description"] = "made by a player";
        mod["category"] = category;
        mod["templatedID"] = kCrateId;
        for (auto& [key, value] : extra.items()) mod[key] = value;
        return DumpJson(mod);
    }
    std::vector<std::string> ModNames(const Inventory& inventory) const {
        std::vector<std::string> names;
        for (const DragCell& cell : inventory.spawnedCells)
            if (cell.isMod) names.push_back(cell.label);
        return names;
    }

    std::filesystem::path folder;
};

TEST_F(ModFolder, BrokenFilesAreSkippedAndTheRestStillBuilds) {
    Write("empty.qmod", "");
    Write("malformed.qmod", "{\"name\": \"Half");
    Write("array.qmod", "[1, 2, 3]");
    Write("binary.qmod", std::string("\x89PNG\r\n\x1a\n\0\0", 10));
    Write("wrong page.qmod", Mod("Lost", 99));
    // Nested deep enough to overflow the stack if it were ever built and copied.
    std::string deep = Mod("Deep", 0);
    deep.insert(deep.size() - 1,
                ",\"childOffsets\":" + std::string(90'000, '[') + std::string(90'000, ']'));
    Write("deep.qmod", deep);
    Write("not a mod.txt", Mod("Ignored", 0));
    std::filesystem::create_directory(folder / "folder.qmod");
    std::filesystem::create_symlink(folder / "missing-target", folder / "dangling.qmod");
    Write("b good.qmod", Mod("Blue Crate", 0));
    Image picture(4, 4, Rgba8{200, 40, 40, 255});
    std::vector<uint8_t> png = EncodePng(picture);
    Write(
        "a pictured.qmod",
        Mod("Red Crate", 1,
            {{"icon", png}, {"textures", Json::array({{{"bytes", png}, {"pixelsPerUnit", 32}}})}}));

    std::vector<std::string> warnings;
    const int logId =
        Log::Subscribe([&](LogLevel, const std::string& line) { warnings.push_back(line); });
    WorldFixture world(folder);
    Log::Unsubscribe(logId);
    const Inventory& inventory = *world.inventory;
    EXPECT_EQ(ModNames(inventory), (std::vector<std::string>{"Red Crate", "Blue Crate"}));
    EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                           [](const std::string& line) {
                               return line.find("deep.qmod") != std::string::npos &&
                                      line.find("nested more than") != std::string::npos;
                           }),
              warnings.end())
        << "a refused mod file is named in the log";
    EXPECT_EQ(inventory.spawnedCells.size(), 5u) << "3 catalogue items and 2 mods";

    const DragCell& red = inventory.spawnedCells[3];
    EXPECT_EQ(red.modFileName, "a pictured");
    EXPECT_EQ(red.modTemplate, "test/crate");
    ASSERT_NE(red.image, nullptr);
    EXPECT_EQ(red.image->texture()->width(), 4) << "decoding gives the texture the picture's size";
    ASSERT_NE(red.createdModSprite, nullptr);
    EXPECT_FLOAT_EQ(red.createdModSprite->pixelsPerUnit(), 32);
    // Placed on the page of its category value.
    const auto& entityPage = inventory.inventoryCategories[1].itemContent;
    EXPECT_NE(std::find(entityPage.begin(), entityPage.end(), 3), entityPage.end());
    // A mod without pictures of its own shows the item it is made from.
    EXPECT_EQ(inventory.spawnedCells[4].image, inventory.spawnedCells[0].image);
}

TEST_F(ModFolder, PicturesOverTheirCapAreRefusedFromTheHeader) {
    // The icon is capped at 512 pixels and the part pictures at 1024, whatever the file claims.
    const std::vector<uint8_t> wideIcon = EncodePng(Image(513, 2, Rgba8{1, 2, 3, 255}));
    const std::vector<uint8_t> fineIcon = EncodePng(Image(512, 2, Rgba8{1, 2, 3, 255}));
    const std::vector<uint8_t> wideTexture = EncodePng(Image(1025, 2, Rgba8{1, 2, 3, 255}));
    const std::vector<uint8_t> fineTexture = EncodePng(Image(1024, 2, Rgba8{1, 2, 3, 255}));
    auto textures = [](const std::vector<uint8_t>& png) {
        return Json::array({{{"bytes", png}, {"pixelsPerUnit", 100}}});
    };
    Write("a over.qmod", Mod("Over", 0, {{"icon", wideIcon}, {"textures", textures(wideTexture)}}));
    Write("b fits.qmod", Mod("Fits", 0, {{"icon", fineIcon}, {"textures", textures(fineTexture)}}));
    WorldFixture world(folder);
    const DragCell& over = world.inventory->spawnedCells[3];
    const DragCell& fits = world.inventory->spawnedCells[4];
    EXPECT_EQ(over.createdModSprite, nullptr);
    EXPECT_EQ(over.image, world.inventory->spawnedCells[0].image) << "the template's icon";
    ASSERT_NE(fits.createdModSprite, nullptr);
    EXPECT_EQ(fits.createdModSprite->texture()->width(), 1024);
    ASSERT_NE(fits.image, nullptr);
    EXPECT_EQ(fits.image->texture()->width(), 512);
}

TEST_F(ModFolder, StartReadsABoundedNumberAndSizeOfFiles) {
    // A file just past the size cap is skipped; the files after it still load.
    std::string big = Mod("Big", 0);
    big.insert(big.size() - 1, std::string(ModItemRecord::kMaxFileBytes - big.size() + 1, ' '));
    Write("0 big.qmod", big);
    // Files just under the cap until the total is nearly used: the one that would pass the
    // total is skipped, a small one after it still fits.
    const size_t fullFiles = ModItemRecord::kMaxBytesAtStart / ModItemRecord::kMaxFileBytes + 1;
    std::string full = Mod("Full", 0);
    full.insert(full.size() - 1,
                std::string(ModItemRecord::kMaxFileBytes - full.size() - 4096, ' '));
    for (size_t i = 0; i < fullFiles; ++i) Write("1 full " + std::to_string(i) + ".qmod", full);
    // Many small files: only the first kMaxFilesAtStart in name order are read.
    for (int i = 0; i < ModItemRecord::kMaxFilesAtStart; ++i) {
        char name[32];
        std::snprintf(name, sizeof(name), "2 small %03d.qmod", i);
        Write(name, Mod("Small", 0));
    }
    test::LoggedWarnings warnings;
    WorldFixture world(folder);
    const std::vector<std::string> names = ModNames(*world.inventory);
    const long read = std::count(names.begin(), names.end(), "Full");
    EXPECT_EQ(std::count(names.begin(), names.end(), "Big"), 0);
    EXPECT_EQ(read, static_cast<long>(fullFiles) - 1) << "the last full file passes the total";
    // Of the first kMaxFilesAtStart files, the big one and the last full one were skipped.
    EXPECT_EQ(names.size(), size_t{ModItemRecord::kMaxFilesAtStart} - 2);
    EXPECT_TRUE(warnings.AnyContains("0 big.qmod is too large"));
    EXPECT_TRUE(warnings.AnyContains("fill the 64 MiB"));
    EXPECT_TRUE(warnings.AnyContains("the rest are skipped"));
}

TEST_F(ModFolder, MissingFolderLeavesTheBuiltInItems) {
    WorldFixture world(folder / "nowhere");
    EXPECT_EQ(world.inventory->spawnedCells.size(), 3u);
    EXPECT_EQ(world.inventory->currentPage(), 0);
}

TEST_F(ModFolder, ModCellSpawnsItsTemplateMarkedAsMod) {
    Write("blue.qmod", Mod("Blue Crate", 0));
    WorldFixture world(folder);
    Utility::SetPointerWorldOverride(Vec2{1, 1});
    int index = 3;
    DragCell& cell = world.inventory->spawnedCells[static_cast<size_t>(index)];
    ASSERT_TRUE(cell.isMod);
    ASSERT_TRUE(cell.BeginDrag(world.scene, index));
    GameObject* spawned = cell.EndDrag(world.scene, index, true);
    ASSERT_NE(spawned, nullptr);
    auto* physical = spawned->GetComponent<PhysicalBehaviour>();
    EXPECT_TRUE(physical->isMod);
    EXPECT_EQ(physical->modFileName, "blue");
    EXPECT_EQ(physical->itemID, kCrateId);
    EXPECT_EQ(world.registry->createdObjects.size(), 1u);
}

class SearchTest : public ::testing::Test {
  protected:
    SearchTest() {
        ItemData extra;
        extra.name = "wooden plank";  // same lower-cased stem as the crate, different name
        extra.prefab = "test/crate";
        extra.itemId = 1002;
        world.inventory->InitializeItem(extra);
        ItemData twin;
        twin.name = "MELON";  // lower-cases to the creature's name
        twin.prefab = "test/creature";
        twin.itemId = 2002;
        twin.itemCategory = ItemCategory::Entity;
        world.inventory->InitializeItem(twin);
        world.inventory->OpenPage(5);
    }
    std::vector<int> Results() const {
        std::vector<int> ids;
        for (int index : world.inventory->inventorySearch.findedCells)
            ids.push_back(
                world.inventory->spawnedCells[static_cast<size_t>(index)].itemData->itemId);
        return ids;
    }
    WorldFixture world;
};

TEST_F(SearchTest, TypingNarrowsTheResultsAndUpperCaseFindsLowerCaseNames) {
    world.inventory->OnSearchInput("o");
    EXPECT_TRUE(world.inventory->inventorySearch.searchPage);
    EXPECT_EQ(world.inventory->currentPage(), -1);
    // Newest match first; "MELON" shows once although two cells lower-case to "melon".
    EXPECT_EQ(Results(), (std::vector<int>{1002, 2001, 1001}));

    world.inventory->OnSearchInput("Wo");
    EXPECT_EQ(Results(), (std::vector<int>{1002, 1001}));
    world.inventory->OnSearchInput("WOODEN P");
    EXPECT_EQ(Results(), (std::vector<int>{1002}));
}

TEST_F(SearchTest, ClearingTheFieldShowsThePageThatWasOpen) {
    world.inventory->OnSearchInput("lamp");
    EXPECT_EQ(Results(), (std::vector<int>{kLampId}));
    world.inventory->OnSearchInput("");
    EXPECT_FALSE(world.inventory->inventorySearch.searchPage);
    EXPECT_EQ(world.inventory->currentPage(), 5);
    // The old results wait on the hidden page; the next search keeps only what matches it.
    world.inventory->OpenPage(0);
    world.inventory->OnSearchInput("crate");
    EXPECT_EQ(Results(), (std::vector<int>{kCrateId}));
}

}  // namespace
}  // namespace qb::test
