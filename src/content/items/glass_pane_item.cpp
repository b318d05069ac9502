// The glass pane and the porcelain vase: fragile props that shatter when they land hard or are
// struck, into physical shards with a burst of glints and dust.
#include "content/art/glass_pane_art.h"
#include "content/art/vase_art.h"
#include "content/items/fire_catalogue.h"
#include "content/items/fire_props.h"
#include "content/items/item_body.h"
#include "content/items/item_parts.h"
#include "platform/core/scene.h"

namespace qb {
namespace {

constexpr int kGlassPaneId = 1041;
constexpr int kVaseId = 1042;

GameObject& BuildGlassPane(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 4;
    body.shape = ItemShape::Box({1, 1.5f});
    body.surface = {1, 0.4f, 0.05f};
    body.sounds = {SoundMaterial::Glass, ImpactStrength::Hard};
    body.floatage = 0.6f;
    GameObject& pane = BuildPictureItem(scene, "Glass Pane", picture, body);
    // Contact impulses in newton-seconds: a fall of a metre or a thrown brick breaks it.
    AddBreakable(pane, {.strength = 9,
                        .health = 30,
                        .debris = kGlassPaneDebris,
                        .burntDebris = {},
                        .particle = kGlassBurstTemplate,
                        .sound = "glass_shatter"});
    AddPierceable(pane, 1);
    return pane;
}

GameObject& BuildVase(Scene& scene, const ItemPicture& picture) {
    ItemBody body;
    body.mass = 1.2f;
    body.shape = ItemShape::Hull();
    body.surface = {1, 0.5f, 0.05f};
    body.sounds = {SoundMaterial::Stone, ImpactStrength::Soft};
    body.floatage = 0.8f;
    GameObject& vase = BuildPictureItem(scene, "Porcelain Vase", picture, body);
    // Porcelain forgives nothing: a fall from a table is enough.
    AddBreakable(vase, {.strength = 2,
                        .health = 10,
                        .debris = kVaseDebris,
                        .burntDebris = {},
                        .particle = kPorcelainDustTemplate,
                        .sound = "pottery_break"});
    return vase;
}

}  // namespace

StarterItem GlassPaneItem() {
    StarterItem item;
    item.id = kGlassPaneId;
    item.name = "Glass Pane";
    item.description = "A tall sheet of window glass in a pine frame. Very breakable.";
    item.picture = [] { return PaintGlassPane(kGlassPaneId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildGlassPane(scene, CachedPicture(ItemPictureKey("Glass Pane"), picture));
    };
    return item;
}

StarterItem VaseItem() {
    StarterItem item;
    item.id = kVaseId;
    item.name = "Porcelain Vase";
    item.description = "Blue and white porcelain, priceless and paper-thin.";
    item.picture = [] { return PaintVase(kVaseId); };
    item.build = [picture = item.picture](Scene& scene) -> GameObject& {
        return BuildVase(scene, CachedPicture(ItemPictureKey("Porcelain Vase"), picture));
    };
    return item;
}

}  // namespace qb
