#pragma once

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

}  // namespace game::TextForms
