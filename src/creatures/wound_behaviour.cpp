#include "creatures/wound_behaviour.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/settings.h"
#include "creatures/bone.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/render/sprite_renderer.h"
#include "world/particle_zone.h"
#include "world/physical_behaviour.h"

namespace qb {

namespace {
// Distance from p to the segment s-t (projection clamped to the segment; s itself when s == t).
float SegmentDistance(Vec2 p, Vec2 s, Vec2 t) {
    Vec2 d = t - s;
    float lengthSquared = Dot(d, d);
    if (lengthSquared <= 0) return Distance(p, s);
    float k = Clamp01(Dot(p - s, d) / lengthSquared);
    return Distance(p, s + d * k);
}

Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

// The juice of most fruit is close to their skin colour, so wounds painted in it would hardly
// show: the shades are built from the juice at this brightness, a wet, darker tone that reads
// as a wound at play zoom and still fades into the skin toward the rim.
constexpr float kWoundDepth = 0.55f;

Color WoundTone(Color juice) {
    return {juice.r * kWoundDepth, juice.g * kWoundDepth, juice.b * kWoundDepth, juice.a};
}

TexturePtr WritableCopy(const Texture& source) {
    TexturePtr copy = Texture::FromImage(source.image());
    if (copy) {
        copy->name = source.name + " (painted)";
        copy->SetFilterMode(FilterMode::Point);
        // Drawn from the same atlas as the picture it copies, so a wounded part still batches
        // with the unhurt ones around it; its own rectangle there keeps its paint apart.
        if (source.atlas()) copy->JoinAtlas(source.atlas());
    }
    return copy;
}
}  // namespace

std::vector<Color> WoundBehaviour::ShadeColor(Color color, float whiteShade, float blackShade) {
    float w = Clamp01(whiteShade), k = Clamp01(blackShade);
    Color white{color.r + (1 - color.r) * w, color.g + (1 - color.g) * w,
                color.b + (1 - color.b) * w, color.a + (1 - color.a) * w};
    Color black{color.r - color.r * k, color.g - color.g * k, color.b - color.b * k,
                color.a + (1 - color.a) * k};
    return {color, white, black};
}

void WoundBehaviour::Awake() {
    if (spriteRenderer.IsNull()) spriteRenderer = gameObject().GetComponent<SpriteRenderer>();
    if (thisCollider.IsNull()) thisCollider = gameObject().GetComponent<Collider>();
    if (physicalBehaviour.IsNull())
        physicalBehaviour = gameObject().GetComponent<PhysicalBehaviour>();
    // Taken here as well as on the first frame, so a part hurt before its first frame already
    // honours the setting.
    isGoreEnabled = Settings::isGoreEnabled;
    CreateTextures();
}

void WoundBehaviour::Start() {
    isGoreEnabled = Settings::isGoreEnabled;
    woundColorShades = ShadeColor(WoundTone(woundColor), 0.05f, 0.025f);
}

void WoundBehaviour::CreateTextures() {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !renderer->sprite || !renderer->sprite->texture()) return;
    // A copy of a hurt part (cloned, or copied by the player) still shows the original's
    // painted sprite: its wounds are copied along, but it keeps the authored skin to heal to
    // and gets painting textures of its own.
    const bool skinPainted = paintedSprite && renderer->sprite == paintedSprite && startTexture;
    const Sprite& sprite = *renderer->sprite;
    if (!skinPainted) startTexture = sprite.texture();
    pixelsPerUnit = sprite.pixelsPerUnit();
    woundedTexture = WritableCopy(*sprite.texture());
    paintedSprite = nullptr;
    paintedPixels.SetSize(woundedTexture->width(), woundedTexture->height());
    if (skinPainted) ShowPaintedSprite();

