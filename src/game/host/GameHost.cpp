/*
 * Builds the scene on the platform's services and replaces it when a save is imported. The
 * constructor and an import both build through Restart, which leaves the scene unstarted until
 * Begin. Imported text waits in the save box until Frame hands it to TakeImport, which checks it,
 * keeps a copy of the current save, replaces the store and then rebuilds.
 */
#include "game/host/GameHost.h"

#include <stdexcept>
#include <utility>

#include "engine/SaveTransfer.h"
#include "game/AllComponents.h"
#include "game/core/ArrayToText.h"
#include "game/persistence/SaveFile.h"

namespace game {

GameHost::GameHost(engine::Services platform, std::uint64_t seed)
    : GameHost(platform, Tuning::Load(Tuning::DefaultAssetsDir() / "settings.toml"), seed) {}

GameHost::GameHost(engine::Services platform, Tuning tuning, std::uint64_t seed)
    : resources_(std::make_unique<engine::Resources>(Tuning::DefaultAssetsDir())),
      tuning_(std::move(tuning)),
      services_(platform),
      seed_(seed) {
  // Tested before Restart hands the services on; TakeImport also dereferences both pointers
  // unchecked.
  if (!services_.prefs || !services_.clock) {
    throw std::invalid_argument("GameHost: the platform must bring a prefs store and a clock");
  }
  services_.resources = resources_.get();
  if (!services_.ads) services_.ads = &noAds_;
  if (!services_.store) services_.store = &noStore_;
  if (!services_.haptics) services_.haptics = &noHaptics_;
  if (!services_.transfer) services_.transfer = &noTransfer_;
  Restart();
}

GameHost::~GameHost() = default;

void GameHost::Begin() {
  workshop_->scene().Begin();
}

void GameHost::Frame(float dt) {
  workshop_->scene().Frame(dt);
  // Runs after the scene's frame has returned, because TakeImport destroys that scene and its
  // components.
  if (auto text = workshop_->components().SaveBox->TakePending()) TakeImport(*text);
}

void GameHost::ImportSave(const std::string& text) {
  workshop_->components().SaveBox->Import(text);
}

void GameHost::TakeImport(const std::string& text) {
  engine::PrefsStore& store = *services_.prefs;
  const auto& keys = workshop_->components().OfflineScript->keys();
  const SaveFile::Checked checked = SaveFile::Check(text, keys);
  std::string why;
  const std::string kept = checked.error.empty() ? services_.transfer->KeepReplaced(
                                                       SaveFile::Export(store, keys),
                                                       services_.clock->NowUtcSeconds(), why)
                                                 : "";
  // An empty name covers both failures, a rejected text and a copy that could not be kept. The
  // store is still untouched here, so returning leaves the running game as it was.
  if (kept.empty()) {
    workshop_->components().SaveBox->ShowNote(
        "Not imported, nothing changed: " + (why.empty() ? checked.error : why) + ".");
    return;
  }
  SaveFile::Replace(checked, store, SaveBox::KeptKeys());
  // Destroys the old components, so the ones used below are fetched again from the new workshop.
  Restart();
  Begin();
  // Where the player was, saying how it went.
  workshop_->components().PlayerSettings->Open();
  workshop_->components().SaveBox->ShowNote("Imported. The replaced save is kept in " + kept + ".");
}

void GameHost::Restart() {
  // The old scene goes first, so nothing of it sees the new one's start.
  workshop_.reset();
  ArrayToText::Reset();
  workshop_ = std::make_unique<game::Workshop>(services_, tuning_, seed_);
  ++generation_;
}

}  // namespace game
