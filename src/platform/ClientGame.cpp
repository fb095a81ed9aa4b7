/*
 * Runs the game for a front end: pointers and keys become clicks, presses, submits and focus
 * changes on the scene, and a frame steps the host, then the overlays and pops, then lays out the
 * draw list again. Input is judged against items_, the list from the last Begin() or Frame(), so a
 * hit lands on what was last drawn. The host can start on a new scene within a frame; overlays,
 * pops, held pointers, hover and focus belong to the old one, and are rebuilt or dropped at that
 * point.
 */
#include "platform/ClientGame.h"

#include <algorithm>

#include "engine/Utf8.h"
#include "game/AllComponents.h"
#include "game/Tuning.h"
#include "game/core/ArrayToText.h"
#include "platform/HoldRepeat.h"

namespace platform {
namespace {

constexpr float kMaxFrameSeconds = 1.f / 3.f;
// The big-number slot of the tap pops' money.
constexpr int kTapPopSlot = 316;
// Both looked up with Find() and compared with the name of a pressed object, so it has to match
// the scene's object exactly.
constexpr const char* kAnvil = "Anvil";
constexpr const char* kBackOperation = "UI.Back";

}  // namespace

// The initializers run in the order the members are declared: tuning_ is loaded first because
// services_ reads its fill rate and prices. The host comes last, in the body, as it takes pointers
// to services that must exist by then.
ClientGame::ClientGame(engine::PrefsStore& prefs, engine::DeviceClock& clock,
                       std::unique_ptr<PurchaseLedger> ledger, std::uint64_t seed,
                       engine::Haptics* haptics, engine::SaveTransfer* transfer)
    : prefs_(prefs),
      tuning_(game::Tuning::Load(game::Tuning::DefaultAssetsDir() / "settings.toml")),
      services_(std::move(ledger), tuning_.AdFillRate, tuning_.Prices, seed) {
  host_ = std::make_unique<game::GameHost>(
      services_.Into({.prefs = &prefs, .clock = &clock, .haptics = haptics, .transfer = transfer}),
      tuning_, seed);
  BuildOverlays();
}

// Pops and overlays are built on scene(), so this has to run again whenever the host has changed
// scenes. The old pair is let go before the new one is made.
void ClientGame::BuildOverlays() {
  pops_.reset();
  overlays_.reset();
  overlays_ =
      std::make_unique<ServiceOverlays>(scene(), services_.ads(), services_.store(), tuning_);
  pops_ = std::make_unique<TapPops>(scene());
}

// Users go before what they use: pops and overlays were given the host's scene, and the host was
// given services_, which as a member outlives this body.
ClientGame::~ClientGame() {
  pops_.reset();
  overlays_.reset();
  host_.reset();
}

void ClientGame::Begin() {
  host_->Begin();
  items_ = BuildDrawList(scene());
}

bool ClientGame::Frame(float seconds) {
  const float dt = std::min(kMaxFrameSeconds, seconds);
  // Before the frame, so a repeat falls in this frame's input.
  pointers_.RepeatHeld(scene(), dt, HoldRepeatsDue);
  // Only a difference between the count before and after the host's frame tells that scene() now
  // returns another scene.
  const auto generation = host_->generation();
  host_->Frame(dt);  // its last step commits the prefs store once
  const bool fresh = host_->generation() != generation;
  if (fresh) {
    BuildOverlays();
    pointers_ = {};
    hovered_.reset();
    // The old field may be gone already, yet keyboardUp_ remembers that the front end was told of
    // it, so it still hears the null.
    Focus(nullptr);
  } else {
    overlays_->Update(dt);
    pops_->Update(dt);
  }
  // A field hidden or taken off the screen lets the keyboard go.
  if (auto field = focused_.lock();
      field && !(field->ActiveInHierarchy() && field->CanvasesEnabled())) {
    Focus(nullptr);
  }
  // Laid out last, so the list holds what the overlays and pops changed in this frame.
  items_ = BuildDrawList(scene());
  return fresh;
}

void ClientGame::Save() {
  SimulatedAdService& ads = services_.ads();
  if (ads.watched()) {
    ads.EndShow(engine::AdResult::Finished);
    scene().DeliverCallbacks();  // the reward, before the save
  }
  // The commit comes last, so that what the steps above put into the store goes out with it.
  workshop().components().OfflineScript->Save();
  prefs_.Commit();
}

void ClientGame::ComeBack() {
  workshop().components().OfflineScript->ComeBack();
}

void ClientGame::PointerDown(std::int64_t id, float x, float y) {
  const Hit hit = pointers_.Down(scene(), items_, id, x, y);
  Focus(hit.kind == Hit::Kind::Focus ? hit.object : nullptr);
  if (hit.kind == Hit::Kind::Press && hit.object->name() == kAnvil) PopMoney(x, y);
}

void ClientGame::PointerUp(std::int64_t id, float x, float y) {
  pointers_.Up(scene(), items_, id, x, y);
}

void ClientGame::PointerCancel(std::int64_t id) {
  pointers_.Cancel(scene(), id);
}

void ClientGame::Hover(float x, float y) {
  const Hit hit = HitTest(items_, x, y);
  hovered_.reset();
  if (hit.kind == Hit::Kind::Click) hovered_ = scene().Handle(*hit.object);
}

void ClientGame::Unhover() {
  hovered_.reset();
}

// The handle is locked only for this call, so the pointers hold as long as the scene keeps the
// objects: use them for the current drawing, not across frames.
PointerLook ClientGame::Look() const {
  PointerLook look;
  look.hovered = hovered_.lock().get();
  look.pressed = pointers_.HeldButton();
  return look;
}

bool ClientGame::KeyDown(Key key, bool repeat, char character) {
  if (engine::InputField* field = Field()) {
    switch (key) {
      case Key::Backspace:
        // One UTF-8 character: its continuation bytes, then its lead byte.
        while (!field->text.empty() && !engine::StartsUtf8Character(field->text.back())) field->text.pop_back();
        if (!field->text.empty()) field->text.pop_back();
        break;
      case Key::Enter:
        // Submitted, the field lets go, as a click on its button takes the
        // focus away: the answer it shows in place of the text can be read.
        if (!repeat) {
          // Queued before Focus(nullptr), which empties focused_.
          scene().QueueSubmit(*focused_.lock(), field->text);
          Focus(nullptr);
        }
        break;
      case Key::Escape:
        Focus(nullptr);
        break;
      default:
        break;  // typed characters come as text
    }
    return true;
  }
  switch (key) {
    case Key::Space:
      if (!repeat) StrikeAnvil();
      return true;
    case Key::Escape:
      if (!repeat) Back();
      return true;
    case Key::Character:
      return !repeat && PressHotkey(character);
    default:
      return false;
  }
}

// Searches from the last drawn item back, so the topmost button with this key wins. It takes the
// key even when it cannot be clicked; otherwise the key would reach a button drawn beneath it.
bool ClientGame::PressHotkey(char key) {
  // '+' shares a key with '=' on most layouts; Shift and Caps Lock change nothing.
  if (key == '=') key = '+';
  if (key >= 'A' && key <= 'Z') key = static_cast<char>(key - 'A' + 'a');
  // Zero is what KeyDown() passes for a key without a character; it must not match a button whose
  // hotkey is zero.
  if (key <= 0) return false;
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    engine::GameObject& o = *it->object;
    if (!o.button() || o.button()->hotkey != key) continue;
    // Under the video or the store's question, as a tap there would be.
    if (!overlays_->Open() && engine::Scene::Clickable(o)) scene().QueueClick(o);
    return true;
  }
  return false;
}

