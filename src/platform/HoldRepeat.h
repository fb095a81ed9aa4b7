#pragma once

namespace platform {

// Press-and-hold on a repeating button: the first repeat comes after a short
// pause, then about 8 a second, each gap a little shorter down to 20 a second.
inline constexpr float kHoldDelay = 0.4f;
inline constexpr float kFirstGap = 1.f / 8.f;
inline constexpr float kShortestGap = 1.f / 20.f;
inline constexpr float kGapShrink = 0.88f;

// The repeats that fall due while the hold goes from `before` to `after`
// seconds (before excluded, after included).
int HoldRepeatsDue(float before, float after);

}  // namespace platform
