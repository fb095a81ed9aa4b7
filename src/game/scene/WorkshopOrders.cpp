// The orders panel: the three order slots, the details panel, the progress
// bar, and the way to the exchange. The panel is one screen to the right of
// the workshop; opening it slides the camera there.
#include <array>
#include <string>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/ShopFrame.h"
#include "game/scene/Workshop.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

constexpr float kSlideSeconds = 0.45f;
constexpr engine::Color kInvisible{1.f, 1.f, 1.f, 0.f};
constexpr engine::Color kInProgress{0.42f, 0.38f, 0.34f, 1.f};

// Covers most of the way early, then settles on the target.
engine::AnimationClip CameraSlide(const std::string& name, float from, float to) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.duration = kSlideSeconds;
  clip.tracks.push_back(
      {engine::AnimProperty::PositionX,
       {{0.f, from}, {kSlideSeconds * 0.7f, to - (to - from) * 0.04f}, {kSlideSeconds, to}}});
  return clip;
}

// Hilt, guard and blade as three stacked pictures of one sword; every part
// picture is drawn in the frame of the whole sword (four times as tall as
// wide), so equal rectangles align. Named "<owner>.<field>1<suffix>".."3".
std::array<engine::GameObject*, 3> SwordImages(engine::Scene& s, const std::string& owner,
                                               const std::string& field, const std::string& suffix,
                                               engine::GameObject* parent, Rect rect) {
  std::array<engine::GameObject*, 3> parts{};
  for (int i = 0; i < 3; ++i) {
    parts[i] = &build::Panel(s, owner + "." + field + std::to_string(i + 1) + suffix, parent, rect,
                             kInvisible);
  }
  return parts;
}

engine::GameObject& Caption(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                            Rect rect, const std::string& text, float size = 26.f,
                            engine::Color color = palette::kText) {
  return build::Text(s, name, parent, rect, text, size, color, engine::TextAlign::Center, true);
}

}  // namespace

// The way in on the main screen, the progress of the order in work, and the
// sword lying on the anvil while it is forged (world units).
void Workshop::BuildOrdersOnMainScreen(const ScreenObjects& screen, OrderObjects& o) {
  engine::Scene& s = *scene_;
  AnvilPointsScript& ap = *c_.AnvilPointsScript;
  engine::GameObject& ordersButton =
      build::ButtonObject(s, "OrdersButton", screen.mainCanvas, build::MainStripButton(3), "ORDERS",
                          "LevelsMenu.OpenOrders");
  // The bar as one object, so it can be shown and hidden whole.
  engine::GameObject& bar = s.CreateObject("OrderBar", screen.mainCanvas);
  build::Place(bar, {-100.f, 380.f, 432.f, 46.f});
  build::Panel(s, "OrderBarTrack", &bar, {0.f, 0.f, 432.f, 46.f}, palette::kDark);
  build::Panel(s, TF_FIELD(ap, PrecentImg), &bar, Rect{0.f, 0.f, 420.f, 34.f},
               AnvilPointsScript::kIdleColor);
  ap.PrecentImg->fillMethod = engine::FillMethod::Horizontal;
  ap.PrecentImg->cornerRadius = 8.f;
  // No order is no fault: a calm grey over the fill while there is none.
  engine::GameObject& barCover =
      build::Panel(s, "OrderBarIdle", &bar, {0.f, 0.f, 420.f, 34.f}, palette::kMuted);
  barCover.image()->cornerRadius = 8.f;
  build::Text(s, TF_FIELD(ap, ReqAP), &bar, Rect{0.f, 0.f, 420.f, 34.f}, "NO ORDERS", 24.f,
              palette::kText, engine::TextAlign::Center, true);
  ap.ReqAP->outline = true;
  BuildOrderCues(screen, ordersButton, barCover);

  engine::GameObject& anvilSword = s.CreateObject("AnvilSword");
  anvilSword.transform.position = {build::kWorkshopX + 2.f, -19.6f, 0.f};  // on the anvil face
  for (int i = 0; i < 3; ++i) {
    o.onAnvil[i] =
        &s.CreateObject("LevelsSwordGenerator.AnvilSword" + std::to_string(i + 1), &anvilSword);
    build::Place(*o.onAnvil[i], {0.f, 0.f, 6.f, 24.f});
    o.onAnvil[i]->transform.rotation = 90.f;  // lying across the anvil, blade to the left
    o.onAnvil[i]->AddSpriteRenderer().order = 4;
  }
}

