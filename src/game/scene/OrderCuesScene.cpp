// The order cues of the main screen: the ORDERS button's badge and pulse, the
// cover of the idle progress bar, the exchange countdown and the hand-in
// celebration.
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"
#include "game/ui/OrderCues.h"

namespace game {
namespace {

namespace palette = build::palette;

constexpr engine::Color kBadge{0.86f, 0.2f, 0.14f, 1.f};
constexpr engine::Color kCoinStart{1.f, 0.88f, 0.4f, 1.f};
constexpr engine::Color kCoinEnd{0.95f, 0.62f, 0.12f, 0.f};

}  // namespace

void Workshop::BuildOrderCues(const ScreenObjects& screen, engine::GameObject& ordersButton,
                              engine::GameObject& barCover) {
  engine::Scene& s = *scene_;
  // On an object of its own: it keeps watching while the orders panel hides
  // the main canvas.
  OrderCues& cues = s.CreateObject("OrderCues").AddComponent<OrderCues>();
  cues.AP = c_.AnvilPointsScript;
  cues.Exchange = c_.BuyAPScript;
  cues.Rating = c_.LevelsSwordGenerator;
  cues.Menu = c_.LevelsMenu;
  cues.OrdersButton = &ordersButton;
  cues.NoOrdersCover = &barCover;

  // A round red mark on the button's corner; clicks pass through it.
  engine::GameObject& badge =
      build::Panel(s, "OrdersButton.Badge", &ordersButton, {70.f, 34.f, 40.f, 40.f}, kBadge);
  badge.image()->cornerRadius = 20.f;
  badge.image()->raycastTarget = false;
  build::Text(s, "OrdersButton.BadgeMark", &badge, {0.f, 1.f, 40.f, 40.f}, "!", 28.f,
              palette::kText, engine::TextAlign::Center, true);
  badge.SetActive(false);
  cues.Badge = &badge;

  cues.Countdown =
      build::Text(s, "OrderCues.Countdown", screen.mainCanvas, {300.f, 482.f, 120.f, 30.f}, "",
                  build::kSmallText, palette::kAP, engine::TextAlign::Right, true)
          .label();
  cues.Countdown->outline = true;

  engine::GameObject& party = build::Canvas(s, "HandInCelebration", 35);
  engine::GameObject& coins = s.CreateObject("HandInCelebration.Coins", &party);
  build::Place(coins, {0.f, 120.f, 10.f, 10.f});
  engine::ParticleSystem& burst = coins.AddParticleSystem();
  burst.count = 48;
  burst.lifetime = 1.4f;
  burst.speed = 620.f;
  burst.gravity = -900.f;
  burst.size = 14.f;
  burst.startColor = kCoinStart;
  burst.endColor = kCoinEnd;
  burst.seed = 0x5EEDu;
  cues.Coins = &burst;
  engine::GameObject& title =
      build::Text(s, "HandInCelebration.Title", &party, {0.f, 120.f, 680.f, 96.f}, "", 64.f,
                  palette::kGold, engine::TextAlign::Center, true);
  title.label()->outline = true;
  cues.CelebrationTitle = &title;
  party.SetActive(false);
  cues.Celebration = &party;
  cues.Camera = screen.camera;
}

}  // namespace game
