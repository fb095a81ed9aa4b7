#pragma once

#include <map>
#include <string>

#include "engine/Scene.h"
#include "game/Tuning.h"
#include "platform/services/SimulatedAdService.h"
#include "platform/services/SimulatedStore.h"

namespace platform {

// The faces of the simulated services in the desktop client: a full-screen
// "video" while an advert is shown (a short animated card, a countdown, a
// close button after a few seconds) and the store's purchase dialog (pack,
// price, BUY / CANCEL, and FAIL when the debug setting asks for it). Built
// into the scene over everything; Update follows the services' state. A
// video that played to its end pays however the card is left: its button,
// Escape or Back, a tap beside the card.
class ServiceOverlays {
 public:
  ServiceOverlays(engine::Scene& scene, SimulatedAdService& ads, SimulatedStore& store,
                  const game::Tuning& tuning);
  void Update(float dt);
  // Escape or the phone's Back: while a video is shown it is the card's, and
  // leaves it as its close button would once that is offered; while the store
  // asks, it cancels the purchase. False: neither is up, the key is the game's.
  bool Back();
  // A video or the store's question is over the game: the game underneath
  // takes no key of its own.
  bool Open() const;

 private:
  void BuildVideo(engine::Scene& s);
  void BuildDialog(engine::Scene& s);
  void CloseVideo();
  void TapBesideVideo();

  SimulatedAdService& ads_;
  SimulatedStore& store_;
  float videoSeconds_;
  float skipAfter_;
  std::map<std::string, std::string> titles_;
  float elapsed_ = 0.f;
  bool videoOn_ = false;
  engine::GameObject* video_ = nullptr;
  engine::GameObject* art_ = nullptr;
  engine::GameObject* glow_ = nullptr;
  engine::Image* progress_ = nullptr;
  engine::Label* countdown_ = nullptr;
  engine::Label* title_ = nullptr;
  engine::GameObject* close_ = nullptr;
  engine::Label* closeCaption_ = nullptr;
  engine::GameObject* dialog_ = nullptr;
  engine::Label* pack_ = nullptr;
  engine::Label* price_ = nullptr;
};

}  // namespace platform
