// WoundBehaviour: paints a body part's damage into private, writable copies of its skin and bone
// pictures. An ordinary wound darkens the skin toward a juice shade that fades out toward the rim
// of an ellipse; a critical wound thins or opens the skin and tints the bone behind it, so the
// bone shows through. Every painted skin pixel is remembered so regeneration can restore it and
// saves can store it.
//
// Invariants:
// - With gore off (taken from the settings on the first frame) no call changes any pixel.
// - No pixel outside the textures is written; painting uploads once per wound.
// - paintedPixels holds no duplicates from wounds (charring may append duplicates).
// - The renderers keep the authored sprites until the first painted pixel of their layer.
// - A wound or critical wound spills the juice effect (woundParticle) once per juiceInterval at
//   most, however many contact points or touching parts paint at the same moment.
#pragma once

#include <string>
#include <vector>

#include "creatures/painted_pixels.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"
#include "platform/render/texture.h"

namespace qb {

class Bone;
class Collider;
class GameObject;
class PhysicalBehaviour;
class SpriteRenderer;

// Stored as int in saves.
enum class WoundType { Wound = 0, Critical = 1, Painting = 2, Zombie = 3 };

class WoundBehaviour : public Component {
    QB_COMPONENT(WoundBehaviour)
  public:
    WoundBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<PhysicalBehaviour> physicalBehaviour;
    Ref<SpriteRenderer> spriteRenderer;  // the skin renderer; found when created
    float pixelsPerUnit = 32;
    Ref<Bone> bone;  // the bone layer behind the skin; may be absent
    Color woundColor{0.55f, 0.08f, 0.06f, 1};
    Color zombieColor{0.45f, 0.62f, 0.3f, 1};
    std::string woundParticle;            // juice effect template spawned at a wound
    std::string underwaterWoundParticle;  // used instead while submerged
    float juiceInterval = 0.25f;          // game seconds between two juice effects of this part

    // --- Saved state ---
    PaintedPixels paintedPixels;  // skin pixels painted since the last regeneration
    bool isBoneOpened = false;    // acid finished the part: weapons stop painting it

    // --- Runtime (rebuilt on load, never copied) ---
    TexturePtr startTexture;              // the skin as authored
    TexturePtr woundedTexture;            // writable copy of the skin, point filtered
    TexturePtr paintedBoneTexture;        // writable copy of the bone, when a bone exists
    SpritePtr paintedSprite;              // over woundedTexture, made at the first painted pixel
    SpritePtr paintedBoneSprite;          // over paintedBoneTexture, made at the first bone pixel
    std::vector<Color> woundColorShades;  // three shades of woundColor, built on the first frame
    Ref<Collider> thisCollider;           // found when created
    bool isGoreEnabled = true;            // the Gore setting, taken on the first frame
    double juiceSpilledAt = -1e9;         // game time of the last juice effect

    // --- Operations --------------------------------------------------------------------------
    // (Re)creates both painting textures from the renderers' current sprites.
    void CreateTextures();
    // Paints a wound centred on a world point; radius is in pixels (half-axes). With multiWound,
    // every wound painter whose collider overlaps a circle of multiWoundRadius around the point
    // (this one included only when its own collider is among them) gets the same wound, except
    // the objects in multiWoundIgnored.
    void CreateWound(Vec2 position, Vec2 radius, WoundType woundType, bool multiWound = false,
                     const std::vector<Ref<GameObject>>* multiWoundIgnored = nullptr,
                     float multiWoundRadius = 0.2f, float criticalAlphaLost = 0.55f);
    // A world point as (u, v) fractions of the skin texture; (0, 0) for a degenerate sprite.
    Vec2 PixelPosition(Vec2 position) const;
    // Writes one skin pixel (uploaded with the next Apply).
    void PaintPixel(PixelPos position, Color color);
    // Writes one bone pixel (uploaded with the next Apply).
    void PaintBonePixel(PixelPos position, Color color);
    // The current bone pixel; opaque white without a bone layer.
    Color GetBonePixel(PixelPos position) const;
    // The current skin pixel of the painting texture.
    Color GetPixel(PixelPos position) const;
    // Spawns the juice effect at a wound: facing along rotationVector, or turned rotationY
    // degrees about y when that is zero.
    void CreateParticle(Vec3 position, Vec2 rotationVector, float rotationY);
    // Tints a bone pixel once with colour (later critical wounds over it change only the skin).
    void PaintBone(PixelPos position, Color color);
    // Uploads the skin (and the bone when it changed) and swaps the painted sprites in.
    void ApplyTextures(bool boneChanged);
    // Appends unless already listed (wounds keep the list free of duplicates).
    void AddPaintedPixel(PixelPos position);

    // The three shades of a colour: itself, moved toward white by whiteShade, moved toward
    // black by blackShade (the alpha grows toward 1 by blackShade too).
    static std::vector<Color> ShadeColor(Color color, float whiteShade, float blackShade);

    void Awake() override;
    void Start() override;

  private:
    // The juice effect at a fresh wound, spraying away from the part's middle.
    void SpillJuice(Vec2 position);
    void Paint(Vec2 uv, Vec2 radius, WoundType woundType, float criticalAlphaLost);
    void ShowPaintedSprite();
    void ShowPaintedBoneSprite();
};

}  // namespace qb
