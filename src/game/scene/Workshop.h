#pragma once

#include <cstdint>
#include <memory>

#include "engine/Scene.h"
#include "game/Settings.h"
#include "game/core/SceneComponents.h"

namespace game {

// The one scene of the game, built in one place: every object and component,
// the references between components, the scene values, the layout and the
// button bindings. This is the game's scene file; components never look each
// other up at run time. Objects that carry a widget a component refers to are
// named "Component.Field"; bound operations are "Component.Operation".
class Workshop {
 public:
  Workshop(engine::Services services, Settings settings, std::uint64_t seed = 1);

  engine::Scene& scene() { return *scene_; }
  const Settings& settings() const { return settings_; }
  WorkshopComponents& components() { return c_; }
  engine::GameObject& object(const std::string& name);

  // Logical canvas of the main screen, in pixels (portrait).
  static constexpr float kWidth = 720.f;
  static constexpr float kHeight = 1280.f;

 private:
  void CreateComponents();
  void WireCore();
  // One builder per screen; each lays out its objects and wires its parts.
  void BuildMainScreen();
  void BuildShopPanels();
  void BuildOrdersPanel();

  engine::GameObject& Host(const std::string& name, engine::GameObject* parent = nullptr);

  Settings settings_;
  std::unique_ptr<engine::Scene> scene_;
  WorkshopComponents c_;
};

}  // namespace game
