#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/Scene.h"
#include "game/Tuning.h"
#include "game/core/SceneComponents.h"
#include "game/scene/SceneBuilder.h"

namespace game {

class BulkBuy;

// The objects of the main screen that other screens and the core wiring use,
// handed from builder to builder instead of being looked up by name.
struct ScreenObjects {
  engine::GameObject* camera = nullptr;
  engine::GameObject* effects = nullptr;  // the shop's sound source
  engine::GameObject* anvil = nullptr;
  engine::GameObject* hammer = nullptr;  // the strike's pivot in the smith's hand
  engine::GameObject* hammerHead = nullptr;
  engine::GameObject* hammerHandle = nullptr;
  std::array<engine::GameObject*, 4> anvilParts{};  // waist, base, horn, heel
  engine::GameObject* sparks = nullptr;
  engine::GameObject* mainCanvas = nullptr;
  engine::GameObject* karmaCanvas = nullptr;
  engine::GameObject* muteButton = nullptr;
  engine::GameObject* plusButton = nullptr;
  engine::Label* machineScore = nullptr;
  engine::Label* textCPS = nullptr;
  engine::Label* karmaText = nullptr;
  engine::Label* totalAPText = nullptr;
  engine::RawImage* particlesTarget = nullptr;
};

// The objects of the orders screen shared by the three order slots.
struct OrderObjects {
  engine::GameObject* panel = nullptr;
  std::array<engine::GameObject*, 3> orderButtons{};
  std::array<std::array<engine::GameObject*, 3>, 3> buttonSwords{};  // per slot
  std::array<engine::GameObject*, 3> nullSword{};
  std::array<engine::GameObject*, 3> onAnvil{};
};

// The one scene of the game, built in one place: every object and component,
// the references between components, the scene values, the layout and the
// button bindings. This is the game's scene file; components never look each
// other up at run time. Objects that carry a widget a component refers to are
// named "Component.Field"; bound operations are "Component.Operation".
class Workshop {
 public:
  Workshop(engine::Services services, Tuning tuning, std::uint64_t seed = 1);

  engine::Scene& scene() { return *scene_; }
  const Tuning& tuning() const { return tuning_; }
  WorkshopComponents& components() { return c_; }
  engine::GameObject& object(const std::string& name);

 private:
  void CreateComponents();
  void WireCore(const ScreenObjects& screen);
  // One builder per screen; each lays out its objects and wires its parts.
  ScreenObjects BuildMainScreen();
  ScreenObjects BuildWorld();
  void BuildHeader(ScreenObjects& screen);
  // The smith of the workshop in `rect` (world units), his fingers on the
  // hammer's grip.
  void BuildSmith(engine::GameObject& hammer, build::Rect rect);
  void BuildSetupScreen(const ScreenObjects& screen);
  // The level gates and their banner; made once every gated object exists.
  void BuildLevelUnlocks();
  void BuildShopPanels();
  // The market button, the tab bar, the area around the shop and the
  // panels' clips: the shop over the four panels.
  void BuildShopMenu(const ScreenObjects& screen);
  engine::GameObject& BuildStandardPanel();
  BulkBuy& BuildBulkChoice(engine::GameObject& shop);
  engine::GameObject& BuildKarmaPanel();
  // The emerald panel and its wallet button in the header.
  void BuildEmeraldPanel(const ScreenObjects& screen);
  void BuildEmeraldBoosts(engine::GameObject& panel);
  void BuildTimeWarps(engine::GameObject& panel);
  void BuildTimeWarpResult(engine::GameObject& panel);
  void BuildCodeEntry(engine::GameObject& panel);
  void BuildResetDialog(engine::GameObject& panel);
  void BuildOrdersPanel(const ScreenObjects& screen);
  void BuildOrdersOnMainScreen(const ScreenObjects& screen, OrderObjects& o);
  void BuildOrderCues(const ScreenObjects& screen, engine::GameObject& ordersButton,
                      engine::GameObject& barCover);
  void BuildOrderList(OrderObjects& o);
  void BuildOrderDetails(OrderObjects& o);
  void BuildExchange(engine::GameObject& panel);
  // The hammer panel: the hammers, the anvil parts and the exchange.
  void BuildForgePanel(const ScreenObjects& screen);
  void WireForgeWorld(const ScreenObjects& screen);
  engine::GameObject& BuildEmeraldHammerCard(engine::GameObject& parent);
  void WireOrderSlots(const OrderObjects& o);
  engine::GameObject& BuildSacrificeSection(engine::GameObject& list);
  void BuildRewards(const ScreenObjects& screen);
  void BuildStandingBanner(const ScreenObjects& screen);
  void BuildAchievementBanner(const ScreenObjects& screen);
  void BuildTrophies(const ScreenObjects& screen);
  void BuildOfflineBox(const ScreenObjects& screen);
  void BuildServices(const ScreenObjects& screen);
  // The line at the top, over everything, while progress cannot be kept.
  void BuildStoreBanner(const ScreenObjects& screen);
  void BuildHelp(const ScreenObjects& screen);
  // The gear, the settings box and the statistics page.
  void BuildSettings(const ScreenObjects& screen);
  void BuildStatistics();
  void BuildSaveTransfer(engine::GameObject& box);

 public:
  // The four emerald packs, laid out to fill `parent` (the emerald panel's).
  void BuildEmeraldPacks(engine::GameObject& parent);

 private:
  engine::GameObject& Host(const std::string& name, engine::GameObject* parent = nullptr);

  Tuning tuning_;
  std::unique_ptr<engine::Scene> scene_;
  WorkshopComponents c_;
};

}  // namespace game
