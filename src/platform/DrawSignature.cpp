#include "platform/DrawSignature.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "engine/GameObject.h"

namespace platform {
namespace {

// Appends values field by field (never a whole struct: padding bytes are
// indeterminate and would make equal frames differ).
struct Writer {
  std::vector<unsigned char>& out;

  template <class T>
  void Put(const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    const auto at = out.size();
    out.resize(at + sizeof v);
    std::memcpy(out.data() + at, &v, sizeof v);
  }
  void Put(const std::string& s) {
    Put(s.size());
    out.insert(out.end(), s.begin(), s.end());
  }
  void Put(const engine::Color& c) {
    Put(c.r);
    Put(c.g);
    Put(c.b);
    Put(c.a);
  }
};

void PutItem(Writer& w, const DrawItem& item, const PointerLook& pointer) {
  // How its button lights, sinks or greys the item: a hover or a button
  // turning live damages that button alone.
  const ButtonLook look = LookOf(item, pointer);
  for (float v : {look.alpha, look.brightness, look.dim, look.pressDrop}) w.Put(v);
  for (float v : {item.x, item.y, item.w, item.h, item.pivotX, item.pivotY, item.rotation,
                  item.alpha, item.unitScale})
    w.Put(v);
  w.Put(static_cast<unsigned char>(item.flipX | item.flipY << 1 | item.onCanvas << 2));
  const engine::GameObject& o = *item.object;
  w.Put(&o);
  w.Put(o.transform.scale.x);
  w.Put(o.transform.scale.y);
  if (const auto* s = o.spriteRenderer()) {
    w.Put(s->sprite);
    w.Put(s->color);
  }
  if (const auto* i = o.image()) {
    w.Put(i->sprite);
    w.Put(i->color);
    w.Put(i->fillAmount);
    w.Put(i->fillMethod);
    w.Put(i->cornerRadius);
    w.Put(i->preserveAspect);
  }
  if (const auto* r = o.rawImage()) {
    w.Put(r->texture);
    w.Put(r->color);
  }
  if (const auto* p = o.particleSystem(); p && p->playing) {
    w.Put(p->age);
    w.Put(p->seed);
    w.Put(p->count);
    for (float v : {p->lifetime, p->speed, p->gravity, p->size}) w.Put(v);
    w.Put(p->startColor);
    w.Put(p->endColor);
  }
  if (const auto* l = o.label()) {
    w.Put(l->text);
    w.Put(l->color);
    w.Put(l->fontSize);
    w.Put(l->font);
    w.Put(l->align);
    w.Put(l->outline);
  }
}

}  // namespace

bool DrawSignature::Changed(const std::vector<DrawItem>& items, const PointerLook& pointer,
                            int width, int height) {
  now_.clear();
  Writer w{now_};
  w.Put(width);
  w.Put(height);
  w.Put(pointer.hovered);
  w.Put(pointer.pressed);
  nowItems_.clear();
  for (const DrawItem& item : items) {
    const std::size_t at = now_.size();
    PutItem(w, item, pointer);
    nowItems_.push_back({item.object, at, now_.size() - at});
  }
  const bool changed = now_ != last_;
  std::swap(now_, last_);
  std::swap(nowItems_, lastItems_);
  lastWidth_ = width;
  lastHeight_ = height;
  return changed;
}

namespace {

using Box = DrawSignature::Box;

Box Union(const Box& a, const Box& b) {
  return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}
float Area(const Box& b) {
  return b.empty() ? 0.f : (b.x1 - b.x0) * (b.y1 - b.y0);
}
// Near enough that one box costs less than two passes.
bool Near(const Box& a, const Box& b) {
  constexpr float kGap = 24.f;
  return a.x0 - kGap <= b.x1 && b.x0 - kGap <= a.x1 && a.y0 - kGap <= b.y1 && b.y0 - kGap <= a.y1;
}

// Touching or near boxes become one; then, while too many are left, the two
// whose union grows least.
std::vector<Box> Merged(std::vector<Box> boxes, std::size_t most) {
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
      for (std::size_t j = i + 1; j < boxes.size(); ++j) {
        if (!Near(boxes[i], boxes[j])) continue;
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

std::optional<std::vector<DrawSignature::Box>> DrawSignature::Damage(
    const std::vector<DrawItem>& items, const Bounds& bounds) {
  std::vector<Box> boxes;
  boxes.reserve(items.size());
  for (const DrawItem& item : items) boxes.push_back(bounds(item));

  const Box target{0.f, 0.f, static_cast<float>(lastWidth_), static_cast<float>(lastHeight_)};
  std::vector<Box> parts;
  auto add = [&](const Box& b) {
    const Box on{std::max(b.x0, target.x0), std::max(b.y0, target.y0), std::min(b.x1, target.x1),
                 std::min(b.y1, target.y1)};
    if (!on.empty()) parts.push_back(on);
  };
  bool whole = !drawn_.valid || drawn_.width != lastWidth_ || drawn_.height != lastHeight_ ||
               items.size() != lastItems_.size();
  if (!whole) {
    std::unordered_map<const engine::GameObject*, std::size_t> before;
    before.reserve(drawn_.items.size());
    for (std::size_t j = 0; j < drawn_.items.size() && !whole; ++j) {
      if (!before.emplace(drawn_.items[j].object, j).second) whole = true;  // listed twice
    }
    std::vector<bool> matched(drawn_.items.size(), false);
    std::size_t previous = 0;
    bool first = true;
    for (std::size_t i = 0; i < lastItems_.size() && !whole; ++i) {
      const ItemBytes& now = lastItems_[i];
      const auto it = before.find(now.object);
      if (it == before.end()) {
        add(boxes[i]);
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
      const ItemBytes& then = drawn_.items[j];
      if (now.size != then.size ||
          std::memcmp(last_.data() + now.at, drawn_.bytes.data() + then.at, now.size) != 0) {
        add(boxes[i]);
        add(drawn_.boxes[j]);
      }
    }
    for (std::size_t j = 0; j < matched.size() && !whole; ++j) {
      if (!matched[j]) add(drawn_.boxes[j]);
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
  drawn_.valid = true;
  drawn_.width = lastWidth_;
  drawn_.height = lastHeight_;
  drawn_.bytes = last_;
  drawn_.items = lastItems_;
  drawn_.boxes = std::move(boxes);
  return damage;
}

}  // namespace platform
