#pragma once

#include "engine/DeviceClock.h"

namespace platform {

// The machine's wall clock and local time-zone offset.
class SystemClock : public engine::DeviceClock {
 public:
  double NowUtcSeconds() const override;
  int UtcOffsetSeconds() const override;
};

}  // namespace platform
