#include "game/scene/Workshop.h"

#include <stdexcept>

#include "engine/DebugLog.h"
#include "game/AllComponents.h"
#include "game/scene/SceneBuilder.h"

namespace game {

Workshop::Workshop(engine::Services services, Settings settings, std::uint64_t seed)
    : settings_(settings), scene_(std::make_unique<engine::Scene>(services, seed)) {
  BuildMainScreen();
  CreateComponents();
  BuildShopPanels();
  BuildOrdersPanel();
  WireCore();
}

engine::GameObject& Workshop::object(const std::string& name) {
  engine::GameObject* o = scene_->Find(name);
  if (!o) throw std::logic_error("Workshop: no object named " + name);
  return *o;
}

engine::GameObject& Workshop::Host(const std::string& name, engine::GameObject* parent) {
  if (engine::GameObject* existing = scene_->Find(name)) return *existing;
  engine::GameObject& host = scene_->CreateObject(name, parent);
  host.SetActive(true);
  return host;
}

void Workshop::CreateComponents() {
#define TF_CREATE_COMPONENT(Type, host) c_.Type = &Host(host).AddComponent<game::Type>();
  TF_SCENE_COMPONENTS(TF_CREATE_COMPONENT)
#undef TF_CREATE_COMPONENT
}

void Workshop::WireCore() {
  ButtonClicker& bc = *c_.ButtonClicker;
  bc.DonatScript = c_.DonatScript;
  bc.ShopMenu = &object("ShopMenu");
  bc.MainCamera = &object("MainCamera");
  bc.PlusButton = &object("ButtonClicker.PlusButton");
  bc.objAnim = &object("Smith");
  bc.LevelsSwordGenerator = c_.LevelsSwordGenerator;
  bc.KarmaScript = c_.KarmaScript;
  bc.OfflineScript = c_.OfflineScript;
  bc.ParticleSystem = &object("AnvilParticles");
  bc.MachineScore = object("ButtonClicker.MachineScore").label();
  bc.InShopTxt = object("ButtonClicker.InShopTxt").label();
  bc.SecondsToCPS = settings_.SecondsToCPS;
  bc.APScript = c_.AnvilPointsScript;

  c_.ClicksPerSecond->Seconds = settings_.RateWindowSeconds;
  c_.ClicksPerSecond->TextCPS = object("ClicksPerSecond.TextCPS").label();

  KarmaScript& ks = *c_.KarmaScript;
  ks.Canvas1 = &object("KarmaCanvas");
  ks.KarmaText = object("KarmaScript.KarmaText").label();
  ks.KarmaTextMarket = object("KarmaScript.KarmaTextMarket").label();

  RenderParticlesEffect& rpe = *c_.RenderParticlesEffect;
  rpe.targetImage = object("RenderParticlesEffect.targetImage").rawImage();

  scene_->Bind(object("ButtonClicker.PlusButton"), "ButtonClicker.GiveMEMONEY");
  // The mute button shows whether the sound is on.
  scene_->RegisterOperation("UI.ToggleSound", [&bc, music = object("MainCamera").audioSource(),
                                               caption = object("MuteButton.Caption").label(),
                                               face = object("MuteButton").image()] {
    bc.MuteMusic();
    const bool muted = music && music->mute;
    caption->text = muted ? "OFF" : "\u266A";
    face->color = muted ? build::palette::kMuted : build::palette::kButtonAlt;
  });
  scene_->Bind(object("MuteButton"), "UI.ToggleSound");
}

}  // namespace game
