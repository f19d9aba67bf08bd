// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The draw-macro pen. Commands (blanks and ';' between them are ignored, letters in either case):
//   U n, D n, L n, R n   n pixels up, down, left, right      G n   n left and n down
//   M x,y                to the point (x, y); "M+x,y" / "M-x,y" relative
//   B prefix             move only            N prefix          draw, then return
//   TA a                 turn angle, -360..360 degrees, counter-clockwise, 0 = to the right
//   C n                  colour n
// "C=" with a colour role is not part of a string but a command of its own, colourFrom(role).
// Under angle a a move (dx, dy) becomes (round(dx cos a + dy sin a), round(dy cos a - dx sin a)).
// The pen keeps its position, colour and angle between calls; every primitive moves it to its last point.
#include "platform/geometry.h"

#include <string>
#include <string_view>

namespace tastmod {

class Screen;

// The pen's "C=": its colour becomes the value that a colour role holds when the command is drawn.
//   drawMacro(colourFrom(colDiagram));
struct PenColourFrom {
    const int* role = nullptr;
};
constexpr PenColourFrom colourFrom(const int& role) { return {&role}; }

class DrawMacro {
public:
    // Draws `commands` on `screen`. Throws std::invalid_argument on a malformed string.
    void run(Screen& screen, std::string_view commands);

    Point position() const { return pos_; }
    void moveTo(int x, int y) { pos_ = {x, y}; }
    int colour() const { return colour_; }
    void setColour(int c) { colour_ = c; }
    double angle() const { return angle_; }

private:
    Point pos_{320, 240};
    int colour_ = 15;
    double angle_ = 0;
};

// Bresenham line with both ends included; pattern bit 15 first, one bit a pixel, repeating.
void drawLinePixels(Screen& screen, int x1, int y1, int x2, int y2, int colour,
                    unsigned pattern = 0xFFFF);

} // namespace tastmod
