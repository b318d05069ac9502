// The gun range: the sandbox with an apple standing to the right of a test pistol that hangs
// frozen at its chest height, loaded with tracer rounds and wearing a laser sight, so that a
// tap with the interact tool shows a whole shot. Used by scripted checks of the guns.
#pragma once

namespace qb {

class Scene;

void BuildGunRangeScene(Scene& scene);

}  // namespace qb
