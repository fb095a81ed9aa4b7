#pragma once

#include <array>
#include <string>

#include "game/core/GameComponent.h"

namespace game {

class AnvilPointsScript;
class DonatScript;
class KarmaScript;

// Code entry: the text box's submitted text is matched exactly against four
// codes (settings, never built in); a known code grants its gift every time
// it is entered, and the placeholder line answers.
class Passwords : public engine::Component {
  TF_COMPONENT(Passwords)
 public:
  game::AnvilPointsScript* AnvilPointsScript = nullptr;
  game::KarmaScript* KarmaScript = nullptr;
  game::DonatScript* DonatScript = nullptr;
  engine::InputField* PassField = nullptr;
  engine::Label* Placeholder = nullptr;
  engine::GameObject* ResetButton = nullptr;  // shown by the developer code
  std::string EnteredPass;

  // The codes in matching order; an empty one never matches.
  enum Code { Developer, Gift, Order, AP, kCodes };
  std::array<std::string, kCodes> Codes;

  void Input();
  void SetToNormal();

  static constexpr float kMessageSeconds = 2.f;
  static constexpr const char* kNormalText = "Enter the code...";

 protected:
  void RegisterOperations() override;

 private:
  void Grant(Code code);
};

}  // namespace game
