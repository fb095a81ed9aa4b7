#pragma once

#include "engine/DeviceClock.h"

namespace platform {

// The machine's wall clock.
class SystemClock : public engine::DeviceClock {
 public:
  double NowUtcSeconds() const override;
};

}  // namespace platform
