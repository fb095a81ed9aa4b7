// tapforge-headless: the real game without a window, driven from stdin.
#include <charconv>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "engine/DebugLog.h"
#include "platform/sqlite/PrefsStoreFactory.h"
#include "tools/headless/HeadlessRunner.h"

namespace {

// A whole decimal number and nothing else.
bool ParseSeed(const char* text, std::uint64_t& seed) {
  const char* end = text + std::strlen(text);
  const auto [ptr, ec] = std::from_chars(text, end, seed);
  return text != end && ec == std::errc() && ptr == end;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  const char* dataDir = nullptr;
  for (int i = 1; i < argc; ++i) {
    const bool seedArg = std::strcmp(argv[i], "--seed") == 0;
    const bool dirArg = std::strcmp(argv[i], "--data-dir") == 0;
    bool ok = (seedArg || dirArg) && i + 1 < argc;
    if (ok && seedArg) ok = ParseSeed(argv[++i], seed);
    if (ok && dirArg) dataDir = argv[++i];
    if (!ok || (dataDir && !*dataDir)) {
      std::cerr << "usage: tapforge-headless [--seed N] [--data-dir DIR] < commands\n";
      return 2;
    }
  }
  // DIR/prefs.sqlite3, as the client keeps it; else the memory store.
  std::unique_ptr<platform::SqlitePrefsStore> store;
  if (dataDir) store = platform::OpenPrefsStore(dataDir);
  tools::HeadlessRunner runner(seed, store.get(), dataDir ? dataDir : "");
  runner.Run(std::cin, std::cout, std::cerr);
  engine::DebugLog::FlushRepeats();  // the counts of lines still repeating
  return runner.exitCode();
}
