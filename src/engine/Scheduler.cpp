#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

void Scheduler::At(double due, std::function<void()> fn) {
  entries_.push_back({due, nextSeq_++, std::move(fn)});
}

void Scheduler::RunDue(double now) {
  std::vector<Entry> due;
  auto split = std::stable_partition(entries_.begin(), entries_.end(),
                                     [now](const Entry& e) { return e.due > now; });
  due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
  entries_.erase(split, entries_.end());
  std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
    return a.due != b.due ? a.due < b.due : a.seq < b.seq;
  });
  for (auto& e : due) e.fn();
}

}  // namespace engine
