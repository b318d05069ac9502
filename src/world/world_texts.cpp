/*
 * Passes the clear-world question from ActionManager to GlyphTexts.
 */
#include "world/world_texts.h"

#include "platform/ui/glyph_texts.h"
#include "world/action_manager.h"

namespace qb {

void RegisterWorldTexts() {
    GlyphTexts::Register(ActionManager::kClearWorldQuestion);
}

}  // namespace qb
