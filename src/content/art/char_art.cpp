// Charring; see char_art.h.
#include "content/art/char_art.h"

#include "content/art/color_tone.h"
#include "platform/core/random.h"

namespace qb {
namespace {
// Recolours a picture pixel by pixel into a small charcoal palette, leaving its shape and alpha as
// they were. Edge pixels take the darkest tone; inner ones take a tone from their old luminance,
// and a seeded roll turns a few into ash or embers.
constexpr Color kCharDeep{0.06f, 0.05f, 0.045f, 1};
constexpr Color kChar{0.16f, 0.13f, 0.11f, 1};
constexpr Color kCharLight{0.29f, 0.25f, 0.22f, 1};
constexpr Color kAsh{0.52f, 0.5f, 0.47f, 1};
constexpr Color kEmber{1.0f, 0.45f, 0.12f, 1};
constexpr Color kEmberHot{1.0f, 0.78f, 0.3f, 1};

// Only the four direct neighbours count; a transparent diagonal does not make a rim.
bool OnRim(const Image& picture, int x, int y) {
    return picture.Get(x - 1, y).a == 0 || picture.Get(x + 1, y).a == 0 ||
           picture.Get(x, y - 1).a == 0 || picture.Get(x, y + 1).a == 0;
}
}  // namespace

Image PaintCharred(const Image& picture, uint32_t seed) {
    Image out = picture;
    Random random(seed);
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Rgba8 source = picture.Get(x, y);
            if (source.a == 0) continue;
            const float lum = Luminance(source.ToColor());
            Color c;
            if (OnRim(picture, x, y)) {
                c = kCharDeep;
            } else {
                // Three flat tones from the old shading: the picture keeps its form.
                c = lum < 0.3f ? kCharDeep : lum < 0.5f ? kChar : kCharLight;
                // One roll decides both effects. At luminance 0.47 both are possible, but their
                // ranges never meet: below 0.08 gives ash, above 0.985 an ember.
                const float roll = random.Value();
                if (lum >= 0.45f && roll < 0.08f)
                    c = kAsh;
                else if (lum < 0.5f && roll > 0.985f)
                    c = random.Value() < 0.3f ? kEmberHot : kEmber;
            }
            // The palette colours are opaque, so the source's alpha is put back.
            c.a = source.ToColor().a;
            out.Set(x, y, Rgba8::From(c));
        }
    }
    return out;
}

}  // namespace qb
