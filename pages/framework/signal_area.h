// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The geometry of the signal area in the lower left quadrant of every page: rows of eight bit
// cells 54 pixels apart from x 15 (neighbouring cells share their border column, so a row ends at
// x 447), each row above the curve made from it.
//
//   y 227..247   bits of A          y 277   zero line of A's curve
//   y 301..321   bits of B          y 352   zero line of B's curve
//   y 379..399   bits of C (ASK)    y 392   zero line of the QPSK curve, y 427 of the DCF77 curve
#include "shell/screen_layout.h"

namespace tastmod::signal_area {

inline constexpr float firstCellX = 15;
inline constexpr float cellWidth = 54;
inline constexpr float lastCellEndX = firstCellX + 8 * cellWidth;   // 447
inline constexpr float labelOffsetX = 25;                          // digit or "?" inside its cell
inline constexpr int bitsPerRow = 8;

struct RowPlace {
    float highY, lowY, labelY;
};

inline constexpr RowPlace rowA{227, 247, 249};
inline constexpr RowPlace rowB{301, 321, 324};
inline constexpr RowPlace rowC{379, 399, 401};

inline constexpr float curveZeroA = 277;
inline constexpr float curveZeroB = 352;

// The zero lines of the curves below row B: the QPSK page's and the ASK page's DCF77 curve.
inline constexpr float curveZeroQpsk = 392;
inline constexpr float curveZeroDcf77 = 427;

// A renewal wipes this box: bit rows and curves go, the captions right of x 450 stay.
inline constexpr Rect wipeBox = Rect::corners(1, 218, 450, 440);

// The carrier of a cell is set every 0.1 pixel from t = 0 while t <= 54, t accumulating in single
// precision: 541 points, the last at t = 53.9997.
inline constexpr float sampleStep = 0.1f;

} // namespace tastmod::signal_area
