// The tools' scenario actions and dump fields (docs/scenarios-tools.md). They drive the real
// input path: pointer and touch events go into an Input frame by frame, and the camera, the
// pointer ray and the drag tool react to them as they would to a player. Headless runs get a
// virtual screen (the render world's screen size) seen through the scene's main camera.
#pragma once

#include <vector>

#include "platform/core/math.h"
#include "platform/input/input_event.h"

namespace qb {

class Scene;

void RegisterToolScenarioActions();

// Runs one frame of 1/60 s with these input events fed first, through the program's Input
// (or a headless one for the length of the call). Tests drive the tools with it too.
void RunInputFrame(Scene& scene, const std::vector<InputEvent>& events = {});
// The screen point (pixels, y up) where the main camera shows the world point.
Vec2 WorldToScreen(Scene& scene, Vec2 world);

}  // namespace qb
