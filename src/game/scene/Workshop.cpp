/*
 * Builds the whole scene inside the Workshop constructor and connects the core components to the
 * main screen. The main screen comes first because its objects are passed to most later builders.
 * The components follow, since the panels and WireCore dereference the pointers stored in c_.
 */
#include "game/scene/Workshop.h"

#include <stdexcept>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"
#include "game/ui/MuteButtonLook.h"

namespace game {

Workshop::Workshop(engine::Services services, Tuning tuning, std::uint64_t seed)
    : tuning_(tuning), scene_(std::make_unique<engine::Scene>(services, seed)) {
  const ScreenObjects screen = BuildMainScreen();
  CreateComponents();
  BuildShopPanels();
  BuildForgePanel(screen);
  BuildEmeraldPanel(screen);
  BuildShopMenu(screen);
  BuildOrdersPanel(screen);
  BuildSetupScreen(screen);
  BuildRewards(screen);
  WireCore(screen);
  BuildOfflineBox(screen);
  BuildServices(screen);
  BuildStoreBanner(screen);
  BuildLevelUnlocks();
  BuildHelp(screen);
  BuildSettings(screen);
}

// For names that must exist: a missing object throws std::logic_error instead of returning null.
engine::GameObject& Workshop::object(const std::string& name) {
  engine::GameObject* o = scene_->Find(name);
  if (!o) throw std::logic_error("Workshop: no object named " + name);
  return *o;
}

engine::GameObject& Workshop::Host(const std::string& name, engine::GameObject* parent) {
  // An object that already has this name is reused as it stands, and `parent` is then ignored.
  // Components listed with the same host name thus share one object.
  if (engine::GameObject* existing = scene_->Find(name)) return *existing;
  engine::GameObject& host = scene_->CreateObject(name, parent);
  host.SetActive(true);
  return host;
}

void Workshop::CreateComponents() {
// One name serves as both the member of c_ and the class, so each must be spelled alike. The
// game:: prefix selects the class.
#define TF_CREATE_COMPONENT(Type, host) c_.Type = &Host(host).AddComponent<game::Type>();
  TF_SCENE_COMPONENTS(TF_CREATE_COMPONENT)
#undef TF_CREATE_COMPONENT
}

void Workshop::WireCore(const ScreenObjects& screen) {
  ButtonClicker& bc = *c_.ButtonClicker;
  bc.DonatScript = c_.DonatScript;
  // This field takes the shop's sound source, not the ShopMenu component in c_.
  bc.ShopMenu = screen.effects;
  bc.MainCamera = screen.camera;
  bc.PlusButton = screen.plusButton;
  bc.objAnim = screen.hammer;
  bc.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  bc.KarmaScript = c_.KarmaScript;
  bc.OfflineScript = c_.OfflineScript;
  bc.ParticleSystem = screen.sparks;
  bc.MachineScore = screen.machineScore;
  bc.SecondsToCPS = tuning_.SecondsToCPS;
  bc.APScript = c_.AnvilPointsScript;

  c_.ClicksPerSecond->Seconds = tuning_.RateWindowSeconds;
  c_.ClicksPerSecond->TextCPS = screen.textCPS;

  c_.KarmaScript->Canvas1 = screen.karmaCanvas;
  c_.KarmaScript->KarmaText = screen.karmaText;
  c_.AnvilPointsScript->TotalAPText = screen.totalAPText;
  c_.RenderParticlesEffect->targetImage = screen.particlesTarget;

  scene_->Bind(*screen.plusButton, "ButtonClicker.GiveMEMONEY");
  MuteButtonLook& mute = screen.muteButton->AddComponent<MuteButtonLook>();
  mute.ButtonClicker = &bc;
  mute.music = screen.camera->audioSource();
  // The caption must be the button's first child, and the button must have one; putting another
  // child before it would hand the wrong label to the mute look.
  mute.caption = screen.muteButton->children().front()->label();
  mute.face = screen.muteButton->image();
  mute.onColor = build::palette::kButtonAlt;
  mute.offColor = build::palette::kMuted;
  // The lambda refers to the component on the mute button, so that button has to stay alive while
  // the operation can be called.
  scene_->RegisterOperation("UI.ToggleSound", [&mute] { mute.Toggle(); });
  scene_->Bind(*screen.muteButton, "UI.ToggleSound");
}

}  // namespace game