// The list: slot 1 on top, then 2, then 3. Only the top order can be accepted.
void Workshop::BuildOrderList(OrderObjects& o) {
  engine::Scene& s = *scene_;
  const OrderSlot* slots[3] = {c_.LevelsSwordGenerator, c_.LevelSwordGenerator2,
                               c_.LevelSwordGenerator3};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    const std::string slot(slots[i]->TypeName());
    const std::string name = "LevelsSwordGenerator.CurButton" + n;
    engine::GameObject& b =
        build::ButtonObject(s, name, o.panel, {-185.f, 380.f - 200.f * i, 320.f, 180.f}, "",
                            slot + ".PressOnOrder", palette::kCard);
    Caption(s, name + ".Caption", &b, {50.f, 0.f, 200.f, 60.f}, "ORDER " + n, 30.f);
    o.buttonSwords[i] = SwordImages(s, slot, "Sword", "Sprite", &b, {-100.f, 0.f, 42.f, 168.f});
    o.orderButtons[i] = &b;
  }
  Caption(s, "OrdersNextTag", o.panel, {-185.f, 488.f, 300.f, 24.f}, "NEXT ORDER",
          build::kSmallText, palette::kGold);
}

// The details panel of the opened order, shared by the three slots; its
// widgets are wired into slot 1 and copied to the others.
void Workshop::BuildOrderDetails(OrderObjects& o) {
  engine::Scene& s = *scene_;
  LevelsSwordGenerator& g1 = *c_.LevelsSwordGenerator;
  engine::GameObject& details =
      build::Panel(s, "OrderDetails", o.panel, {180.f, 180.f, 340.f, 580.f}, palette::kCard);
  Caption(s, "OrderDetailsHint", &details, {0.f, 268.f, 330.f, 30.f},
          "tap an order for its details", build::kSmallText, {0.98f, 0.95f, 0.88f, 0.55f});
  o.nullSword = SwordImages(s, "LevelsSwordGenerator", "NullSword", "", &details,
                            {-105.f, 125.f, 60.f, 240.f});
  Caption(s, "OrderPaysCaption", &details, {55.f, 228.f, 220.f, 26.f}, "PAYS", build::kSmallText);
  build::Text(s, TF_FIELD(g1, TotalMoney), &details, Rect{55.f, 196.f, 220.f, 46.f}, "", 32.f,
              palette::kGold, engine::TextAlign::Center, true);
  Caption(s, "OrderWorkCaption", &details, {55.f, 150.f, 220.f, 26.f}, "NEEDS", build::kSmallText);
  build::Text(s, TF_FIELD(g1, APTxt), &details, Rect{55.f, 120.f, 220.f, 40.f}, "", 28.f,
              palette::kAP);
  build::Text(s, TF_FIELD(g1, GoodSpec), &details, Rect{0.f, -70.f, 320.f, 150.f}, "", 22.f,
              palette::kEmerald, engine::TextAlign::Left);
  build::Text(s, TF_FIELD(g1, BadSpec), &details, Rect{0.f, -170.f, 320.f, 40.f}, "", 22.f,
              engine::Color{1.f, 0.45f, 0.4f, 1.f}, engine::TextAlign::Left);
  const Rect action{0.f, -240.f, 290.f, 76.f};
  build::ButtonObject(s, TF_FIELD(g1, AcceptButton), &details, action, "ACCEPT",
                      "LevelsSwordGenerator.PressAccept");
  // Drawn over the accept button while an order is in work or done.
  build::ButtonObject(s, TF_FIELD(g1, InProgressButton), &details, action, "IN PROGRESS", "",
                      kInProgress);
  g1.InProgressButton->button()->interactable = false;
  g1.InProgressButton->SetActive(false);
  build::ButtonObject(s, TF_FIELD(g1, DoneButton), &details, action, "HAND IN",
                      "LevelsSwordGenerator.PressDone", palette::kEmerald);
  g1.DoneButton->SetActive(false);
}

