// Caps on the pictures a decoder agrees to produce. Pictures come from files players share and
// from an art server, so a tiny file that claims a huge size (a decompression bomb) must be
// refused before any pixel memory is reserved.
#pragma once

namespace qb {

struct ImageDecodeLimits {
    int maxWidth = 8192;   // pixels
    int maxHeight = 8192;  // pixels

    constexpr bool Allows(long long width, long long height) const {
        return width > 0 && height > 0 && width <= maxWidth && height <= maxHeight;
    }
};

}  // namespace qb
