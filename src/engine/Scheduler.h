#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Delayed calls and timed tasks, run in frame step 4: in due-time order, ties
// in scheduling order. Work scheduled while the step runs waits for the next
// frame, so a task that reschedules itself cannot spin.
class Scheduler {
 public:
  void At(double due, std::function<void()> fn);
  void RunDue(double now);
  void Clear() { entries_.clear(); }

  struct Entry {
    double due;
    std::uint64_t seq;
    std::function<void()> fn;
  };

 private:
  std::vector<Entry> entries_;  // a binary heap, earliest due on top
  std::vector<Entry> spare_;    // the due list's storage, kept between frames
  std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
