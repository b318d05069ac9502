/*
 * Runs the common texts' registration first, then the world's.
 */
#include "app/game_texts.h"

#include "common/common_texts.h"
#include "world/world_texts.h"

namespace qb {

void RegisterGameTexts() {
    RegisterCommonTexts();
    RegisterWorldTexts();
}

}  // namespace qb
