// Wound painting benchmark: 1,000 wounds spread over 20 creature parts of humanoid size
// (32 pixels per unit skins with bone layers), three ordinary wounds for each critical one,
// radii of 2 to 6 pixels, each wound followed by the upload of the changed texture region
// (target: at most 5 ms for all 1,000).
// Needs a GL context for the uploads: runs on SDL's offscreen driver when
// SDL_VIDEODRIVER=offscreen; without one it reports an error instead of a misleading figure.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "content/art/creature_art.h"
#include "creatures/bone.h"
#include "creatures/wound_behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/render/gl_window.h"
#include "platform/render/render_device.h"
#include "platform/render/sprite_renderer.h"

namespace qb {
namespace {

constexpr int kParts = 20;
constexpr int kWounds = 1000;
constexpr float kPixelsPerUnit = 32;

struct WoundedBodies {
    Scene scene{"bench", 1};
    std::vector<WoundBehaviour*> parts;

    WoundedBodies() {
        const BodyPartKind kinds[] = {BodyPartKind::Head, BodyPartKind::UpperBody,
                                      BodyPartKind::LowerBody, BodyPartKind::UpperArm,
                                      BodyPartKind::UpperLeg};
        Scene::BuildScope build(scene);
        for (int i = 0; i < kParts; ++i) {
            BodyPartKind kind = kinds[i % 5];
            int w = kind == BodyPartKind::UpperArm || kind == BodyPartKind::UpperLeg ? 16 : 32;
            int h = kind == BodyPartKind::Head ? 32 : 40;
            CreaturePartArt art =
                PaintCreaturePart(FruitKind::Apple, kind, w, h, static_cast<uint32_t>(i));
            GameObject& part = scene.CreateObject("part");
            part.transform().SetPosition({static_cast<float>(i) * 2, 0});
            part.AddComponent<SpriteRenderer>(
                Sprite::Create(Texture::FromImage(art.skin), {0.5f, 0.5f}, kPixelsPerUnit));
            GameObject& boneObject = scene.CreateObject("bone", &part.transform());
            boneObject.AddComponent<SpriteRenderer>(
                Sprite::Create(Texture::FromImage(art.bone), {0.5f, 0.5f}, kPixelsPerUnit));
            auto& wounds = part.AddComponent<WoundBehaviour>();
            wounds.bone = &boneObject.AddComponent<Bone>();
            parts.push_back(&wounds);
        }
    }
};

void BM_Paint1000WoundsOn20Parts(benchmark::State& state) {
    auto window = GlWindow::Create({.size = {64, 64}, .hidden = true});
    if (!window || !RenderDevice::Current()) {
        state.SkipWithError("no GL context");
        return;
    }
    WoundedBodies bodies;
    // The GPU copies exist before timing, as they do once a part has been drawn.
    for (WoundBehaviour* part : bodies.parts) {
        part->woundedTexture->GpuId();
        part->paintedBoneTexture->GpuId();
    }
    Random random(3);
    for (auto _ : state) {
        for (int i = 0; i < kWounds; ++i) {
            WoundBehaviour& part = *bodies.parts[static_cast<size_t>(i % kParts)];
            Vec2 size = part.spriteRenderer->sprite->size();
            Vec2 at = part.transform().position() +
                      Vec2{random.Range(-0.5f, 0.5f) * size.x, random.Range(-0.5f, 0.5f) * size.y};
            float r = static_cast<float>(random.Range(2, 7));
            part.CreateWound(at, {r, r}, i % 4 == 3 ? WoundType::Critical : WoundType::Wound);
        }
        state.PauseTiming();
        for (WoundBehaviour* part : bodies.parts) {
            part->paintedPixels.Clear();
            part->bone->paintedPixels.Clear();
        }
        state.ResumeTiming();
    }
    state.counters["wounds"] = kWounds;
}
BENCHMARK(BM_Paint1000WoundsOn20Parts)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace qb
