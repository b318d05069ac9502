// TextRenderer: world-space text in the built-in pixel font (BitmapFont), for numbers and short
// labels on items. Lines break at '\n'; each line is aligned on the object's origin and the
// block is centred vertically on it. fontSize is the height of a capital letter in world units
// before the transform. With readableWhenMirrored (the default) text under a mirroring
// transform is turned back so it still reads left to right.
// Text is UTF-8; characters the font lacks draw as '?'.
#pragma once

#include <string>

#include "platform/core/math.h"
#include "platform/render/renderer.h"

namespace qb {

enum class TextAlignment { Left, Center, Right };

class TextRenderer : public Renderer {
    QB_COMPONENT(TextRenderer)
  public:
    TextRenderer() = default;
    explicit TextRenderer(std::string t) : text(std::move(t)) {}

    std::string text;
    Color color = Color::White();
    float fontSize = 0.25f;  // world units per capital letter height
    TextAlignment alignment = TextAlignment::Center;
    bool readableWhenMirrored = true;

    // Size of the text block in local units.
    Vec2 LocalSize() const;
    Bounds bounds() const override;

  private:
    bool EmitGeometry(DrawList& list, DrawState state, const EmitContext& context) override;
    Affine2 DrawMatrix(const Affine2& world) const;
};

}  // namespace qb
