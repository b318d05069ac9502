// Item bodies; see item_body.h.
#include "content/items/item_body.h"

#include "content/art/art_units.h"
#include "platform/core/scene.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/circle_collider.h"
#include "platform/physics/polygon_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/sprite_renderer.h"
#include "world/physical_behaviour.h"

namespace qb {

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

ItemShape ItemShape::Polygon(std::vector<Vec2> points) {
    ItemShape shape;
    shape.kind = ItemShapeKind::Polygon;
    shape.points = std::move(points);
    return shape;
}

SpriteRenderer& AddItemSprite(GameObject& object, const ItemPicture& picture, int order) {
    auto& renderer = object.AddComponent<SpriteRenderer>(picture.sprite);
    renderer.sortingOrder = order;
    return renderer;
}

Collider& AddItemCollider(GameObject& object, const ItemShape& shape,
                          const PhysicsMaterial& surface, const ItemPicture& picture) {
    Collider* collider = nullptr;
    switch (shape.kind) {
        case ItemShapeKind::Box: {
            auto& box = object.AddComponent<BoxCollider>();
            // The edge radius grows the box on every side: take it off the size first.
            box.SetSize({shape.size.x - 2 * shape.radius, shape.size.y - 2 * shape.radius});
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
        case ItemShapeKind::Traced: {
            auto& polygon = object.AddComponent<PolygonCollider>();
            OutlineOptions options;
            options.pixelsPerUnit = static_cast<float>(kPixelsPerUnit);
            // The outline pixels belong to the item: a body stops where its dark rim ends.
            options.alphaThreshold = 64;
            options.tolerance = 1.0f;
            polygon.SetPathsFromImage(picture.image, options);
            collider = &polygon;
            break;
        }
    }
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
    physical.collisionAudioClips = CollisionSounds(body.sounds);
    physical.hitSounds = BulletHitSounds(body.sounds.material);
    physical.velocityMagnitudeToPlay = body.soundSpeed;
    physical.floatage = body.floatage;
    return physical;
}

GameObject& BuildPictureItem(Scene& scene, const std::string& name, const ItemPicture& picture,
                             const ItemBody& body) {
    GameObject& object = scene.CreateObject(name);
    AddItemSprite(object, picture);
    AddItemBody(object, body, picture);
    return object;
}

}  // namespace qb
