#include "platform/DrawSignature.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "engine/GameObject.h"

namespace platform {

bool DrawSignature::SamePaint(const Frame& a, std::size_t i, const Frame& b, std::size_t j) {
  const DrawOps::Item& x = a.items[i];
  const DrawOps::Item& y = b.items[j];
  if (x.frame.object != y.frame.object || x.count != y.count || x.carries != y.carries) {
    return false;
  }
  if (x.count == 0) return true;  // paints nothing, wherever it is
  const DrawItem& f = x.frame;
  const DrawItem& g = y.frame;
  if (f.x != g.x || f.y != g.y || f.w != g.w || f.h != g.h || f.pivotX != g.pivotX ||
      f.pivotY != g.pivotY || f.rotation != g.rotation || f.flipX != g.flipX ||
      f.flipY != g.flipY) {
    return false;
  }
  for (std::uint32_t k = 0; k < x.count; ++k) {
    const DrawOp& p = a.ops[x.first + k];
    const DrawOp& q = b.ops[y.first + k];
    // Where the op and its streaks are kept in the lists does not matter.
    DrawOp same = p;
    same.item = q.item;
    same.first = q.first;
    if (!(same == q)) return false;
    if (p.kind == DrawOp::Kind::Sparks &&
        !std::equal(a.sparks.begin() + p.first, a.sparks.begin() + p.first + p.count,
                    b.sparks.begin() + q.first)) {
      return false;
    }
  }
  return true;
}

bool DrawSignature::Changed(const DrawOps& ops, int width, int height) {
  now_.taken = true;
  now_.width = width;
  now_.height = height;
  now_.items.assign(ops.items().begin(), ops.items().end());
  now_.ops.assign(ops.ops().begin(), ops.ops().end());
  now_.sparks.assign(ops.sparks().begin(), ops.sparks().end());
  bool changed = !last_.taken || width != last_.width || height != last_.height ||
                 now_.items.size() != last_.items.size();
  for (std::size_t i = 0; i < now_.items.size() && !changed; ++i) {
    changed = !SamePaint(now_, i, last_, i);
  }
  std::swap(now_, last_);
  return changed;
}

namespace {

using Box = DrawSignature::Box;

// Two boxes are painted as one when their union adds little to what the
// two cover: on the desktop each box is a pass over the ops, worth about
// this many pixels. A pop rising far above the anvil keeps a box of its own.
bool WorthOne(const Box& a, const Box& b) {
  constexpr float kPassPixels = 64.f * 64.f;
  return Area(Union(a, b)) <= Area(a) + Area(b) - Area(Intersection(a, b)) + kPassPixels;
}

// Boxes worth painting as one become one; then, while too many are left,
// the two whose union grows least.
std::vector<Box> Merged(std::vector<Box> boxes, std::size_t most) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!WorthOne(boxes[i], boxes[j])) continue;
        boxes[i] = Union(boxes[i], boxes[j]);
        boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(j));
        merged = true;
        j = i;  // boxes[i] grew: look at the rest again
      }
    }
  }
  while (boxes.size() > most) {
    std::size_t bi = 0, bj = 1;
    float best = -1.f;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        const float growth = Area(Union(boxes[i], boxes[j])) - Area(boxes[i]) - Area(boxes[j]);
        if (best < 0.f || growth < best) {
          best = growth;
          bi = i;
          bj = j;
        }
      }
    }
    boxes[bi] = Union(boxes[bi], boxes[bj]);
    boxes.erase(boxes.begin() + static_cast<std::ptrdiff_t>(bj));
  }
  return boxes;
}

}  // namespace

std::optional<std::vector<DrawSignature::Box>> DrawSignature::Damage() {
  const Box target{0.f, 0.f, static_cast<float>(last_.width), static_cast<float>(last_.height)};
  // The opaque covers of this frame's items, by their place in it: a change
  // under one (drawn before it) and wholly within it does not show.
  std::vector<std::pair<std::size_t, Box>> covers;
  for (std::size_t i = 0; i < last_.items.size(); ++i) {
    if (!last_.items[i].cover.empty()) covers.emplace_back(i, last_.items[i].cover);
  }
  std::vector<Box> parts;
  // `under`: the place in this frame of the item the box is painted by or
  // was (none for an item gone, whose place is not known).
  auto add = [&](const Box& b, std::size_t under = SIZE_MAX) {
    const Box on = Intersection(b, target);
    if (on.empty()) return;
    for (const auto& [at, cover] : covers) {
      if (under != SIZE_MAX && at > under && Holds(cover, on)) return;
    }
    parts.push_back(on);
  };
  bool whole = !drawn_.taken || drawn_.width != last_.width || drawn_.height != last_.height;
  if (!whole) {
    std::unordered_map<const engine::GameObject*, std::size_t> before;
    before.reserve(drawn_.items.size());
    for (std::size_t j = 0; j < drawn_.items.size() && !whole; ++j) {
      if (!before.emplace(drawn_.items[j].frame.object, j).second) whole = true;  // listed twice
    }
    std::vector<bool> matched(drawn_.items.size(), false);
    std::size_t previous = 0;
    bool first = true;
    for (std::size_t i = 0; i < last_.items.size() && !whole; ++i) {
      const DrawOps::Item& now = last_.items[i];
      const auto it = before.find(now.frame.object);
      if (it == before.end()) {
        add(now.bounds, i);
        continue;
      }
      const std::size_t j = it->second;
      if (matched[j] || (!first && j < previous)) {
        whole = true;  // another order: what covers what may have changed anywhere
        break;
      }
      matched[j] = true;
      previous = j;
      first = false;
      if (!SamePaint(last_, i, drawn_, j)) {
        // The items before and after keep their order: its old place is under
        // the same covers.
        add(now.bounds, i);
        add(drawn_.items[j].bounds, i);
      }
    }
    for (std::size_t j = 0; j < matched.size() && !whole; ++j) {
      if (!matched[j]) add(drawn_.items[j].bounds);
    }
  }
  std::optional<std::vector<Box>> damage;
  if (!whole) {
    damage = Merged(std::move(parts), kMaxBoxes);
    // Most of the target anyway: one plain redraw is cheaper than clipping.
    float area = 0.f;
    for (const Box& b : *damage) area += Area(b);
    if (area > 0.5f * Area(target)) damage.reset();
  }
  drawn_ = last_;
  return damage;
}

}  // namespace platform
