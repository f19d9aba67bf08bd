// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/platform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace tastmod {

Platform::Platform(Screen& screen, Backend& backend) : screen_(screen), backend_(backend) {}

// --- Step boundaries ------------------------------------------------------------------------

void Platform::pumpInput()
{
    // The backend is asked for input now and then while the program draws; a trapped key that is
    // pending runs its handler before the service goes on.
    stepsSincePump_ = 0;
    backend_.pumpInput(keyboard_);
}

void Platform::present()
{
    if (screen_.changeCount() != presentedChange_) {
        presentedChange_ = screen_.changeCount();
        backend_.present(screen_);
    }
}

std::size_t Platform::pacedSteps(std::size_t wanted)
{
    for (;;) {
        // Read anew every time: the window's shortcut may change the pace during a wait.
        const Pace& pace = backend_.pace();
        if (pace.instant()) {
            pace_.restart();
            return wanted;
        }
        if (std::size_t due = pace_.take(backend_.now(), pace.stepSeconds(), wanted))
            return due;
        present();
        backend_.waitUntil(pace_.nextDue() + backend_.pictureInterval(), keyboard_);
        runHandlers();
    }
}

void Platform::setPixelsPaced(const float* xs, const float* ys, std::size_t count, const Screen::RunBox& box,
                              int colour)
{
    for (std::size_t done = 0; done < count;) {
        const std::size_t due = pacedSteps(count - done);
        screen_.setRun(xs + done, ys + done, due, box, colour);
        done += due;
        // A handler that runs between two points finds the pen where setPixel would have left it.
        pen_.moveTo(roundHalfEven(xs[done - 1]), roundHalfEven(ys[done - 1]));
        drawn();
    }
}

void Platform::setPixelsPaced(const Screen::IndexRun& run, int colour)
{
    for (std::size_t done = 0; done < run.count;) {
        const std::size_t due = pacedSteps(run.count - done);
        screen_.setIndices({run.at + done, due, run.firstRow, run.lastRow, run.base}, colour);
        done += due;
        penToIndex(run.base + run.at[done - 1]);
        drawn();
    }
}

void Platform::emptyPoll()
{
    // Two polls in a row that find nothing, with no wait and no drawing between them: the program
    // is busy-waiting for a key, so let the backend wait for input instead.
    if (idleStreak_) {
        pace_.restart();
        present();
        backend_.idle(keyboard_);
        runHandlers();
    }
    idleStreak_ = true;
}

void Platform::movePen(double x, double y)
{
    pen_.moveTo(roundHalfEven(x), roundHalfEven(y));
}

// --- Screen ---------------------------------------------------------------------------------

void Platform::setScreenMode()
{
    step();
    screen_.clear();
    screen_.setBackgroundValue(0);
    foreground_ = 15;
    grid_.locate(1, 1);
    pen_.moveTo(Screen::width / 2, Screen::height / 2);
    drawn();
}

void Platform::setColours(int foreground)
{
    step();
    foreground_ = foreground;
}

void Platform::setColours(int foreground, int background)
{
    step();
    foreground_ = foreground;
    screen_.setBackgroundValue(background);
    drawn();
}

void Platform::clearScreen()
{
    step();
    screen_.clear();
    grid_.locate(1, 1);
    drawn();
}

void Platform::drawLine(double x1, double y1, double x2, double y2, int colour)
{
    drawLine(x1, y1, x2, y2, colour, 0xFFFF);
}

void Platform::drawLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t pattern)
{
    step();
    drawLinePixels(screen_, roundHalfEven(x1), roundHalfEven(y1), roundHalfEven(x2), roundHalfEven(y2), colour,
                   pattern);
    movePen(x2, y2);
    drawn();
}

void Platform::drawBox(double x1, double y1, double x2, double y2, int colour)
{
    step();
    int ax = roundHalfEven(x1), ay = roundHalfEven(y1), bx = roundHalfEven(x2), by = roundHalfEven(y2);
    drawLinePixels(screen_, ax, ay, bx, ay, colour);
    drawLinePixels(screen_, bx, ay, bx, by, colour);
    drawLinePixels(screen_, bx, by, ax, by, colour);
    drawLinePixels(screen_, ax, by, ax, ay, colour);
    movePen(x2, y2);
    drawn();
}

void Platform::fillBox(double x1, double y1, double x2, double y2, int colour)
{
    step();
    int ax = roundHalfEven(x1), ay = roundHalfEven(y1), bx = roundHalfEven(x2), by = roundHalfEven(y2);
    screen_.fill(ax, ay, bx, by, colour);
    movePen(x2, y2);
    drawn();
}

