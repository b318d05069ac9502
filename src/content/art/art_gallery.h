// Every ready-made picture the content offers, by name, each painted from a seed with its
// default style. Scenes pick art from here; tests and the contact sheet walk the whole list, so
// a new generator is checked as soon as it is listed.
#pragma once

#include <cstdint>
#include <span>

#include "platform/core/image.h"

namespace qb {

enum class ArtKind {
    Item,      // a body with a transparent outline margin, drawn as one sprite
    Tile,      // repeats sideways without a seam (and downward when tilesVertically)
    Backdrop,  // a wide picture behind the scene, repeating sideways
    Interface  // part of the user interface
};

struct ArtPiece {
    const char* name;
    ArtKind kind;
    bool tilesVertically;
    Image (*paint)(uint32_t seed);
};

std::span<const ArtPiece> ArtGallery();

}  // namespace qb
