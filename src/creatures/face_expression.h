// The looks a creature's face can take. The painter draws one picture per look; CreatureFace
// picks the one that fits the creature's state each frame.
#pragma once

namespace qb {

enum class FaceExpression {
    Calm,       // open eyes and a small smile: the resting face
    Blink,      // the resting face with the eyes shut for a moment
    Happy,      // eyes closed in a smile, mouth open
    Sad,        // brows raised inside, a frown and a tear
    Angry,      // brows down toward the middle, flat-topped eyes, a frown
    Surprised,  // tall round eyes, raised brows, a round open mouth
    Sleepy,     // drooping closed eyes, a small mouth
    Love,       // heart-shaped eyes
    Pain,       // eyes squeezed shut, a wavy grimace
    Dizzy,      // ring eyes at different heights, a wavy mouth
    Dead,       // crossed eyes and a flat mouth
};
inline constexpr int kFaceExpressionCount = 11;

}  // namespace qb
