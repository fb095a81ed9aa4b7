#include "game/persistence/TextForms.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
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
std::string Double(double value) {
  return engine::GeneralDouble(value);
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
  const T v = Convert(t.c_str(), &end);
  if (*end != '\0') return std::nullopt;
  return v;
}

}  // namespace

std::optional<double> ParseDouble(const std::string& text) {
  return ParseReal<double, std::strtod>(text);
}
std::optional<float> ParseFloat(const std::string& text) {
  return ParseReal<float, std::strtof>(text);
}

}  // namespace game::TextForms
