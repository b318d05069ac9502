// Brick pile layout and picture; see brick_pile_art.h.
#include "content/art/brick_pile_art.h"

#include <algorithm>

#include "content/art/art_units.h"
#include "content/art/brick_art.h"
#include "content/art/painter.h"

namespace qb {
namespace {

// Neighbouring bricks share their outline pixel: a brick body plus one pixel apart.
constexpr float kAcross = (24.0f + 1.0f) / kPixelsPerUnit;
// Rows stand 13 pixels apart, a 12 pixel body plus the shared outline.
constexpr float kUp = (12.0f + 1.0f) / kPixelsPerUnit;

}  // namespace

// Offsets are brick centres around the pile's centre, lowest row first; the middle row is shifted
// by half a brick.
std::vector<Vec2> BrickPileLayout() {
    return {{-kAcross, -kUp},     {0, -kUp},           {kAcross, -kUp},
            {-kAcross * 0.5f, 0}, {kAcross * 0.5f, 0}, {0, kUp}};
}

Image PaintBrickPile(uint32_t seed) {
    const std::vector<Vec2> layout = BrickPileLayout();
    const Image sample = PaintBrick(seed);
    // Two steps between the outermost centres, 50 pixels, plus one whole brick picture, margin
    // included. The sample serves for its size alone.
    const int width = RoundToInt(kAcross * 2 * kPixelsPerUnit) + sample.width;
    const int height = RoundToInt(kUp * 2 * kPixelsPerUnit) + sample.height;
    Image pile(width, height);
    Painter painter(pile);
    uint32_t brickSeed = seed;
    for (Vec2 at : layout) {
        // Consecutive seeds make the six bricks differ.
        const Image brick = PaintBrick(brickSeed++);
        // Turns a centre offset into a left edge: the leftmost brick gets -25 + 50 / 2 = 0, the
        // picture's first column.
        const int left = RoundToInt(at.x * kPixelsPerUnit) + (width - brick.width) / 2;
        const int bottom = RoundToInt(at.y * kPixelsPerUnit) + (height - brick.height) / 2;
        for (int y = 0; y < brick.height; ++y)
            for (int x = 0; x < brick.width; ++x)
                if (brick.Get(x, y).a != 0)
                    painter.Blend(left + x, bottom + y, brick.Get(x, y).ToColor());
    }
    return pile;
}

}  // namespace qb
