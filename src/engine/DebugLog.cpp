#include "engine/DebugLog.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {

constexpr std::size_t kHistoryLimit = 512;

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

struct LogState {
  DebugLog::Sink sink = [](DebugLog::Level level, std::string_view message) {
    std::fprintf(stderr, "[%s] %.*s\n", LevelName(level), static_cast<int>(message.size()),
                 message.data());
  };
  std::vector<std::string> history;
  std::mutex mutex;  // the client makes its game on a worker while SDL starts
};

LogState& State() {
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
  std::lock_guard lock(state.mutex);
  if (state.history.size() >= kHistoryLimit) state.history.erase(state.history.begin());
  state.history.emplace_back(std::string(LevelName(level)) + ": " + std::string(message));
  if (state.sink) state.sink(level, message);
}

void DebugLog::SetSink(Sink sink) {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.sink = std::move(sink);
}
const std::vector<std::string>& DebugLog::History() {
  return State().history;
}
void DebugLog::ClearHistory() {
  auto& state = State();
  std::lock_guard lock(state.mutex);
  state.history.clear();
}

}  // namespace engine
