#pragma once

#include <cstdint>

namespace engine {

// The device's wall clock, as seconds since the Unix epoch (UTC). Only the
// offline computations read it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual double NowUtcSeconds() const = 0;
};

// A clock moved by hand (tests, the headless runner's "clock +S").
class ManualClock : public DeviceClock {
 public:
  explicit ManualClock(double startUtcSeconds = 1798761600.0) : now_(startUtcSeconds) {}
  double NowUtcSeconds() const override { return now_; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  double now_;
};

}  // namespace engine
