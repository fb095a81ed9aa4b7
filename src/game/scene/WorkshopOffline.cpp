// The offline box: what the workshop earned while the game was closed, over
// the main screen, with collect and x2. Hidden until the offline computation
// shows it.
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

namespace palette = build::palette;

constexpr engine::Color kRow{0.29f, 0.2f, 0.14f, 1.f};

}  // namespace

void Workshop::BuildOfflineBox(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  OfflineScript& off = *c_.OfflineScript;
  off.Wire(c_);

  engine::GameObject& box = build::Canvas(s, "OfflineScript.BoxObj", 40);
  off.BoxObj = &box;
  // The backdrop takes every tap meant for what lies under the box.
  build::Panel(s, "OfflineBackdrop", &box, build::kFullCanvas, palette::kDark);
  engine::GameObject& card =
      build::Panel(s, "OfflineCard", &box, {0.f, 20.f, 620.f, 820.f}, palette::kPanel);
  build::Text(s, "OfflineTitle", &card, {0.f, 350.f, 560.f, 56.f}, "WELCOME BACK", 42.f,
              palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, "OfflineAwayCaption", &card, {0.f, 290.f, 560.f, 30.f}, "you were away for", 24.f,
              palette::kHint);
  build::Text(s, TF_FIELD(off, OfflineTimeText), &card, build::Rect{0.f, 236.f, 560.f, 64.f},
              "00:00:00:00", 52.f, palette::kText, engine::TextAlign::Center, true);

  struct Earned {
    const char* name;
    const char* icon;
    engine::Label*& label;
    engine::Color color;
  };
  const Earned rows[] = {
      {"OfflineScript.EarnGold", "UI/coin.svg", off.EarnGold, palette::kGold},
      {"OfflineScript.EarnKarma", "UI/karma.svg", off.EarnKarma, palette::kKarma},
      {"OfflineScript.EarnAP", "UI/ap.svg", off.EarnAP, palette::kAP},
  };
  float y = 120.f;
  for (const Earned& r : rows) {
    engine::GameObject& row =
        build::Panel(s, std::string(r.name) + "Row", &card, {0.f, y, 540.f, 96.f}, kRow);
    build::Panel(s, std::string(r.name) + "Icon", &row, {-214.f, 0.f, 60.f, 60.f},
                 {1.f, 1.f, 1.f, 1.f}, r.icon);
    r.label = build::Text(s, r.name, &row, {40.f, 0.f, 420.f, 64.f}, "", 44.f, r.color,
                          engine::TextAlign::Left, true)
                  .label();
    y -= 116.f;
  }
  build::Text(s, TF_FIELD(off, TextOfObj), &card, build::Rect{0.f, -240.f, 560.f, 34.f},
              "Your workshop kept working while you were away.", 22.f, palette::kHint);
  build::Text(s, TF_FIELD(off, TheoryError), &card, build::Rect{0.f, -284.f, 560.f, 34.f}, "", 24.f,
              palette::kText);
  off.X1 = build::ButtonObject(s, "OfflineScript.X1", &card, {-140.f, -354.f, 250.f, 84.f},
                               "COLLECT", "OfflineScript.StopOfflineBox", palette::kButton)
               .button();
  off.X2 = build::ButtonObject(s, "OfflineScript.X2", &card, {140.f, -354.f, 250.f, 84.f},
                               "x2 COLLECT", "OfflineScript.StopOfflineBox_X2", palette::kEmerald)
               .button();
  off.TextOfObj->SetActive(false);
  box.SetActive(false);

  // The box stands in for the main screen's interface while it is up, the
  // market in the header's corner with the rest.
  off.ClickerObj = screen.mainCanvas;
  off.MarketObj = &object("MarketCanvas");
}

}  // namespace game
