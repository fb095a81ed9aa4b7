#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Developer messages; the player never sees them. Every line also lands in a
// small in-memory history so tests and the headless runner can read it back.
class DebugLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(Level level, std::string_view message);

  // Replaces the sink (default: stderr). Pass nullptr for silence.
  static void SetSink(Sink sink);
  static const std::vector<std::string>& History();
  static void ClearHistory();
};

}  // namespace engine
