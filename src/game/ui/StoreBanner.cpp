#include "game/ui/StoreBanner.h"

#include "engine/PrefsStore.h"
#include "game/ui/BannerQueue.h"

namespace game {

void StoreBanner::Follow() {
  if (!Banners) return;
  const engine::PrefsStore* prefs = scene().services().prefs;
  // Only on a change, so other causes can stand the banner meanwhile.
  const int shown = prefs && !prefs->Healthy() ? 1 : 0;
  if (shown == shown_) return;
  shown_ = shown;
  Banners->Stand(shown ? kText : "");
}

}  // namespace game
