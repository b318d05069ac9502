// The shared scene pieces: the grass ground's two tiled layers close up at every depth.
#include "content/scenes/scene_parts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/sprite_renderer.h"

namespace qb {
namespace {

const SpriteRenderer* LayerNamed(GameObject& ground, const std::string& name) {
    for (Transform* child : ground.transform().children())
        if (child->gameObject().name == name)
            return child->gameObject().GetComponent<SpriteRenderer>();
    return nullptr;
}

TEST(GrassGround, SoilMeetsTheGrassWithNoGapAndReachesTheGroundsBottom) {
    struct Case {
        float top, depth;
    };
    for (Case c : {Case{0.0f, 6.0f}, Case{-3.0f, 4.0f}, Case{1.5f, 3.3f}, Case{0.0f, 1.0f}}) {
        SCOPED_TRACE(testing::Message() << "top " << c.top << " depth " << c.depth);
        Scene scene;
        Scene::BuildScope build(scene);
        GameObject& ground =
            BuildGrassGround(scene, {.top = c.top, .width = 20.0f, .depth = c.depth});
        const SpriteRenderer* grassLayer = LayerNamed(ground, "Grass");
        const SpriteRenderer* soilLayer = LayerNamed(ground, "Soil");
        ASSERT_TRUE(grassLayer && soilLayer && grassLayer->sprite && soilLayer->sprite);
        const SpriteRenderer &grass = *grassLayer, &soil = *soilLayer;
        EXPECT_NEAR(soil.bounds().max().y, grass.bounds().min().y, 1e-5f);
        EXPECT_LE(soil.bounds().min().y, c.top - c.depth + 1e-5f);
        // Whole soil tiles: the top row is never a cut one, so it continues the grass tile's soil.
        const float rows = soil.size.y / soil.sprite->size().y;
        EXPECT_NEAR(rows, std::round(rows), 1e-4f);
    }
}

}  // namespace
}  // namespace qb
