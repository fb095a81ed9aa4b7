// tapforge: the desktop game in a window.
#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

#include "engine/DebugLog.h"
#include "platform/ClientOptions.h"
#include "platform/sdl/Client.h"

int main(int argc, char** argv) {
  // The program's own name in argv[0] is left out, so the parser sees arguments alone.
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = platform::ParseClientArgs(args, [](const std::string& name) {
    const char* v = std::getenv(name.c_str());
    // An unset variable gives nullopt, which keeps it apart from one set to empty text.
    return v ? std::optional<std::string>(v) : std::nullopt;
  });
  if (!parsed.options) {
    std::cerr << "tapforge: " << parsed.error << "\n" << platform::ClientUsage();
    return 2;
  }
  // The status is held so that the flush runs after the client's last log line.
  const int status = platform::RunClient(*parsed.options);
  engine::DebugLog::FlushRepeats();  // the counts of lines still repeating
  return status;
}
