// 2D lights. The scene's light buffer starts at the global light (RenderWorld) and each enabled
// light adds its colour x intensity; lit materials are multiplied by the buffer, unlit ones are
// not. Without lights and with a white global light of intensity 1 no buffer is made.
//  - PointLight2D: full strength within innerRadius, fading to 0 at outerRadius (world units)
//    along (1 - t)^falloff, t going 0 -> 1 across the rim.
//  - FreeformLight2D: a filled outline of local points (fan from the first point, so keep it
//    convex or star-shaped around that point); full strength inside.
#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/component_registry.h"
#include "platform/core/math.h"
#include "platform/render/draw_list.h"

namespace qb {

class Light2D : public Component {
  public:
    Color color = Color::White();
    float intensity = 1;

    void OnEnable() override;
    void OnDisable() override;
    // Engine use: adds this light's geometry to the light pass.
    virtual void EmitLight(DrawList& list) const = 0;

  protected:
    Light2D() = default;

  private:
    friend class RenderWorld;
    RegistrySlot worldSlot_;
};

class PointLight2D : public Light2D {
    QB_COMPONENT(PointLight2D)
  public:
    PointLight2D() = default;
    float innerRadius = 0;
    float outerRadius = 1;
    float falloff = 1;  // exponent of the rim's fade; 1 = linear
    void EmitLight(DrawList& list) const override;
};

class FreeformLight2D : public Light2D {
    QB_COMPONENT(FreeformLight2D)
  public:
    FreeformLight2D() = default;
    std::vector<Vec2> points{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};  // local, in outline order
    void EmitLight(DrawList& list) const override;
};

}  // namespace qb
