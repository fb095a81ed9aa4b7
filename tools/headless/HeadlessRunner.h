#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "engine/DeviceClock.h"
#include "engine/PrefsStore.h"
#include "engine/Resources.h"
#include "game/scene/Workshop.h"

namespace tools {

// Runs the real Workshop scene without a window, driven by one command per
// line. Time is the sum of the stepped frames; the device clock moves only on
// "clock". Errors are one line on the error stream and make exitCode() 1.
class HeadlessRunner {
 public:
  // Limits of one command, so a slip of the finger cannot hang a test run:
  // a frame of at most an hour, at most a million frames per "step", and a
  // device clock within the years 1 to 9999 (the range of its tick form).
  static constexpr double kMaxFrameSeconds = 3600;
  static constexpr long kMaxFrames = 1000000;
  static constexpr double kFirstClockSecond = -62135596800.0;  // 0001-01-01 UTC
  static constexpr double kLastClockSecond = 253402300799.0;   // 9999-12-31 23:59:59 UTC

  explicit HeadlessRunner(std::uint64_t seed = 1);
  ~HeadlessRunner();

  // Runs one command line. Returns false once "quit" was read.
  bool Execute(const std::string& line, std::ostream& out, std::ostream& err);
  // Runs every line of `in` until it ends or "quit".
  void Run(std::istream& in, std::ostream& out, std::ostream& err);

  int exitCode() const { return failed_ ? 1 : 0; }
  game::Workshop& workshop() { return *workshop_; }

 private:
  void Start();
  engine::GameObject* Object(const std::string& name, std::ostream& err);

  std::uint64_t seed_;
  engine::MemoryPrefsStore prefs_;
  engine::ManualClock clock_;
  std::unique_ptr<engine::Resources> resources_;
  std::unique_ptr<game::Workshop> workshop_;
  bool failed_ = false;
};

}  // namespace tools
