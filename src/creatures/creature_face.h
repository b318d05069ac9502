// CreatureFace: the face on a creature's head, a picture of its own drawn just over the head's
// skin, that shows how the creature is. It is dead-eyed when the head is dead, dizzy while the
// creature is knocked out, wincing for a moment after any part of it loses health, shows the
// face of the emote that is up, and otherwise rests calm, blinking now and then and glancing
// back or up for a few seconds (the face moves a pixel on the head).
//
// Cost: one look at a few flags and the parts' health per frame; the renderer's sprite changes
// only when the expression does, and nothing is allocated after the first frame.
//
// Invariants:
// - shown is the expression whose picture the renderer holds.
// - Blinks and glances follow game time and the object's number, so a replay looks the same
//   and a paused creature holds still.
#pragma once

#include <array>
#include <vector>

#include "creatures/face_expression.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/render/sprite.h"

namespace qb {

class HumanoidBehaviour;
class LivingBehaviour;
class LivingPart;
class SpriteRenderer;

// What the face reacts to, read from the creature each frame.
struct FaceState {
    bool dead = false;
    bool knockedOut = false;
    bool hurting = false;  // lost health a moment ago
    int emote = -1;        // id of the shown emote, -1 for none
    bool blinking = false;
};

class CreatureFace : public Component {
    QB_COMPONENT(CreatureFace)
  public:
    // --- Template settings (not saved) ---
    std::array<SpritePtr, kFaceExpressionCount> pictures;  // by FaceExpression
    std::vector<FaceExpression> emoteFaces;  // by emote id; ids past the end keep the calm face
    Ref<SpriteRenderer> renderer;            // the face's own renderer
    Ref<LivingBehaviour> head;               // dead eyes when this part is dead
    Ref<HumanoidBehaviour> humanoid;         // knockout, emotes and the parts' health
    float pixelsPerUnit = 32;                // one glance step is one pixel
    float painSeconds = 0.9f;                // game seconds the wince lasts after a loss

    // --- Runtime (rebuilt on load, never copied) ---
    FaceExpression shown = FaceExpression::Calm;

    // The expression for a state: death, then knockout, then pain, then the emote, then a blink.
    FaceExpression Choose(const FaceState& state) const;
    // Whether the resting face has its eyes shut at game time `t` (a blink of 0.15 s every
    // few seconds), and where it glances then, in pixels (x back, y up; 0 looking ahead).
    static bool IsBlinking(double t, int seed);
    static Vec2 GlanceAt(double t, int seed);

    // The face looks up now (the head may tilt with it).
    bool IsGlancingUp() const { return glance_.y > 0; }

    void Start() override;
    void Update() override;

  private:
    FaceState ReadState(double now);
    void Show(FaceExpression expression);

    // --- Runtime (rebuilt on load, never copied) ---
    float lastHealth_ = -1;  // the parts' summed health last frame, < 0 before the first
    double hurtUntil_ = -1;  // game time the wince ends
    Vec2 glance_;            // the face's offset now, pixels

    struct PartLife {
        Ref<LivingPart> part;
        Ref<LivingBehaviour> living;  // the part's living(), kept while it lives
    };
    std::vector<PartLife> partLives_;  // by humanoid->bodyPartsBeh, built at the first frame
    size_t partLivesOf_ = 0;           // the length of bodyPartsBeh the list was built for
};

}  // namespace qb
