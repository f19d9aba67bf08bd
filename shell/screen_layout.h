#pragma once
// The regions every screen shares: the title bar, the lower box of the menu screen (colour menu,
// notes and exit question) and the bottom bar, inside the screen frame.
//
//   title bar      (1,1)-(638,15)
//   lower box      (1,342)-(638,462)
//   bottom bar     (1,464)-(638,478)
#include "platform/platform.h"

namespace tastmod::layout {

struct Box {
    int x1, y1, x2, y2;
};

inline constexpr Box titleBar{1, 1, 638, 15};
inline constexpr Box lowerBox{1, 342, 638, 462};
inline constexpr Box bottomBar{1, 464, 638, 478};
inline constexpr int bottomBarTextY = 466;

inline void fill(Platform& sys, const Box& box, int colour) { sys.fillBox(box.x1, box.y1, box.x2, box.y2, colour); }

} // namespace tastmod::layout
