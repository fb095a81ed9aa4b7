// tapforge-balance: a bot plays the game from a first start and prints when
// it reached each milestone and the longest stretch with nothing new.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "engine/DebugLog.h"
#include "tools/balance/BalanceBot.h"

namespace {

constexpr const char* kUsage =
    "usage: tapforge-balance [--hours H] [--rate TAPS_PER_S] [--frame SECONDS] [--seed N]\n"
    "                        [--videos] [--keep-emeralds] [--away ON_HOURS:AWAY_HOURS]\n"
    "                        [--max-stretch MINUTES] [--max-forge-gap MINUTES] [--trace FILE]\n"
    "                        [--events FILE] [--settings FILE]\n";

// The whole text must be a number within lo..hi: "5x" stops early and an empty string converts
// nothing, so both are refused. value is overwritten even on failure, so the caller must not go on
// with it.
bool Number(const char* text, double& value, double lo, double hi) {
  char* end = nullptr;
  value = std::strtod(text, &end);
  return end != text && *end == '\0' && value >= lo && value <= hi;
}

}  // namespace

// Exits with 0 when the run finishes within its limits, 1 on an exceeded limit, a missing
// measurement or an exception, and 2 on bad arguments.
int main(int argc, char** argv) {
  tools::balance::Options options;
  // Both limits are in minutes, and 0 leaves the check off.
  double maxStretch = 0;
  double maxForgeGap = 0;
  // Declared outside the loop because options keeps plain pointers to them, which must stay valid
  // until the bot has finished.
  std::ofstream trace, events;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // An option at the end of the line gets an empty value, which the number and file checks then
    // refuse.
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    bool ok = true;
    double seed = 1;
    if (arg == "--videos") {
      options.videos = true;
      // Skips the extra step at the loop's end, since a flag has no value to pass over.
      continue;
    }
    if (arg == "--keep-emeralds") {
      options.keepEmeralds = true;
      continue;
    }
    if (arg == "--hours") {
      ok = Number(value, options.hours, 0, 1000);
    } else if (arg == "--rate") {
      ok = Number(value, options.tapsPerSecond, 0.1, 30);
    } else if (arg == "--frame") {
      ok = Number(value, options.frameSeconds, 0.001, 1.0 / 3);
    } else if (arg == "--seed") {
      ok = Number(value, seed, 0, 1e15);
      // Whole numbers up to 1e15 are exact in a double; a fraction is dropped, so 7.9 becomes 7.
      options.seed = static_cast<std::uint64_t>(seed);
    } else if (arg == "--trace") {
      // active and clock seconds, rating, AP per tap, AP, money, karma, emeralds
      trace.open(value);
      ok = trace.good();
      options.trace = &trace;
    } else if (arg == "--events") {
      // active play, then the purchase or unlock
      events.open(value);
      ok = events.good();
      options.events = &events;
    } else if (arg == "--settings") {
      options.settings = value;
      // Only tests that the file opens; its contents are not looked at here.
      ok = std::ifstream(value).good();
    } else if (arg == "--max-forge-gap") {
      ok = Number(value, maxForgeGap, 0, 1e6);
    } else if (arg == "--max-stretch") {
      ok = Number(value, maxStretch, 0, 1e6);
    } else if (arg == "--away") {
      const std::string v = value;
      const auto colon = v.find(':');
      // "8:16" means 8 hours of play, then 16 away. The colon test comes first, so neither half is
      // cut out when there is none.
      ok = colon != std::string::npos &&
           Number(v.substr(0, colon).c_str(), options.activeHours, 0.01, 1000) &&
           Number(v.substr(colon + 1).c_str(), options.awayHours, 0.01, 1000);
    } else {
      ok = false;
    }
    if (!ok) {
      std::cerr << kUsage;
      return 2;
    }
    ++i;
  }
  engine::DebugLog::SetSink(nullptr);
  try {
    // Built inside the try block, so an exception from the constructor also ends as an error line
    // and exit code 1.
    tools::balance::BalanceBot bot(options);
    // A price outside its range falls back to the built-in one: say so, or a
    // tried price would be measured as another.
    for (const std::string& line : engine::DebugLog::History()) {
      if (line.find("settings:") != std::string::npos) std::cerr << line << "\n";
    }
    const tools::balance::Report report = bot.Run();
    report.Print(std::cout, options);
    // Without this check an empty list would pass, because longest() is then 0 and under any
    // limit.
    if ((maxStretch > 0 || maxForgeGap > 0) && report.stretches.empty()) {
      std::cerr << "error: no stretch measured: the first hammer was never bought\n";
      return 1;
    }
    // The report is in seconds, so a limit of 10 minutes compares with 600; exactly 600 still
    // passes.
    if (maxStretch > 0 && report.longest() > maxStretch * 60) {
      std::cerr << "error: the longest stretch without a purchase or unlock is "
                << report.longest() / 60 << " min, over the limit of " << maxStretch << " min\n";
      return 1;
    }
    // Reached only when the stretch check has passed, so a run over both limits reports just the
    // stretch.
    if (maxForgeGap > 0 && report.forgeGap > maxForgeGap * 60) {
      std::cerr << "error: the longest wait for the next hammer or anvil part is "
                << report.forgeGap / 60 << " min, over the limit of " << maxForgeGap << " min\n";
      return 1;
    }
  } catch (const std::exception& e) {
    std::cerr << "error: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
