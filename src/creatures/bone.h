// Bone: the bone layer drawn behind a body part's skin. It keeps the picture as authored so
// that every bone pixel is tinted once from its original colour, however many deep wounds
// later cross it.
//
// Invariant: paintedPixels lists each tinted bone pixel once.
#pragma once

#include "creatures/painted_pixels.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/texture.h"

namespace qb {

class SpriteRenderer;

class Bone : public Component {
    QB_COMPONENT(Bone)
  public:
    Bone() = default;

    // --- Template settings (not saved) ---
    Ref<SpriteRenderer> spriteRenderer;  // the bone renderer

    // --- Saved state ---
    PaintedPixels paintedPixels;  // bone pixels already tinted

    // --- Runtime (rebuilt on load, never copied) ---
    TexturePtr startTexture;  // the bone picture as authored

    // Finds the renderer and remembers its picture (also done lazily by the wound painter,
    // which may wake first).
    void TakeStartTexture();
    // Whether the pixel was tinted already; otherwise records it and answers false.
    bool MarkPainted(PixelPos position);

    void Awake() override { TakeStartTexture(); }
};

}  // namespace qb
