#pragma once

#include <string>

#include "game/core/GameComponent.h"

namespace game {

// One help text, numbered in the order the records were made.
class InHelp {
 public:
  static inline int Numbers = 0;  // records made so far, by every Helpers
  int SelfNum = 0;                // not read
  std::string HelpText;

  explicit InHelp(std::string TempText) : SelfNum(Numbers), HelpText(std::move(TempText)) {
    Numbers += 1;
  }
};

// The seven help texts and the one help panel they share: a help button opens
// the panel with its text (or, when it is open, only changes the text); the
// back button closes it.
class Helpers : public engine::Component {
  TF_COMPONENT(Helpers)
 public:
  Helpers();

  engine::AnimationPlayer* Animation = nullptr;  // the panel's clips
  bool isItActive = false;                       // the panel is open
  engine::Label* HelpTextInCanvas = nullptr;
  // Made in this order, so numbered 0 to 6.
  InHelp Helper4, Helper1, Helper3, Helper2, Helper5, Helper6, Helper7;

  void SetTextInCanvas(const InHelp& TempHelper);
  void BackButton();

 protected:
  void RegisterOperations() override;
};

}  // namespace game
