/*
 * Plays posted banners one at a time from a deque whose front is on show or leaving. Post adds or
 * replaces entries and starts the front if the line was idle. Update moves the front from Shown to
 * Out by scene time measured from since_, then drops it and begins the next. Between calls, Idle
 * means the line is empty.
 */
#include "game/ui/BannerQueue.h"

#include <algorithm>

#include "game/ui/WidgetText.h"

namespace game {

double BannerQueue::Now() const {
  return scene().time();
}

void BannerQueue::Post(Banner banner) {
  const std::uint64_t frame = scene().frameCount();
  const bool onShow = phase_ == Phase::Shown;
  auto sameKey = [&](const Entry& e) { return !banner.key.empty() && e.banner.key == banner.key; };
  // The entries a new one may take the place of: those waiting, and the front
  // while it is on show.
  const auto first = line_.begin() + (phase_ == Phase::Out ? 1 : 0);
  // Only the newest entry can match. Testing first against the end rules out an empty line, where
  // back() would be invalid, and a lone front already on its way out.
  if (banner.merge == Merge::SameFrame && first != line_.end() && sameKey(line_.back()) &&
      line_.back().frame == frame) {
    line_.back().banner = std::move(banner);
    if (line_.size() == 1 && onShow && line_.front().banner.show) line_.front().banner.show();
    return;
  }
  if (banner.merge == Merge::Replace) {
    const auto it = std::find_if(first, line_.end(), sameKey);
    if (it != line_.end()) {
      it->banner = std::move(banner);
      it->frame = frame;
      if (it == line_.begin() && onShow) {
        // The replacement gets its full time: one of 3 seconds that takes over after 2 leaves 5
        // seconds after the first came in.
        since_ = Now();
        if (it->banner.show) it->banner.show();
      }
      return;
    }
    // An answer waits for the banner on show only.
    line_.insert(line_.begin() + (phase_ == Phase::Idle ? 0 : 1), Entry{std::move(banner), frame});
  } else {
    line_.push_back(Entry{std::move(banner), frame});
  }
  if (phase_ == Phase::Idle) Begin();
}

void BannerQueue::Begin() {
  phase_ = Phase::Shown;
  since_ = Now();
  if (line_.front().banner.show) line_.front().banner.show();
}

void BannerQueue::Update(float) {
  if (phase_ == Phase::Shown && Now() >= since_ + line_.front().banner.seconds) {
    phase_ = Phase::Out;
    // Restarted so that outSeconds runs from the moment of leaving. With outSeconds at 0 the test
    // below passes in this same update.
    since_ = Now();
    if (line_.front().banner.hide) line_.front().banner.hide();
  }
  if (phase_ == Phase::Out && Now() >= since_ + line_.front().banner.outSeconds) {
    line_.pop_front();
    phase_ = Phase::Idle;
    if (!line_.empty()) Begin();
  }
}

void BannerQueue::Stand(const std::string& text) {
  if (text == standing_) return;
  standing_ = text;
  SetText(StandingText, text);
  SetShown(StandingStrip, !text.empty());
}

const std::string& BannerQueue::Showing() const {
  static const std::string kNone;
  return phase_ == Phase::Shown ? line_.front().banner.text : kNone;
}

// The front is left out while it is on show and also while it is leaving.
std::size_t BannerQueue::Waiting() const {
  return line_.empty() ? 0 : line_.size() - (phase_ == Phase::Idle ? 0 : 1);
}

}  // namespace game
