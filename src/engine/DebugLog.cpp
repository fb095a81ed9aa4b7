/*
 * Sends log lines to a sink and a bounded history, and folds lines that repeat within a time
 * window into one line with a count. The public calls share one LogState behind a mutex. A write
 * first settles the repeats whose window is over, then either emits its line or just counts it.
 * Counts come out only on a later write or in FlushRepeats, so a program calls that before it
 * ends.
 */
#include "engine/DebugLog.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <mutex>
#include <unordered_map>

namespace engine {
namespace {

constexpr std::size_t kHistoryLimit = 512;
// Distinct lines remembered for the repeat count; beyond it the oldest is
// reported and forgotten.
constexpr std::size_t kRepeatsKept = 256;

const char* LevelName(DebugLog::Level level) {
  switch (level) {
    case DebugLog::Level::Info:
      return "info";
    case DebugLog::Level::Warning:
      return "warning";
    case DebugLog::Level::Error:
      return "error";
  }
  return "?";
}

// The steady clock never goes back, so a change of the system's time cannot stretch or cut a
// window.
double SteadySeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A line written at `shownAt`, and how often it came again since.
struct Repeat {
  DebugLog::Level level;
  std::string message;
  double shownAt = 0;
  std::size_t more = 0;
};

struct LogState {
  DebugLog::Sink sink = [](DebugLog::Level level, std::string_view message) {
    // A string_view need not end in a null character, so its length is passed along.
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
  };
  DebugLog::Clock clock;
  std::vector<std::string> history;
  std::unordered_map<std::string, Repeat> repeats;  // by level and text
  double nextDue = 0;                               // no repeat's minute ends before this
  std::mutex mutex;  // the client makes its game on a worker while SDL starts

  double Now() const { return clock ? clock() : SteadySeconds(); }

  // With no sink the line still goes into the history. At the limit the oldest line makes room.
  void Emit(DebugLog::Level level, std::string_view message) {
    if (history.size() >= kHistoryLimit) history.erase(history.begin());
    history.emplace_back(std::string(LevelName(level)) + ": " + std::string(message));
    if (sink) sink(level, message);
  }

  void EmitCount(const Repeat& r, std::size_t times, double now) {
    Emit(r.level, fmt::format("{} ({} more {} in {:.0f} s)", r.message, times,
                              times == 1 ? "time" : "times", now - r.shownAt));
  }

  // Reports and forgets the lines whose minute is over, but `keep`.
  void SettleDue(double now, const std::string* keep) {
    // Spares most writes the walk over all repeats.
    if (now < nextDue) return;
    // Starts at the latest possible time; each line that stays then pulls it down to the end of
    // its own window.
    nextDue = now + DebugLog::kRepeatSeconds;
    for (auto it = repeats.begin(); it != repeats.end();) {
      Repeat& r = it->second;
      // `keep` is the line being written now. It stays even when due, so that Write can add this
      // occurrence to its count.
      if (now - r.shownAt < DebugLog::kRepeatSeconds || (keep && it->first == *keep)) {
        nextDue = std::min(nextDue, r.shownAt + DebugLog::kRepeatSeconds);
        ++it;
        continue;
      }
      if (r.more > 0) EmitCount(r, r.more, now);
      it = repeats.erase(it);
    }
  }

  // Needs at least one entry. A count still open is written before the entry goes, so no repeats
  // are lost.
  void ForgetOldest(double now) {
    auto oldest = repeats.begin();
    for (auto it = repeats.begin(); it != repeats.end(); ++it) {
      if (it->second.shownAt < oldest->second.shownAt) oldest = it;
    }
    if (oldest->second.more > 0) EmitCount(oldest->second, oldest->second.more, now);
    repeats.erase(oldest);
  }

  void Write(DebugLog::Level level, std::string_view message) {
    const double now = Now();
    // The level leads the key, so the same text as a warning and as an error is counted apart.
    std::string key = std::string(1, static_cast<char>('0' + static_cast<int>(level)));
    key += message;
    // Runs before the lookup because it erases entries.
    SettleDue(now, &key);
    const auto found = repeats.find(key);
    if (found == repeats.end()) {
      if (repeats.size() >= kRepeatsKept) ForgetOldest(now);
      repeats.emplace(std::move(key), Repeat{level, std::string(message), now, 0});
      nextDue = std::min(nextDue, now + DebugLog::kRepeatSeconds);
      Emit(level, message);
      return;
    }
    Repeat& r = found->second;
    if (now - r.shownAt < DebugLog::kRepeatSeconds) {
      // Counted in silence; the number is shown when the window is over, at a flush or when the
      // entry is pushed out.
      ++r.more;
      return;
    }
    // A minute on: one line for this one and the ones counted.
    if (r.more > 0) {
      // The extra one is this occurrence. A line shown at 0 s, repeated 3 times within the minute
      // and again at 70 s, gives "(4 more times in 70 s)".
      EmitCount(r, r.more + 1, now);
    } else {
      Emit(level, message);
    }
    // Changed only after EmitCount, which measures the span from the old value.
    r.shownAt = now;
    r.more = 0;
    nextDue = std::min(nextDue, now + DebugLog::kRepeatSeconds);
  }
};

LogState& State() {
  // Made at first use, so logging also works while other static objects are being set up.
  static LogState state;
  return state;
}

}  // namespace

void DebugLog::Info(std::string_view message) {
  Write(Level::Info, message);
}
void DebugLog::Warning(std::string_view message) {
  Write(Level::Warning, message);
}
void DebugLog::Error(std::string_view message) {
  Write(Level::Error, message);
}

void DebugLog::Write(Level level, std::string_view message) {
  auto& state = State();
  // Held while the sink runs, so a sink must not log: the mutex cannot be locked twice by one
  // thread.
  std::lock_guard lock(state.mutex);
  state.Write(level, message);
}

void DebugLog::FlushRepeats() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  const double now = state.Now();
  for (const auto& [key, r] : state.repeats) {
    if (r.more > 0) state.EmitCount(r, r.more, now);
  }
  // With the entries gone, the next such line is written in full again.
  state.repeats.clear();
  state.nextDue = 0;
}

void DebugLog::SetSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}
void DebugLog::SetClock(Clock clock) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.clock = std::move(clock);
  // Times from the old clock cannot be compared with the new one. Open counts are dropped without
  // a line.
  state.repeats.clear();
  state.nextDue = 0;
}
const std::vector<std::string>& DebugLog::History() {
  // This is the live list, which later writes change, so a caller that wants to keep lines copies
  // them.
  return State().history;
}
void DebugLog::ClearHistory() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.history.clear();
  // Repeats go too, or a line seen before would only be counted and be missing from the new
  // history.
  state.repeats.clear();
  state.nextDue = 0;
}

}  // namespace engine
