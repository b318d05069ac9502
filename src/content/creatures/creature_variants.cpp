// The zombie and spider fruit creatures; see creature_variants.h. Both are the ordinary fruit
// bodies with one special component on the main part: the effects a syringe would inject,
// carried from the start.
#include "content/creatures/creature_variants.h"

#include "content/art/spider_legs_art.h"
#include "content/creatures/creature_catalogue.h"
#include "content/creatures/fruit_humanoid.h"
#include "content/items/item_body.h"
#include "content/items/item_picture.h"
#include "creatures/entity_connection.h"
#include "creatures/grape_fruit_spider.h"
#include "creatures/humanoid_behaviour.h"
#include "creatures/living_part.h"
#include "creatures/patrol_zombie.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/component.h"
#include "platform/core/scene.h"
#include "platform/core/templates.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

// Infects its creature on the first frame, when the whole body is in place, so the zombie
// tint, the biting hands and the zombie health come from the one infection path.
class ZombieFromStart : public Component {
    QB_COMPONENT(ZombieFromStart)
  public:
    void Start() override {
        if (auto* connection = gameObject().GetComponent<EntityConnection>())
            connection->InfectZombie(connection);
    }
};

namespace {

constexpr float kGrapeDiameter = 0.62f;  // as the grape builder makes it

FruitBodyPlan ZombieApplePlan() {
    FruitBodyPlan plan = ApplePlan();
    plan.name = "Zombie Apple";
    plan.seed = 13;
    return plan;
}

// The creature's main body part: the one the whole-creature effects start from.
GameObject& MainPart(GameObject& root) {
    HumanoidBehaviour* human = root.GetComponentInChildren<HumanoidBehaviour>();
    QB_ASSERT(human && human->mainLivingPart.Get(), "a fruit creature has a main part");
    return human->mainLivingPart.Get()->gameObject();
}

GameObject& BuildZombieApple(Scene& scene) {
    GameObject& root = BuildFruitHumanoid(scene, ZombieApplePlan());
    GameObject& main = MainPart(root);
    main.AddComponent<ZombieFromStart>();
    main.AddComponent<PatrolZombie>();
    return root;
}

// The grape under its new name, its one body part renamed with it.
GameObject& BuildNamedGrape(Scene& scene, const std::string& name) {
    GameObject& root = BuildGrape(scene);
    root.name = name;
    MainPart(root).name = name;
    return root;
}

const ItemPicture& LegsPicture() {
    return CachedPicture("creature/grape spider legs",
                         [] { return PaintSpiderLegs(kGrapeDiameter); });
}

GameObject& BuildGrapeSpider(Scene& scene) {
    GameObject& root = BuildNamedGrape(scene, "Grape Spider");
    GameObject& body = MainPart(root);
    // The spider form has none of its own: the spider virus bursts it and nothing crawls out.
    body.GetComponent<LivingPart>()->spiderVariant.clear();
    GameObject& legs = scene.CreateObject("Legs", &body.transform());
    auto& renderer = legs.AddComponent<SpriteRenderer>(LegsPicture().sprite);
    // Behind the skin and the bone under it.
    if (auto* skin = body.GetComponent<SpriteRenderer>())
        renderer.sortingOrder = skin->sortingOrder - 2;
    return root;
}

GameObject& BuildSpiderGrape(Scene& scene) {
    GameObject& root = BuildNamedGrape(scene, "Spider Grape");
    GameObject& main = MainPart(root);
    main.AddComponent<GrapeFruitSpider>();
    return root;
}

// The spider form as one picture: the grape over its legs.
Image PaintGrapeSpiderPicture() {
    Image picture = LegsPicture().image;
    const Image grape = PaintGrapePicture();
    const int left = (picture.width - grape.width) / 2,
              bottom = (picture.height - grape.height) / 2;
    for (int y = 0; y < grape.height; ++y)
        for (int x = 0; x < grape.width; ++x)
            if (grape.Get(x, y).a > 0 && picture.InBounds(left + x, bottom + y))
                picture.Set(left + x, bottom + y, grape.Get(x, y));
    return picture;
}

// The apple in the zombie's green, as the infection leaves it.
Image PaintZombieApplePicture() {
    Image picture = PaintFruitHumanoidPicture(ZombieApplePlan());
    const Color zombie = WoundBehaviour{}.zombieColor;
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x) {
            const Rgba8 pixel = picture.Get(x, y);
            if (pixel.a == 0) continue;
            const Color own = pixel.ToColor();
            const Color tinted = Lerp(own, zombie, 0.45f);
            picture.Set(x, y, Rgba8::From({tinted.r, tinted.g, tinted.b, own.a}));
        }
    return picture;
}

}  // namespace

StarterItem ZombieAppleItem() {
    StarterItem item;
    item.id = kZombieAppleId;
    item.name = "Zombie Apple";
    item.description = "A rotten apple that shuffles toward anyone alive and bites.";
    item.category = ItemCategory::Entity;
    item.build = BuildZombieApple;
    item.picture = PaintZombieApplePicture;
    return item;
}

StarterItem SpiderGrapeItem() {
    StarterItem item;
    item.id = kSpiderGrapeId;
    item.name = "Spider Grape";
    item.description = "A grape with something inside. It hops, bursts and crawls away.";
    item.category = ItemCategory::Entity;
    item.build = BuildSpiderGrape;
    item.picture = PaintGrapeSpiderPicture;
    return item;
}

void RegisterCreatureVariantTemplates() {
    Templates::Register(kGrapeSpiderTemplate, BuildGrapeSpider);
}

}  // namespace qb
