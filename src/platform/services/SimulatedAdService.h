#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/AdService.h"

namespace platform {

// An advertising service without a network. A placement is ready with the
// fill rate's chance, drawn again after each show. A shown video stays open
// until EndShow (the client's overlay: watched to the end or closed early),
// unless an outcome was scripted, which ends the show at once. Every show ends
// in exactly one finished callback.
class SimulatedAdService final : public engine::AdService {
 public:
  explicit SimulatedAdService(float fillRate = 1.f, std::uint64_t seed = 1);

  void AddListener(engine::AdListener& listener) override;
  void RemoveListener(engine::AdListener& listener) override;
  void Initialize(const std::string& gameId, bool testMode) override;
  bool IsReady(const std::string& placement) const override;
  void Show(const std::string& placement) override;

  // Scripting, for the headless runner and tests.
  void SetReady(const std::string& placement, bool ready);
  void SetNextOutcome(engine::AdResult result);  // the next show only
  // Every show without a scripted outcome ends at once so; none: the overlay.
  void SetDefaultOutcome(std::optional<engine::AdResult> result);

  // The placement being shown, for the overlay; empty when none.
  const std::optional<std::string>& showing() const { return showing_; }
  // The shown video has played to its end: however its show ends from now on
  // (closed, left, the game put away), it ends finished.
  void Watched();
  bool watched() const { return watched_; }
  // Ends the show with `result` (finished once watched); nothing if none runs.
  void EndShow(engine::AdResult result);

 private:
  void Finish(const std::string& placement, engine::AdResult result);
  bool Roll() const;

  float fillRate_;
  mutable std::mt19937_64 random_;
  std::vector<engine::AdListener*> listeners_;
  mutable std::map<std::string, bool> ready_;
  std::optional<engine::AdResult> next_;
  std::optional<engine::AdResult> default_;
  std::optional<std::string> showing_;
  bool watched_ = false;
  bool initialized_ = false;
};

}  // namespace platform
