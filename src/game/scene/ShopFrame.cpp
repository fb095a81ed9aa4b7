#include "game/scene/ShopFrame.h"

#include "game/ui/CardPager.h"

namespace game::build {

Rect MainStripButton(int slot) {
  constexpr float kWidth = 164.f;
  constexpr float kGap = 12.f;
  const float x = (static_cast<float>(slot) - 1.5f) * (kWidth + kGap);
  return {x, kStripY, kWidth, 80.f};
}

engine::GameObject& PanelFrame(engine::Scene& s, engine::GameObject& canvas,
                               const std::string& name, CardPager& pages, FrameLayout layout) {
  Panel(s, name + "Backdrop", &canvas, kFullCanvas, palette::kBackdrop, "");
  pages.prev = ButtonObject(s, name + "PrevPage", &canvas, {-230.f, layout.stripY, 210.f, 80.f},
                            "\u25B2 PREV", name + ".PrevPage", palette::kButtonAlt)
                   .button();
  pages.next = ButtonObject(s, name + "NextPage", &canvas, {230.f, layout.stripY, 210.f, 80.f},
                            "NEXT \u25BC", name + ".NextPage", palette::kButtonAlt)
                   .button();
  pages.pageText = Text(s, name + "PageText", &canvas, {0.f, layout.stripY, 200.f, 36.f}, "1 / 1",
                        28.f, palette::kHint)
                       .label();
  s.RegisterOperation(name + ".PrevPage", [&pages] { pages.PrevPage(); });
  s.RegisterOperation(name + ".NextPage", [&pages] { pages.NextPage(); });
  return canvas;
}

}  // namespace game::build
