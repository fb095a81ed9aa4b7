#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/core/GameComponent.h"

namespace engine {
class PrefsStore;
}

namespace game {

class AnvilPointsScript;
class ButtonClicker;
class KarmaScript;
class OfflineScript;

// The player's own settings: the two sound levels, a buzz on every tap and
// how the header writes the three balances. They live in store entries of
// their own ("settings.*"), never among the save's keys, so a new game keeps
// them; each change is written at once and applied in the same frame.
//
// Scientific notation reaches the header's money, karma and AP only: every
// frame, after their owners wrote them, those three labels are written again
// from the same amounts; every other label keeps the big-number text.
class PlayerSettings : public engine::Component {
  TF_COMPONENT(PlayerSettings)
 public:
  enum class Notation { Suffixes, Scientific };

  static constexpr const char* kPrefix = "settings.";
  static constexpr const char* kMusicKey = "settings.musicVolume";
  static constexpr const char* kEffectsKey = "settings.effectsVolume";
  static constexpr const char* kVibrationKey = "settings.vibration";
  static constexpr const char* kNotationKey = "settings.notation";
  static constexpr int kSteps = 10;  // the volume bars' segments, 10 % each
  static constexpr int kPulseMilliseconds = 15;

  int MusicVolume = 100;  // percent
  int EffectsVolume = 100;
  bool Vibration = true;
  Notation NumberNotation = Notation::Suffixes;

  game::ButtonClicker* ButtonClicker = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::OfflineScript* OfflineScript = nullptr;
  engine::Label* MoneyText = nullptr;  // the header's three balances
  engine::Label* KarmaText = nullptr;
  engine::Label* APText = nullptr;

  // The settings box.
  engine::Canvas* Box = nullptr;
  engine::GameObject* NewGameDialog = nullptr;
  engine::Collider2D* Anvil = nullptr;           // off while the box is open
  const engine::AudioSource* Effects = nullptr;  // muted, the taps do not buzz either
  std::array<engine::Image*, kSteps> MusicBar{};
  std::array<engine::Image*, kSteps> EffectsBar{};
  engine::Label* MusicPercent = nullptr;
  engine::Label* EffectsPercent = nullptr;
  engine::Label* VibrationCaption = nullptr;
  engine::Button* VibrationButton = nullptr;
  engine::Label* VibrationNote = nullptr;
  engine::Label* NotationCaption = nullptr;
  engine::Color onColor;
  engine::Color offColor;

  void Start() override;
  void Update(float dt) override;

  void SetMusicVolume(int percent);
  void SetEffectsVolume(int percent);
  void ToggleVibration();
  void ToggleNotation();
  // One setting by its key and stored text, as the box would set it; false
  // with `why` for an unknown key or a value it cannot take.
  bool Set(const std::string& key, const std::string& value, std::string& why);
  void Open();
  // True when it closed something (the box or its dialog), for the way back.
  bool Close();
  void AskNewGame();
  void NewGame();

  // The header's text of an amount in scientific notation: "1.23e15" from a
  // thousand up, below it what the big-number text writes.
  static std::string Scientific(double value);
  // Every entry this component keeps, as "key=value" lines.
  std::vector<std::string> Entries() const;
  static std::vector<std::string> Keys();

 protected:
  void RegisterOperations() override;

 private:
  void Read(const engine::PrefsStore& store);
  void Write(const char* key, const std::string& value);
  void Apply();
  void RefreshBox();
  void WriteHeader();

  bool tapsKnown_ = false;
  double taps_ = 0;  // presses seen, for the buzz
};

}  // namespace game
