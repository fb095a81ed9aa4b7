/*
 * Plays out ad shows in memory and reports them to the registered listeners. Show announces the
 * start, then ends at once with a scripted outcome or stays open; both ways lead through EndShow,
 * which redraws the placement's readiness before the finished callback. Until Initialize has
 * accepted a game identifier, no placement is ready and Show reports a failure.
 */
#include "platform/services/SimulatedAdService.h"

#include <algorithm>

#include "engine/DebugLog.h"

namespace platform {

SimulatedAdService::SimulatedAdService(float fillRate, std::uint64_t seed)
    : fillRate_(std::clamp(fillRate, 0.f, 1.f)), random_(seed) {}

void SimulatedAdService::AddListener(engine::AdListener& listener) {
  if (std::find(listeners_.begin(), listeners_.end(), &listener) == listeners_.end()) {
    listeners_.push_back(&listener);
  }
}

void SimulatedAdService::RemoveListener(engine::AdListener& listener) {
  std::erase(listeners_, &listener);
}

void SimulatedAdService::Initialize(const std::string& gameId, bool) {
  // A service refuses a game it does not know; an empty identifier is that.
  if (gameId.empty()) {
    for (auto* l : listeners_) l->OnAdError("no game identifier");
    return;
  }
  initialized_ = true;
}

bool SimulatedAdService::Roll() const {
  // With a rate of 0.25 a draw of 0.2 is ready and 0.3 is not. The second test keeps a rate of 1
  // certain even if rounding yields a draw of exactly 1.
  return std::uniform_real_distribution<float>(0.f, 1.f)(random_) < fillRate_ || fillRate_ >= 1.f;
}

bool SimulatedAdService::IsReady(const std::string& placement) const {
  if (!initialized_) return false;
  auto it = ready_.find(placement);
  // The first question draws the answer and stores it, so asking again does not roll again.
  if (it == ready_.end()) it = ready_.emplace(placement, Roll()).first;
  return it->second && !showing_;
}

void SimulatedAdService::SetReady(const std::string& placement, bool ready) {
  ready_[placement] = ready;
}

void SimulatedAdService::SetNextOutcome(engine::AdResult result) {
  next_ = result;
}

void SimulatedAdService::SetDefaultOutcome(std::optional<engine::AdResult> result) {
  default_ = result;
}

void SimulatedAdService::Show(const std::string& placement) {
  if (!IsReady(placement)) {
    for (auto* l : listeners_) l->OnAdError("placement " + placement + " is not ready");
    Finish(placement, engine::AdResult::Failed);
    return;
  }
  for (auto* l : listeners_) l->OnAdStarted(placement);
  showing_ = placement;
  watched_ = false;
  const std::optional<engine::AdResult> outcome = next_ ? next_ : default_;
  // Used up only by a show that started; a refused one leaves it for the next.
  next_.reset();
  if (outcome) EndShow(*outcome);
}

void SimulatedAdService::Watched() {
  if (showing_) watched_ = true;
}

void SimulatedAdService::EndShow(engine::AdResult result) {
  if (!showing_) return;
  if (watched_) result = engine::AdResult::Finished;
  const std::string placement = *showing_;
  // Cleared before the callbacks, so a listener may start another show from them; the name is
  // copied first because this destroys it.
  showing_.reset();
  watched_ = false;
  ready_[placement] = Roll();
  Finish(placement, result);
  if (ready_[placement]) {
    for (auto* l : listeners_) l->OnAdReady(placement);
  }
}

void SimulatedAdService::Finish(const std::string& placement, engine::AdResult result) {
  for (auto* l : listeners_) l->OnAdFinished(placement, result);
}

}  // namespace platform
