// The diagnostics overlay (F3): frames per second, frame time and the number of bodies, drawn
// in a corner over the game.
#pragma once

namespace qb {

class Scene;

class DiagnosticsOverlay {
  public:
    bool visible = false;
    // Adds one frame's real duration to the running averages.
    void Record(float frameSeconds, float workSeconds);
    // Draws the overlay into the current UI frame.
    void Draw(Scene& scene) const;

  private:
    float averageFrame_ = 1.0f / 60, averageWork_ = 0;
};

}  // namespace qb
