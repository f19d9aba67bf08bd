// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions every screen shares: the title bar, the lower box of the menu screen (colour menu,
// notes and exit question) and the bottom bar, inside the screen frame.
//
//   title bar      (1,1)-(638,15)
//   lower box      (1,342)-(638,462)
//   frame line     y 463, across the whole screen
//   bottom bar     (1,464)-(638,478)
#include "platform/geometry.h"
#include "platform/platform.h"

namespace tastmod::layout {

inline constexpr Rect titleBar = Rect::corners(1, 1, 638, 15);
inline constexpr Rect lowerBox = Rect::corners(1, 342, 638, 462);
inline constexpr Rect bottomBar = Rect::corners(1, 464, 638, 478);
inline constexpr int bottomBarTextY = 466;
inline constexpr int bottomBarLineY = 463;

// The bottom bar from its left end to x2.
constexpr Rect bottomBarUpTo(int x2) { return Rect::corners(bottomBar.x, bottomBar.y, x2, bottomBar.bottom()); }

// What the notes' closing line, a page's key hints and F12 clear of the bottom bar.
inline constexpr Rect closingLineField = bottomBarUpTo(200);
inline constexpr Rect keyHintsField = bottomBarUpTo(484);
inline constexpr Rect printKeyField = bottomBarUpTo(553);

inline void fill(Platform& sys, const Rect& box, int colour)
{
    sys.fillBox(box.x, box.y, box.right(), box.bottom(), colour);
}

// The frame line above the bottom bar, and an upright divider between two fields of the bar.
inline void drawBottomBarLine(Platform& sys, int colour) { sys.drawLine(0, bottomBarLineY, 639, bottomBarLineY, colour); }
inline void drawBottomBarDivider(Platform& sys, int x, int colour)
{
    sys.drawLine(x, bottomBar.y, x, bottomBar.bottom(), colour);
}

} // namespace tastmod::layout
