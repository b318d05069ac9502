/*
 * Assigns pictures to rectangles on shared page textures. Place tries the pages in order and fills
 * in the picture's slot, UploadPage walks a page's member list to copy pixels, and Release undoes
 * the placement. Slot and member list point at each other by index, so both must change together.
 */
#include "platform/render/texture_atlas.h"

#include <string>

namespace qb {

std::shared_ptr<TextureAtlas> TextureAtlas::Create(int pageSize, int maxPages) {
    return std::shared_ptr<TextureAtlas>(new TextureAtlas(pageSize, maxPages));
}

int TextureAtlas::pagesInUse() const {
    int n = 0;
    for (const Page& page : pages_) n += page.members.empty() ? 0 : 1;
    return n;
}

int TextureAtlas::placedCount() const {
    size_t n = 0;
    for (const Page& page : pages_) n += page.members.size();
    return static_cast<int>(n);
}

bool TextureAtlas::Place(Texture& member) {
    // One pixel of border on every side keeps neighbours out of the picture's edge texels.
    const int width = member.width() + 2, height = member.height() + 2;
    for (size_t i = 0; i < static_cast<size_t>(maxPages_); ++i) {
        // Reached only when the earlier pages had no room, so pages are added one at a time. The
        // GPU texture waits until the allocator has found a rectangle.
        if (i == pages_.size())
            pages_.push_back({nullptr, AtlasAllocator(pageSize_, pageSize_), {}});
        Page& page = pages_[i];
        std::optional<AtlasRect> rect = page.allocator.Place(width, height);
        if (!rect) continue;
        if (!page.texture) {
            page.texture = Texture::CreateRenderTexture({pageSize_, pageSize_});
            if (!page.texture) {
                // Without this the allocator would keep space for a picture that was never placed.
                page.allocator.Free(*rect);
                return false;
            }
            page.texture->name = "atlas page " + std::to_string(i);
            page.texture->filter_ = FilterMode::Point;
            page.texture->pageOf_ = this;
        }
        // The member index is the list size before the push below: the third picture on a page
        // gets 2.
        member.atlasSlot_ = {static_cast<int>(i), page.members.size(), *rect, false, true, {}};
        page.members.push_back(&member);
        return true;
    }
    return false;
}

void TextureAtlas::Release(Texture& member) {
    Texture::AtlasSlot& slot = member.atlasSlot_;
    if (slot.page < 0) return;
    Page& page = pages_[static_cast<size_t>(slot.page)];
    page.allocator.Free(slot.rect);
    // Swap-remove: the last member takes the leaver's index.
    Texture* last = page.members.back();
    page.members[slot.member] = last;
    last->atlasSlot_.member = slot.member;
    page.members.pop_back();
    // An empty page gives its GPU memory back; the next picture makes a fresh one.
    if (page.members.empty()) page.texture.reset();
    // Cleared last, because slot is a reference and its page, rectangle and index are read above.
    slot = {};
}

void TextureAtlas::UploadPage(Texture& pageTexture, bool everything) {
    for (Page& page : pages_) {
        if (page.texture.get() != &pageTexture) continue;
        for (Texture* member : page.members) {
            // New storage holds none of the earlier copies, so the mark is dropped before the
            // member copies itself again.
            if (everything) member->atlasSlot_.uploaded = false;
            if (everything || member->atlasSlot_.pending) member->UploadToPage();
        }
        return;
    }
}

}  // namespace qb
