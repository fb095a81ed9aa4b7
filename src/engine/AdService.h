#pragma once

#include <algorithm>
#include <string>
#include <vector>

namespace engine {

// How a shown rewarded video ended.
enum class AdResult { Failed, Skipped, Finished };

// Receives the advertising service's callbacks. A service may call these from
// any thread; a listener that touches the game hands them to the main thread.
class AdListener {
 public:
  virtual ~AdListener() = default;
  virtual void OnAdReady(const std::string& placement) = 0;
  virtual void OnAdStarted(const std::string& placement) = 0;
  virtual void OnAdError(const std::string& message) = 0;
  virtual void OnAdFinished(const std::string& placement, AdResult result) = 0;
};

// A rewarded-video advertising service: placements are named at the service.
// Every shown video ends in exactly one finished callback.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void AddListener(AdListener& listener) = 0;
  // A listener that goes away before the service (a scene torn down) leaves.
  virtual void RemoveListener(AdListener& listener) = 0;
  virtual void Initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool IsReady(const std::string& placement) const = 0;
  virtual void Show(const std::string& placement) = 0;
};

// No network: nothing is ever ready and every show fails.
class NullAdService final : public AdService {
 public:
  void AddListener(AdListener& listener) override { listeners_.push_back(&listener); }
  void RemoveListener(AdListener& listener) override {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), &listener),
                     listeners_.end());
  }
  void Initialize(const std::string&, bool) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string& placement) override {
    for (AdListener* listener : std::vector<AdListener*>(listeners_)) {
      listener->OnAdFinished(placement, AdResult::Failed);
    }
  }

 private:
  std::vector<AdListener*> listeners_;
};

}  // namespace engine
