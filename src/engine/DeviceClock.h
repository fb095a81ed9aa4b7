#pragma once

#include <cstdint>
#include <ctime>
#include <string>

namespace engine {

// The device's wall clock, as seconds since the Unix epoch (UTC). Only the
// offline computations read it.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;
  virtual double NowUtcSeconds() const = 0;
};

// A moment in UTC, in a strftime `format` of at most 31 characters' output.
inline std::string UtcText(double unixSeconds, const char* format) {
  const auto t = static_cast<std::time_t>(unixSeconds);
  std::tm utc{};
  gmtime_r(&t, &utc);
  char text[32];
  std::strftime(text, sizeof text, format, &utc);
  return text;
}

// A moment as "20261223T120918Z" (UTC), for the names of files kept aside.
inline std::string UtcStampText(double unixSeconds) {
  return UtcText(unixSeconds, "%Y%m%dT%H%M%SZ");
}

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
