#pragma once

#include <tuple>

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

}  // namespace engine
