// The main screen: the workshop world (background, smith, anvil, sparks), the
// header with money, karma and AP, the income rate and the main buttons.
#include "engine/Animation.h"
#include "game/AllComponents.h"
#include "game/forge/ForgeTables.h"
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"
#include "game/ui/AnvilLook.h"

namespace game {
namespace {

using build::palette::kGold;
using build::palette::kKarma;
using build::palette::kText;

constexpr float kPixelsPerUnit = 10.f;
// The smith stands left of the anvil, his hand (the hammer's pivot) at its edge.
constexpr build::Rect kSmithRect{-22.f, -12.f, 28.f, 48.f};

engine::GameObject& WorldSprite(engine::Scene& scene, const std::string& name,
                                const std::string& sprite, build::Rect worldRect, int order) {
  engine::GameObject& obj = scene.CreateObject(name);
  build::Place(obj, {worldRect.x + build::kWorkshopX, worldRect.y, worldRect.w, worldRect.h});
  engine::SpriteRenderer& r = obj.AddSpriteRenderer();
  r.order = order;
  if (scene.services().resources) r.sprite = scene.services().resources->Load(sprite);
  return obj;
}

// One hammer stroke: lift, strike, rebound. Replayed while the player taps,
// faster as the tapping rate climbs ("CPSMulti").
engine::AnimationClip HammerStrike() {
  engine::AnimationClip clip;
  clip.name = "HammerStrike";
  clip.duration = 0.5f;
  clip.tracks.push_back({engine::AnimProperty::Rotation,
                         {{0.f, 0.f}, {0.18f, 38.f}, {0.3f, -14.f}, {0.38f, -8.f}, {0.5f, 0.f}}});
  return clip;
}

// The anvil answers a tap with a short squash.
engine::AnimationClip AnvilHit() {
  engine::AnimationClip clip;
  clip.name = "AnvilHit";
  clip.duration = 0.16f;
  clip.tracks.push_back({engine::AnimProperty::ScaleY, {{0.f, 0.94f}, {0.16f, 1.f}}});
  clip.tracks.push_back({engine::AnimProperty::ScaleX, {{0.f, 1.03f}, {0.16f, 1.f}}});
  return clip;
}

}  // namespace

ScreenObjects Workshop::BuildMainScreen() {
  ScreenObjects screen = BuildWorld();
  BuildHeader(screen);
  return screen;
}

ScreenObjects Workshop::BuildWorld() {
  engine::Scene& s = *scene_;
  ScreenObjects screen;
  engine::GameObject& camera = s.CreateObject("MainCamera");
  camera.AddCamera().pixelsPerUnit = kPixelsPerUnit;
  camera.transform.position.x = build::kWorkshopX;
  engine::AudioSource& music = camera.AddAudioSource();
  music.clip = "music";
  music.loop = true;
  music.playOnStart = true;
  music.volume = 0.45f;
  music.music = true;

  s.CreateObject("ParticlesCamera").AddCamera().pixelsPerUnit = kPixelsPerUnit;
  screen.camera = &camera;
  screen.effects = &s.CreateObject("ShopMenu");
  engine::AudioSource& clicks = screen.effects->AddAudioSource();
  clicks.clip = "button";
  s.SetClickSound(&clicks);

  // The world, in world units (ten pixels each) from the workshop's middle.
  WorldSprite(s, "Background", "World/background.svg", {0.f, 0.f, 72.f, 128.f}, 0);
  // Placed at the smith's hand (the pivot, on the grip); at the bottom of a
  // stroke the head lands on the anvil's face. Head and handle are drawn in
  // the frame of the whole hammer and sit on the pivot, so the stroke turns
  // them together.
  const build::Rect hammerRect{-12.2f, -12.3f, 21.f, 9.f};
  engine::GameObject& hammer = s.CreateObject("Smith");
  build::Place(hammer,
               {hammerRect.x + build::kWorkshopX, hammerRect.y, hammerRect.w, hammerRect.h});
  hammer.transform.pivot = {0.067f, 0.5f};
  engine::Animator& animator = hammer.AddAnimator();
  animator.motion.AddClip(HammerStrike());
  animator.motionClip = "HammerStrike";
  animator.activeParameter = "CPS";
  animator.speedParameter = "CPSMulti";
  screen.hammer = &hammer;
  auto hammerPart = [&](const std::string& name, int order) {
    engine::GameObject& part = s.CreateObject(name, &hammer);
    build::Place(part, {0.f, 0.f, hammerRect.w, hammerRect.h});
    part.transform.pivot = hammer.transform.pivot;
    part.AddSpriteRenderer().order = order;
    return &part;
  };
  screen.hammerHandle = hammerPart("Ham1.StickSprite", 5);
  screen.hammerHead = hammerPart("Ham1.HamSprite", 6);
  BuildSmith(hammer, {kSmithRect.x + build::kWorkshopX, kSmithRect.y, kSmithRect.w, kSmithRect.h});

  // The anvil's stump takes the presses; the four parts, each drawn in the
  // frame of the whole anvil, sit on it and squash with it.
  const build::Rect anvilRect{4.f, -30.f, 42.f, 25.f};
  engine::GameObject& anvil = WorldSprite(s, "Anvil", "World/stump.svg", anvilRect, 2);
  anvil.AddCollider();
  anvil.AddAnimation().AddClip(AnvilHit());
  AnvilLook& look = anvil.AddComponent<AnvilLook>();
  look.hitClip = "AnvilHit";
  look.clink = &anvil.AddAudioSource();
  look.clink->clip = "clink";
  look.clink->volume = 0.7f;  // a little under the music, struck again and again
  look.effects = &clicks;
  anvil.collider()->onPressOperations = {"ButtonClicker.StartAnvilParticle"};
  screen.anvil = &anvil;
  // Back to front: base, waist, heel, horn.
  const forge::AnvilPartRow* parts[] = {&forge::kWaist, &forge::kBase, &forge::kHorn,
                                        &forge::kHeel};
  for (int i : {1, 0, 3, 2}) {
    const forge::AnvilPartRow& row = *parts[i];
    engine::GameObject& part =
        s.CreateObject(std::string(row.name) + "." + std::string(row.field), &anvil);
    build::Place(part, {0.f, 0.f, anvilRect.w, anvilRect.h});
    part.AddSpriteRenderer().order = 3;
    screen.anvilParts[static_cast<std::size_t>(i)] = &part;
  }

  engine::GameObject& sparks = s.CreateObject("AnvilParticles");
  build::Place(sparks, {build::kWorkshopX + 2.4f, -19.5f, 4.f, 4.f});
  sparks.AddParticleSystem().lifetime = tuning_.ParticleDestroyTime;
  sparks.SetActive(false);  // a template; copies are switched on
  screen.sparks = &sparks;
  return screen;
}

// The interface of the main screen.
void Workshop::BuildHeader(ScreenObjects& screen) {
  engine::Scene& s = *scene_;
  engine::GameObject& main = build::Canvas(s, "MainCanvas", 10);
  build::Panel(s, "HeaderBar", &main, {0.f, 566.f, 704.f, 136.f}, {0.13f, 0.09f, 0.07f, 0.9f});
  build::Panel(s, "CoinIcon", &main, {-168.f, 592.f, 52.f, 52.f}, {1.f, 1.f, 1.f, 1.f},
               "UI/coin.svg");
  screen.machineScore =
      build::Text(s, "ButtonClicker.MachineScore", &main, {24.f, 592.f, 340.f, 70.f}, "0", 58.f,
                  kGold, engine::TextAlign::Center, true)
          .label();
  build::Panel(s, "KarmaIcon", &main, {-318.f, 528.f, 38.f, 38.f}, {1.f, 1.f, 1.f, 1.f},
               "UI/karma.svg");
  screen.karmaText = build::Text(s, "KarmaScript.KarmaText", &main, {-150.f, 528.f, 280.f, 44.f},
                                 "Karma:0", 30.f, kKarma, engine::TextAlign::Left)
                         .label();
  build::Panel(s, "APIcon", &main, {48.f, 528.f, 38.f, 38.f}, {1.f, 1.f, 1.f, 1.f}, "UI/ap.svg");
  screen.totalAPText =
      build::Text(s, "AnvilPointsScript.TotalAPText", &main, {214.f, 528.f, 276.f, 44.f}, "0 AP",
                  30.f, build::palette::kAP, engine::TextAlign::Left)
          .label();
  // Over the workshop wall: outlined so they read on stone and firelight.
  screen.textCPS = build::Text(s, "ClicksPerSecond.TextCPS", &main, {0.f, 462.f, 300.f, 50.f}, "0",
                               42.f, kText, engine::TextAlign::Center, true)
                       .label();
  screen.textCPS->outline = true;
  // Narrow enough to keep clear of the help buttons beside it.
  build::Text(s, "RateCaption", &main, {0.f, 420.f, 256.f, 30.f},
              RateMeterCaption(tuning_.SecondsToCPS, tuning_.RateWindowSeconds), 22.f,
              {0.95f, 0.86f, 0.72f, 1.f})
      .label()
      ->outline = true;

  screen.muteButton = &build::ButtonObject(s, "MuteButton", &main, {306.f, 440.f, 84.f, 84.f},
                                           "\u266A", "", build::palette::kButtonAlt, 44.f);
  screen.plusButton =
      &build::ButtonObject(s, "ButtonClicker.PlusButton", &main, {236.f, 330.f, 224.f, 76.f},
                           "1 Emerald: +$", "", build::palette::kEmerald, 24.f);

  engine::GameObject& target = s.CreateObject("RenderParticlesEffect.targetImage", &main);
  build::Place(target, build::kFullCanvas);
  screen.particlesTarget = &target.AddRawImage();
  screen.mainCanvas = &main;
  screen.karmaCanvas = &build::Canvas(s, "KarmaCanvas", 30);
}

}  // namespace game
