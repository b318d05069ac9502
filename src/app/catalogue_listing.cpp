// `quobble --catalogue`: the item catalogue as one JSON array on standard output.
#include <ostream>

#include "app/game_loop.h"
#include "content/scenes/register_content.h"
#include "world/item_catalogue.h"

namespace qb {

int PrintCatalogue(std::ostream& out) {
    RegisterContent();
    out << ItemCatalogue::ToJson().dump() << '\n';
    return 0;
}

}  // namespace qb
