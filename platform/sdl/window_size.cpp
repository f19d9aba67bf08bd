// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_size.h"

#include <algorithm>

namespace tastmod {

// Works out window sizes in whole 4:3 units: 1366 x 726 gives k = min(341, 242) = 242, so 968 x
// 726.
WindowSize largestFourThree(int width, int height)
{
    const int k = std::max(40, std::min(width / 4, height / 3));
    return {4 * k, 3 * k};
}

WindowSize withinDisplay(WindowSize size, WindowSize most)
{
    return {std::min(size.width, most.width), std::min(size.height, most.height)};
}

} // namespace tastmod
