/*
 * Projects the scene onto the logical canvas and turns pointer positions back into input for the
 * scene. BuildDrawList flattens the object tree into placed rectangles, combining scale, rotation
 * and alpha down each parent chain. HitTest reads that same list from the top, so what takes a
 * pointer is what was drawn there. PointerInput remembers what each pointer went down on and
 * queues presses, releases and clicks, which the scene delivers in a later frame. The list holds
 * plain object pointers, so it must be rebuilt after objects are destroyed.
 */
#include "engine/SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// MainView fills in the camera's part and BuildDrawList the half sizes. Without a usable camera
// the defaults stand: 10 pixels per unit, looking at the origin.
struct View {
  float ppu = 10.f;
  float camX = 0.f;
  float camY = 0.f;
  float halfWidth = 0.f;
  float halfHeight = 0.f;
};

// The camera that draws to the screen: the first active one without a target.
View MainView(const Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->camera() && !o->camera()->targetTexture && o->ActiveInHierarchy()) {
      const auto p = o->WorldPosition();
      View view;
      view.ppu = o->camera()->pixelsPerUnit;
      view.camX = p.x;
      view.camY = p.y;
      return view;
    }
  }
  return {};
}

// Alphas multiply up the chain: 0.5 inside a parent of 0.5 draws at 0.25.
float GroupAlpha(const GameObject& object) {
  float a = 1.f;
  for (const GameObject* o = &object; o; o = o->parent()) a *= o->alpha;
  return a;
}

// Where an object lies in the world and its scale there, as
// GameObject::WorldPosition and LossyScale give them, with each own scale
// as drawn.
struct Placed {
  Vec3 position;
  Vec2 scale{1.f, 1.f};
};

// `o` under its parent's place `up` (none: the world's origin at scale 1).
Placed Under(const Placed& up, const GameObject& o) {
  // A parent at x 10 with scale 2 puts a child at local x 3 on 10 + 3 * 2 = 16, and a child scale
  // of 0.5 becomes 1. Parent rotation does not move the child, and z adds up unscaled.
  Vec2 own{DrawnScale(o.transform.scale.x), DrawnScale(o.transform.scale.y)};
  if (o.canvas()) {
    own.x *= o.canvas()->worldScale;
    own.y *= o.canvas()->worldScale;
  }
  const Vec3& p = o.transform.position;
  return {{up.position.x + p.x * up.scale.x, up.position.y + p.y * up.scale.y,
           up.position.z + p.z},
          {own.x * up.scale.x, own.y * up.scale.y}};
}

Placed DrawnPlace(const GameObject& o) {
  return Under(o.parent() ? DrawnPlace(*o.parent()) : Placed{}, o);
}

DrawItem Place(GameObject& object, const View& view, bool onCanvas) {
  DrawItem item;
  item.object = &object;
  item.onCanvas = onCanvas;
  const Placed up = object.parent() ? DrawnPlace(*object.parent()) : Placed{};
  const Placed placed = Under(up, object);
  const Vec3 world = placed.position;
  // Sizes are in the parent's units (a canvas's in its own pixels), which is
  // what the scale turns into world units.
  const Vec2 own = placed.scale;
  const Vec2 parentScale = up.scale;
  // On a canvas 1000 wide, with the camera at 0 and 10 pixels per unit, world x 5 lands at 500 +
  // 50 = 550. For y the offset is subtracted, because world y grows upwards and screen y
  // downwards.
  item.x = view.halfWidth + (world.x - view.camX) * view.ppu;
  item.y = view.halfHeight - (world.y - view.camY) * view.ppu;
  // A negative scale means mirroring, so the size takes the absolute value and the sign goes into
  // the flip flags.
  item.w = std::fabs(object.transform.size.x * own.x * view.ppu);
  item.h = std::fabs(object.transform.size.y * own.y * view.ppu);
  item.flipX = own.x < 0.f;
  item.flipY = own.y < 0.f;
  item.pivotX = object.transform.pivot.x;
  item.pivotY = 1.f - object.transform.pivot.y;
  // Turned with its parents: a child on its parent's pivot (the hammer's
  // head and handle) follows the parent's stroke.
  float rotation = 0.f;
  for (const GameObject* o = &object; o; o = o->parent()) rotation += o->transform.rotation;
  // The sum is rounded, not each part: 0.3 and 0.3 give 0.6, drawn as 0.5, where rounding each
  // first would give 1. The sign turns because screen y points down.
  item.rotation = -DrawnAngle(rotation);
  item.alpha = GroupAlpha(object);
  item.unitScale = std::fabs(parentScale.y * view.ppu);
  return item;
}

