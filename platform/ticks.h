// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The PC timer's clock ticks, in which waits and tone durations are counted.
namespace tastmod {

inline constexpr double ticksPerSecond = 18.2065;

} // namespace tastmod
