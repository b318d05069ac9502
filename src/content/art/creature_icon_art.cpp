// Creature icons for the inventory; see creature_art.h. The creature's head, painted large so the
// face fills the frame, fitted by the item icon painter like any other item picture.
#include "content/art/creature_art.h"
#include "content/art/item_icon_art.h"

namespace qb {

Image PaintCreatureIcon(FruitKind fruit) {
    const bool single = fruit == FruitKind::Grape;
    // A wider than tall lemon, a round rest; the apple and grape add stem room on top.
    const int width = fruit == FruitKind::Lemon ? 46 : 40;
    const int height = fruit == FruitKind::Lemon               ? 36
                       : (fruit == FruitKind::Apple || single) ? 48
                                                               : 40;
    const Image head =
        PaintCreaturePart(fruit, single ? BodyPartKind::Body : BodyPartKind::Head, width, height, 7)
            .skin;
    return PaintItemIcon(head);
}

}  // namespace qb
