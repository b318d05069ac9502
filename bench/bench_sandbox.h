// BenchSandbox: the scene the world benchmarks share, like the sandbox without its interface:
// world services and a wide ground, with items spawned through the inventory's path
// (SpawnManager at a pointer drop point, the item's full template) in a grid of columns.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"

namespace qb {

struct BenchSandbox {
    std::unique_ptr<Scene> scene;
    std::vector<GameObject*> spawned;  // borrowed: valid until something destroys them
};

// A started scene with a ground `groundWidth` wide whose top is at y = 0.
BenchSandbox BuildBenchSandbox(const char* name, float groundWidth);

// Where the i-th item of a grid drops: `columns` wide, centred on x = 0, from y = `bottom` up;
// every other row is shifted by `stagger` times the spacing, so that stacks topple into a heap.
Vec2 GridDropPoint(int i, int columns, Vec2 spacing, float bottom, float stagger = 0);

// Spawns `count` items of the catalogue entry `itemId` at GridDropPoint; returns the mean
// time per spawn in nanoseconds (infinity when the item or the spawn manager is missing).
double SpawnGrid(BenchSandbox& sandbox, int itemId, int count, int columns, Vec2 spacing,
                 float bottom, float stagger = 0);

// "NAME/COUNT", the name a benchmark registers under for one size.
std::string BenchName(const char* name, int count);

}  // namespace qb
