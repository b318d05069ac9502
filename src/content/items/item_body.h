// ItemBody: how a physical item behaves, as plain data: its mass (kilograms), air drag, the
// shape it collides with, its surface (friction, bounce), how it floats and which sounds it
// makes. BuildItemBody turns it into the engine and world components every spawnable object
// carries: a Rigidbody, a collider and a PhysicalBehaviour with its collision and hit sounds.
#pragma once

#include <string>
#include <vector>

#include "content/items/item_picture.h"
#include "content/items/item_sounds.h"
#include "platform/core/game_object.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_material.h"

namespace qb {

class Collider;
class PhysicalBehaviour;
class Scene;
class SpriteRenderer;

enum class ItemShapeKind {
    Box,      // size, rounded by `radius`
    Circle,   // radius
    Capsule,  // size, along `direction`
    Polygon,  // points, in world units around the object's origin
    Traced,   // the picture's alpha outline: follows every notch (chairs, tables)
    Hull,     // the convex hull of the picture's opaque pixels: exact, symmetric where the
              // picture is, with flat bases that let upright things stand straight
};

struct ItemShape {
    ItemShapeKind kind = ItemShapeKind::Traced;
    Vec2 size{1, 1};  // world units
    float radius = 0;
    Vec2 offset;  // from the object's origin, world units
    CapsuleDirection direction = CapsuleDirection::Vertical;
    std::vector<Vec2> points;

    static ItemShape Box(Vec2 size, float edgeRadius = 0, Vec2 offset = {});
    static ItemShape Circle(float radius, Vec2 offset = {});
    static ItemShape Capsule(Vec2 size, CapsuleDirection direction, Vec2 offset = {});
    static ItemShape Polygon(std::vector<Vec2> points);
    static ItemShape Traced() { return {}; }
    static ItemShape Hull();
};

struct ItemBody {
    float mass = 1;      // kilograms
    float drag = 0.05f;  // linear damping, 1/s
    float angularDrag = 0.1f;
    float gravityScale = 1;
    ItemShape shape;
    PhysicsMaterial surface;
    ItemSoundSet sounds;
    float soundSpeed = 1.5f;  // relative contact speed (units/s) above which a collision sounds
    float floatage = 1;       // buoyancy multiplier in water
};

// The convex hull of the picture's pixels from `alphaThreshold` up, counter-clockwise, in world
// units around the picture's centre.
std::vector<Vec2> OpaqueHull(const Image& picture, uint8_t alphaThreshold = 64);

// Adds a sprite renderer showing `picture` at sorting order `order`.
SpriteRenderer& AddItemSprite(GameObject& object, const ItemPicture& picture, int order = 10);
// Adds the collider `shape` describes (traced from `picture` when asked).
Collider& AddItemCollider(GameObject& object, const ItemShape& shape,
                          const PhysicsMaterial& surface, const ItemPicture& picture);
// Adds body, collider and PhysicalBehaviour; returns the PhysicalBehaviour.
PhysicalBehaviour& AddItemBody(GameObject& object, const ItemBody& body,
                               const ItemPicture& picture);

// A named object showing `picture` with the body `body`: the whole of a simple item.
GameObject& BuildPictureItem(Scene& scene, const std::string& name, const ItemPicture& picture,
                             const ItemBody& body);

}  // namespace qb
