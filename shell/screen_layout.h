// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The regions every screen shares: the title bar, the lower box of the menu screen (colour menu,
// notes and exit question) and the bottom bar, inside the screen frame.
//
//   title bar      (1,1)-(638,15)
//   lower box      (1,342)-(638,462)
//   frame line     y 463, across the whole screen
//   bottom bar     (1,464)-(638,478)
#include "platform/platform.h"

namespace tastmod::layout {

// A box by its corners, both included.
struct Box {
    int x1, y1, x2, y2;
};

inline constexpr Box titleBar{1, 1, 638, 15};
inline constexpr Box lowerBox{1, 342, 638, 462};
inline constexpr Box bottomBar{1, 464, 638, 478};
inline constexpr int bottomBarTextY = 466;
inline constexpr int bottomBarLineY = 463;

// The bottom bar from its left end to x2.
constexpr Box bottomBarUpTo(int x2) { return {bottomBar.x1, bottomBar.y1, x2, bottomBar.y2}; }

// What the notes' closing line, a page's key hints and F12 clear of the bottom bar.
inline constexpr Box closingLineField = bottomBarUpTo(200);
inline constexpr Box keyHintsField = bottomBarUpTo(484);
inline constexpr Box printKeyField = bottomBarUpTo(553);

inline void fill(Platform& sys, const Box& box, int colour) { sys.fillBox(box.x1, box.y1, box.x2, box.y2, colour); }

// The frame line above the bottom bar, and an upright divider between two fields of the bar.
inline void drawBottomBarLine(Platform& sys, int colour) { sys.drawLine(0, bottomBarLineY, 639, bottomBarLineY, colour); }
inline void drawBottomBarDivider(Platform& sys, int x, int colour)
{
    sys.drawLine(x, bottomBar.y1, x, bottomBar.y2, colour);
}

} // namespace tastmod::layout
