/*
 * Starts a scene with services and a ground, then fills it by steering the pointer: for each item
 * SpawnGrid forces the pointer to a GridDropPoint and asks the spawn manager to spawn there.
 * BuildBenchSandbox comes first, because its one frame starts the services.
 */
#include "bench_sandbox.h"

#include <chrono>
#include <cstdio>
#include <limits>

#include "content/scenes/register_content.h"
#include "platform/physics/box_collider.h"
#include "world/item_catalogue.h"
#include "world/spawn_manager.h"
#include "world/utility.h"
#include "world/world_services.h"

namespace qb {

BenchSandbox BuildBenchSandbox(const char* name, float groundWidth) {
    RegisterContent();
    BenchSandbox s;
    s.scene = std::make_unique<Scene>(name, 1);
    {
        Scene::BuildScope build(*s.scene);
        CreateWorldServices(*s.scene);
        GameObject& ground = s.scene->CreateObject("Ground");
        ground.transform().SetPosition({0, -0.5f});
        ground.AddComponent<BoxCollider>().SetSize({groundWidth, 1});
    }
    s.scene->Frame(0.02f);  // services start
    return s;
}

Vec2 GridDropPoint(int i, int columns, Vec2 spacing, float bottom, float stagger) {
    // With 10 columns, item 13 is column 3 of row 1: 3 - 4.5 = -1.5, and a stagger of 0.3 makes it
    // -1.2. With spacing (1, 1.3) and bottom 0.7 it drops at (-1.2, 2.0). The column count must
    // not be zero.
    float column = static_cast<float>(i % columns) - 0.5f * static_cast<float>(columns - 1);
    if ((i / columns) % 2 == 1) column += stagger;
    return {spacing.x * column, bottom + spacing.y * static_cast<float>(i / columns)};
}

double SpawnGrid(BenchSandbox& s, int itemId, int count, int columns, Vec2 spacing, float bottom,
                 float stagger) {
    const ItemData* item = ItemCatalogue::Find(itemId);
    // Refusing a count of zero also protects the division at the end.
    if (!item || !SpawnManager::Instance || count <= 0)
        return std::numeric_limits<double>::infinity();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) {
        Utility::SetPointerWorldOverride(GridDropPoint(i, columns, spacing, bottom, stagger));
        SpawnManager::Instance->Select(*item);
        if (GameObject* o = SpawnManager::Instance->Spawn()) s.spawned.push_back(o);
    }
    // Without this, later pointer reads would stay pinned to the last drop point.
    Utility::SetPointerWorldOverride(std::nullopt);
    return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start)
               .count() /
           count;
}

std::string BenchName(const char* name, int count) {
    // Formatted in place: GCC 12 warns falsely (-Wrestrict) on `literal + std::to_string`.
    char text[64];
    std::snprintf(text, sizeof text, "%s/%d", name, count);
    return text;
}

}  // namespace qb
