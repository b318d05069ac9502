// LabelFit: a short label set into a box of a given width, as item cells and tool captions
// show their names. Lines break at spaces, never inside a word; the text is set smaller only
// when the words cannot be laid into the allowed lines at the size asked for.
//
// Pure layout: the caller measures text (ImGui's font in the views, a fixed advance in tests),
// so the same rules hold for every font.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

// Width of `text` set `fontSize` tall, in the same units as the box.
using TextWidthFn = std::function<float(std::string_view text, float fontSize)>;

struct FittedLabel {
    std::vector<std::string> lines;  // each a run of whole words
    float fontSize = 0;
};

// `text` in at most `maxLines` lines no wider than `width`, at `fontSize` when it fits there,
// else at the largest size down to `minFontSize` that fits. When even that does not fit, the
// lines at `minFontSize` (a word wider than the box then overflows it whole).
FittedLabel FitLabel(std::string_view text, float width, int maxLines, float fontSize,
                     float minFontSize, const TextWidthFn& measure);

// The width of the widest single word of `text` at `fontSize`: the narrowest box that holds
// the label without shrinking it.
float WidestWord(std::string_view text, float fontSize, const TextWidthFn& measure);

}  // namespace qb
