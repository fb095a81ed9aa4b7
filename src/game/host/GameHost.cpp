#include "game/host/GameHost.h"

#include <stdexcept>
#include <utility>

#include "game/core/ArrayToText.h"

namespace game {

GameHost::GameHost(engine::Services platform, std::uint64_t seed)
    : GameHost(platform, Settings::Load(Settings::DefaultAssetsDir() / "settings.toml"), seed) {}

GameHost::GameHost(engine::Services platform, Settings settings, std::uint64_t seed)
    : resources_(std::make_unique<engine::Resources>(Settings::DefaultAssetsDir())),
      settings_(std::move(settings)),
      services_(platform),
      seed_(seed) {
  if (!services_.prefs || !services_.clock) {
    throw std::invalid_argument("GameHost: the platform must bring a prefs store and a clock");
  }
  services_.resources = resources_.get();
  if (!services_.ads) services_.ads = &noAds_;
  if (!services_.store) services_.store = &noStore_;
  Restart();
}

GameHost::~GameHost() = default;

void GameHost::Begin() {
  workshop_->scene().Begin();
}

void GameHost::Frame(float dt) {
  workshop_->scene().Frame(dt);
}

void GameHost::Restart() {
  // The old scene goes first, so nothing of it sees the new one's start.
  workshop_.reset();
  ArrayToText::Reset();
  workshop_ = std::make_unique<game::Workshop>(services_, settings_, seed_);
}

}  // namespace game
