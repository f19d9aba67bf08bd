// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The QPSK page, menu choice 3: QPSK as used by ADR, DAB, NICAM and WLAN. Signal A (channel L)
// keys the phase of the I branch, signal B (channel R) that of the Q branch, and the adder's sum
// is the QPSK signal, whose four phases the bit pairs choose.
#include "shell/demo_page.h"
#include "pages/framework/page_framework.h"

#include <string_view>

namespace tastmod {

// The page's menu key, name, title and what the shared procedures read of it.
extern const PageRecord qpskRecord;

class QpskPage final : public DemoPage {
public:
    QpskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showQpskPage(); }
    void redrawSignals() override { redrawQpskSignals(); }

private:
    [[noreturn]] void showQpskPage();
    void redrawQpskSignals();

    // Circuit and phasors
    void drawQpskCircuit();
    void drawQpskPhasors();

    // Oscillograms
    void drawPskOscillogramA();
    void drawPskOscillogramB();
    void drawQpskOscillogram();

    // The QPSK symbol of one cell: its carrier phase, and its phase's colour and label.
    struct QpskSymbol {
        float carrierPhase = 0;
        int colPhase = 0;
        std::string_view phaseText;
    };
    // The symbol that the bit pair of a cell chooses.
    QpskSymbol selectQpskSymbol(float symbolBitA, float symbolBitB) const;

    // One cell of each curve at cellX; each advances cellX.
    void pskBitSegmentA();
    void pskBitSegmentB();
    void qpskSymbolSegment(const QpskSymbol& symbol);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
