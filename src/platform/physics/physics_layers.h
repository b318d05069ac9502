// Physics layers with a fixed meaning in the game, and the project's layer collision matrix:
// every layer collides with every other except the "no collision" layer, which touches only
// the solid ground of the map (layer 8): an object whose collision was switched off falls
// through other objects and rests on the ground.
#pragma once

namespace qb::PhysicsLayers {

inline constexpr int kDefault = 0;
inline constexpr int kIgnorePointer = 2;  // never picked by the pointer ray
inline constexpr int kNoCollision = 7;    // "Disable collision"; shots and blasts skip it
inline constexpr int kMapSolid = 8;       // the static ground of built-in and custom maps
inline constexpr int kThumbnail = 9;      // drawn by the map thumbnail camera

// Whether two layers collide in the project matrix.
constexpr bool ProjectLayersCollide(int a, int b) {
    if (a == kNoCollision || b == kNoCollision) return a == kMapSolid || b == kMapSolid;
    return true;
}

}  // namespace qb::PhysicsLayers
