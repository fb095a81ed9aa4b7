/*
 * Holds the player's volume, vibration and notation choices and keeps the saved values, the audio
 * levels and the settings box in step with them. Start reads the store, then applies and draws
 * what it found. Later changes follow one path: a setter updates the field, writes it under its
 * key and refreshes whatever shows it, and the text-based Set goes through those same setters.
 * Update rewrites the header labels when scientific notation is chosen and pulses the haptics when
 * the tap count rises.
 */
#include "game/settings/PlayerSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>

#include "engine/DebugLog.h"
#include "engine/Haptics.h"
#include "engine/NumberText.h"
#include "game/core/ButtonClicker.h"
#include "game/core/KarmaScript.h"
#include "game/orders/AnvilPointsScript.h"
#include "game/persistence/OfflineScript.h"
#include "game/persistence/TextForms.h"

namespace game {
namespace {

// These words are what is stored and what Read and Set compare against. Changing one would make a
// choice saved under the old word fail to parse.
constexpr const char* kSuffixes = "suffixes";
constexpr const char* kScientific = "scientific";

const char* NotationName(PlayerSettings::Notation n) {
  return n == PlayerSettings::Notation::Scientific ? kScientific : kSuffixes;
}

// Clamps where ParsePercent refuses: SetMusicVolume(150) stores 100, while the text "150" is
// rejected. The clamp also lets the Up and Down operations step past either end without leaving
// the range.
int Percent(int percent) {
  return std::clamp(percent, 0, 100);
}

// A stored level: a whole number from 0 to 100, nothing otherwise.
std::optional<int> ParsePercent(const std::string& text) {
  const auto n = TextForms::ParseInt(text);
  if (n && *n >= 0 && *n <= 100) return n;
  return std::nullopt;
}

void Fill(const std::array<engine::Image*, PlayerSettings::kSteps>& bar, int percent,
          engine::Color on, engine::Color off) {
  for (std::size_t i = 0; i < bar.size(); ++i) {
    // Segment i lights from 10 * (i + 1) percent, so 35 lights the first three (10, 20, 30) and
    // leaves the fourth, which needs 40, dark.
    if (bar[i]) bar[i]->color = percent >= 10 * static_cast<int>(i + 1) ? on : off;
  }
}

}  // namespace

void PlayerSettings::RegisterOperations() {
  ArgOperation("SetMusicVolume", [this](int n) { SetMusicVolume(n); });
  ArgOperation("SetEffectsVolume", [this](int n) { SetEffectsVolume(n); });
  Operation("MusicDown", [this] { SetMusicVolume(MusicVolume - 100 / kSteps); });
  Operation("MusicUp", [this] { SetMusicVolume(MusicVolume + 100 / kSteps); });
  Operation("EffectsDown", [this] { SetEffectsVolume(EffectsVolume - 100 / kSteps); });
  Operation("EffectsUp", [this] { SetEffectsVolume(EffectsVolume + 100 / kSteps); });
  Operation("ToggleVibration", [this] { ToggleVibration(); });
  Operation("ToggleNotation", [this] { ToggleNotation(); });
  Operation("Open", [this] { Open(); });
  Operation("Close", [this] { Close(); });
  Operation("AskNewGame", [this] { AskNewGame(); });
  Operation("NewGame", [this] { NewGame(); });
  Operation("KeepGame", [this] {
    if (NewGameDialog) NewGameDialog->SetActive(false);
  });
}

std::vector<std::string> PlayerSettings::Keys() {
  return {kMusicKey, kEffectsKey, kVibrationKey, kNotationKey};
}

// Assigns the fields directly instead of calling the setters, so loading writes nothing back to
// the store. A missing key leaves its field unchanged without a warning.
void PlayerSettings::Read(const engine::PrefsStore& store) {
  const auto warn = [](const char* key, const std::string& text) {
    engine::DebugLog::Warning(
        fmt::format("settings: {0} = \"{1}\" does not parse; kept as it was", key, text));
  };
  for (auto [key, field] : {std::pair{kMusicKey, &MusicVolume}, {kEffectsKey, &EffectsVolume}}) {
    if (!store.HasKey(key)) continue;
    const std::string text = store.GetString(key, "");
    if (const auto n = ParsePercent(text)) {
      *field = *n;
    } else {
      warn(key, text);
    }
  }
  if (store.HasKey(kVibrationKey)) {
    const std::string text = store.GetString(kVibrationKey, "");
    if (const auto b = TextForms::ParseBool(text)) {
      Vibration = *b;
    } else {
      warn(kVibrationKey, text);
    }
  }
  if (store.HasKey(kNotationKey)) {
    const std::string text = store.GetString(kNotationKey, "");
    if (text == kScientific) {
      NumberNotation = Notation::Scientific;
    } else if (text == kSuffixes) {
      NumberNotation = Notation::Suffixes;
    } else {
      warn(kNotationKey, text);
    }
  }
}

std::vector<std::string> PlayerSettings::Entries() const {
  return {fmt::format("{0}={1}", kMusicKey, MusicVolume),
          fmt::format("{0}={1}", kEffectsKey, EffectsVolume),
          fmt::format("{0}={1}", kVibrationKey, TextForms::Bool(Vibration)),
          fmt::format("{0}={1}", kNotationKey, NotationName(NumberNotation))};
}

void PlayerSettings::Write(const char* key, const std::string& value) {
  // Committed with the rest of the frame's writes.
  scene().services().prefs->SetString(key, value);
}

void PlayerSettings::Start() {
  Read(*scene().services().prefs);
  Apply();
  RefreshBox();
}

void PlayerSettings::Apply() {
  engine::AudioLevels& levels = scene().audioLevels();
  // The levels are fractions: 35 percent becomes 0.35.
  levels.music = static_cast<float>(MusicVolume) / 100.f;
  levels.effects = static_cast<float>(EffectsVolume) / 100.f;
}

void PlayerSettings::SetMusicVolume(int percent) {
  MusicVolume = Percent(percent);
  Write(kMusicKey, TextForms::Int(MusicVolume));
  Apply();
  RefreshBox();
}

void PlayerSettings::SetEffectsVolume(int percent) {
  EffectsVolume = Percent(percent);
  Write(kEffectsKey, TextForms::Int(EffectsVolume));
  Apply();
  RefreshBox();
}

void PlayerSettings::ToggleVibration() {
  Vibration = !Vibration;
  Write(kVibrationKey, TextForms::Bool(Vibration));
  RefreshBox();
}

void PlayerSettings::ToggleNotation() {
  NumberNotation = NumberNotation == Notation::Suffixes ? Notation::Scientific : Notation::Suffixes;
  Write(kNotationKey, NotationName(NumberNotation));
  RefreshBox();
  // Shows scientific text at once. After a switch back to suffixes this call does nothing, and the
  // labels change when their owners next write them.
  WriteHeader();
}

// Returns true if the setting now has the given value. On failure nothing is changed and why
// receives the reason; on success why is left untouched.
bool PlayerSettings::Set(const std::string& key, const std::string& value, std::string& why) {
  // The value is parsed both ways before the key is looked at; a form that does not fit is simply
  // empty and falls through to the refusal below.
  const auto percent = ParsePercent(value);
  const auto flag = TextForms::ParseBool(value);
  const bool level = key == kMusicKey || key == kEffectsKey;
  if (level && percent) {
    key == kMusicKey ? SetMusicVolume(*percent) : SetEffectsVolume(*percent);
  } else if (key == kVibrationKey && flag) {
    // The toggle flips whatever is there, so it may run only when the value differs; asking for
    // "on" while already on would otherwise switch vibration off.
    if (*flag != Vibration) ToggleVibration();
  } else if (key == kNotationKey && (value == kSuffixes || value == kScientific)) {
    if (value != NotationName(NumberNotation)) ToggleNotation();
  } else {
    const bool known = level || key == kVibrationKey || key == kNotationKey;
    why = known ? fmt::format("{0} cannot be {1}", key, value) : "no setting named " + key;
    return false;
  }
  return true;
}

void PlayerSettings::Open() {
  if (!Box) return;
  RefreshBox();
  Box->enabled = true;
  // Anvil stays disabled while the box is open, and Close enables it again. The early return for a
  // missing Box matters here, because Close would then never reach the line that restores Anvil.
  if (Anvil) Anvil->enabled = false;
}

// Closes one layer per call, the dialog before the box, and returns false when neither was open so
// the caller can tell that nothing happened.
bool PlayerSettings::Close() {
  if (NewGameDialog && NewGameDialog->activeSelf()) {
    NewGameDialog->SetActive(false);
    return true;
  }
  if (!Box || !Box->enabled) return false;
  Box->enabled = false;
  if (Anvil) Anvil->enabled = true;
  return true;
}

void PlayerSettings::AskNewGame() {
  if (NewGameDialog) NewGameDialog->SetActive(true);
}

void PlayerSettings::NewGame() {
  // The dialog must be hidden first. Close would otherwise find it active, hide it and return,
  // leaving the box open.
  if (NewGameDialog) NewGameDialog->SetActive(false);
  Close();
  OfflineScript->LoadNull();
}

void PlayerSettings::RefreshBox() {
  Fill(MusicBar, MusicVolume, onColor, offColor);
  Fill(EffectsBar, EffectsVolume, onColor, offColor);
  if (MusicPercent) MusicPercent->text = fmt::format("{0} %", MusicVolume);
  if (EffectsPercent) EffectsPercent->text = fmt::format("{0} %", EffectsVolume);
  const engine::Haptics* haptics = scene().services().haptics;
  // On a device that cannot vibrate the caption reads OFF, but the stored Vibration choice is not
  // altered.
  const bool canBuzz = haptics && haptics->Available();
  if (VibrationButton) VibrationButton->interactable = canBuzz;
  if (VibrationCaption) VibrationCaption->text = canBuzz && Vibration ? "ON" : "OFF";
  if (VibrationNote) {
    VibrationNote->text = canBuzz ? "a short buzz on every tap" : "this device cannot vibrate";
  }
  if (NotationCaption) {
    NotationCaption->text = NumberNotation == Notation::Scientific ? "1.23e15" : "1.23q";
  }
}

std::string PlayerSettings::Scientific(double value) {
  // Small values stay plain, rounded to two decimals. Infinity and NaN must leave here too, since
  // their formatted text has no exponent for the code below to find. The test uses the magnitude,
  // so -5000 also gets an exponent.
  if (!std::isfinite(value) || std::fabs(value) < 1000) {
    return engine::GeneralDouble(engine::RoundHalfEven(value, 2));
  }
  // "1.23e+15" -> "1.23e15": the exponent without its sign or leading zeros.
  std::string text = fmt::format("{:.2e}", value);
  const std::size_t e = text.find('e');
  // The number starts right after the 'e', and atoi accepts its sign and leading zeros: 1234
  // formats as "1.23e+03", which gives 3 and then "1.23e3".
  const int exponent = std::atoi(text.c_str() + e + 1);
  text.resize(e);
  return fmt::format("{0}e{1}", text, exponent);
}

void PlayerSettings::WriteHeader() {
  // In suffix notation the labels keep the text their owners wrote.
  if (NumberNotation != Notation::Scientific) return;
  if (MoneyText) MoneyText->text = Scientific(ButtonClicker->TotalClicks);
  if (KarmaText) {
    KarmaText->text = "Karma:" + Scientific(engine::RoundHalfEven(KarmaScript->TotalKarma, 2));
  }
  if (APText) APText->text = Scientific(AnvilPointsScript->TotalAnvilPoints) + " AP";
}

void PlayerSettings::Update(float) {
  // After every owner of the three labels has written them this frame.
  WriteHeader();
  const double taps = ButtonClicker->TotalHumanClicks;
  // The first frame only records the count, so taps restored from a save do not cause a buzz.
  // Several taps within one frame give a single pulse, and a count that drops gives none.
  if (tapsKnown_ && taps > taps_ && Vibration && !(Effects && Effects->mute)) {
    if (engine::Haptics* haptics = scene().services().haptics) {
      if (haptics->Available()) haptics->Pulse(kPulseMilliseconds);
    }
  }
  // Recorded even when no pulse was sent, so taps made with vibration off do not trigger a late
  // buzz once it is turned on.
  tapsKnown_ = true;
  taps_ = taps;
}

}  // namespace game
