// StatisticsScreen: the statistics page drawn with Dear ImGui: one line per kind of creature
// with its icon and kill count, the defeated bosses when there are any, and a reset button for
// each list that asks for confirmation in the dialogue box. The lists are rebuilt from the
// stored counts each time the screen opens.
#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "platform/ui/ui_icon.h"

namespace qb {

class UiContext;

namespace StatisticsScreen {

// The icon for a statistic key (the name in its <sprite name="..."> tag); content supplies it.
// Without one, or for a key it does not know, the line shows its text only.
using IconLookup = std::function<std::optional<UiIcon>(std::string_view key)>;
void SetIconLookup(IconLookup lookup);

// Draws the screen while `open` is true; its "Close" button sets `open` to false. Draws nothing
// when the scene has no StatisticsManager or the program no UI.
void Draw(bool& open);
void Draw(UiContext& ui, bool& open);

}  // namespace StatisticsScreen
}  // namespace qb
