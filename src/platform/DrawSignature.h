#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/ButtonLook.h"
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
  // The last frame was not presented after all, or the target lost its
  // pixels: the next one is drawn, all of it.
  void Forget() {
    last_.clear();
    drawn_.valid = false;
  }

  // A box on the target, in its pixels.
  struct Box {
    float x0 = 0.f, y0 = 0.f, x1 = 0.f, y1 = 0.f;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
  };
  // Where an item paints, at most (see Renderer::Bounds, WebRenderer::Bounds).
  using Bounds = std::function<Box(const DrawItem&)>;
  // What the frame last taken must paint over the last one drawn: a few
  // boxes around the old and new places of every item that changed, came or
  // went (none: nothing), or nullopt for the whole target (the first frame, a
  // new size, items in another order, or most of the target anyway). That
  // frame becomes the last one drawn.
  std::optional<std::vector<Box>> Damage(const std::vector<DrawItem>& items, const Bounds& bounds);
  static constexpr std::size_t kMaxBoxes = 4;

 private:
  struct ItemBytes {
    const engine::GameObject* object;
    std::size_t at;
    std::size_t size;
  };
  std::vector<unsigned char> now_;
  std::vector<unsigned char> last_;
  std::vector<ItemBytes> nowItems_;
  std::vector<ItemBytes> lastItems_;
  int lastWidth_ = 0;
  int lastHeight_ = 0;
  struct Drawn {
    bool valid = false;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> bytes;
    std::vector<ItemBytes> items;
    std::vector<Box> boxes;
  } drawn_;
};

}  // namespace platform