    Bone* layer = bone.Get();
    SpriteRenderer* boneRenderer = layer ? layer->spriteRenderer.Get() : nullptr;
    if (layer && !boneRenderer) {
        layer->TakeStartTexture();
        boneRenderer = layer->spriteRenderer.Get();
    }
    const bool bonePainted = paintedBoneSprite && boneRenderer &&
                             boneRenderer->sprite == paintedBoneSprite && layer->startTexture;
    paintedBoneTexture = nullptr;
    paintedBoneSprite = nullptr;
    if (!layer || !boneRenderer || !boneRenderer->sprite || !boneRenderer->sprite->texture())
        return;
    if (!bonePainted) layer->startTexture = boneRenderer->sprite->texture();
    paintedBoneTexture = WritableCopy(*boneRenderer->sprite->texture());
    if (bonePainted) ShowPaintedBoneSprite();
}

// --- Pixels ----------------------------------------------------------------------------------

Color WoundBehaviour::GetPixel(PixelPos position) const {
    if (!woundedTexture) return {};
    return woundedTexture->GetPixel(position.x, position.y).ToColor();
}

void WoundBehaviour::PaintPixel(PixelPos position, Color color) {
    if (!woundedTexture) return;
    woundedTexture->SetPixel(position.x, position.y, color);
    ShowPaintedSprite();
}

void WoundBehaviour::PaintBonePixel(PixelPos position, Color color) {
    if (!paintedBoneTexture) return;
    paintedBoneTexture->SetPixel(position.x, position.y, color);
    ShowPaintedBoneSprite();
}

Color WoundBehaviour::GetBonePixel(PixelPos position) const {
    if (!paintedBoneTexture) return Color::White();
    return paintedBoneTexture->GetPixel(position.x, position.y).ToColor();
}

void WoundBehaviour::PaintBone(PixelPos position, Color color) {
    Bone* layer = bone.Get();
    if (!layer || !paintedBoneTexture || !layer->startTexture) return;
    if (layer->MarkPainted(position)) return;
    Color original = layer->startTexture->GetPixel(position.x, position.y).ToColor();
    float t = Clamp01(scene().random().Range(0.65f, 0.75f));
    PaintBonePixel(position, {Lerp(color.r, original.r, t), Lerp(color.g, original.g, t),
                              Lerp(color.b, original.b, t), 1});
}

void WoundBehaviour::ApplyTextures(bool boneChanged) {
    if (woundedTexture) woundedTexture->Apply();
    if (boneChanged && paintedBoneTexture) paintedBoneTexture->Apply();
}

void WoundBehaviour::ShowPaintedSprite() {
    if (paintedSprite) return;
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !woundedTexture) return;
    // Same rectangle and pivot as the authored sprite, so the part does not move.
    Rect rect{0, 0, static_cast<float>(woundedTexture->width()),
              static_cast<float>(woundedTexture->height())};
    Vec2 pivot{0.5f, 0.5f};
    if (renderer->sprite) {
        rect = renderer->sprite->rect();
        pivot = renderer->sprite->pivot();
    }
    paintedSprite = Sprite::Create(woundedTexture, rect, pivot, pixelsPerUnit);
    if (paintedSprite) renderer->sprite = paintedSprite;
}

void WoundBehaviour::ShowPaintedBoneSprite() {
    if (paintedBoneSprite) return;
    Bone* layer = bone.Get();
    SpriteRenderer* renderer = layer ? layer->spriteRenderer.Get() : nullptr;
    if (!renderer || !renderer->sprite || !paintedBoneTexture) return;
    paintedBoneSprite =
        Sprite::Create(paintedBoneTexture, renderer->sprite->rect(), renderer->sprite->pivot(),
                       renderer->sprite->pixelsPerUnit());
    if (paintedBoneSprite) renderer->sprite = paintedBoneSprite;
}

void WoundBehaviour::AddPaintedPixel(PixelPos position) {
    paintedPixels.Insert(position);
}

// --- Wounds ----------------------------------------------------------------------------------