bool Shown(const GameObject& o) {
  return o.spriteRenderer() || (o.particleSystem() && o.particleSystem()->playing) ||
         o.collider() || o.image() || o.label() || o.rawImage() || o.button() || o.inputField();
}

void WalkCanvas(GameObject& object, const View& view, std::vector<DrawItem>& out) {
  if (!object.activeSelf()) return;
  // A disabled canvas hides its whole subtree. A nested canvas is drawn at its place in the walk;
  // its sortOrder is not consulted.
  if (object.canvas() && !object.canvas()->enabled) return;
  out.push_back(Place(object, view, true));
  for (GameObject* child : object.children()) WalkCanvas(*child, view, out);
}

}  // namespace

float DrawnScale(float scale) {
  // For example, 1.01 * 512 = 517.12, which rounds to 517 and gives about 1.0098.
  return std::round(scale * 512.f) / 512.f;
}

float DrawnAngle(float degrees) {
  return std::round(degrees * 2.f) / 2.f;
}

namespace {

// From the pivot to the middle, turned as drawn.
Vec2 PivotToCenter(const DrawItem& item) {
  // With the pivot at the middle of the left edge, a width of 100 and a turn of 90 degrees, the
  // offset (50, 0) becomes (0, 50): straight below the pivot.
  const float lx = (0.5f - item.pivotX) * item.w;
  const float ly = (0.5f - item.pivotY) * item.h;
  const float r = item.rotation * std::numbers::pi_v<float> / 180.f;
  return {lx * std::cos(r) - ly * std::sin(r), lx * std::sin(r) + ly * std::cos(r)};
}

}  // namespace

float DrawItem::centerX() const {
  return x + PivotToCenter(*this).x;
}

float DrawItem::centerY() const {
  return y + PivotToCenter(*this).y;
}

bool DrawItem::Contains(float px, float py) const {
  float dx = px - x;
  float dy = py - y;
  if (rotation != 0.f) {
    // Turning the point back by the item's rotation about the pivot lets the test below use an
    // upright rectangle. Its edges count as inside.
    const float r = -rotation * std::numbers::pi_v<float> / 180.f;
    const float c = std::cos(r);
    const float s = std::sin(r);
    const float rx = dx * c - dy * s;
    const float ry = dx * s + dy * c;
    dx = rx;
    dy = ry;
  }
  const float lx = dx + pivotX * w;
  const float ly = dy + pivotY * h;
  return lx >= 0.f && lx <= w && ly >= 0.f && ly <= h;
}

std::vector<DrawItem> BuildDrawList(const Scene& scene, LogicalCanvas canvas) {
  View view = MainView(scene);
  view.halfWidth = canvas.width / 2.f;
  view.halfHeight = canvas.height / 2.f;
  std::vector<DrawItem> items;

  struct WorldEntry {
    int order;
    std::size_t index;
    GameObject* object;
  };
  std::vector<WorldEntry> world;
  std::vector<std::pair<int, GameObject*>> canvases;
  const auto& objects = scene.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    GameObject& o = *objects[i];
    if (!o.ActiveInHierarchy()) continue;
    // Anything below a canvas is left to WalkCanvas, nested canvases included; listing it here as
    // well would draw it twice.
    const GameObject* parentCanvas = o.parent() ? o.parent()->CanvasRoot() : nullptr;
    if (o.canvas() && !parentCanvas) {
      if (o.canvas()->enabled) canvases.emplace_back(o.canvas()->sortOrder, &o);
      continue;
    }
    if (parentCanvas || !Shown(o)) continue;
    const bool sparks = o.particleSystem() && o.particleSystem()->playing;
    // Playing sparks get 1048576, above any sprite order smaller than that. An object without a
    // sprite renderer counts as order 0.
    const int order = sparks ? 1 << 20 : (o.spriteRenderer() ? o.spriteRenderer()->order : 0);
    world.push_back({order, i, &o});
  }
  // The sort must be stable: objects of equal order stay in scene order, so the later one is drawn
  // on top and is hit first.
  std::stable_sort(world.begin(), world.end(),
                   [](const WorldEntry& a, const WorldEntry& b) { return a.order < b.order; });
  for (const auto& w : world) items.push_back(Place(*w.object, view, false));

  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, canvas] : canvases) WalkCanvas(*canvas, view, items);
  return items;
}

