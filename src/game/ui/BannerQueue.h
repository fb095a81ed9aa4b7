#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "game/core/GameComponent.h"

namespace game {

// Every banner of the game (the level unlocks, the achievements, the answers
// to a locked tab) waits its turn here: one is on show at a time, each for
// its own time, then its way out, then the next. Posters say how their banner
// comes in and goes out; the scene draws it and the platform decides nothing.
// Apart from the line, one standing banner (progress cannot be kept) stays
// over everything while its cause lasts.
class BannerQueue : public engine::Component {
  TF_COMPONENT(BannerQueue)
 public:
  // How a banner meets one of the same key already in the line.
  enum class Merge {
    Queue,      // it takes its own turn
    SameFrame,  // it replaces one posted in this same frame (the last of a frame is shown)
    Replace,    // it replaces one waiting or on show (an answer to a tap): a shown one
                // shows the new texts for a full time again; waits only for the banner on show
  };

  struct Banner {
    std::string text;            // what it says (Showing())
    std::function<void()> show;  // writes its texts and plays it in
    std::function<void()> hide;  // plays it out
    float seconds = 3.f;         // on show before it goes
    float outSeconds = 0.4f;     // its way out, before the next comes in
    std::string key;
    Merge merge = Merge::Queue;
  };

  // Scene values: the standing banner's strip and text.
  engine::GameObject* StandingStrip = nullptr;
  engine::Label* StandingText = nullptr;

  // Shown at once when nothing is on show or on its way out, else queued.
  void Post(Banner banner);
  // The standing banner's text; empty takes it away.
  void Stand(const std::string& text);

  // The banner on show (empty while none is, or one is on its way out).
  const std::string& Showing() const;
  std::size_t Waiting() const;  // not counting the one on show
  const std::string& Standing() const { return standing_; }

  void Update(float dt) override;

 private:
  struct Entry {
    Banner banner;
    std::uint64_t frame = 0;  // posted in
  };
  enum class Phase { Idle, Shown, Out };

  void Begin();  // the front of the line comes in
  double Now() const;

  std::deque<Entry> line_;  // the front is on show unless idle
  Phase phase_ = Phase::Idle;
  double since_ = 0;  // the front came in or began to go out
  std::string standing_;
};

}  // namespace game
