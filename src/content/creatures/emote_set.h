// The emotes every fruit creature has: one bubble object per mood, made inactive as a child of the
// head and kept upright just above it while shown, plus the entry that only stops the emote.
// The objects are part of the creature's own tree, so every copy of a template gets its own.
#pragma once

#include <vector>

#include "content/art/creature_art.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace qb {

class HumanoidEmoteController;
class Transform;

// Keeps its object upright and unmirrored at a fixed height above its parent, whatever the
// parent's rotation or facing: an emote bubble must stay readable while the creature tumbles.
class UprightAboveParent : public Component {
    QB_COMPONENT(UprightAboveParent)
  public:
    float height = 0.6f;  // world units above the parent's origin

    void OnEnable() override { Place(); }
    void LateUpdate() override { Place(); }

  private:
    void Place();
};

// Fills controller.emotes with "Happy", "Sad", "Angry", "Surprised", "Sleepy", "Love" and the
// stop entry "No emote", creating their bubble objects above `head`.
void AddEmotes(HumanoidEmoteController& controller, Transform& head, FruitKind fruit);

// The face each entry AddEmotes adds shows while it is up, in the same order.
std::vector<FaceExpression> EmoteFaces();

}  // namespace qb
