#include "game/ui/FloatingTextDrift.h"

#include <algorithm>

namespace game {

void FloatingTextDrift::Update(float) {
  engine::GameObject& self = gameObject();
  if (lead && lead->lock().get() == &self) {
    removalStarted_ = true;  // the owner's step started the removal this frame
    return;
  }
  self.MoveWorld({0.f, rise, 0.f});
  if (engine::Label* label = self.label()) label->color.a = std::max(0.f, label->color.a - fade);
  if (!removalStarted_) {
    scene().Destroy(self, life);
    removalStarted_ = true;
  }
}

}  // namespace game
