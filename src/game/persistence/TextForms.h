#pragma once

#include <cstdint>
#include <optional>
#include <string>

// The text forms of stored values: how each saved number or flag is written
// into the prefs store and parsed back.
namespace game::TextForms {

enum class Form { Int, Bool, Double, Float, Text, IntEntry, TimeStamp };

std::string Int(int value);
std::string Bool(bool value);  // "True" / "False"
std::string Double(double value);
std::string Float(float value);

// Parsers return nothing for a text that does not parse.
std::optional<int> ParseInt(const std::string& text);    // blanks and a sign allowed
std::optional<bool> ParseBool(const std::string& text);  // any case, blanks ignored
std::optional<double> ParseDouble(const std::string& text);
std::optional<float> ParseFloat(const std::string& text);

// The save's time stamp: 100-ns ticks from 0001-01-01 00:00 UTC, bit 63 set to
// mark a local time, so the written number is always negative.
std::int64_t UtcTicks(double unixSeconds);
inline constexpr std::int64_t kTicksPerSecond = 10'000'000;
std::string TimeStamp(std::int64_t utcTicks);
// The UTC tick count of a stored time stamp.
std::optional<std::int64_t> ParseTimeStamp(const std::string& text);

// Whether `text` parses with `form` (Text always does).
bool Parses(Form form, const std::string& text);

}  // namespace game::TextForms
