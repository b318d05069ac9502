// Icon composition; see item_icon_art.h.
#include "content/art/item_icon_art.h"

#include <algorithm>
#include <cmath>

#include "content/art/outline.h"
#include "content/art/painter.h"

namespace qb {
namespace {

// Each target pixel averages the source pixels it covers, weighted by their alpha so that the
// transparent surround does not darken the edge colours.
Image ShrinkByAveraging(const Image& source, int width, int height) {
    Image out(width, height);
    // Source pixels per target pixel. Shrinking 100 columns to 52 gives about 1.92, so target 0
    // reads columns 0 and 1, and target 1 reads columns 1 to 3. Neighbours may share a source
    // pixel, which then counts in full for both.
    const float sx = static_cast<float>(source.width) / static_cast<float>(width);
    const float sy = static_cast<float>(source.height) / static_cast<float>(height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(std::floor(static_cast<float>(x) * sx));
            const int x1 =
                std::max(x0 + 1, static_cast<int>(std::ceil(static_cast<float>(x + 1) * sx)));
            const int y0 = static_cast<int>(std::floor(static_cast<float>(y) * sy));
            const int y1 =
                std::max(y0 + 1, static_cast<int>(std::ceil(static_cast<float>(y + 1) * sy)));
            float r = 0, g = 0, b = 0, a = 0;
            int count = 0;
            for (int v = y0; v < y1; ++v) {
                for (int u = x0; u < x1; ++u, ++count) {
                    const Color c = source.Get(u, v).ToColor();
                    r += c.r * c.a;
                    g += c.g * c.a;
                    b += c.b * c.a;
                    a += c.a;
                }
            }
            // Nothing visible was covered; skipping also avoids dividing by a zero alpha sum.
            if (a <= 0) continue;
            // Edges stay hard: a pixel is either part of the item or not.
            const float coverage = a / static_cast<float>(count);
            if (coverage < 0.35f) continue;
            // Dividing by the alpha sum undoes the weighting. The 1.4 makes up for thinned edges:
            // with two of four pixels opaque, coverage 0.5 becomes alpha 0.7, and from about 0.72
            // upwards the result is fully opaque. One of four, 0.25, was dropped above.
            out.At(x, y) = Rgba8::From({r / a, g / a, b / a, std::min(1.0f, coverage * 1.4f)});
        }
    }
    return out;
}

// Scale must be at least 1; integer division turns every source pixel into a scale x scale block.
Image GrowByWholeNumber(const Image& source, int scale) {
    Image out(source.width * scale, source.height * scale);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.At(x, y) = source.Get(x / scale, y / scale);
    return out;
}

Image GrowNearest(const Image& source, float scale) {
    Image out(std::max(1, static_cast<int>(static_cast<float>(source.width) * scale)),
              std::max(1, static_cast<int>(static_cast<float>(source.height) * scale)));
    // Samples at target pixel centres, which spreads the repeats evenly and keeps the last sample
    // inside the source. At scale 1.3, targets 0 to 3 read columns 0, 1, 1 and 2.
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x)
            out.At(x, y) = source.Get(static_cast<int>((static_cast<float>(x) + 0.5f) / scale),
                                      static_cast<int>((static_cast<float>(y) + 0.5f) / scale));
    return out;
}

}  // namespace

Image PaintItemIcon(const Image& itemPicture, const ItemIconStyle& style) {
    Image icon = PaintIconFrame(style.frame);
    if (!itemPicture.IsValid()) return icon;
    // With the default style this is 64 - 12 = 52 pixels. A longest side above 52 shrinks, 27 to
    // 52 takes the nearest-pixel path, and 26 or less grows by a whole number: 20 doubles to 40.
    const int window = style.frame.size - 2 * style.padding;
    const int longest = std::max(itemPicture.width, itemPicture.height);
    Image fitted;
    if (longest > window) {
        const float shrink = static_cast<float>(window) / static_cast<float>(longest);
        // The floor of 1 keeps thin items alive: a 300 x 2 picture scales to 52 x 0.35, which
        // would otherwise round to no height at all.
        fitted = ShrinkByAveraging(
            itemPicture, std::max(1, RoundToInt(static_cast<float>(itemPicture.width) * shrink)),
            std::max(1, RoundToInt(static_cast<float>(itemPicture.height) * shrink)));
    } else if (window >= 2 * longest) {
        fitted = GrowByWholeNumber(itemPicture, window / longest);
    } else {
        // Between one and two times: grow to fill the window, repeating some rows and columns,
        // so every icon shows its item about as large as the frame allows.
        fitted = GrowNearest(itemPicture, static_cast<float>(window) / static_cast<float>(longest));
    }

    // The fitted picture and its shadow on a clear layer the size of the frame, then over it.
    Image layer(icon.width, icon.height);
    // When the spare space is odd, the extra pixel goes to the right or the top.
    const int left = (icon.width - fitted.width) / 2, bottom = (icon.height - fitted.height) / 2;
    for (int y = 0; y < fitted.height; ++y)
        for (int x = 0; x < fitted.width; ++x) layer.Set(left + x, bottom + y, fitted.Get(x, y));
    // The shadow is made while the item is alone on its layer; on the finished icon it would
    // follow the frame's outline instead of the item's.
    AddDropShadow(layer, {2, -2, Color{0.03f, 0.03f, 0.08f, 0.45f}});
    Painter painter(icon);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x)
            if (layer.Get(x, y).a != 0) painter.Blend(x, y, layer.Get(x, y).ToColor());
    return icon;
}

Image StackPictures(const Image& bottom, const Image& top, PixelPoint topOffset) {
    // Negative when the top picture sticks out to the left or below; subtracting it shifts both
    // pictures back into range. A 20 x 10 bottom with a 24 x 6 top at {-2, 8} gives a 24 x 14
    // result, with the bottom drawn from x 2 and the top from x 0.
    const int minX = std::min(0, topOffset.x), minY = std::min(0, topOffset.y);
    const int maxX = std::max(bottom.width, topOffset.x + top.width);
    const int maxY = std::max(bottom.height, topOffset.y + top.height);
    Image out(maxX - minX, maxY - minY);
    Painter painter(out);
    for (int y = 0; y < bottom.height; ++y)
        for (int x = 0; x < bottom.width; ++x)
            painter.Blend(x - minX, y - minY, bottom.Get(x, y).ToColor());
    // Has to follow the bottom picture's loop, since the drawing order decides which one covers
    // the other.
    for (int y = 0; y < top.height; ++y)
        for (int x = 0; x < top.width; ++x)
            if (top.Get(x, y).a != 0)
                painter.Blend(topOffset.x + x - minX, topOffset.y + y - minY,
                              top.Get(x, y).ToColor());
    return out;
}

}  // namespace qb