// Counts characters by their lead bytes, so the limit never cuts one in half. With a limit of 3
// and "ab" in the field, typing "éx" adds both bytes of "é" as the third character and stops at
// "x". A limit of 0 or less means none.
void ClientGame::TypeText(std::string_view utf8) {
  engine::InputField* field = Field();
  if (!field) return;
  auto count = std::count_if(field->text.begin(), field->text.end(), engine::StartsUtf8Character);
  for (char c : utf8) {
    if (engine::StartsUtf8Character(c) && field->characterLimit > 0 && count++ >= field->characterLimit) return;
    field->text.push_back(c);
  }
}

void ClientGame::SetFieldText(std::string_view utf8) {
  if (engine::InputField* field = Field()) {
    field->text.clear();
    TypeText(utf8);
  }
}

void ClientGame::OnFieldFocus(std::function<void(const engine::InputField*)> focus) {
  onFocus_ = std::move(focus);
}

const engine::InputField* ClientGame::FocusedField() const {
  return Field();
}

engine::InputField* ClientGame::Field() const {
  auto field = focused_.lock();
  return field ? field->inputField() : nullptr;
}

// Moving from one field to another tells the front end of the new one without a null between.
// keyboardUp_ keeps the null to one call, though PointerDown() comes here on each press outside a
// field.
void ClientGame::Focus(engine::GameObject* field) {
  if (engine::InputField* old = Field()) old->focused = false;
  focused_.reset();
  if (field && field->inputField()) {
    focused_ = scene().Handle(*field);
    field->inputField()->focused = true;
    keyboardUp_ = true;
    if (onFocus_) onFocus_(field->inputField());
  } else if (keyboardUp_) {
    keyboardUp_ = false;
    if (onFocus_) onFocus_(nullptr);
  }
}

// Press and release are queued together, as a tap would give them. The money pops only if the
// anvil is in the last draw list, at the item's own position, since there is no pointer.
void ClientGame::StrikeAnvil() {
  if (overlays_->Open()) return;  // the anvil is under the video or the store's question
  engine::GameObject* anvil = scene().Find(kAnvil);
  if (!anvil || !engine::Scene::Pressable(*anvil)) return;
  scene().QueuePress(*anvil);
  scene().QueueRelease(*anvil);
  if (const DrawItem* item = FindItem(items_, anvil)) PopMoney(item->x, item->y);
}

void ClientGame::Back() {
  if (overlays_->Back()) return;
  if (scene().HasOperation(kBackOperation)) scene().Call(kBackOperation);
}

// Only shows the amount, nothing is paid here: with PlusTotalClicks 5 and BadMoney 2, the number
// turned into text is 10.
void ClientGame::PopMoney(float x, float y) {
  const game::ButtonClicker& clicker = *workshop().components().ButtonClicker;
  pops_->Spawn(x, y,
               "+" + game::ArrayToText::TextInArrays(clicker.PlusTotalClicks * clicker.BadMoney,
                                                     kTapPopSlot));
}

}  // namespace platform
