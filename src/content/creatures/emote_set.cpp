// The fruit creatures' emotes; see emote_set.h.
#include "content/creatures/emote_set.h"

#include <cmath>
#include <string>

#include "content/art/art_units.h"
#include "content/items/item_picture.h"
#include "creatures/humanoid_emote_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/scene.h"
#include "platform/core/transform.h"
#include "platform/render/sprite_renderer.h"

namespace qb {

void UprightAboveParent::Place() {
    Transform& self = transform();
    const Transform* parent = self.parent();
    if (!parent) return;
    self.SetPositionAndRotation(parent->position() + Vec2{0, height}, 0);
    // A mirrored parent (a creature facing left) would mirror the bubble; undo that.
    const Vec3 scale = self.localScale();
    const float sign = parent->lossyScale().x < 0 ? -1.0f : 1.0f;
    if (scale.x * sign < 0) self.SetLocalScale({-scale.x, scale.y, scale.z});
}

namespace {

struct EmoteEntry {
    const char* name;
    EmoteKind kind;
    FaceExpression face;  // what the face shows while the bubble is up
};
constexpr EmoteEntry kEmotes[] = {
    {"Happy", EmoteKind::Happy, FaceExpression::Happy},
    {"Sad", EmoteKind::Sad, FaceExpression::Sad},
    {"Angry", EmoteKind::Angry, FaceExpression::Angry},
    {"Surprised", EmoteKind::Surprised, FaceExpression::Surprised},
    {"Sleepy", EmoteKind::Sleepy, FaceExpression::Sleepy},
    {"Love", EmoteKind::Love, FaceExpression::Love},
};

// How far above the head's origin the bubble's centre sits: its tail just over the top of the
// head's picture (which already holds the stem of the fruits that have one).
float BubbleHeight(const Transform& head, float bubbleHalfHeight) {
    float top = 0.35f;
    if (const auto* renderer = head.gameObject().GetComponent<SpriteRenderer>()) {
        const Bounds local = renderer->localBounds();
        if (!local.empty) top = local.max().y * std::abs(head.lossyScale().y);
    }
    return top + bubbleHalfHeight;
}

}  // namespace

void AddEmotes(HumanoidEmoteController& controller, Transform& head, FruitKind fruit) {
    // Every fruit shares the bubbles; the fruit names the emote objects.
    const char* kinds[] = {"Apple", "Orange", "Lemon", "Watermelon", "Grape"};
    const std::string owner = kinds[static_cast<int>(fruit)];
    Scene& scene = head.gameObject().scene();
    for (const EmoteEntry& entry : kEmotes) {
        const ItemPicture& picture = CachedPicture(std::string("emote/") + entry.name,
                                                   [&] { return PaintEmote(entry.kind); });
        GameObject& bubble = scene.CreateObject(owner + " Emote " + entry.name);
        bubble.transform().SetParent(&head.gameObject().transform(), false);
        auto& renderer = bubble.AddComponent<SpriteRenderer>(picture.sprite);
        // Over the creature and what it holds.
        renderer.sortingOrder = 50;
        const float halfHeight =
            static_cast<float>(picture.image.height) * 0.5f / static_cast<float>(kPixelsPerUnit);
        bubble.AddComponent<UprightAboveParent>().height = BubbleHeight(head, halfHeight);
        bubble.SetActive(false);
        controller.emotes.push_back({entry.name, Ref<GameObject>(bubble), false});
    }
    controller.emotes.push_back({"No emote", Ref<GameObject>(), true});
}

std::vector<FaceExpression> EmoteFaces() {
    std::vector<FaceExpression> faces;
    for (const EmoteEntry& entry : kEmotes) faces.push_back(entry.face);
    faces.push_back(FaceExpression::Calm);  // "No emote"
    return faces;
}

}  // namespace qb
