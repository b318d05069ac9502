// Greedy line filling at a few sizes, largest first: labels are a handful of words, so this is
// a few dozen measurements per label.
#include "platform/ui/label_fit.h"

#include <algorithm>

namespace qb {
namespace {

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    return words;
}

// Whole words filled into lines no wider than `width` (a lone word wider than it gets a line).
std::vector<std::string> FillLines(const std::vector<std::string_view>& words, float width,
                                   float fontSize, const TextWidthFn& measure) {
    std::vector<std::string> lines;
    for (std::string_view word : words) {
        if (!lines.empty()) {
            std::string joined = lines.back() + " " + std::string(word);
            if (measure(joined, fontSize) <= width) {
                lines.back() = std::move(joined);
                continue;
            }
        }
        lines.emplace_back(word);
    }
    return lines;
}

bool Fits(const std::vector<std::string>& lines, float width, int maxLines, float fontSize,
          const TextWidthFn& measure) {
    if (static_cast<int>(lines.size()) > maxLines) return false;
    return std::all_of(lines.begin(), lines.end(),
                       [&](const std::string& l) { return measure(l, fontSize) <= width; });
}

}  // namespace

FittedLabel FitLabel(std::string_view text, float width, int maxLines, float fontSize,
                     float minFontSize, const TextWidthFn& measure) {
    const std::vector<std::string_view> words = Words(text);
    const float smallest = std::min(fontSize, minFontSize);
    constexpr int kSteps = 12;  // sizes tried between the asked and the smallest
    for (int step = 0; step <= kSteps; ++step) {
        const float size = fontSize - (fontSize - smallest) * static_cast<float>(step) /
                                          static_cast<float>(kSteps);
        std::vector<std::string> lines = FillLines(words, width, size, measure);
        if (Fits(lines, width, std::max(1, maxLines), size, measure) || step == kSteps)
            return {std::move(lines), size};
    }
    return {};  // not reached: the last step always returns
}

float WidestWord(std::string_view text, float fontSize, const TextWidthFn& measure) {
    float widest = 0;
    for (std::string_view word : Words(text)) widest = std::max(widest, measure(word, fontSize));
    return widest;
}

}  // namespace qb
