// TextureAtlas: shared GPU pages that many small pictures draw from, so that sprites over
// different pictures still batch into one draw call. A picture joins with
// Texture::JoinAtlas and keeps its own CPU copy: reads and writes go to it as before, and the
// atlas copies what changed into the picture's rectangle of its page before the next draw that
// uses the page, so painted pixels show at once and stay in their own rectangle. A picture
// takes its rectangle the first time it is drawn and gives it back when it is destroyed (or
// changes size); a page left empty frees its GPU memory.
//
// Invariants:
// - Each placed picture sits one pixel inside its rectangle; the border around it repeats the
//   picture's edge texels, so sampling at its very edge reads what a clamped texture of its
//   own would, and no neighbour or former occupant bleeds in.
// - Pages are point-filtered and clamped: pictures with other sampling never join.
// - The atlas outlives every member (members hold it by shared_ptr).
#pragma once

#include <memory>
#include <vector>

#include "platform/render/atlas_allocator.h"
#include "platform/render/texture.h"

namespace qb {

class TextureAtlas {
  public:
    // Square pages of pageSize pixels (4 bytes each), at most maxPages of them.
    static std::shared_ptr<TextureAtlas> Create(int pageSize = 1024, int maxPages = 8);

    TextureAtlas(const TextureAtlas&) = delete;
    TextureAtlas& operator=(const TextureAtlas&) = delete;

    int pageSize() const { return pageSize_; }
    // Pages that hold at least one picture.
    int pagesInUse() const;
    // Pictures placed in a page right now.
    int placedCount() const;

  private:
    friend class Texture;
    struct Page {
        std::shared_ptr<Texture> texture;  // GPU only; made with the first picture
        AtlasAllocator allocator;
        std::vector<Texture*> members;  // borrowed: each removes itself when it goes
    };
    TextureAtlas(int pageSize, int maxPages) : pageSize_(pageSize), maxPages_(maxPages) {}

    // Finds room for the member (its size plus the border); false when every page is full.
    bool Place(Texture& member);
    void Release(Texture& member);
    // Called by a page texture while it is bound: copies every member's pending pixels, or
    // all of them when the page's storage was just made.
    void UploadPage(Texture& page, bool everything);

    int pageSize_, maxPages_;
    std::vector<Page> pages_;
};

}  // namespace qb
