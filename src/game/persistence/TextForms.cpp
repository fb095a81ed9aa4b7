#include "game/persistence/TextForms.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "engine/NumberText.h"

namespace game::TextForms {
namespace {

std::string Trim(const std::string& text) {
  auto begin =
      std::find_if_not(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
  auto end = std::find_if_not(text.rbegin(), text.rend(), [](unsigned char c) {
               return std::isspace(c);
             }).base();
  return begin < end ? std::string(begin, end) : std::string();
}

}  // namespace

std::string Int(int value) {
  return std::to_string(value);
}
std::string Bool(bool value) {
  return value ? "True" : "False";
}

namespace {

// The text one unit of its last digit closer to zero. Its last digit is never
// 0 (no trailing zeros are written), so nothing carries.
std::string OneDigitTowardZero(std::string text) {
  const std::size_t e = text.find('E');
  std::size_t last = e == std::string::npos ? text.size() : e;
  while (last > 0 && !std::isdigit(static_cast<unsigned char>(text[last - 1]))) --last;
  if (last == 0 || text[last - 1] == '0') return text;
  --text[last - 1];
  // Drop what became trailing zeros after the point, and a bare point.
  std::size_t end = last;
  if (text.find('.') < end) {
    while (text[end - 1] == '0') --end;
    if (text[end - 1] == '.') --end;
  }
  text.erase(end, last - end);
  return text;
}

}  // namespace

std::string Double(double value) {
  std::string text = engine::GeneralDouble(value);
  // 15 digits round the largest doubles up past the range: 1.79769313486232E+308
  // would read back as infinity, so those are rounded towards zero instead.
  if (std::isfinite(value) && std::fabs(value) > 1e308 && !ParseDouble(text)) {
    text = OneDigitTowardZero(std::move(text));
  }
  return text;
}
std::string Float(float value) {
  return engine::GeneralFloat(value);
}

std::optional<int> ParseInt(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return static_cast<int>(v);
}

std::optional<bool> ParseBool(const std::string& text) {
  std::string t = Trim(text);
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

namespace {

template <class T, T (*Convert)(const char*, char**)>
std::optional<T> ParseReal(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  char* end = nullptr;
  // The save writes neither hexadecimal nor NaN or infinities; such a text is damage.
  if (t.find_first_of("xXnN") != std::string::npos) return std::nullopt;
  const T v = Convert(t.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v)) return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> ParseDouble(const std::string& text) {
  return ParseReal<double, std::strtod>(text);
}
std::optional<float> ParseFloat(const std::string& text) {
  return ParseReal<float, std::strtof>(text);
}

namespace {

constexpr std::int64_t kUnixEpochSeconds = 62135596800;  // 0001-01-01 to 1970-01-01
constexpr std::uint64_t kLocalBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kBit62 = std::uint64_t{1} << 62;
constexpr std::uint64_t kTickBits = kBit62 - 1;
constexpr std::uint64_t kOneDayTicks = 86400ull * kTicksPerSecond;

}  // namespace

std::int64_t UtcTicks(double unixSeconds) {
  // Whole seconds and the fraction apart: the product in double would be
  // 128 ticks coarse in this era.
  const double whole = std::floor(unixSeconds);
  const auto fraction = static_cast<std::int64_t>(
      std::llround((unixSeconds - whole) * static_cast<double>(kTicksPerSecond)));
  return (static_cast<std::int64_t>(whole) + kUnixEpochSeconds) * kTicksPerSecond + fraction;
}

std::string TimeStamp(std::int64_t utcTicks) {
  std::uint64_t bits = static_cast<std::uint64_t>(utcTicks);
  if (utcTicks < 0) bits += kBit62;
  bits = (bits & kTickBits) | kLocalBit;
  return std::to_string(static_cast<std::int64_t>(bits));
}

std::optional<std::int64_t> ParseTimeStamp(const std::string& text) {
  const std::string t = Trim(text);
  if (t.empty()) return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const long long v = std::strtoll(t.c_str(), &end, 10);
  if (errno != 0 || *end != '\0') return std::nullopt;
  std::uint64_t ticks = static_cast<std::uint64_t>(v) & kTickBits;
  // Counts just below 2^62 stand for moments shortly before year 1.
  if (ticks > kBit62 - kOneDayTicks) return static_cast<std::int64_t>(ticks - kBit62);
  return static_cast<std::int64_t>(ticks);
}

bool Parses(Form form, const std::string& text) {
  switch (form) {
    case Form::Int:
    case Form::IntEntry:
      return ParseInt(text).has_value();
    case Form::Bool:
      return ParseBool(text).has_value();
    case Form::Double:
      return ParseDouble(text).has_value();
    case Form::Float:
      return ParseFloat(text).has_value();
    case Form::Text:
      return true;
    case Form::TimeStamp:
      return ParseTimeStamp(text).has_value();
  }
  return false;
}

}  // namespace game::TextForms
