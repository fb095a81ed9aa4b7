#include "platform/DrawSignature.h"

#include <cstring>
#include <string>
#include <type_traits>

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

void PutItem(Writer& w, const DrawItem& item) {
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
  // A button lights, sinks or greys the item and what sits on it.
  for (const engine::GameObject* b = &o; b; b = b->parent()) {
    if (!b->button()) continue;
    w.Put(b);
    w.Put(b->button()->interactable);
    w.Put(b->button()->greyWhenDisabled);
    break;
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
  for (const DrawItem& item : items) PutItem(w, item);
  const bool changed = now_ != last_;
  std::swap(now_, last_);
  return changed;
}

}  // namespace platform
