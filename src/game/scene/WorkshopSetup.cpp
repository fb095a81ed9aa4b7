// The smith of the workshop (eight body parts, the hammer in his hand), the
// setup screen of the first start, the smith's name plate, and the banners of
// the level unlocks.
#include <string>
#include <tuple>

#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"
#include "game/ui/NamePlate.h"
#include "game/ui/SetupGuide.h"

namespace game {
namespace {

using build::Rect;
namespace palette = build::palette;

static_assert(build::kSetupX == NastrokiaPers::kSetupCameraX);
static_assert(build::kWorkshopX == NastrokiaPers::kWorkshopCameraX);

// The body parts back to front. Every part is drawn in the frame of the whole
// smith, so equal rectangles put them together; the fingers that close on
// the hammer's grip are drawn over its handle and turn with the stroke.
struct SmithLayer {
  const char* part;
  bool onGrip;
};
constexpr SmithLayer kSmithLayers[] = {
    {"LeftH", false}, {"LeftFing", false}, {"LeftFoot", false}, {"RightFoot", false},
    {"Head", false},  {"Ear", false},      {"RightH", false},   {"RightFing", true},
};
constexpr int kSmithOrder = 1;   // behind the anvil, as the single picture was
constexpr int kFingerOrder = 7;  // over the hammer's head (5) and handle (6)

const engine::Sprite* FirstLook(engine::Scene& s, const char* part, int look = 0) {
  if (!s.services().resources) return nullptr;
  const auto& sheet =
      s.services().resources->LoadAll(std::string(NastrokiaPers::kSheetFolder) + part);
  return static_cast<std::size_t>(look) < sheet.size() ? sheet[static_cast<std::size_t>(look)]
                                                       : nullptr;
}

// One smith of look `look` on a canvas, its parts named `prefix` + part + `suffix`.
void CanvasSmith(engine::Scene& s, engine::GameObject& parent, Rect rect, int look,
                 const std::string& prefix, const std::string& suffix) {
  for (const SmithLayer& layer : kSmithLayers) {
    engine::GameObject& part =
        build::Panel(s, prefix + layer.part + suffix, &parent, rect, palette::kWhite);
    part.image()->sprite = FirstLook(s, layer.part, look);
    part.image()->raycastTarget = false;
  }
}

// The banner pops in over the workshop and fades away.
engine::AnimationClip BannerPop(const char* name, std::vector<engine::Keyframe> scale,
                                std::vector<engine::Keyframe> alpha, float seconds) {
  engine::AnimationClip clip;
  clip.name = name;
  clip.duration = seconds;
  clip.tracks.push_back({engine::AnimProperty::ScaleX, scale});
  clip.tracks.push_back({engine::AnimProperty::ScaleY, scale});
  clip.tracks.push_back({engine::AnimProperty::Alpha, std::move(alpha)});
  return clip;
}

// The smith's name on a small plank on the wall, under the trophy shelf and
// over his head; it takes no taps.
void BuildNamePlate(engine::Scene& s, engine::GameObject& mainCanvas, Tutorial* tutorial) {
  engine::GameObject& holder = s.CreateObject("NamePlate", &mainCanvas);
  NamePlate& np = holder.AddComponent<NamePlate>();
  np.Tutorial = tutorial;
  engine::GameObject& plate =
      build::Panel(s, TF_FIELD(np, Plate), &holder, Rect{-211.f, 152.f, 224.f, 50.f},
                   engine::Color{0.5f, 0.36f, 0.2f, 1.f});
  engine::GameObject& face =
      build::Panel(s, "NamePlate.Face", &plate, {0.f, 0.f, 214.f, 40.f}, {0.22f, 0.15f, 0.1f, 1.f});
  plate.image()->raycastTarget = false;
  face.image()->raycastTarget = false;
  build::Text(s, TF_FIELD(np, NameText), &plate, Rect{0.f, 0.f, 200.f, 36.f}, "", 24.f,
              palette::kGold, engine::TextAlign::Center, true);
  plate.SetActive(false);  // until the first step knows the name
}

}  // namespace

void Workshop::BuildSmith(engine::GameObject& hammer, Rect rect) {
  engine::Scene& s = *scene_;
  // Where the grip (the hammer's pivot) lies in the smith's frame.
  const engine::Vec3 grip = hammer.transform.position;
  const engine::Vec2 gripPivot{(grip.x - (rect.x - rect.w / 2.f)) / rect.w,
                               (grip.y - (rect.y - rect.h / 2.f)) / rect.h};
  for (const SmithLayer& layer : kSmithLayers) {
    const std::string name = std::string("NastrokiaPers.") + layer.part + "Obj1";
    engine::GameObject& part = s.CreateObject(name, layer.onGrip ? &hammer : nullptr);
    if (layer.onGrip) {
      build::Place(part, {0.f, 0.f, rect.w, rect.h});
      part.transform.pivot = gripPivot;
    } else {
      build::Place(part, rect);
    }
    engine::SpriteRenderer& r = part.AddSpriteRenderer();
    r.order = layer.onGrip ? kFingerOrder : kSmithOrder;
    r.sprite = FirstLook(s, layer.part);
  }
}

void Workshop::BuildSetupScreen(const ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  NastrokiaPers& np = *c_.NastrokiaPers;

  engine::GameObject& wall = s.CreateObject("SetupBackground");
  build::Place(wall, {build::kSetupX, 0.f, 72.f, 128.f});
  if (s.services().resources) {
    wall.AddSpriteRenderer().sprite = s.services().resources->Load("World/background.svg");
  }

  engine::GameObject& canvas = build::Canvas(s, "SettingsCanvas", 12);
  canvas.transform.position.x = build::kSetupX;
  canvas.canvas()->enabled = false;
  build::Panel(s, "SetupShade", &canvas, build::kFullCanvas, {0.08f, 0.05f, 0.04f, 0.55f});
  build::Text(s, "SetupTitle", &canvas, {0.f, 570.f, 640.f, 70.f}, "YOUR SMITH", 56.f,
              palette::kGold, engine::TextAlign::Center, true);
  build::Text(s, "SetupHint", &canvas, {0.f, 505.f, 640.f, 40.f}, "Type a name, then pick a look",
              28.f, palette::kHint);

  build::Panel(s, "SetupNameCard", &canvas, {0.f, 404.f, 620.f, 130.f}, palette::kPanel);
  build::Text(s, "SetupNameCaption", &canvas, {0.f, 444.f, 560.f, 30.f}, "NAME", 22.f,
              palette::kHint, engine::TextAlign::Center, true);
  const build::TextInputParts name =
      build::TextInput(s, "NastrokiaPers.NameField", "NastrokiaPers.NameField.Placeholder", &canvas,
                       {0.f, 390.f, 540.f, 72.f}, "type your name", NastrokiaPers::kNameLimit);
  np.NameField = name.field->inputField();

  build::Panel(s, "SetupPreviewCard", &canvas, {0.f, 40.f, 420.f, 540.f}, palette::kPanel);
  CanvasSmith(s, canvas, {0.f, 40.f, 280.f, 480.f}, 0, "NastrokiaPers.", "Obj");

  // Each look button wears its smith; the one on show is lit.
  SetupGuide& guide = canvas.AddComponent<SetupGuide>();
  guide.Setup = &np;
  guide.chosen = {0.72f, 0.5f, 0.22f, 1.f};
  guide.other = palette::kCard;
  build::Text(s, "SetupLooksCaption", &canvas, {0.f, -262.f, 560.f, 30.f}, "LOOK", 22.f,
              palette::kHint, engine::TextAlign::Center, true);
  for (int look = 0; look < NastrokiaPers::kLooks; ++look) {
    const std::string n = std::to_string(look + 1);
    engine::GameObject& button = build::ButtonObject(s, "NastrokiaPers.Skin" + n, &canvas,
                                                     {(look - 1.5f) * 168.f, -372.f, 150.f, 180.f},
                                                     "", "NastrokiaPers.Skin" + n, palette::kCard);
    CanvasSmith(s, button, {0.f, 0.f, 94.f, 161.f}, look, "NastrokiaPers.Skin" + n + ".", "");
    guide.looks[static_cast<std::size_t>(look)] = &button;
  }
  // What CONFIRM waits for, between the looks and the button.
  guide.why = &build::Text(s, "SetupGuide.Why", &canvas, {0.f, -488.f, 560.f, 28.f},
                           SetupGuide::kWhy, 22.f, palette::kHint);
  build::ButtonObject(s, TF_FIELD(np, ConfirmBut), &canvas, Rect{0.f, -558.f, 380.f, 88.f},
                      std::string("CONFIRM"), std::string("NastrokiaPers.Confirm"),
                      palette::kButton, 34.f);
  np.ConfirmBut->interactable = false;
  name.field->inputField()->onSubmit = [&guide](const std::string&) { guide.SubmitName(); };

  for (const NastrokiaPers::Part& p : np.Parts()) {
    *p.setup = &object(std::string("NastrokiaPers.") + p.name + "Obj");
    *p.workshop = &object(std::string("NastrokiaPers.") + p.name + "Obj1");
  }
  np.Tutorial = c_.Tutorial;
  np.OfflineScript = c_.OfflineScript;
  np.DefaultCanvas = screen.mainCanvas;
  np.SwordCanvas = &object("OrdersCanvas");
  np.SettingsCanvas = &canvas;
  np.MainCamera = screen.camera;
  BuildNamePlate(s, *screen.mainCanvas, c_.Tutorial);
}

// The gates name today's main-screen buttons of the hammer, karma and
// emerald panels; they are scene values, so other ways in can take their place.
void Workshop::BuildLevelUnlocks() {
  engine::Scene& s = *scene_;
  Tutorial& t = *c_.Tutorial;
  t.DonatScript = c_.DonatScript;
  t.AnvilPointsScript = c_.AnvilPointsScript;
  t.ButtonClicker = c_.ButtonClicker;
  t.KarmaScript = c_.KarmaScript;
  t.NastrokiaPers = c_.NastrokiaPers;
  t.SwordGenerator = {&object("OrdersButton"), &object("OrderBar")};
  t.AP_inShop = object("OpenHamButton").button();
  t.Karma_inShop = object("OpenKarmaButton").button();
  t.Donat_inShop = object("OpenEmeraldButton").button();  // the wallet opens it only when live
  t.Banners = c_.BannerQueue;
  t.BuyAPScript = c_.BuyAPScript;

  // Over each gated tab, while it is off, a cover that says what opens it.
  const char* gated[] = {"OpenHamButton", "OpenKarmaButton", "OpenEmeraldButton"};
  static_assert(std::size(gated) == std::tuple_size_v<decltype(t.TabLocks)>);
  for (std::size_t i = 0; i < std::size(gated); ++i) {
    engine::GameObject& tab = object(gated[i]);
    engine::GameObject& lock = build::ButtonObject(
        s, std::string(gated[i]) + ".Lock", &tab,
        {0.f, 0.f, tab.transform.size.x, tab.transform.size.y}, "", "", {0.f, 0.f, 0.f, 0.f});
    lock.button()->greyWhenDisabled = false;
    s.Bind(lock, "Tutorial.ExplainLock", static_cast<int>(i));
    t.TabLocks[i] = &lock;
  }

  // The next goal, on the floor under the anvil (the smith's name plate hangs
  // under the shelf), until the last tab opens.
  engine::GameObject& goal =
      build::Text(s, TF_FIELD(t, GoalTxt), &object("MainCanvas"), Rect{0.f, -485.f, 680.f, 64.f},
                  "", 24.f, palette::kText, engine::TextAlign::Center, true);
  goal.label()->outline = true;

  // The unlocks and the tips come over whatever screen the camera shows.
  engine::GameObject& canvas = build::CameraCanvas(s, "UnlockCanvas", 85, object("MainCamera"));
  engine::GameObject& banner =
      build::Panel(s, "UnlockBanner", &canvas, {0.f, 220.f, 580.f, 190.f}, palette::kGold);
  banner.alpha = 0.f;
  build::Panel(s, "UnlockBanner.Face", &banner, {0.f, 0.f, 566.f, 176.f},
               {0.16f, 0.11f, 0.08f, 0.97f});
  build::Panel(s, "UnlockBanner.Icon", &banner, {-222.f, 0.f, 96.f, 96.f}, palette::kWhite,
               "UI/coin.svg");
  build::Text(s, TF_FIELD(t, UnlockedTxt), &banner, Rect{50.f, 0.f, 440.f, 150.f}, "", 36.f,
              palette::kGold, engine::TextAlign::Center, true);
  // Taps go through to the workshop below.
  for (engine::GameObject* o : {&banner, banner.children()[0], banner.children()[1]}) {
    o->image()->raycastTarget = false;
  }
  engine::AnimationPlayer& anim = banner.AddAnimation();
  anim.AddClip(BannerPop("UnlockedAnim1", {{0.f, 0.6f}, {0.22f, 1.06f}, {0.34f, 1.f}},
                         {{0.f, 0.f}, {0.16f, 1.f}}, 0.34f));
  anim.AddClip(
      BannerPop("UnlockedAnim2", {{0.f, 1.f}, {0.3f, 0.85f}}, {{0.f, 1.f}, {0.3f, 0.f}}, 0.3f));
  t.Animation = &anim;

  // The tip: a small card under the shop's tab bar.
  engine::GameObject& tip =
      build::Panel(s, "TipBanner", &canvas, {0.f, 420.f, 660.f, 112.f}, palette::kGold);
  tip.alpha = 0.f;
  build::Panel(s, "TipBanner.Face", &tip, {0.f, 0.f, 650.f, 102.f}, {0.16f, 0.11f, 0.08f, 0.97f});
  build::Text(s, TF_FIELD(t, TipText), &tip, Rect{0.f, 0.f, 620.f, 84.f}, "", 28.f, palette::kText,
              engine::TextAlign::Center, true);
  for (engine::GameObject* o : {&tip, tip.children()[0]}) o->image()->raycastTarget = false;
  engine::AnimationPlayer& tipAnim = tip.AddAnimation();
  tipAnim.AddClip(
      BannerPop("TipIn", {{0.f, 0.9f}, {0.15f, 1.f}}, {{0.f, 0.f}, {0.12f, 1.f}}, 0.15f));
  tipAnim.AddClip(BannerPop("TipOut", {{0.f, 1.f}}, {{0.f, 1.f}, {0.25f, 0.f}}, 0.25f));
  t.TipAnimation = &tipAnim;
}

}  // namespace game
