// The creatures' listing; see creature_catalogue.h.
#include "content/creatures/creature_catalogue.h"

#include "content/creatures/creature_variants.h"
#include "content/creatures/fruit_humanoid.h"

namespace qb {

namespace {
// Both lambdas hold their own copy of the plan, since they run after this parameter is gone. Body
// and picture thus come from the same plan, and the item's name is the plan's name.
StarterItem Humanoid(int id, FruitBodyPlan plan, std::string description) {
    StarterItem item;
    item.id = id;
    item.name = plan.name;
    item.description = std::move(description);
    item.category = ItemCategory::Entity;
    item.build = [plan](Scene& scene) -> GameObject& { return BuildFruitHumanoid(scene, plan); };
    item.picture = [plan] { return PaintFruitHumanoidPicture(plan); };
    return item;
}
}  // namespace

std::vector<StarterItem> CreatureCatalogue() {
    std::vector<StarterItem> items = {
        Humanoid(kAppleId, ApplePlan(), "A crisp apple fellow. Stands, walks and poses."),
        Humanoid(kOrangeId, OrangePlan(),
                 "A round, juicy orange. A little shorter, a little heavier."),
        Humanoid(kLemonId, LemonPlan(), "A tall, sour lemon."),
        Humanoid(kWatermelonId, WatermelonPlan(), "A big, heavy watermelon. Hard to knock over."),
    };
    // The grape's builders take no body plan, so its item is filled in by hand.
    StarterItem grape;
    grape.id = kGrapeId;
    grape.name = "Grape";
    grape.description = "A single small grape that rocks and hops.";
    grape.category = ItemCategory::Entity;
    grape.build = [](Scene& scene) -> GameObject& { return BuildGrape(scene); };
    grape.picture = [] { return PaintGrapePicture(); };
    items.push_back(std::move(grape));
    // The variants follow the grape to keep the list in id order: 2005, then 2006.
    items.push_back(ZombieAppleItem());
    items.push_back(SpiderGrapeItem());
    return items;
}

void RegisterCreatureCatalogue() {
    // The spider form is not in the catalogue list, so the loop below would not register it.
    RegisterCreatureVariantTemplates();
    for (const StarterItem& item : CreatureCatalogue()) RegisterStarterItem(item);
}

}  // namespace qb