// The money-to-AP exchange: pay money now, get AP once the waiting time is over.
void Workshop::BuildExchange(engine::GameObject& forge) {
  engine::Scene& s = *scene_;
  BuyAPScript& ex = *c_.BuyAPScript;
  // One section on the forge panel, so the level gates can show it whole.
  engine::GameObject& panel = build::Panel(s, TF_FIELD(*c_.Tutorial, BuyApsTimer), &forge,
                                           build::kFullCanvas, engine::Color{1.f, 1.f, 1.f, 0.f});
  panel.image()->raycastTarget = false;
  build::Panel(s, "ExchangePanel", &panel, {0.f, -385.f, 700.f, 490.f}, palette::kCard);
  Caption(s, "ExchangeTitle", &panel, {-120.f, -178.f, 420.f, 44.f}, "MONEY \u2192 AP", 32.f,
          palette::kAP);
  // The AP icon of the main screen marks the balance the exchange pays into.
  const auto apButton = TF_FIELD(ex, APButton);
  engine::GameObject& apIcon = s.CreateObject(apButton.name);
  build::MakeButton(apIcon, &panel, {170.f, -178.f, 44.f, 44.f}, {1.f, 1.f, 1.f, 1.f}, "UI/ap.svg");
  apButton.Fill(apIcon);
  build::Text(s, TF_FIELD(*c_.AnvilPointsScript, TotalAPStore), &panel,
              Rect{275.f, -178.f, 150.f, 40.f}, "0 AP", 26.f, palette::kAP,
              engine::TextAlign::Left);
  Caption(s, "ExchangePayCaption", &panel, {-150.f, -232.f, 240.f, 26.f}, "YOU PAY",
          build::kSmallText);
  Caption(s, "ExchangeGetCaption", &panel, {150.f, -232.f, 240.f, 26.f}, "YOU GET",
          build::kSmallText);
  build::Text(s, TF_FIELD(ex, ReqMoneyTxt), &panel, Rect{-150.f, -268.f, 220.f, 44.f}, "", 32.f,
              palette::kGold, engine::TextAlign::Center, true);
  Caption(s, "ExchangeArrow", &panel, {0.f, -268.f, 60.f, 44.f}, "\u2192", 32.f);
  build::Text(s, TF_FIELD(ex, ReqAPText), &panel, Rect{150.f, -268.f, 220.f, 44.f}, "", 32.f,
              palette::kAP, engine::TextAlign::Center, true);
  // Down and up move price, wait and AP together.
  build::ButtonObject(s, TF_FIELD(ex, DownButton), &panel, Rect{-305.f, -268.f, 70.f, 70.f},
                      "\u2212", "BuyAPScript.SetMoneyDOWN", palette::kButtonAlt, 40.f);
  build::ButtonObject(s, TF_FIELD(ex, UpButton), &panel, Rect{305.f, -268.f, 70.f, 70.f}, "+",
                      "BuyAPScript.SetMoneyUP", palette::kButtonAlt, 40.f);
  Caption(s, "ExchangeTimeCaption", &panel, {-95.f, -322.f, 250.f, 30.f}, "after waiting",
          build::kSmallText);
  build::Text(s, TF_FIELD(ex, ImageTime), &panel, Rect{95.f, -322.f, 220.f, 40.f}, "", 30.f);
  build::ButtonObject(s, TF_FIELD(ex, MoneyButton1), &panel, Rect{0.f, -390.f, 300.f, 76.f},
                      "EXCHANGE", "BuyAPScript.Set1");
  Caption(s, "ExchangeRemainCaption", &panel, {-160.f, -452.f, 300.f, 26.f}, "time left",
          build::kSmallText);
  Caption(s, "ExchangeComingCaption", &panel, {160.f, -452.f, 300.f, 26.f}, "AP on the way",
          build::kSmallText);
  build::Text(s, TF_FIELD(ex, RemainTime), &panel, Rect{-160.f, -486.f, 300.f, 40.f}, "00:00:00:00",
              30.f);
  build::Text(s, TF_FIELD(ex, RemainAP), &panel, Rect{160.f, -486.f, 300.f, 40.f}, "", 30.f,
              palette::kAP);
  ex.buttons = {build::ButtonObject(s, "BuyAPScript.buttons[0]", &panel,
                                    {-170.f, -570.f, 310.f, 76.f}, "-30 MIN FREE",
                                    "OfflineScript.ShowRewardedVideo2", palette::kButtonAlt, 26.f)
                    .button(),
                build::ButtonObject(s, "BuyAPScript.buttons[1]", &panel,
                                    {170.f, -570.f, 310.f, 76.f}, "-30 MIN: 1 EMERALD",
                                    "BuyAPScript.EmeraldSkipTimer", palette::kEmerald, 24.f)
                    .button()};
  ex.DonatScript = c_.DonatScript;
  ex.Clicker = c_.ButtonClicker;
  ex.AnvilPointsScript = c_.AnvilPointsScript;
  ex.Offline = c_.OfflineScript;
  ex.LevelsSwordGenerator = c_.LevelsSwordGenerator;
}

