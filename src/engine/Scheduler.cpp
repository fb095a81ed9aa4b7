#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

// Heap order: the top is the earliest due, ties the earliest scheduled.
bool Later(const Scheduler::Entry& a, const Scheduler::Entry& b) {
  return a.due != b.due ? a.due > b.due : a.seq > b.seq;
}

}  // namespace

void Scheduler::At(double due, std::function<void()> fn) {
  entries_.push_back({due, nextSeq_++, std::move(fn)});
  std::push_heap(entries_.begin(), entries_.end(), Later);
}

void Scheduler::RunDue(double now) {
  // Take everything due first, so work scheduled by these calls waits for the
  // next frame; a heap keeps a long queue cheap at high frame rates.
  // The due list keeps its storage from frame to frame; it is taken out of
  // the member first, so a call that runs the step again cannot touch it.
  std::vector<Entry> due = std::move(spare_);
  due.clear();
  while (!entries_.empty() && !(entries_.front().due > now)) {
    std::pop_heap(entries_.begin(), entries_.end(), Later);
    due.push_back(std::move(entries_.back()));
    entries_.pop_back();
  }
  for (auto& e : due) e.fn();
  due.clear();
  spare_ = std::move(due);
}

}  // namespace engine
