// The orders panel: the three order slots, the details panel, the progress
// bar and the money-to-AP exchange.
#include "game/scene/SceneBuilder.h"
#include "game/scene/Workshop.h"

namespace game {

void Workshop::BuildOrdersPanel() {}

}  // namespace game
