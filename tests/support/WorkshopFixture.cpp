/*
 * Drives the game scene for tests without a window. Build makes a new host over the prefs, clock
 * and services that the fixture keeps, so saved state carries over from one Build to the next.
 * Press and Click only queue input on a named object, and Step runs the frames. Build must come
 * first, as the other helpers reach the scene through the host.
 */
#include "support/WorkshopFixture.h"

#include "engine/DebugLog.h"

namespace testing_support {

void WorkshopFixture::SetUp() {
  engine::DebugLog::SetSink(nullptr);
  engine::DebugLog::ClearHistory();
  services_.AnswerAtOnce();
}

void WorkshopFixture::TearDown() {
  host_.reset();
}

void WorkshopFixture::Build(std::uint64_t seed, bool begin) {
  // The old host goes first, so two hosts never share the prefs and services.
  host_.reset();
  // A store that already has FirstStart is left alone, so a second Build keeps the test's
  // progress.
  if (!firstStart && !prefs_.HasKey("FirstStart")) {
    prefs_.SetString("FirstStart", "False");
    for (const char* flag : {"lvl1anim", "lvl2anim", "lvl3anim", "lvl4anim"}) {
      prefs_.SetString(flag, "True");
    }
    prefs_.SetString("playerlevel", std::to_string(game::Tutorial::kTopLevel));
  }
  host_ = std::make_unique<game::GameHost>(
      services_.Into(
          {.prefs = &prefs_, .clock = &clock_, .haptics = haptics, .transfer = transfer}),
      seed);
  if (!begin) return;
  host_->Begin();
  // What the level check finds 0.1 s in, at once: the gates of the unlocked
  // levels are open from the first frame.
  if (!firstStart) c().Tutorial->StartLvlCheck();
}

void WorkshopFixture::Step(float dt, int frames) {
  for (int i = 0; i < frames; ++i) host_->Frame(dt);
}

void WorkshopFixture::Press(const std::string& name) {
  scene().QueuePress(Obj(name));
}

void WorkshopFixture::Click(const std::string& name) {
  scene().QueueClick(Obj(name));
}

void WorkshopFixture::OpenTab(const std::string& tab) {
  if (c().ShopMenu->ButtonClose) {
    Press("MarketButton");
    Step();
  }
  Click(tab);
  Step();
}

std::string WorkshopFixture::Text(const std::string& name) {
  auto* label = Obj(name).label();
  return label ? label->text : "<no label>";
}

bool WorkshopFixture::Interactable(const std::string& name) {
  return engine::Scene::Clickable(Obj(name));
}

}  // namespace testing_support
