// Draws rich text markup (rich_text.h) at the cursor of the current ImGui window, wrapped to a
// width: Latin text breaks at spaces, CJK text between any two characters, and a word too
// long for a line breaks between its characters. Inline sprites are one line high.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/ui/ui_icon.h"

namespace qb {

struct RichTextOptions {
    float wrapWidth = 0;  // points; 0 = the width left in the current window
    bool centered = false;
    // The icon for <sprite name="...">; a sprite it does not know is left out.
    std::function<std::optional<UiIcon>(std::string_view name)> spriteLookup = nullptr;
};

void RichText(std::string_view markup, const RichTextOptions& options = {});

}  // namespace qb
