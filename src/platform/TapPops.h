#pragma once

#include <string>
#include <vector>

#include "engine/Scene.h"

namespace platform {

// The "+money" numbers that pop where a tap hit the anvil, rise and fade. A
// fixed pool of labels on a canvas of their own, above the main screen and
// under the panels; a tap when every label is busy takes the oldest.
class TapPops {
 public:
  static constexpr int kPool = 12;
  static constexpr float kLife = 0.75f;  // seconds
  static constexpr float kRise = 110.f;  // canvas pixels over the life
  static constexpr float kFontSize = 34.f;

  explicit TapPops(engine::Scene& scene);

  // A pop at (x, y) on the logical canvas (pixels, y downwards).
  void Spawn(float x, float y, const std::string& text);
  // Once a frame, with the frame's seconds.
  void Update(float dt);

  int live() const;

 private:
  struct Pop {
    engine::GameObject* object = nullptr;
    float age = kLife;  // kLife and over: free
    float startY = 0.f;
  };
  std::vector<Pop> pops_;
  unsigned spawned_ = 0;
};

}  // namespace platform
