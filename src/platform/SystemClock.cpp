/*
 * Reads the system clock as seconds since its epoch, fractions kept.
 */
#include "platform/SystemClock.h"

#include <chrono>

namespace platform {

double SystemClock::NowUtcSeconds() const {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

}  // namespace platform
