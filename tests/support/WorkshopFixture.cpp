#include "support/WorkshopFixture.h"

#include "engine/DebugLog.h"
#include "game/core/ArrayToText.h"

namespace testing_support {

void WorkshopFixture::SetUp() {
  engine::DebugLog::SetSink(nullptr);
  engine::DebugLog::ClearHistory();
  game::ArrayToText::Reset();
  resources_ = std::make_unique<engine::Resources>(game::Settings::DefaultAssetsDir());
  settings_ = game::Settings::Load(game::Settings::DefaultAssetsDir() / "settings.toml");
}

void WorkshopFixture::TearDown() {
  workshop_.reset();
}

void WorkshopFixture::Build(std::uint64_t seed, bool begin) {
  workshop_.reset();
  workshop_ = std::make_unique<game::Workshop>(engine::Services{resources_.get(), &prefs_, &clock_},
                                               settings_, seed);
  if (begin) workshop_->scene().Begin();
}

void WorkshopFixture::Step(float dt, int frames) {
  for (int i = 0; i < frames; ++i) scene().Frame(dt);
}

void WorkshopFixture::Press(const std::string& name) {
  scene().QueuePress(Obj(name));
}

void WorkshopFixture::Click(const std::string& name) {
  scene().QueueClick(Obj(name));
}

std::string WorkshopFixture::Text(const std::string& name) {
  auto* label = Obj(name).label();
  return label ? label->text : "<no label>";
}

bool WorkshopFixture::Interactable(const std::string& name) {
  return engine::Scene::Clickable(Obj(name));
}

}  // namespace testing_support