void Workshop::BuildOrdersPanel(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  OrderObjects o;
  BuildOrdersOnMainScreen(screen, o);

  engine::GameObject& panel = build::Canvas(s, "OrdersCanvas", 15);
  panel.transform.position.x = build::kOrdersX;
  panel.canvas()->enabled = false;
  o.panel = &panel;
  build::Panel(s, "OrdersBackground", &panel, build::kFullCanvas, palette::kPanel);
  Caption(s, "OrdersTitle", &panel, {-60.f, 590.f, 440.f, 60.f}, "ORDERS", 44.f, palette::kGold);
  LevelsMenu& menu = *c_.LevelsMenu;
  build::Text(s, TF_FIELD(menu, CurLevel), &panel, Rect{-60.f, 530.f, 500.f, 44.f}, "", 30.f,
              palette::kText, engine::TextAlign::Center, true);
  build::ButtonObject(s, "CloseOrdersButton", &panel, {280.f, 580.f, 130.f, 80.f}, "BACK",
                      "LevelsMenu.CloseOrders", palette::kButtonAlt, 28.f);
  BuildOrderList(o);
  BuildOrderDetails(o);
  // The exchange lives on the hammer panel; a way there for a player short of AP.
  build::Panel(s, "OrdersForgeCard", &panel, {0.f, -300.f, 700.f, 200.f}, palette::kCard);
  Caption(
      s, "OrdersForgeHint", &panel, {0.f, -250.f, 640.f, 60.f},
      "Short of AP? Better hammers and anvil parts\nraise the AP of every tap; money buys AP too.",
      22.f, palette::kAP);
  build::ButtonObject(s, "OrdersForgeButton", &panel, {0.f, -340.f, 360.f, 76.f},
                      "HAMMERS & EXCHANGE", "Orders.ToForge", palette::kButtonAlt, 26.f);

  engine::AnimationPlayer& slide = screen.camera->AddAnimation();
  slide.AddClip(CameraSlide("ToListLevels", build::kWorkshopX, build::kOrdersX));
  slide.AddClip(CameraSlide("ToListLevels1", build::kOrdersX, build::kWorkshopX));

  menu.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  menu.LevelSwordGenerator2 = c_.LevelSwordGenerator2;
  menu.LevelSwordGenerator3 = c_.LevelSwordGenerator3;
  menu.CameraAnim = &slide;
  menu.DefaultCanvas = screen.mainCanvas;
  menu.ThisCanvas = &panel;
  menu.CurButton1 = o.orderButtons[0];
  menu.CurButton2 = o.orderButtons[1];
  menu.CurButton3 = o.orderButtons[2];
  menu.AnvilCollider = screen.anvil->collider();
  s.RegisterOperation("Orders.Close", [&menu] { menu.CloseIfOpen(); });
  WireOrderSlots(o);

  AnvilPointsScript& ap = *c_.AnvilPointsScript;
  ap.OfflineScript = c_.OfflineScript;
  ap.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  ap.LevelSwordGenerator2 = c_.LevelSwordGenerator2;
  ap.LevelSwordGenerator3 = c_.LevelSwordGenerator3;
}

void Workshop::WireOrderSlots(const OrderObjects& o) {
  const LevelsSwordGenerator& g1 = *c_.LevelsSwordGenerator;
  OrderSlot* slots[3] = {c_.LevelsSwordGenerator, c_.LevelSwordGenerator2, c_.LevelSwordGenerator3};
  for (int i = 0; i < 3; ++i) {
    OrderSlot& slot = *slots[i];
    slot.BuyAPScript = c_.BuyAPScript;
    slot.LevelsMenu = c_.LevelsMenu;
    slot.AnvilPointsScript = c_.AnvilPointsScript;
    slot.ButtonClicker = c_.ButtonClicker;
    slot.BadKarma = c_.BadKarma;
    slot.LevelsSwordGenerator = c_.LevelsSwordGenerator;
    slot.LevelSwordGenerator2 = c_.LevelSwordGenerator2;
    slot.LevelSwordGenerator3 = c_.LevelSwordGenerator3;
    slot.CurButton1 = o.orderButtons[0];
    slot.CurButton2 = o.orderButtons[1];
    slot.CurButton3 = o.orderButtons[2];
    slot.Sword1Sprite = o.buttonSwords[i][0];
    slot.Sword2Sprite = o.buttonSwords[i][1];
    slot.Sword3Sprite = o.buttonSwords[i][2];
    slot.NullSword1 = o.nullSword[0];
    slot.NullSword2 = o.nullSword[1];
    slot.NullSword3 = o.nullSword[2];
    slot.AnvilSword1 = o.onAnvil[0];
    slot.AnvilSword2 = o.onAnvil[1];
    slot.AnvilSword3 = o.onAnvil[2];
    // The details panel is shared: slot 1's widgets.
    slot.AcceptButton = g1.AcceptButton;
    slot.InProgressButton = g1.InProgressButton;
    slot.DoneButton = g1.DoneButton;
    slot.GoodSpec = g1.GoodSpec;
    slot.BadSpec = g1.BadSpec;
    slot.TotalMoney = g1.TotalMoney;
    slot.APTxt = g1.APTxt;
  }
}

}  // namespace game
