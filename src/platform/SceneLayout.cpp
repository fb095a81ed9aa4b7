/*
 * Flattens the scene into a list of boxes in logical pixels, ordered back to front, and finds
 * which box a point falls on. BuildDrawList picks the camera, sorts the active world objects, then
 * appends each root canvas's tree, and Place computes every box. HitTest walks that same list
 * backwards, so what is painted last is hit first. The items keep raw pointers to the scene's
 * objects, so a list is good only while those objects live.
 */
#include "platform/SceneLayout.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

struct View {
  float ppu = 10.f;
  float camX = 0.f;
  float camY = 0.f;
};

// The camera that draws to the screen: the first active one without a target.
View MainView(const engine::Scene& scene) {
  for (const auto& o : scene.objects()) {
    if (o->camera() && !o->camera()->targetTexture && o->ActiveInHierarchy()) {
      const auto p = o->WorldPosition();
      return {o->camera()->pixelsPerUnit, p.x, p.y};
    }
  }
  // With no such camera the defaults of View apply: 10 pixels per unit, centred on the world's
  // origin.
  return {};
}

// Alphas multiply up the parent chain: 0.5 under a parent of 0.5 gives 0.25, and one zero hides
// the whole subtree.
float GroupAlpha(const engine::GameObject& object) {
  float a = 1.f;
  for (const engine::GameObject* o = &object; o; o = o->parent()) a *= o->alpha;
  return a;
}

DrawItem Place(engine::GameObject& object, const View& view, bool onCanvas) {
  DrawItem item;
  item.object = &object;
  item.onCanvas = onCanvas;
  const engine::Vec3 world = object.WorldPosition();
  // Sizes are in the parent's units (a canvas's in its own pixels), which is
  // what LossyScale turns into world units.
  const engine::Vec2 own = object.LossyScale();
  const engine::Vec2 parentScale =
      object.parent() ? object.parent()->LossyScale() : engine::Vec2{1.f, 1.f};
  // The camera's position lands on the canvas's centre, and y turns over because the canvas counts
  // downwards. At 10 pixels per unit, a point 3 right of and 2 above the camera lies 30 pixels
  // right of and 20 above the centre.
  item.x = kLogicalWidth / 2.f + (world.x - view.camX) * view.ppu;
  item.y = kLogicalHeight / 2.f - (world.y - view.camY) * view.ppu;
  // A mirrored object has a negative scale; the size stays positive and the sign goes into flipX
  // and flipY.
  item.w = std::fabs(object.transform.size.x * own.x * view.ppu);
  item.h = std::fabs(object.transform.size.y * own.y * view.ppu);
  item.flipX = own.x < 0.f;
  item.flipY = own.y < 0.f;
  item.pivotX = object.transform.pivot.x;
  // Measured from the top here, as Contains needs: a pivot of 0.25 becomes 0.75.
  item.pivotY = 1.f - object.transform.pivot.y;
  // Turned with its parents: a child on its parent's pivot (the hammer's
  // head and handle) follows the parent's stroke.
  float rotation = 0.f;
  for (const engine::GameObject* o = &object; o; o = o->parent()) rotation += o->transform.rotation;
  item.rotation = -rotation;
  item.alpha = GroupAlpha(object);
  item.unitScale = std::fabs(parentScale.y * view.ppu);
  return item;
}

// A bare collider counts too: it has no picture, but HitTest can find only what is in the list.
bool Shown(const engine::GameObject& o) {
  return o.spriteRenderer() || (o.particleSystem() && o.particleSystem()->playing) ||
         o.collider() || o.image() || o.label() || o.rawImage() || o.button() || o.inputField();
}

// A parent goes in before its children, so they paint over it and are hit before it. An inactive
// object or a disabled nested canvas drops its whole subtree.
void WalkCanvas(engine::GameObject& object, const View& view, std::vector<DrawItem>& out) {
  if (!object.activeSelf()) return;
  if (object.canvas() && !object.canvas()->enabled) return;
  out.push_back(Place(object, view, true));
  for (engine::GameObject* child : object.children()) WalkCanvas(*child, view, out);
}

}  // namespace

bool DrawItem::Contains(float px, float py) const {
  float dx = px - x;
  float dy = py - y;
  // Turns the point back around the pivot instead of turning the box. For a 100 by 20 box with a
  // centred pivot, turned 90 degrees, a point 40 below the pivot becomes (40, 0), giving lx 90 and
  // ly 10: inside.
  if (rotation != 0.f) {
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

std::vector<DrawItem> BuildDrawList(const engine::Scene& scene) {
  const View view = MainView(scene);
  std::vector<DrawItem> items;

  struct WorldEntry {
    int order;
    std::size_t index;
    engine::GameObject* object;
  };
  std::vector<WorldEntry> world;
  std::vector<std::pair<int, engine::GameObject*>> canvases;
  const auto& objects = scene.objects();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::GameObject& o = *objects[i];
    if (!o.ActiveInHierarchy()) continue;
    const engine::GameObject* parentCanvas = o.parent() ? o.parent()->CanvasRoot() : nullptr;
    // Only root canvases are collected. Anything below one, a nested canvas included, is skipped
    // by this loop and reached through WalkCanvas.
    if (o.canvas() && !parentCanvas) {
      if (o.canvas()->enabled) canvases.emplace_back(o.canvas()->sortOrder, &o);
      continue;
    }
    if (parentCanvas || !Shown(o)) continue;
    const bool sparks = o.particleSystem() && o.particleSystem()->playing;
    // Playing particles get 1048576, which puts them over any sprite with a lower order; an object
    // without a sprite counts as 0.
    const int order = sparks ? 1 << 20 : (o.spriteRenderer() ? o.spriteRenderer()->order : 0);
    world.push_back({order, i, &o});
  }
  // The sort must be stable: objects of equal order keep the scene's order, so overlaps don't
  // change between frames.
  std::stable_sort(world.begin(), world.end(),
                   [](const WorldEntry& a, const WorldEntry& b) { return a.order < b.order; });
  for (const auto& w : world) items.push_back(Place(*w.object, view, false));

  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, canvas] : canvases) WalkCanvas(*canvas, view, items);
  return items;
}

const DrawItem* FindItem(const std::vector<DrawItem>& items, const engine::GameObject* object) {
  for (const DrawItem& item : items) {
    if (item.object == object) return &item;
  }
  return nullptr;
}

Hit HitTest(const std::vector<DrawItem>& items, float x, float y) {
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    if (!it->Contains(x, y)) continue;
    engine::GameObject& o = *it->object;
    // The first match decides. A button that can't be clicked still blocks what lies under it,
    // while an item matching none of these tests lets the point through to the next one below.
    if (o.button()) {
      return {engine::Scene::Clickable(o) ? Hit::Kind::Click : Hit::Kind::Blocked, &o};
    }
    if (o.inputField()) return {Hit::Kind::Focus, &o};
    if (o.collider() && o.collider()->enabled) return {Hit::Kind::Press, &o};
    if (o.image() && o.image()->raycastTarget) return {Hit::Kind::Blocked, &o};
  }
  return {};
}

}  // namespace platform
