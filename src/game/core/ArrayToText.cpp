#include "game/core/ArrayToText.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdlib>

#include "engine/DebugLog.h"
#include "engine/NumberText.h"
#include "engine/Widgets.h"

namespace game {
namespace {

constexpr int kTopLevel = ArrayToText::kLevels - 1;

double Power(int level) {
  static const auto table = [] {
    std::array<double, ArrayToText::kLevels> t{};
    for (int i = 0; i < ArrayToText::kLevels; ++i) t[i] = std::pow(1000.0, i);
    return t;
  }();
  return table[level];
}

double R(double x) {
  return engine::RoundHalfEven(x, 2);
}

std::string Text(double value, int level) {
  return engine::GeneralDouble(R(value / Power(level))) +
         std::string(ArrayToText::ArrayNumb[level]);
}

std::string Compute(double value, int& c) {
  if (value >= Power(c)) {
    std::string result = Text(value, c);
    // The table ends at "vV": the level stops there, and values that would need
    // a further suffix (1000vV and up, including infinity) are written in the
    // general form rounded to three significant digits (1.23E+62).
    while (c < kTopLevel && R(value / Power(c)) >= 1000) ++c;
    if (c == kTopLevel && R(value / Power(c)) >= 1000) {
      // Near the top of the double range the rounding itself overflows
      // (1.80E+308): the value is then written as it is.
      const double rounded =
          std::isfinite(value) ? std::strtod(fmt::format("{:.2e}", value).c_str(), nullptr) : value;
      return engine::GeneralDouble(std::isfinite(rounded) ? rounded : value);
    }
    return result;
  }

  std::string result = c < 1 ? Text(value, 0) : Text(value, c - 1);
  if (value > 0 && R(value / Power(c)) <= 1) {
    while (c > 0 && R(value / Power(c)) < 1) --c;
  }
  if (value != 0) return result;
  c = 0;
  return "0";
}

// What a slot computed last: the text is a function of the value and the
// power before the call. A call that moves the power misses the next time,
// so a hit always finds the power where the memo left it.
struct Memo {
  bool known = false;
  double value = 0;
  int levelBefore = 0;
  unsigned stamp = 0;
  std::string text;
};

std::array<Memo, ArrayToText::kSlots> memos;

}  // namespace

const std::array<std::string_view, ArrayToText::kLevels> ArrayToText::ArrayNumb = {
    "",  "K", "M", "B",  "T",  "q",  "u",  "x",  "n",  "d",
    "e", "p", "r", "dV", "gA", "kN", "dA", "nV", "iO", "vV"};

std::array<int, ArrayToText::kSlots> ArrayToText::ArrayCounter{};

void ArrayToText::Reset() {
  ArrayCounter.fill(0);
  for (Memo& m : memos) m.known = false;
}

const std::string& ArrayToText::TextInArrays(double value, int slot) {
  if (slot < 0 || slot >= kSlots) {
    engine::DebugLog::Error("TextInArrays: slot out of range: " + std::to_string(slot));
    static std::string outside;
    outside = engine::GeneralDouble(value);
    return outside;
  }
  int& c = ArrayCounter[slot];
  Memo& m = memos[static_cast<std::size_t>(slot)];
  // == on purpose: NaN never matches and is written again, -0 and 0 read alike.
  if (!m.known || !(m.value == value) || m.levelBefore != c) {
    m.known = true;
    m.value = value;
    m.levelBefore = c;
    m.text = Compute(value, c);
    ++m.stamp;
  }
  return m.text;
}

void SlotLabel::Show(engine::Label* label, std::string_view format, double value, int slot) {
  const std::string& text = ArrayToText::TextInArrays(value, slot);
  text_.Write(
      label, [&] { return fmt::format(fmt::runtime(format), text); }, slot,
      ArrayToText::Stamp(slot));
}

unsigned ArrayToText::Stamp(int slot) {
  return slot < 0 || slot >= kSlots ? 0 : memos[static_cast<std::size_t>(slot)].stamp;
}

}  // namespace game
