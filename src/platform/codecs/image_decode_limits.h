// Caps on the pictures a decoder agrees to produce. Pictures come from files players share and
// from an art server, so a tiny file that claims a huge size (a decompression bomb) must be
// refused before any pixel memory is reserved. Every caller states the cap its picture needs:
// the default cap is zero, which refuses every picture, so a forgotten cap fails safe.
#pragma once

namespace qb {

struct ImageDecodeLimits {
    int maxWidth = 0;   // pixels
    int maxHeight = 0;  // pixels

    static constexpr ImageDecodeLimits Square(int edge) { return {edge, edge}; }

    constexpr bool Allows(long long width, long long height) const {
        return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight;
    }
};

// The largest picture the game decodes at all (256 MiB of RGBA pixels).
inline constexpr ImageDecodeLimits kLargestPictureLimits = ImageDecodeLimits::Square(8192);

}  // namespace qb
