// UiIcon: a texture the renderer made (a plain GL texture name) shown in the UI. The game's
// textures keep rows bottom-up (see platform/core/image.h), so the default UVs flip them
// upright for ImGui, whose UV origin is the top-left corner.
#pragma once

#include <imgui.h>

#include <cstdint>

#include "platform/render/sprite.h"

namespace qb {

struct UiIcon {
    unsigned int glTexture = 0;  // GLuint from the renderer; 0 = no icon
    ImVec2 uv0{0, 1};            // top-left corner of the picture
    ImVec2 uv1{1, 0};            // bottom-right corner
    bool IsValid() const { return glTexture != 0; }
};

inline ImTextureID ToImTexture(unsigned int glTexture) {
    return reinterpret_cast<ImTextureID>(static_cast<uintptr_t>(glTexture));
}

// The sprite's picture (its rectangle of the texture) as an icon, mirrored left to right when
// asked; invalid when the sprite or its texture is missing.
UiIcon IconOfSprite(const SpritePtr& sprite, bool mirrored = false);

// The icon, `size` points, at the cursor (an empty box of that size for an invalid icon).
void Icon(const UiIcon& icon, ImVec2 size, ImU32 tint = IM_COL32_WHITE);
// A button of at least one touch target with the icon on the left and an optional label.
bool IconButton(const char* id, const UiIcon& icon, const char* label, ImVec2 size = {0, 0});

}  // namespace qb