Vec2 WoundBehaviour::PixelPosition(Vec2 position) const {
    SpriteRenderer* renderer = spriteRenderer.Get();
    if (!renderer || !renderer->sprite) return {};
    // The mesh corners in world space: A top-left, B top-right, C bottom-left.
    std::array<Vec2, 4> corners = renderer->sprite->vertices();
    Affine2 toWorld = renderer->transform().LocalToWorld();
    for (Vec2& p : corners) {
        if (renderer->flipX) p.x = -p.x;
        if (renderer->flipY) p.y = -p.y;
        p = toWorld.Apply(p);
    }
    Vec2 a = corners[0], b = corners[1], c = corners[2];
    float width = SegmentDistance(b, a, c), height = SegmentDistance(c, a, b);
    // A sprite squashed to a line has no texel under any point.
    if (!(width > 1e-9f) || !(height > 1e-9f)) return {};
    Vec2 uv{SegmentDistance(position, a, c) / width, 1 - SegmentDistance(position, a, b) / height};
    return IsFinite(uv) ? uv : Vec2{};
}

void WoundBehaviour::CreateWound(Vec2 position, Vec2 radius, WoundType woundType, bool multiWound,
                                 const std::vector<Ref<GameObject>>* multiWoundIgnored,
                                 float multiWoundRadius, float criticalAlphaLost) {
    if (!isGoreEnabled) return;
    if (woundType == WoundType::Wound || woundType == WoundType::Critical) SpillJuice(position);
    if (!multiWound) {
        Paint(PixelPosition(position), radius, woundType, criticalAlphaLost);
        return;
    }
    // Everything touching the point gets the same wound in its own pixel space; each painter
    // once, however many of its colliders touch.
    std::vector<Ref<WoundBehaviour>> targets;
    for (Collider* collider :
         scene().System<PhysicsWorld>().OverlapCircleAll(position, multiWoundRadius)) {
        GameObject& object = collider->gameObject();
        if (multiWoundIgnored) {
            bool ignored = false;
            for (const Ref<GameObject>& entry : *multiWoundIgnored)
                if (entry.Get() == &object) ignored = true;
            if (ignored) continue;
        }
        WoundBehaviour* painter = object.GetComponent<WoundBehaviour>();
        if (!painter) continue;
        bool seen = false;
        for (auto& t : targets) seen = seen || t.Get() == painter;
        if (!seen) targets.emplace_back(*painter);
    }
    for (auto& target : targets)
        if (WoundBehaviour* painter = target.Get())
            painter->CreateWound(position, radius, woundType, false, nullptr, 0.2f,
                                 criticalAlphaLost);
}

void WoundBehaviour::SpillJuice(Vec2 position) {
    if (woundParticle.empty()) return;
    const double now = scene().time().time();
    if (now - juiceSpilledAt < juiceInterval) return;
    juiceSpilledAt = now;
    const Vec2 away = position - transform().position();
    CreateParticle({position.x, position.y, 0}, away, 0);
}

