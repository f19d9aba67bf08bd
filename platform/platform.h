// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The services the program draws, reads keys, plays tones and keeps time with. One object per
// program run; it owns the pen, the text cursor, the kit fonts, the keyboard and the tone queue,
// and calls the backend for time, keys and showing the screen.
//
// Every service call is a step boundary: before it does its work, a trapped key that is pending
// runs its handler. Coordinates are rounded to the nearest pixel (ties to even); colours count
// modulo 16.
#include "platform/backend.h"
#include "platform/draw_macro.h"
#include "platform/keyboard.h"
#include "platform/kit.h"
#include "platform/screen.h"
#include "platform/text_grid.h"
#include "platform/ticks.h"
#include "platform/tone_queue.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace tastmod {

// Rounds to the nearest integer, ties to the even neighbour. Every coordinate goes through here,
// so it is inline: adding and taking away 1.5 x 2^52 leaves a double rounded to a whole number
// in the rounding mode, which is to nearest, ties to even (exact for |value| < 2^51).
inline int roundHalfEven(double value)
{
    constexpr double shift = 6755399441055744.0;
    if (value > -1e9 && value < 1e9)
        return static_cast<int>((value + shift) - shift);
    return static_cast<int>(std::nearbyint(value));
}

class Platform {
public:
    Platform(Screen& screen, Backend& backend);

    Screen& screen() { return screen_; }
    Backend& backend() { return backend_; }

    // --- Screen ---------------------------------------------------------------------------
    void setScreenMode();                           // 640 x 480, 16 colours, text grid 80 x 30
    void setColours(int foreground);                // background value unchanged
    void setColours(int foreground, int background);
    int foregroundColour() const { return foreground_; }
    void clearScreen();                             // every pixel colour 0
    void drawLine(double x1, double y1, double x2, double y2, int colour);
    void drawLine(double x1, double y1, double x2, double y2, int colour, std::uint16_t pattern);
    void drawBox(double x1, double y1, double x2, double y2, int colour);
    void fillBox(double x1, double y1, double x2, double y2, int colour);
    void drawCircle(double x, double y, double radius, int colour);
    void setPixel(double x, double y) { setPixel(x, y, foreground_); }   // in the foreground colour
    // Inline: the oscillograms and bit cells set tens of thousands of pixels a renewal.
    void setPixel(double x, double y, int colour)
    {
        step();
        int px = roundHalfEven(x), py = roundHalfEven(y);
        screen_.set(px, py, colour);
        pen_.moveTo(px, py);
        drawn();
    }
    // A run of points, as setPixel would set them one after the other, with one step boundary
    // before the run instead of one before each point (the oscillograms set 541 points a cell).
    // Each point is a paced step: at a pace other than instant the run is set as its points fall
    // due, with the waits between them step boundaries like any other.
    // `box` holds every point of the run (Screen::setRun); a caller that stops in the middle of a
    // run passes the points it has reached, with the same box.
    void setPixels(const float* xs, const float* ys, std::size_t count, const Screen::RunBox& box, int colour)
    {
        step();
        if (count == 0)
            return;
        if (!backend_.pace().instant()) {
            setPixelsPaced(xs, ys, count, box, colour);
            return;
        }
        screen_.setRun(xs, ys, count, box, colour);
        pen_.moveTo(roundHalfEven(xs[count - 1]), roundHalfEven(ys[count - 1]));
        drawn();
    }
    // The same for a run whose pixel indices were worked out before (Screen::runIndices).
    void setPixels(const Screen::IndexRun& run, int colour)
    {
        step();
        if (run.count == 0)
            return;
        if (!backend_.pace().instant()) {
            setPixelsPaced(run, colour);
            return;
        }
        screen_.setIndices(run, colour);
        penToIndex(run.base + run.at[run.count - 1]);
        drawn();
    }
    // One step of a signal's picture that is not a carrier point (a bit cell): at a pace other
    // than instant it costs its time, before it is drawn. At instant it does nothing at all.
    void pacedStep()
    {
        if (!backend_.pace().instant()) {
            step();
            pacedSteps(1);
        }
    }
    // The pen: "U D L R G M B N TA C", and "C=" a colour role as its own command.
    void drawMacro(std::string_view commands);
    void drawMacro(PenColourFrom command);

