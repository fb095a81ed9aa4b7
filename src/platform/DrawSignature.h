#pragma once

#include <vector>

#include "platform/Renderer.h"
#include "platform/SceneLayout.h"

namespace platform {

// Everything a draw list paints, as bytes: where each item sits and what its
// widgets show (texts, colours, sprites, fills, sparks, button states), the
// pointer's look and the target size. Two equal signatures paint the same
// pixels, so a frame whose signature did not move need not be drawn again.
class DrawSignature {
 public:
  // Takes the signature of this frame; true when it differs from the last one
  // taken (or there was none).
  bool Changed(const std::vector<DrawItem>& items, const PointerLook& pointer, int width,
               int height);
  // The last frame was not presented after all: the next one is drawn.
  void Forget() { last_.clear(); }

 private:
  std::vector<unsigned char> now_;
  std::vector<unsigned char> last_;
};

}  // namespace platform
