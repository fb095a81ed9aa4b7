#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/Scene.h"

namespace engine {

// The logical canvas every frame is drawn on, in pixels; the main camera
// looks at its middle.
struct LogicalCanvas {
  float width = 0.f;
  float height = 0.f;
};

// One object placed on the logical canvas: the renderer draws these in order
// and the pointer hit test walks them backwards. Screen y grows downwards.
struct DrawItem {
  GameObject* object = nullptr;
  float x = 0.f;  // pivot point, logical pixels
  float y = 0.f;
  float w = 0.f;  // size after scale, logical pixels (never negative)
  float h = 0.f;
  float pivotX = 0.5f;   // 0 left .. 1 right
  float pivotY = 0.5f;   // 0 top .. 1 bottom
  float rotation = 0.f;  // degrees, clockwise on screen
  bool flipX = false;
  bool flipY = false;
  float alpha = 1.f;      // group alpha of the object and its parents
  float unitScale = 1.f;  // logical pixels per pixel of the object's own space
  bool onCanvas = false;

  float left() const { return x - pivotX * w; }
  float top() const { return y - pivotY * h; }
  // The middle of the drawn (rotated) rectangle.
  float centerX() const;
  float centerY() const;
  // Whether a logical point lies inside the (rotated) rectangle.
  bool Contains(float px, float py) const;
};

// An object's own scale as drawn: in steps of 1/512, so a slow pulse (a card
// growing by 2 % over 0.6 s) changes what is painted on a few of its frames
// rather than on every one, each step well under two pixels of a card the
// canvas wide. Whole scales (1, -1, 0) are drawn as they are.
float DrawnScale(float scale);

// An object's turn as drawn (its own and its parents'), in steps of half a
// degree: a hammer stroke then passes the same few angles stroke after
// stroke, whatever the frame times, so what a backend keeps of a turned
// picture serves the next stroke. The stroke turns well over a step a frame.
float DrawnAngle(float degrees);

// The scene as the main camera sees it, bottom first: world objects by their
// sprite order (sparks over sprites), then every enabled root canvas by
// sortOrder, each as a depth-first walk (later children over earlier ones).
// Inactive objects and disabled canvases are left out.
std::vector<DrawItem> BuildDrawList(const Scene& scene, LogicalCanvas canvas);

// The item of `object` in a list, or null.
const DrawItem* FindItem(const std::vector<DrawItem>& items, const GameObject* object);

struct Hit {
  enum class Kind { None, Blocked, Click, Press, Focus } kind = Kind::None;
  GameObject* object = nullptr;
};

// What a pointer at (x, y) reaches, topmost first. A button takes the hit
// (a non-interactable one swallows it), an input field takes the focus, an
// enabled collider takes a press, an Image swallows it unless it is no
// raycast target; a disabled collider, labels and raw images let it pass.
Hit HitTest(const std::vector<DrawItem>& items, float x, float y);

// Pointers (the mouse, fingers, the runner's taps) going down and up on the
// drawn scene: a press reaches the collider under the pointer, a click lands
// when the pointer is let go over the button it went down on.
class PointerInput {
 public:
  // Returns what the pointer reached (the caller handles the focus).
  Hit Down(Scene& scene, const std::vector<DrawItem>& items, std::int64_t id, float x, float y);
  void Up(Scene& scene, const std::vector<DrawItem>& items, std::int64_t id, float x, float y);
  // The pointer is gone without being let go over anything (a gesture the
  // system took back): its press is released, nothing is clicked.
  void Cancel(Scene& scene, std::int64_t id);
  // A button some pointer is holding down (drawn pressed), or null.
  GameObject* HeldButton() const;
  // Clicks held buttons that repeat while held, `repeatsDue(before, after)`
  // times for a hold that grew from `before` to `after` seconds (at most one
  // click a frame); once a hold has repeated, letting go adds no click.
  void RepeatHeld(Scene& scene, float dt, const std::function<int(float, float)>& repeatsDue);

 private:
  struct Held {
    std::weak_ptr<GameObject> button;
    std::weak_ptr<GameObject> collider;
    float seconds = 0.f;
    bool repeated = false;
  };
  std::map<std::int64_t, Held> held_;
};

}  // namespace engine
