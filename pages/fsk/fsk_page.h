// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The FSK page, menu choice 2: frequency shift keying by the example of the V.23 modem. Signal A
// keys the forward channel, signal B the back channel, each through a VCO, so the phase runs on
// across every bit border (continuous-phase FSK). The upper right quadrant holds the V.23 table.
#include "shell/demo_page.h"
#include "pages/framework/page_framework.h"

namespace tastmod {

// The page's menu key, name, title and what the shared procedures read of it.
extern const PageRecord fskRecord;

class FskPage final : public DemoPage {
public:
    FskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showFskPage(); }
    void redrawSignals() override { redrawFskSignals(); }

private:
    [[noreturn]] void showFskPage();
    void redrawFskSignals();

    // Circuit, note, table and captions
    void drawFskCircuit();
    void explainCpfsk();
    void drawV23Table();
    void explainFskA();
    void explainFskB();

    // Oscillograms
    void drawFskOscillogramA();
    void drawFskOscillogramB();

    // One cell of the forward or the back channel, whose period `fskPeriod` the bit chose; each
    // advances cellX.
    void fskBitSegmentA(float fskPeriod);
    void fskBitSegmentB(float fskPeriod);
    // One bit cell of either channel at cellX with fskPeriod, carrierAmplitude and carrierPhase.
    void fskBitSegment(float zeroY, float fskPeriod);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
