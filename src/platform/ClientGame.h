#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "game/host/GameHost.h"
#include "platform/ButtonLook.h"
#include "platform/SceneLayout.h"
#include "platform/ServiceOverlays.h"
#include "platform/TapPops.h"
#include "platform/services/PurchaseLedger.h"
#include "platform/services/SimulatedServices.h"

namespace platform {

// The keys the game tells apart; any other is known by the character it types.
enum class Key { Character, Space, Enter, Backspace, Escape };

// The game as the desktop and the browser clients run it (no SDL here): the
// host on the client's store and clock, the simulated services with their
// overlays, the money pops of the taps, and everything the player's pointers
// and keys do to the drawn scene. A front end only translates its events into
// the calls below, in logical canvas pixels, and draws items() with Look().
class ClientGame {
 public:
  // `ledger`: where the simulated store keeps its transactions (the front
  // end's own). `haptics` and `transfer`: the front end's motor and way of
  // handing the save out, where it has them.
  ClientGame(engine::PrefsStore& prefs, engine::DeviceClock& clock,
             std::unique_ptr<PurchaseLedger> ledger, std::uint64_t seed,
             engine::Haptics* haptics = nullptr, engine::SaveTransfer* transfer = nullptr);
  ~ClientGame();
  ClientGame(const ClientGame&) = delete;
  ClientGame& operator=(const ClientGame&) = delete;

  void Begin();
  // One frame after `seconds` of the front end's clock (at most a third of a
  // second counts, so a stalled window is not one giant frame): held
  // repeating buttons, the game's frame, the overlays and the pops, then the
  // draw list. True when the game started again on an imported save: nothing
  // of the old scene is held, hovered or focused any more.
  bool Frame(float seconds);
  // A clean quit or a trip to the background keeps everything, the reward
  // of a video watched to its end whose card is still open too.
  void Save();
  // Back from the background after a Save() with no frame since (a hidden
  // page gets none): the time between is paid as time away, as a start
  // would. The front end's next frame must not count that time again.
  void ComeBack();

  // Pointers on the drawn scene; `id` tells the mouse and the fingers apart.
  // A press reaches the collider under it, a click lands when it is let go
  // over the button it went down on, an input field under it takes the
  // keyboard (anything else takes it away).
  void PointerDown(std::int64_t id, float x, float y);
  void PointerUp(std::int64_t id, float x, float y);
  // Gone without being let go (the system took the gesture): no click.
  void PointerCancel(std::int64_t id);
  // The mouse over (x, y) without a button down lights a clickable button.
  void Hover(float x, float y);
  // The mouse left the game.
  void Unhover();

  // A key went down (`repeat`: the system's repeat of a held key). With a
  // field focused it takes every key: Backspace erases, Enter submits and
  // lets go, Escape lets go, typed keys come through TypeText. Otherwise
  // Space strikes the anvil, Escape goes back, a character clicks the drawn
  // button it is the hotkey of; repeats do nothing. True when the key was
  // the game's (the front end keeps it from anything else).
  bool KeyDown(Key key, bool repeat, char character = 0);
  // Text typed into the focused field, up to its limit of characters.
  void TypeText(std::string_view utf8);
  // The focused field's whole text, as a text box the front end edits holds it.
  void SetFieldText(std::string_view utf8);
  // Told of the field that takes the keyboard, and of null when it lets go,
  // so the front end can bring its text input up or put it away.
  void OnFieldFocus(std::function<void(const engine::InputField*)> focus);
  const engine::InputField* FocusedField() const;

  // The scene as last laid out, and what the pointers light in it.
  const std::vector<DrawItem>& items() const { return items_; }
  PointerLook Look() const;

  game::GameHost& host() { return *host_; }
  game::Workshop& workshop() { return host_->workshop(); }
  engine::Scene& scene() { return host_->workshop().scene(); }
  SimulatedAdService& ads() { return services_.ads(); }
  SimulatedStore& store() { return services_.store(); }

 private:
  void BuildOverlays();
  void PopMoney(float x, float y);
  // Strikes the anvil, if it can be struck and no video or store question
  // covers it, its money shown where it is drawn.
  void StrikeAnvil();
  // The shown video's, else the game's way back.
  void Back();
  bool PressHotkey(char key);
  engine::InputField* Field() const;
  void Focus(engine::GameObject* field);

  engine::PrefsStore& prefs_;
  game::Tuning tuning_;
  // The simulated services outlive the scene that listens to them.
  SimulatedServices services_;
  std::unique_ptr<game::GameHost> host_;
  std::unique_ptr<ServiceOverlays> overlays_;
  std::unique_ptr<TapPops> pops_;
  std::vector<DrawItem> items_;
  engine::PointerInput pointers_;
  std::weak_ptr<engine::GameObject> hovered_;
  std::weak_ptr<engine::GameObject> focused_;
  std::function<void(const engine::InputField*)> onFocus_;
  bool keyboardUp_ = false;  // the front end was told a field has the keyboard
};

}  // namespace platform
