// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the 640 x 480 picture goes in a room of output pixels (the window, the page's stage in
// device pixels), and how it is enlarged there. One rule for the window and the page: the largest
// 4:3 rectangle that fits, centred, its long side the room's and the other rounded to a pixel;
// enlarged sharply by first taking each screen pixel to a block of k x k, k the whole factor at or
// just above the picture's size, and drawing that with linear filtering to the exact size. At a
// whole factor nearest neighbour alone is exact.
namespace tastmod {

struct PictureRect {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const PictureRect&, const PictureRect&) = default;
};

// The largest 4:3 rectangle in a room of this size, centred (at least 1 x 1).
PictureRect fourToThreeFit(int roomWidth, int roomHeight);
// The whole factor at or just above the picture's size (at least 1).
int sharpFactor(const PictureRect& picture);
// Whether the picture is the screen times a whole factor.
bool wholeFactor(const PictureRect& picture);

} // namespace tastmod