void Platform::drawCircle(double cx, double cy, double radius, int colour)
{
    step();
    int x0 = roundHalfEven(cx), y0 = roundHalfEven(cy), r = roundHalfEven(radius);
    if (r <= 0) {
        screen_.set(x0, y0, colour);
    } else {
        // Midpoint circle: every octant from the same error term, so the ring is round and symmetric.
        int x = r, y = 0, err = 1 - r;
        while (x >= y) {
            const int points[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y}, {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
            for (const auto& p : points)
                screen_.set(x0 + p[0], y0 + p[1], colour);
            ++y;
            if (err < 0) {
                err += 2 * y + 1;
            } else {
                --x;
                err += 2 * (y - x) + 1;
            }
        }
    }
    pen_.moveTo(x0, y0);
    drawn();
}

void Platform::drawMacro(std::string_view commands)
{
    step();
    pen_.run(screen_, commands);
    drawn();
}

void Platform::drawMacro(PenColourFrom command)
{
    step();
    pen_.setColour(*command.role);
    drawn();
}

// --- Text -----------------------------------------------------------------------------------

void Platform::locateText(int row, int column)
{
    step();
    grid_.locate(row, column);
}

void Platform::printText(std::string_view text)
{
    step();
    grid_.print(screen_, text, foreground_, false);
    drawn();
}

void Platform::printLine(std::string_view text)
{
    step();
    grid_.print(screen_, text, foreground_, true);
    drawn();
}

void Platform::kitInit()
{
    kit_.init();
}

void Platform::kitDefineFont(KitFont id, const GlyphFont& font)
{
    kit_.defineFont(id, font);
}

void Platform::kitTextAt(double x, double y, int colour, KitFont fontId, int spacing, std::string_view text)
{
    step();
    kit_.text(screen_, {roundHalfEven(x), roundHalfEven(y)}, colour, fontId, spacing, text);
    drawn();
}

// --- Keyboard -------------------------------------------------------------------------------

std::string Platform::readKey()
{
    step();
    backend_.pumpInput(keyboard_);
    runHandlers();
    if (!keyboard_.waiting())
        emptyPoll();
    return keyboard_.take();
}

bool Platform::keyWaiting()
{
    step();
    backend_.pumpInput(keyboard_);
    runHandlers();
    if (!keyboard_.waiting())
        emptyPoll();
    return keyboard_.waiting();
}

void Platform::keyTrapOn(KeyTrap trap)
{
    keyboard_.trapOn(trap);
}

void Platform::keyTrapOff(KeyTrap trap)
{
    keyboard_.trapOff(trap);
}

void Platform::setKeyTrapHandler(KeyTrap trap, std::function<void()> handler)
{
    keyboard_.setHandler(trap, std::move(handler));
    // A press that waited for its handler runs it now.
    runHandlers();
}

// --- Sound and time -------------------------------------------------------------------------

void Platform::playTone(int hz, int ticks)
{
    step();
    if (ticks <= 0)
        return;
    // A full queue holds the program up until the sounding tone makes room.
    while (tones_.queued(backend_.now()) >= ToneQueue::capacity) {
        pace_.restart();
        present();
        backend_.waitUntil(tones_.nextSlotFree(backend_.now()), keyboard_);
    }
    Tone t = tones_.add(backend_.now(), hz, ticks);
    backend_.playTone(t.start, hz, ticks);
}

void Platform::waitSeconds(double seconds)
{
    step();
    idleStreak_ = false;
    // The wait is no drawing time: paced steps after it start a new schedule.
    pace_.restart();
    int ticks = roundHalfEven(seconds * ticksPerSecond);
    double start = backend_.now();
    for (int i = 1; i <= ticks; ++i) {
        double tickEnd = start + i / ticksPerSecond;
        bool handled = false;
        while (backend_.now() < tickEnd) {
            present();
            backend_.waitUntil(tickEnd, keyboard_);
            handled = runHandlers() || handled;
        }
        // A trap handler that ran during the wait ends it at this tick.
        if (handled)
            break;
    }
}

float Platform::clockSeconds()
{
    double seconds = std::fmod(backend_.startOfDaySeconds() + backend_.now(), 86400.0);
    double ticks = std::floor(seconds * ticksPerSecond + 1e-7);
    return static_cast<float>(ticks / ticksPerSecond);
}

double Platform::randomFraction()
{
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<double>(seed_ >> 1) / 2147483648.0;
}

void Platform::reseedFromClock()
{
    float seconds = clockSeconds();
    std::memcpy(&seed_, &seconds, sizeof seed_);
}

void Platform::endProgram()
{
    present();
    double end = tones_.endOfQueue();
    while (backend_.now() < end)
        backend_.waitUntil(end, keyboard_);
    throw ProgramExit{0};
}

} // namespace tastmod
