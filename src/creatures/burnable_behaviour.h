// BurnableBehaviour: the sprite of a burning object dissolves into its burnt look. The burnt
// picture sits on a child one sorting order below the object's own sprite, and the object's
// renderer switches to a dissolve material whose "_DissolveFade" falls from 1 to 0 at burnSpeed
// per second of game time; at 0 the object's sprite becomes the burnt one.
//
// Invariants:
// - PrepareToBurn works once; later calls do nothing.
// - 0 <= dissolveAmount <= 1, and it only falls.
#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/render/material.h"
#include "platform/render/sprite.h"

namespace qb {

class SpriteRenderer;

class BurnableBehaviour : public Component {
    QB_COMPONENT(BurnableBehaviour)
  public:
    static constexpr const char* kDissolveProperty = "_DissolveFade";
    static constexpr const char* kDissolveShader = "Quobble/Dissolve";

    BurnableBehaviour() = default;

    // --- Template settings (not saved) ---
    Ref<SpriteRenderer> spriteRenderer;  // the object's renderer; found when left empty
    // The dissolve material, shared by the template; the renderer burns its own instance of
    // it. Empty: the built-in dissolve shader.
    MaterialPtr burnMaterial;
    SpritePtr burnedSprite;   // the burnt look
    float burnSpeed = 0.05f;  // dissolve per second of game time: 20 s from whole to burnt

    // --- Saved state ---
    bool isBurning = false;
    bool isPreparedToBurn = false;
    float dissolveAmount = 1;

    // Starts dissolving (called when the fire starts).
    void PrepareToBurn();

    void Awake() override;
    void Update() override;
};

}  // namespace qb
