// The help panel the seven "?" buttons share, and the buttons, each beside
// what its text explains.
#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr float kOpen = 0.3f;
constexpr float kClose = 0.25f;
constexpr float kQuestion = 44.f;  // a "?" button's side

// The panel pops up from a little smaller and fades in; it shrinks as it goes.
engine::AnimationClip PanelClip(const char* name, bool open) {
  const float t = open ? kOpen : kClose;
  const float small = open ? 0.85f : 0.9f;
  engine::AnimationClip clip{name, t, false, {}, {}};
  for (auto property : {engine::AnimProperty::ScaleX, engine::AnimProperty::ScaleY}) {
    clip.tracks.push_back({property,
                           {{0.f, open ? small : 1.f}, {t, open ? 1.f : small}},
                           false,
                           engine::Ease::InOut});
  }
  clip.tracks.push_back({engine::AnimProperty::Alpha,
                         {{0.f, open ? 0.f : 1.f}, {t, open ? 1.f : 0.f}},
                         false,
                         engine::Ease::InOut});
  // The canvas is drawn from the opening clip's start to the closing clip's end.
  clip.events = {{open ? 0.f : t, open ? "HelpPanel.Show" : "HelpPanel.Hide"}};
  return clip;
}

}  // namespace

void Workshop::BuildHelp(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  Helpers& h = *c_.Helpers;
  c_.ShopMenu->Overlays.push_back([&h] {
    if (!h.isItActive) return false;
    h.BackButton();
    return true;
  });
  engine::GameObject& canvas = build::Canvas(s, "HelpCanvas", 35);
  canvas.canvas()->enabled = false;
  build::Panel(s, "HelpDim", &canvas, build::kFullCanvas, palette::kDark);
  engine::GameObject& panel =
      build::Panel(s, "HelpPanel", &canvas, {0.f, 40.f, 640.f, 760.f}, palette::kCard);
  panel.image()->cornerRadius = 18.f;
  build::Panel(s, "HelpPanelInset", &panel, {0.f, 40.f, 600.f, 640.f}, palette::kPanel)
      .image()
      ->cornerRadius = 12.f;
  build::Text(s, TF_FIELD(h, HelpTextInCanvas), &panel, Rect{0.f, 40.f, 560.f, 600.f}, "", 28.f,
              palette::kText, engine::TextAlign::Left);
  build::ButtonObject(s, "Helpers.BackButton", &panel, {0.f, -320.f, 240.f, 80.f}, "BACK",
                      "Helpers.BackButton", palette::kButton);
  engine::AnimationPlayer& anim = panel.AddAnimation();
  anim.AddClip(PanelClip("HelpAnim1", true));
  anim.AddClip(PanelClip("HelpAnim2", false));
  h.Animation = &anim;
  engine::Canvas* drawn = canvas.canvas();
  s.RegisterOperation("HelpPanel.Show", [drawn] { drawn->enabled = true; });
  s.RegisterOperation("HelpPanel.Hide", [drawn] { drawn->enabled = false; });

  const struct {
    const char* operation;
    engine::GameObject* parent;
    float x;
    float y;
  } kButtons[] = {
      // the exchange is explained on the main screen, beside the AP counter
      {"Helper_APTimer", screen.mainCanvas, 330.f, 528.f},
      {"Helper_SwordPercent", screen.mainCanvas, 150.f, 380.f},
      // beside the income rate, which the x2 bonus doubles
      {"Helper_AdToBonus", screen.mainCanvas, 130.f, 462.f},
      {"Helper_APTotal", &object("HamShopCanvas"), 320.f, build::kPanelAmountY},
      {"Helper_KarmaTotal", &object("KarmaShopCanvas"), 230.f, build::kPanelAmountY},
      {"Helper_BadKarma", &object("SacrificeSection"), 60.f, 62.f},
      {"Helper_Emeralds", &object("EmeraldShopCanvas"), 190.f, 524.f},
  };
  for (const auto& b : kButtons) {
    const std::string op = std::string("Helpers.") + b.operation;
    build::ButtonObject(s, op, b.parent, {b.x, b.y, kQuestion, kQuestion}, "?", op,
                        palette::kButtonAlt, 28.f)
        .image()
        ->cornerRadius = kQuestion / 2.f;
  }
}

}  // namespace game
