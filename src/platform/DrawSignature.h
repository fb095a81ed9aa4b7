#pragma once

#include <optional>
#include <vector>

#include "platform/DrawOps.h"

namespace platform {

// What a frame paints, its op list kept to compare the next frame with. Two
// equal lists paint the same pixels, so a frame whose ops did not change need
// not be drawn again, and one that did repaints around the items whose ops
// changed.
class DrawSignature {
 public:
  // Takes this frame's ops; true when they differ from the last ones taken
  // (or there were none).
  bool Changed(const DrawOps& ops, int width, int height);
  // The last frame was not presented after all, or the target lost its
  // pixels: the next one is drawn, all of it.
  void Forget() {
    last_.taken = false;
    drawn_.taken = false;
  }

  using Box = platform::Box;
  // What the frame last taken must paint over the last one drawn: a few
  // boxes around the old and new places of every item whose ops changed,
  // came or went (none: nothing), or nullopt for the whole target (the first
  // frame, a new size, items in another order, or most of the target
  // anyway). That frame becomes the last one drawn.
  std::optional<std::vector<Box>> Damage();
  static constexpr std::size_t kMaxBoxes = 4;

 private:
  struct Frame {
    bool taken = false;
    int width = 0;
    int height = 0;
    std::vector<DrawOps::Item> items;
    std::vector<DrawOp> ops;
    std::vector<SparkQuad> sparks;
  };
  // Whether item i of `a` paints what item j of `b` does.
  static bool SamePaint(const Frame& a, std::size_t i, const Frame& b, std::size_t j);

  Frame now_;  // kept: no allocation a frame
  Frame last_;
  Frame drawn_;
};

}  // namespace platform