void WoundBehaviour::Paint(Vec2 uv, Vec2 radius, WoundType woundType, float criticalAlphaLost) {
    if (!woundedTexture || !(radius.x > 0) || !(radius.y > 0)) return;
    if (!std::isfinite(uv.x) || !std::isfinite(uv.y)) return;
    if (woundColorShades.empty())
        woundColorShades = ShadeColor(WoundTone(woundColor), 0.05f, 0.025f);
    Random& random = scene().random();
    const int width = woundedTexture->width(), height = woundedTexture->height();
    // The wound's centre pixel, which may lie far off the texture.
    const double cx = std::floor(uv.x * static_cast<float>(width));
    const double cy = std::floor(uv.y * static_cast<float>(height));
    // Offsets run from trunc(-r) up to below r; only the texture pixels among them are painted,
    // so the range is clipped to the texture in floating point first: any radius or centre then
    // costs at most one pass over the texture and never converts out of int range.
    auto clip = [](double centre, float r, int size) {
        const double first = std::max(0.0, centre + std::trunc(-static_cast<double>(r)));
        const double end = std::min(static_cast<double>(size), centre + std::ceil(r));
        if (!(first < end)) return std::pair{0, 0};
        return std::pair{static_cast<int>(first), static_cast<int>(end)};
    };
    const auto [left, right] = clip(cx, radius.x, width);
    const auto [bottom, top] = clip(cy, radius.y, height);
    const int shadeCount = static_cast<int>(woundColorShades.size());
    bool boneChanged = false;
    for (int px = left; px < right; ++px) {
        for (int py = bottom; py < top; ++py) {
            const float fx = static_cast<float>(px - cx), fy = static_cast<float>(py - cy);
            if (fx * fx / (radius.x * radius.x) + fy * fy / (radius.y * radius.y) > 1) continue;
            const PixelPos at{px, py};
            Color p = GetPixel(at);
            Color s = woundColorShades[static_cast<size_t>(random.Range(0, shadeCount))];
            if (woundType == WoundType::Critical) {
                if (p.a <= 0) {
                    PaintPixel(at, WithAlpha(s, p.a));
                } else if (!paintedBoneTexture) {
                    PaintPixel(at, WithAlpha(s, 0));  // nothing behind: a hole
                } else {
                    Color b = GetBonePixel(at);
                    if (b.a <= 0) {
                        PaintPixel(at, WithAlpha(s, 0));
                    } else {
                        float alpha = p.a - criticalAlphaLost;
                        float k = Clamp01(1 - alpha);
                        PaintBone(at, Lerp(WithAlpha(p, alpha), b, k));
                        PaintPixel(at, WithAlpha(s, alpha));
                        boneChanged = true;
                    }
                }
            } else {
                s = woundColorShades[static_cast<size_t>(random.Range(0, shadeCount))];
                if (p.a <= 0) {
                    PaintPixel(at, WithAlpha(s, p.a));
                } else {
                    float t = random.Range(1.05f, 1.25f);
                    float tx = Clamp01(std::fabs(fx / radius.x) * t);
                    float ty = Clamp01(std::fabs(fy / radius.y) * t);
                    Color mixed = Lerp(Lerp(s, p, tx), p, ty);
                    // Thin slivers between transparent pixels fall off; the painting texture
                    // wraps around horizontally.
                    float alpha = p.a;
                    if (woundedTexture->GetPixelWrapX(at.x - 1, at.y).a == 0 &&
                        woundedTexture->GetPixelWrapX(at.x + 1, at.y).a == 0)
                        alpha = 0;
                    PaintPixel(at, WithAlpha(mixed, alpha));
                }
            }
            AddPaintedPixel(at);
        }
    }
    ApplyTextures(boneChanged);
}

void WoundBehaviour::CreateParticle(Vec3 position, Vec2 rotationVector, float rotationY) {
    const PhysicalBehaviour* physical = physicalBehaviour.Get();
    bool submerged = physical && physical->isSumberged;
    const std::string& name =
        submerged && !underwaterWoundParticle.empty() ? underwaterWoundParticle : woundParticle;
    if (name.empty()) return;
    GameObject* effect = scene().Instantiate(name, position.xy(), 0);
    if (!effect) return;
    Transform& tr = effect->transform();
    if (rotationVector.x * rotationVector.x + rotationVector.y * rotationVector.y < 1e-10f) {
        // A half turn about y shows the effect mirrored in the plane of the game.
        if (std::cos(rotationY * kDegToRad) < 0) {
            Vec3 s = tr.localScale();
            tr.SetLocalScale({-s.x, s.y, s.z});
        }
    } else {
        // Effects spray along their local up: point it along the vector.
        tr.SetRotation(std::atan2(rotationVector.y, rotationVector.x) * kRadToDeg - 90.0f);
    }
    if (auto* zone = effect->GetComponent<ParticleZone>()) zone->mainCollider = thisCollider;
    if (gameObject().activeInHierarchy()) tr.SetParent(&transform(), true);
}

}  // namespace qb
