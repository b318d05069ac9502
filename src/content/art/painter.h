// Paints colour into a borrowed Image through masks. Every fill blends "over" what is already
// there, weighted by the mask's coverage and the colour's alpha, so layers are painted back to
// front: body, then details, then the outline pass. Masks and light fields must have the size of
// the picture. The Painter only borrows the picture for the calls made on it.
#pragma once

#include <functional>

#include "content/art/light_field.h"
#include "content/art/mask.h"
#include "content/art/palette.h"
#include "platform/core/image.h"

namespace qb {

using ColorAt = std::function<Color(int x, int y)>;

class Painter {
  public:
    explicit Painter(Image& target) : target_(target) {}

    Image& Target() { return target_; }

    // One pixel, straight-alpha source over destination; outside the picture it does nothing.
    void Blend(int x, int y, Color color);
    void Fill(const Mask& mask, Color color);
    void Fill(const Mask& mask, const ColorAt& colorAt);
    // The palette tone the light field picks, for every covered pixel: the usual way to paint
    // a shaded, textured surface.
    void FillTones(const Mask& mask, const LightField& light, const MaterialPalette& palette,
                   float dither = 0);

  private:
    Image& target_;
};

}  // namespace qb
