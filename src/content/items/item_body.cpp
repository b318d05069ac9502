// Item bodies; see item_body.h.
#include "content/items/item_body.h"

#include <algorithm>

#include "content/art/art_units.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/physical_behaviour.h"

namespace qb {

// The size is the full outer size, rounded edge included; AddItemCollider takes the edge back off.
ItemShape ItemShape::Box(Vec2 size, float edgeRadius, Vec2 offset) {
    ItemShape shape;
    shape.kind = ItemShapeKind::Box;
    shape.size = size;
    shape.radius = edgeRadius;
    shape.offset = offset;
    return shape;
}

ItemShape ItemShape::Circle(float radius, Vec2 offset) {
    ItemShape shape;
    shape.kind = ItemShapeKind::Circle;
    shape.radius = radius;
    shape.offset = offset;
    return shape;
}

ItemShape ItemShape::Capsule(Vec2 size, CapsuleDirection direction, Vec2 offset) {
    ItemShape shape;
    shape.kind = ItemShapeKind::Capsule;
    shape.size = size;
    shape.direction = direction;
    shape.offset = offset;
    return shape;
}

// The points reach the collider unchanged, so they must already be in the object's own units, not
// pixels.
ItemShape ItemShape::Polygon(std::vector<Vec2> points) {
    ItemShape shape;
    shape.kind = ItemShapeKind::Polygon;
    shape.points = std::move(points);
    return shape;
}

// Holds no points: AddItemCollider works them out from the picture it is given.
ItemShape ItemShape::Hull() {
    ItemShape shape;
    shape.kind = ItemShapeKind::Hull;
    return shape;
}

// Returns the convex outline in world units around the picture's centre, or an empty list when no
// pixel reaches the threshold. It collects candidate corners row by row, sorts them, then builds
// one side of the hull left to right and the other right to left.
std::vector<Vec2> OpaqueHull(const Image& picture, uint8_t alphaThreshold) {
    // The corners of the opaque pixels at each row's ends are all a hull can touch.
    std::vector<Vec2> corners;
    for (int y = 0; y < picture.height; ++y) {
        // A first of -1 marks a row with no opaque pixel so far; such rows add no corners.
        int first = -1, last = -1;
        for (int x = 0; x < picture.width; ++x) {
            if (picture.Get(x, y).a < alphaThreshold) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) continue;
        // A pixel covers a whole square, hence last + 1 and y + 1: a lone pixel at (3, 5) gives
        // corners (3, 5), (3, 6), (4, 5) and (4, 6).
        for (int x : {first, last + 1})
            for (int dy : {0, 1})
                corners.push_back({static_cast<float>(x), static_cast<float>(y + dy)});
    }
    // The chain below needs the points ordered by x, then y, and std::unique needs equal points
    // side by side.
    std::sort(corners.begin(), corners.end(),
              [](Vec2 a, Vec2 b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
    // Rows that touch share corners, which would otherwise appear twice.
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    // One opaque pixel already gives four distinct corners, so this catches a picture with none.
    if (corners.size() < 3) return {};
    // Andrew's monotone chain; collinear points are dropped so straight sides stay two points.
    std::vector<Vec2> hull(corners.size() * 2);
    // k counts the points kept so far; hull is used as a stack with its top at k - 1.
    size_t k = 0;
    // Positive when the path o, a, b turns counter-clockwise in x-right, y-up axes, zero when
    // straight; a middle point that gives zero or less is popped.
    auto turn = [](Vec2 o, Vec2 a, Vec2 b) { return Cross(a - o, b - o); };
    for (size_t i = 0; i < corners.size(); ++i) {
        while (k >= 2 && turn(hull[k - 2], hull[k - 1], corners[i]) <= 0) --k;
        hull[k++] = corners[i];
    }
    // The way back starts at the second to last corner, as the last is already on the stack. The
    // limit lower stops it from popping points of the first pass, up to and including that shared
    // last corner.
    for (size_t i = corners.size() - 1, lower = k + 1; i > 0; --i) {
        while (k >= lower && turn(hull[k - 2], hull[k - 1], corners[i - 1]) <= 0) --k;
        hull[k++] = corners[i - 1];
    }
    // The way back ends by pushing the first corner again, so that repeat is cut off.
    hull.resize(k - 1);
    const Vec2 center{static_cast<float>(picture.width) * 0.5f,
                      static_cast<float>(picture.height) * 0.5f};
    // For a picture 40 pixels wide, x = 0 becomes -20 and x = 40 becomes 20, each divided by
    // kPixelsPerUnit. The y axis is not flipped.
    for (Vec2& p : hull) p = (p - center) / static_cast<float>(kPixelsPerUnit);
    return hull;
}

// The renderer is returned so that a caller can place another sprite relative to its sortingOrder.
SpriteRenderer& AddItemSprite(GameObject& object, const ItemPicture& picture, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>(picture.sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// Adds one collider of the shape's kind, then gives it the offset and surface common to them all.
// The picture matters only for Hull and Traced.
Collider& AddItemCollider(GameObject& object, const ItemShape& shape,
                          const PhysicsMaterial& surface, const ItemPicture& picture) {
    Collider* collider = nullptr;
    switch (shape.kind) {
        case ItemShapeKind::Box: {
            auto& box = object.AddComponent<BoxCollider>();
            // The edge radius grows the box on every side: take it off the size first.
            box.SetSize({shape.size.x - 2 * shape.radius, shape.size.y - 2 * shape.radius});
            // A 1 by 0.5 box with radius 0.1 is set to 0.8 by 0.3, and the radius brings it back
            // to 1 by 0.5.
            box.SetEdgeRadius(shape.radius);
            collider = &box;
            break;
        }
        case ItemShapeKind::Circle: {
            auto& circle = object.AddComponent<CircleCollider>();
            circle.SetRadius(shape.radius);
            collider = &circle;
            break;
        }
        case ItemShapeKind::Capsule: {
            auto& capsule = object.AddComponent<CapsuleCollider>();
            capsule.SetSize(shape.size);
            capsule.SetDirection(shape.direction);
            collider = &capsule;
            break;
        }
        case ItemShapeKind::Polygon: {
            auto& polygon = object.AddComponent<PolygonCollider>();
            polygon.SetPoints(shape.points);
            collider = &polygon;
            break;
        }
        case ItemShapeKind::Hull: {
            auto& polygon = object.AddComponent<PolygonCollider>();
            polygon.SetPoints(OpaqueHull(picture.image));
            collider = &polygon;
            break;
        }
        case ItemShapeKind::Traced: {
            auto& polygon = object.AddComponent<PolygonCollider>();
            OutlineOptions options;
            options.pixelsPerUnit = static_cast<float>(kPixelsPerUnit);
            // The outline pixels belong to the item: a body stops where its dark rim ends.
            options.alphaThreshold = 64;
            options.tolerance = 0.5f;
            polygon.SetPathsFromImage(picture.image, options);
            collider = &polygon;
            break;
        }
    }
    // For Hull and Traced this shift comes on top of the placement taken from the picture.
    collider->SetOffset(shape.offset);
    collider->SetMaterial(surface);
    return *collider;
}

PhysicalBehaviour& AddItemBody(GameObject& object, const ItemBody& body,
                               const ItemPicture& picture) {
    auto& rigidbody = object.AddComponent<Rigidbody>();
    rigidbody.SetMass(body.mass);
    rigidbody.SetDrag(body.drag);
    rigidbody.SetAngularDrag(body.angularDrag);
    rigidbody.SetGravityScale(body.gravityScale);
    AddItemCollider(object, body.shape, body.surface, picture);
    auto& physical = object.AddComponent<PhysicalBehaviour>();
    // Both sets of clips are filled whatever the item's own strength is; that strength only moves
    // the speed threshold below.
    physical.collisionAudioClips = CollisionSounds({body.sounds.material, ImpactStrength::Soft});
    physical.hardCollisionAudioClips =
        CollisionSounds({body.sounds.material, ImpactStrength::Hard});
    // A hard object (a brick, a pan) sounds hard from a gentler hit than a soft one.
    physical.hardCollisionSpeed =
        body.soundSpeed * (body.sounds.strength == ImpactStrength::Hard ? 2.0f : 3.0f);
    physical.hitSounds = BulletHitSounds(body.sounds.material);
    // The same soundSpeed scales the hard threshold above: at 1.5, that threshold is 3 for a Hard
    // item and 4.5 for a Soft one.
    physical.velocityMagnitudeToPlay = body.soundSpeed;
    physical.floatage = body.floatage;
    return physical;
}

// The same picture feeds the sprite and the body, so a Hull or Traced collider matches what is
// drawn.
GameObject& BuildPictureItem(Scene& scene, const std::string& name, const ItemPicture& picture,
                             const ItemBody& body) {
    GameObject& object = scene.CreateObject(name);
    AddItemSprite(object, picture);
    AddItemBody(object, body, picture);
    return object;
}

}  // namespace qb
