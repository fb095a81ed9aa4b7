#include "support/WorkshopFixture.h"

#include "engine/DebugLog.h"

namespace testing_support {

void WorkshopFixture::SetUp() {
  engine::DebugLog::SetSink(nullptr);
  engine::DebugLog::ClearHistory();
}

void WorkshopFixture::TearDown() {
  host_.reset();
}

void WorkshopFixture::Build(std::uint64_t seed, bool begin) {
  host_.reset();
  host_ =
      std::make_unique<game::GameHost>(engine::Services{.prefs = &prefs_, .clock = &clock_}, seed);
  if (begin) host_->Begin();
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
