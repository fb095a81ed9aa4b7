#include "game/ui/StoreBanner.h"

#include "engine/PrefsStore.h"

namespace game {

void StoreBanner::Follow() {
  if (!Banner) return;
  const engine::PrefsStore* prefs = scene().services().prefs;
  Banner->SetActive(prefs && !prefs->Healthy());
  if (MainCamera) Banner->transform.position.x = MainCamera->transform.position.x;
}

}  // namespace game
