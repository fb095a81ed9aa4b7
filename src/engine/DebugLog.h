#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Developer messages; the player never sees them. Every line also lands in a
// small in-memory history so tests and the headless runner can read it back.
//
// A line that comes again within a minute of being written (a fault met every
// frame or every save) is counted instead of written; its count follows as
// one line when that minute is over, so a repeating line costs at most a line
// a minute and distinct lines are never held back.
class DebugLog {
 public:
  enum class Level { Info, Warning, Error };
  using Sink = std::function<void(Level, std::string_view)>;
  using Clock = std::function<double()>;  // seconds, never going back

  static constexpr double kRepeatSeconds = 60;

  static void Info(std::string_view message);
  static void Warning(std::string_view message);
  static void Error(std::string_view message);
  static void Write(Level level, std::string_view message);

  // Writes the counts of repeats not yet reported (at exit, or in tests).
  static void FlushRepeats();

  // Replaces the sink (default: stderr). Pass nullptr for silence.
  static void SetSink(Sink sink);
  // Replaces the clock the repeats are timed by (default: the steady clock).
  static void SetClock(Clock clock);
  static const std::vector<std::string>& History();
  // Empties the history and forgets the lines seen, so the next line of any
  // text is written again.
  static void ClearHistory();
};

}  // namespace engine
