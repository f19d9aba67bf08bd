// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 640 x 480 picture goes in a room of output pixels (the window, the page's stage in
// device pixels), and how it is enlarged there. One rule for the window and the page: the largest
// 4:3 rectangle that fits, centred, its long side the room's and the other rounded to a pixel;
// enlarged sharply by first taking each screen pixel to a block of k x k, k the whole factor at or
// just above the picture's size, and drawing that with linear filtering to the exact size. At a
// whole factor nearest neighbour alone is exact.
#include "platform/geometry.h"

namespace tastmod {

// The largest 4:3 rectangle in a room of this size, centred (at least 1 x 1).
Rect fourToThreeFit(int roomWidth, int roomHeight);
// The whole factor at or just above the picture's size (at least 1).
int sharpFactor(const Rect& picture);
// Whether the picture is the screen times a whole factor.
bool wholeFactor(const Rect& picture);

} // namespace tastmod
