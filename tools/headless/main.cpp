// tapforge-headless: the real game without a window, driven from stdin.
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "tools/headless/HeadlessRunner.h"

int main(int argc, char** argv) {
  std::uint64_t seed = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
      seed = std::strtoull(argv[++i], nullptr, 10);
    } else {
      std::cerr << "usage: tapforge-headless [--seed N] < commands\n";
      return 2;
    }
  }
  tools::HeadlessRunner runner(seed);
  runner.Run(std::cin, std::cout, std::cerr);
  return runner.exitCode();
}
