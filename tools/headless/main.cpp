// tapforge-headless: the real game without a window, driven from stdin.
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    const char* value = i + 1 < argc ? argv[i + 1] : "";
    const char* end = value + std::strlen(value);
    const auto [ptr, ec] = std::from_chars(value, end, seed);
    if (std::strcmp(argv[i], "--seed") == 0 && value != end && ec == std::errc() && ptr == end) {
      ++i;
    } else {
      std::cerr << "usage: tapforge-headless [--seed N] < commands\n";
      return 2;
    }
  }
  tools::HeadlessRunner runner(seed);
  runner.Run(std::cin, std::cout, std::cerr);
  return runner.exitCode();
}