    // --- Text grid (ROM font) ---------------------------------------------------------------
    void locateText(int row, int column);
    // Writes at the text cursor in the foreground colour, the rest of each cell colour 0.
    void printText(std::string_view text);          // no line end: the cursor stays after the text
    void printLine(std::string_view text);          // with line end: the cursor goes to column 1 of the next row

    // --- Kit text ---------------------------------------------------------------------------
    void kitInit();
    void kitDefineFont(KitFont id, const GlyphFont& font);
    // The kit's text with the top left corner of its first glyph at (x, y).
    void kitTextAt(double x, double y, int colour, KitFont fontId, int spacing, std::string_view text);

    // --- Keyboard ---------------------------------------------------------------------------
    // Empty when no key is waiting; a character; or NUL + scan code for an extended key.
    std::string readKey();
    bool keyWaiting();
    void keyTrapOn(KeyTrap trap);
    void keyTrapOff(KeyTrap trap);
    void setKeyTrapHandler(KeyTrap trap, std::function<void()> handler);
    bool keyboardPending(KeyTrap trap) const { return keyboard_.pending(trap); }
    bool keyTrapIsOn(KeyTrap trap) const { return keyboard_.trapIsOn(trap); }
    bool keyTrapHandlerRunning(KeyTrap trap) const { return keyboard_.handlerRunning(trap); }

    // --- Sound and time ---------------------------------------------------------------------
    void playTone(int hz, int ticks);               // queued; waits while the queue is full
    void waitSeconds(double seconds);               // round(s x 18.2065) clock ticks
    float clockSeconds();                           // seconds since midnight, in whole ticks
    double programSeconds() { return backend_.now(); }

    // --- What the screen shows, in words ----------------------------------------------------
    void tellScreenState(const ScreenState& state)
    {
        if (state == screenState_)
            return;
        screenState_ = state;
        backend_.screenStateChanged(state);
    }
    const ScreenState& screenState() const { return screenState_; }
    double randomFraction();                        // in [0, 1), exactly (s >> 1) / 2^31
    void reseedFromClock();
    std::uint32_t randomSeed() const { return seed_; }
    void setRandomSeed(std::uint32_t seed) { seed_ = seed; }
    // Ends the program once the queued tones have sounded (throws ProgramExit{0}).
    [[noreturn]] void endProgram();

    const ToneQueue& tones() const { return tones_; }

private:
    // A step boundary: input now and then, and the handlers of pending trapped keys.
    void step()
    {
        if (++stepsSincePump_ >= 64)
            pumpInput();
        runHandlers();
    }
    void pumpInput();
    // Runs the handlers of pending trapped keys; time they take is no drawing time of the pace.
    bool runHandlers()
    {
        if (!keyboard_.runPendingHandlers())
            return false;
        pace_.restart();
        return true;
    }
    // Waits until at least one of `wanted` paced steps is due; returns how many are due now.
    std::size_t pacedSteps(std::size_t wanted);
    void setPixelsPaced(const float* xs, const float* ys, std::size_t count, const Screen::RunBox& box, int colour);
    void setPixelsPaced(const Screen::IndexRun& run, int colour);
    void penToIndex(std::uint32_t at)
    {
        pen_.moveTo(static_cast<int>(at % Screen::width), static_cast<int>(at / Screen::width));
    }
    void drawn() { idleStreak_ = false; }
    void emptyPoll();
    void present();
    void movePen(double x, double y);

    Screen& screen_;
    Backend& backend_;
    Keyboard keyboard_;
    DrawMacro pen_;
    TextGrid grid_;
    Kit kit_;
    ToneQueue tones_;
    PaceSchedule pace_;
    int foreground_ = 15;
    std::uint32_t seed_ = 0x50000;
    bool idleStreak_ = false;
    unsigned stepsSincePump_ = 0;
    std::uint64_t presentedChange_ = 0;
    ScreenState screenState_;
};

// numberToText(1) is " 1", numberToText(-2) "-2"; whole numbers have no decimals.
std::string numberToText(double value);
// The number a text starts with (after leading blanks), else 0.
double textToNumber(std::string_view text);


} // namespace tastmod
