// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The page framework: what the three demonstration pages share. The PCM signals and their random
// renewal, the page frame and the page key loop, the PCM entry, the bit rows, and the two loops
// every oscillogram is made of (eight cells, and one carrier cell point by point). What differs
// between the pages it reads from the record of the page shown.
#include "shell/demo_page.h"
#include "pages/framework/carrier_pixels.h"
#include "pages/framework/carrier_sines.h"
#include "pages/framework/signal_area.h"
#include "shell/shared_state.h"
#include "shell/shell_services.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace tastmod {

// A bit of a PCM signal as the entry or the generator produces it: its value and the label drawn
// under its cell.
struct PcmBit {
    float bitValue = 0;
    std::string bitText;
};

// The bit that a random fraction gives, labelled " 0" or " 1": a fraction of exactly 0.5 rounds
// to the even neighbour, 0.
PcmBit bitOfFraction(double fraction);

class PageFramework {
public:
    PageFramework(SharedState& state, ShellServices& shell) : s(state), sys(state.sys), shell_(shell) {}

    // --- Page frame and key loop ----------------------------------------------------------
    // The start of every page: a cleared screen, the title bar with the page's title, the frame.
    // The shared procedures read the page's record from now on.
    void openPage(DemoPage& page);
    void drawPageFrame();
    void drawSectionLabels();
    // The common ending of every page: the key loop with the new-signals key armed, the keys typed
    // ahead discarded, then the main menu.
    [[noreturn]] void endPage();

    // --- PCM signals ----------------------------------------------------------------------
    void newRandomSignals();

    // --- PCM entry ------------------------------------------------------------------------
    void enterPcmA();
    void enterPcmB();

    // --- Bit rows -------------------------------------------------------------------------
    void drawPcmGrid();
    void drawPcmC();

    // --- Circuits ----------------------------------------------------------------------------
    // The terminals of the circuits' signal lines: circles of radius 2 in colDiagram.
    struct Terminal {
        int x, y;
    };
    void drawTerminals(std::span<const Terminal> terminals);

    // --- Captions of rows A and B (ASK and FSK pages); a page of one signal has no row B ---
    void captionPcmA();
    void captionPcmB();

    // --- The loops of every oscillogram -----------------------------------------------------
    // cellX = 15, then for each bit k = 1 to 8: `cell`(bit k of signal), which draws the cell and
    // advances cellX.
    template <class Cell>
    void forEachCell(const PcmSignal& signal, Cell cell)
    {
        s.cellX = signal_area::firstCellX;
        for (std::size_t k = 1; k <= signal_area::bitsPerRow; ++k)
            cell(signal[k]);
    }
    // Sets the carrier point by point from t = tFrom while t <= tTo (steps of 0.1, single
    // precision) at (t + cellX, zeroY - amplitude * sin(2 pi t / period + phase + extraPhase));
    // in `colour`, or in the foreground colour without one.
    void plotCarrier(float tFrom, float tTo, float zeroY, float amplitude, float period, float phase,
                     float extraPhase = 0, std::optional<int> colour = std::nullopt);
    // One whole cell of 54 pixels, then cellX += 54.
    void carrierCell(float zeroY, float amplitude, float period, float phase, float extraPhase = 0,
                     std::optional<int> colour = std::nullopt);

    // The page that was opened last (none before the first); it is on the screen while the
    // new-signals trap is on.
    const PageRecord* currentRecord() const { return record_; }

private:
    void pageKeyLoop();
    void onNewSignalsKey();
    void drawEntryPrompt();
    // The next bit of the generator.
    PcmBit randomBit();
    // The bit rows' cursor at the start of row A, B or C, in the row's colour.
    void setRowA();
    void setRowB();
    void setRowC();
    // A 0 or a 1 cell at the cursor, labelled with bitText.
    void drawPcmBit0(std::string_view bitText);
    void drawPcmBit1(std::string_view bitText);
    void drawBit(const PcmBit& bit);
    // An exercise without bits draws its cells empty.
    void drawEmptyCell();

    // The entry of one signal in the colour of its row, with the page's caption and channel letter.
    void enterPcm(PcmSignal& signal, ColourRole colour, std::span<const KitLine> caption, std::string_view channel,
                  void (PageFramework::*setRow)(), char asked);
    // Waits for the key of one bit while the "?" and `channelLetter` blink; leaves for the menu
    // on Enter.
    PcmBit readBitKey(std::string_view channelLetter);
    // Eight bits, each stored and drawn at once: typed for the signal `asked` ('A', 'B') while
    // `channelLetter` blinks, or from the generator when `asked` is 0.
    void storeRow(PcmSignal& signal, char asked = 0, std::string_view channelLetter = {});
    // The page shown with its signals complete, in words.
    ScreenState finishedState() const;
    const PageRecord& page() const { return *record_; }

    SharedState& s;
    Platform& sys;
    ShellServices& shell_;
    DemoPage* current_ = nullptr;
    const PageRecord* record_ = nullptr;
    CarrierSines sines_;
    CarrierPixels pixels_;
};

} // namespace tastmod