const DrawItem* FindItem(const std::vector<DrawItem>& items, const GameObject* object) {
  for (const DrawItem& item : items) {
    if (item.object == object) return &item;
  }
  return nullptr;
}

Hit HitTest(const std::vector<DrawItem>& items, float x, float y) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->Contains(x, y)) continue;
    GameObject& o = *it->object;
    if (o.button()) {
      // A button that cannot be clicked still ends the search, so nothing beneath it receives the
      // pointer.
      return {Scene::Clickable(o) ? Hit::Kind::Click : Hit::Kind::Blocked, &o};
    }
    if (o.inputField()) return {Hit::Kind::Focus, &o};
    if (o.collider() && o.collider()->enabled) return {Hit::Kind::Press, &o};
    if (o.image() && o.image()->raycastTarget) return {Hit::Kind::Blocked, &o};
  }
  return {};
}

Hit PointerInput::Down(Scene& scene, const std::vector<DrawItem>& items, std::int64_t id, float x,
                       float y) {
  // Down again without a release (the release was lost): the old hold ends
  // first, or its press and repeats would carry over to the new one.
  Cancel(scene, id);
  const Hit hit = HitTest(items, x, y);
  Held& held = held_[id];
  if (hit.kind == Hit::Kind::Click) held.button = scene.Handle(*hit.object);
  // A press is queued at once, while a click waits for Up to confirm that the pointer is still
  // over its button.
  if (hit.kind == Hit::Kind::Press) {
    held.collider = scene.Handle(*hit.object);
    scene.QueuePress(*hit.object);
  }
  return hit;
}

void PointerInput::Up(Scene& scene, const std::vector<DrawItem>& items, std::int64_t id, float x,
                      float y) {
  auto it = held_.find(id);
  if (it == held_.end()) return;
  const Hit hit = HitTest(items, x, y);
  if (auto button = it->second.button.lock()) {
    // The button must be the same one and still clickable at release, and a hold that already
    // repeated adds no click.
    if (hit.kind == Hit::Kind::Click && hit.object == button.get() && !it->second.repeated)
      scene.QueueClick(*button);
  }
  // The release goes to the collider that was pressed, wherever the pointer is now, so the press
  // gets its matching release.
  if (auto collider = it->second.collider.lock()) scene.QueueRelease(*collider);
  held_.erase(it);
}

void PointerInput::Cancel(Scene& scene, std::int64_t id) {
  auto it = held_.find(id);
  if (it == held_.end()) return;
  if (auto collider = it->second.collider.lock()) scene.QueueRelease(*collider);
  held_.erase(it);
}

void PointerInput::RepeatHeld(Scene& scene, float dt,
                              const std::function<int(float, float)>& repeatsDue) {
  for (auto& [id, held] : held_) {
    auto button = held.button.lock();
    if (!button || !button->button() || !button->button()->repeatWhileHeld) continue;
    const float before = held.seconds;
    // The hold time grows even while the button is not clickable. The caller judges the span: a
    // hold going from 0.48 to 0.52 seconds has passed a mark at 0.5.
    held.seconds += dt;
    if (repeatsDue(before, held.seconds) > 0 && Scene::Clickable(*button)) {
      scene.QueueClick(*button);
      held.repeated = true;
    }
  }
}

GameObject* PointerInput::HeldButton() const {
  GameObject* pressed = nullptr;
  for (const auto& [id, held] : held_) {
    // With several buttons held, the pointer with the highest id wins, as the map is walked in id
    // order.
    if (auto b = held.button.lock()) pressed = b.get();
  }
  return pressed;
}

}  // namespace engine
