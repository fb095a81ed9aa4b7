#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "engine/Widgets.h"

namespace engine {

// The inputs a text was last built from. A label refreshed every frame asks
// Changed(inputs...) and builds its text again only when they moved: the
// inputs are compared, not the text, so an unchanged frame formats nothing.
template <class... Inputs>
class TextInputs {
 public:
  // True on the first call and whenever an input differs from the last call
  // (== on purpose: a NaN always counts as changed).
  bool Changed(const Inputs&... now) {
    if (known_ && last_ == std::tie(now...)) return false;
    known_ = true;
    last_ = std::tuple<Inputs...>(now...);
    return true;
  }
  // The label was written by something else: build it at the next call.
  void Forget() { known_ = false; }

 private:
  bool known_ = false;
  std::tuple<Inputs...> last_{};
};

// A text built only when its inputs change, kept for the frames between.
// Write(label, ...) puts the kept text back on the label every call, as a
// label rebuilt every frame would be, so another writer's text never sticks;
// only the building is skipped.
template <class... Inputs>
class CachedText {
 public:
  template <class Build>
  const std::string& Get(Build&& build, const Inputs&... now) {
    if (inputs_.Changed(now...)) text_ = build();
    return text_;
  }
  template <class Build>
  void Write(Label* label, Build&& build, const Inputs&... now) {
    if (!label) return;
    const std::string& text = Get(std::forward<Build>(build), now...);
    if (label->text != text) label->text = text;
  }
  void Forget() { inputs_.Forget(); }

 private:
  TextInputs<Inputs...> inputs_;
  std::string text_;
};

}  // namespace engine
