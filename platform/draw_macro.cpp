// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/draw_macro.h"

#include "platform/screen.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>

namespace tastmod {

// Reads a string of pen commands and draws the strokes it describes. DrawMacro::run walks the text
// with a Reader, works out each move's end point from the kept position and angle, and passes the
// stroke to drawLinePixels, which steps through it in integers. Position, colour and angle change
// as each command is carried out, so when a later command throws, the strokes and settings before
// it remain.
void drawLinePixels(Screen& screen, int x1, int y1, int x2, int y2, int colour, unsigned pattern)
{
    // A solid line along a row or a column is a fill of the same pixels.
    if ((pattern & 0xFFFFu) == 0xFFFFu && (x1 == x2 || y1 == y2)) {
        screen.fill(x1, y1, x2, y2, colour);
        return;
    }
    int dx = std::abs(x2 - x1), sx = x1 < x2 ? 1 : -1;
    int dy = -std::abs(y2 - y1), sy = y1 < y2 ? 1 : -1;
    int err = dx + dy;
    int bit = 15;
    for (;;) {
        if ((pattern >> bit) & 1u)
            screen.set(x1, y1, colour);
        // The pattern moves on over skipped pixels too: 0xFF00 draws eight pixels, then leaves out
        // eight.
        bit = bit == 0 ? 15 : bit - 1;
        // Tested after drawing, so the end pixel is included and a line of one point still sets
        // its pixel.
        if (x1 == x2 && y1 == y2)
            break;
        // Both tests need the error from before this step, so it is saved before err changes. From
        // (0,0) to (3,1), err starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
        int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x1 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y1 += sy;
        }
    }
}

namespace {

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int roundEven(double v)
{
    return static_cast<int>(std::nearbyint(v));
}

// A turned move rounds the exact value: cos 120 degrees is -1/2, not the -0.49999999999999978 that
// the floating-point cosine gives, so a 15-pixel stroke at 120 degrees moves -7.5 -> -8 pixels.
int roundTurned(double v)
{
    return roundEven(std::round(v * 1e6) / 1e6);
}

// A forward-only cursor that views the caller's text without copying it.
class Reader {
public:
    explicit Reader(std::string_view s) : s_(s) {}

    void skipBlanks()
    {
        while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == ';' || s_[i_] == '\t'))
            ++i_;
    }
    bool atEnd()
    {
        skipBlanks();
        return i_ >= s_.size();
    }
    char peekUpper()
    {
        skipBlanks();
        return i_ < s_.size() ? static_cast<char>(std::toupper(static_cast<unsigned char>(s_[i_]))) : '\0';
    }
    // Neither skips blanks nor tests for the end, so call it only after peekUpper has returned a
    // character.
    char take() { return s_[i_++]; }
    // The text is raised to upper case before comparing, so c must be a capital or a sign.
    bool takeIf(char c)
    {
        skipBlanks();
        if (i_ < s_.size() && std::toupper(static_cast<unsigned char>(s_[i_])) == c) {
            ++i_;
            return true;
        }
        return false;
    }
    bool hasNumber()
    {
        skipBlanks();
        if (i_ >= s_.size())
            return false;
        char c = s_[i_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    double number()
    {
        skipBlanks();
        std::size_t start = i_;
        if (i_ < s_.size() && (s_[i_] == '-' || s_[i_] == '+'))
            ++i_;
        // Stops at a letter, exponents included, so "U1E5" is U 1 followed by E 5.
        while (i_ < s_.size() && (std::isdigit(static_cast<unsigned char>(s_[i_])) || s_[i_] == '.'))
            ++i_;
        std::string text(s_.substr(start, i_ - start));
        if (text.empty() || text == "-" || text == "+")
            throw std::invalid_argument("draw macro: number expected");
        return std::strtod(text.c_str(), nullptr);
    }
private:
    std::string_view s_;
    std::size_t i_ = 0;
};

} // namespace

void DrawMacro::run(Screen& screen, std::string_view commands)
{
    Reader in(commands);
    while (!in.atEnd()) {
        bool moveOnly = false;
        bool returnAfter = false;
        // Prefixes may come in either order and may repeat.
        for (;;) {
            if (in.takeIf('B'))
                moveOnly = true;
            else if (in.takeIf('N'))
                returnAfter = true;
            else
                break;
        }
        char command = in.peekUpper();
        // Reached when the text ends after a prefix, as in "U5 B".
        if (command == '\0')
            throw std::invalid_argument("draw macro: command expected after a prefix");
        in.take();

        Point from = pos_;
        Point to = pos_;
        bool isMove = true;
        switch (command) {
        case 'U': case 'D': case 'L': case 'R': case 'G': case 'E': case 'F': case 'H': {
            // The count may be left out: "U" alone moves one pixel.
            double n = in.hasNumber() ? in.number() : 1;
            double dx = 0, dy = 0;
            switch (command) {
            case 'U': dy = -n; break;
            case 'D': dy = n; break;
            case 'L': dx = -n; break;
            case 'R': dx = n; break;
            case 'G': dx = -n; dy = n; break;
            case 'E': dx = n; dy = -n; break;
            case 'F': dx = n; dy = n; break;
            case 'H': dx = -n; dy = -n; break;
            }
            double a = angle_ * 3.14159265358979323846 / 180.0;
            // Rows grow downwards, hence the signs: at 90 degrees R 10 has dx = 10, dy = 0 and
            // gives (0, -10), straight up.
            to.x = pos_.x + roundTurned(dx * std::cos(a) + dy * std::sin(a));
            to.y = pos_.y + roundTurned(dy * std::cos(a) - dx * std::sin(a));
            break;
        }
        case 'M': {
            in.skipBlanks();
            // The sign of x alone decides for both coordinates: "M+5,3" adds (5, 3), while "M5,-3"
            // goes to the point (5, -3). The angle does not turn either form.
            char sign = in.peekUpper();
            bool relative = sign == '+' || sign == '-';
            double x = in.number();
            if (!in.takeIf(','))
                throw std::invalid_argument("draw macro: ',' expected in M");
            double y = in.number();
            to = relative ? Point{pos_.x + roundEven(x), pos_.y + roundEven(y)} : Point{roundEven(x), roundEven(y)};
            break;
        }
        case 'T': {
            if (!in.takeIf('A'))
                throw std::invalid_argument("draw macro: 'A' expected after 'T'");
            double a = in.number();
            if (a < -360 || a > 360)
                throw std::invalid_argument("draw macro: angle out of range");
            angle_ = a;
            isMove = false;
            break;
        }
        case 'A': {
            // The cast cuts off the fraction before multiplying, so the angle is a whole number of
            // quarter turns.
            angle_ = 90.0 * static_cast<int>(in.number());
            isMove = false;
            break;
        }
        case 'C': {
            if (in.takeIf('='))
                throw std::invalid_argument("draw macro: a colour role is set with colourFrom(role), not in a string");
            colour_ = static_cast<int>(in.number());
            isMove = false;
            break;
        }
        default:
            throw std::invalid_argument(std::string("draw macro: unknown command ") + command);
        }
        // T, A and C leave the pen where it is, and a prefix before them has no effect.
        if (!isMove)
            continue;
        if (!moveOnly)
            drawLinePixels(screen, from.x, from.y, to.x, to.y, colour_);
        // With both prefixes nothing is drawn and the pen stays at its starting point.
        pos_ = returnAfter ? from : to;
    }
}

} // namespace tastmod
