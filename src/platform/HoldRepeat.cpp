/*
 * Counts repeats by replaying the schedule from the hold's start, so no state is kept.
 */
#include "platform/HoldRepeat.h"

#include <algorithm>

namespace platform {

int HoldRepeatsDue(float before, float after) {
  int due = 0;
  float gap = kFirstGap;
  for (float t = kHoldDelay; t <= after; t += gap, gap = std::max(kShortestGap, gap * kGapShrink)) {
    if (t > before) ++due;
  }
  return due;
}

}  // namespace platform
