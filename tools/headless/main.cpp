// tapforge-headless: the real game without a window, driven from stdin.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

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
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") != 0 || i + 1 >= argc || !ParseSeed(argv[++i], seed)) {
      std::cerr << "usage: tapforge-headless [--seed N] < commands\n";
      return 2;
    }
  }
  tools::HeadlessRunner runner(seed);
  runner.Run(std::cin, std::cout, std::cerr);
  return runner.exitCode();
}
