// Rich text layout: markup -> spans -> atoms (unbreakable pieces) -> lines -> draw calls. Atoms
// point into the spans' strings, so the spans outlive the drawing.
#include "platform/ui/rich_text_view.h"

#include <imgui_internal.h>

#include <algorithm>
#include <vector>

#include "platform/ui/rich_text.h"

namespace qb {
namespace {

// The smallest piece a line break never splits: a word, one space, one CJK character, an icon.
struct Atom {
    std::string_view text;
    ImU32 color = 0;
    // Drawing tells an icon atom from text by whether this is valid.
    UiIcon icon;
    float width = 0;
    bool isSpace = false;
    bool isBreak = false;
};

bool BreaksAnywhere(unsigned c) {
    return c >= 0x2E80;
}  // CJK and full-width forms

class AtomBuilder {
  public:
    AtomBuilder(ImFont* font, float size, float wrap) : font_(font), size_(size), wrap_(wrap) {}

    // Cuts text at spaces and at characters that break anywhere: "to 中文" becomes "to", a space,
    // "中" and "文". The word gathered so far is pushed before the character that ends it, which
    // keeps the atoms in reading order.
    void AddText(std::string_view text, ImU32 color) {
        const char* p = text.data();
        const char* end = p + text.size();
        const char* wordStart = p;
        while (p < end) {
            unsigned c = 0;
            // At least one byte is taken per step, so the loop ends even if the decoder reports
            // none.
            const int n = std::max(1, ImTextCharFromUtf8(&c, p, end));
            if (c == ' ' || BreaksAnywhere(c)) {
                AddWord({wordStart, static_cast<size_t>(p - wordStart)}, color);
                Push({p, static_cast<size_t>(n)}, color, c == ' ');
                wordStart = p + n;
            }
            p += n;
        }
        AddWord({wordStart, static_cast<size_t>(end - wordStart)}, color);
    }
    // An icon is as wide as the font size, matching the square it is drawn in.
    void AddIcon(const UiIcon& icon) { atoms_.push_back({{}, 0, icon, size_, false, false}); }
    void AddBreak() { atoms_.push_back({{}, 0, {}, 0, false, true}); }
    std::vector<Atom>& Atoms() { return atoms_; }

  private:
    float Measure(std::string_view s) const {
        // No width limit and a wrap of 0 turn off ImGui's own wrapping; breaking lines is left to
        // BreakLines().
        return font_->CalcTextSizeA(size_, FLT_MAX, 0, s.data(), s.data() + s.size()).x;
    }
    void Push(std::string_view s, ImU32 color, bool isSpace) {
        atoms_.push_back({s, color, {}, Measure(s), isSpace, false});
    }
    void AddWord(std::string_view word, ImU32 color) {
        if (word.empty()) return;
        // A word wider than a whole line is split into single characters, so it can continue on
        // the next lines instead of overflowing.
        if (Measure(word) <= wrap_) return Push(word, color, false);
        const char* p = word.data();
        const char* end = p + word.size();
        while (p < end) {
            unsigned c = 0;
            const int n = std::max(1, ImTextCharFromUtf8(&c, p, end));
            Push({p, static_cast<size_t>(n)}, color, false);
            p += n;
        }
    }
    ImFont* font_;
    float size_, wrap_;
    std::vector<Atom> atoms_;
};

struct Line {
    size_t first = 0, last = 0;  // atoms [first, last)
    float width = 0;
};

// Fills lines greedily. With a wrap of 100 and atoms 60, a space of 10, then 50, the first line
// takes 70 and the 50 opens the next, as 120 would be too wide.
std::vector<Line> BreakLines(const std::vector<Atom>& atoms, float wrap) {
    // Starting with one line means empty markup still takes up one line's height.
    std::vector<Line> lines(1);
    for (size_t i = 0; i < atoms.size(); ++i) {
        Line& line = lines.back();
        const Atom& a = atoms[i];
        if (a.isBreak) {
            // The break atom itself belongs to no line, and two breaks in a row leave an empty
            // line between them.
            lines.push_back({i + 1, i + 1, 0});
            continue;
        }
        // The first test lets an empty line take its first atom whatever the width, so an atom
        // wider than the wrap does not leave a blank line before it.
        if (line.last > line.first && line.width + a.width > wrap) {
            lines.push_back({i, i, 0});
            if (a.isSpace) {  // a space that wraps is not shown at the start of the line
                lines.back().first = lines.back().last = i + 1;
                continue;
            }
        }
        // Asks for the last line anew, because the push_back above may have moved the lines and
        // left the reference dangling.
        lines.back().last = i + 1;
        lines.back().width += a.width;
    }
    return lines;
}

}  // namespace

void RichText(std::string_view markup, const RichTextOptions& options) {
    ImFont* font = ImGui::GetFont();
    const float size = ImGui::GetFontSize();
    // The fallback is at least one font size, so a full or very narrow window still gives a
    // positive width to wrap to.
    const float wrap = options.wrapWidth > 0 ? options.wrapWidth
                                             : std::max(size, ImGui::GetContentRegionAvail().x);
    const ImU32 defaultColor = ImGui::GetColorU32(ImGuiCol_Text);

    // Atoms point into the spans' text, so the spans live until the drawing is done.
    const std::vector<RichTextSpan> spans = ParseRichText(markup);
    AtomBuilder builder(font, size, wrap);
    for (const RichTextSpan& span : spans) {
        switch (span.kind) {
            case RichTextSpan::Kind::LineBreak:
                builder.AddBreak();
                break;
            case RichTextSpan::Kind::Sprite:
                // With no lookup set, or no icon found for the name, the sprite leaves no gap and
                // no text.
                if (options.spriteLookup)
                    if (auto icon = options.spriteLookup(span.text)) builder.AddIcon(*icon);
                break;
            case RichTextSpan::Kind::Text: {
                const ImU32 color =
                    span.color ? ImGui::ColorConvertFloat4ToU32(
                                     {span.color->r, span.color->g, span.color->b, span.color->a})
                               : defaultColor;
                builder.AddText(span.text, color);
                break;
            }
        }
    }
    std::vector<Atom>& atoms = builder.Atoms();
    const std::vector<Line> lines = BreakLines(atoms, wrap);

    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const float lineHeight = size + ImGui::GetStyle().ItemSpacing.y * 0.35f;
    float widest = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const Line& line = lines[l];
        // Each line is centred in the wrap width, not against the widest line: 70 in a wrap of 100
        // starts 15 in.
        float x = origin.x + (options.centered ? (wrap - line.width) * 0.5f : 0);
        const float y = origin.y + lineHeight * static_cast<float>(l);
        for (size_t i = line.first; i < line.last; ++i) {
            const Atom& a = atoms[i];
            if (a.icon.IsValid())
                draw->AddImage(ToImTexture(a.icon.glTexture), {x, y}, {x + size, y + size},
                               a.icon.uv0, a.icon.uv1);
            else if (!a.isSpace)
                draw->AddText(font, size, {x, y}, a.color, a.text.data(),
                              a.text.data() + a.text.size());
            // Spaces draw nothing but still move x, by the same width BreakLines() counted.
            x += a.width;
        }
        widest = std::max(widest, line.width);
    }
    // Draw list calls leave the layout untouched, so the block is claimed here. Centred text
    // claims the full wrap width, since its lines were placed within it.
    ImGui::Dummy({options.centered ? wrap : widest, lineHeight * static_cast<float>(lines.size())});
}

}  // namespace qb
