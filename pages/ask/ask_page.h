// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ASK page, menu choice 1: on-off keying of signal A, binary ASK of signal B and the DCF77
// time signal driven by signal C, which takes its bits alternately from A and B.
#include "shell/demo_page.h"
#include "pages/framework/page_framework.h"

namespace tastmod {

// The page's menu key, name, title and what the shared procedures read of it.
extern const PageRecord askRecord;

class AskPage final : public DemoPage {
public:
    AskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showAskPage(); }
    void redrawSignals() override { redrawAskSignals(); }

    [[noreturn]] void showAskPage();
    void redrawAskSignals();

    // Circuits, phasors and texts
    void drawAskCircuits();
    void drawAskPhasors();
    void captionPcmC();
    void explainOok();
    void explainBinaryAsk();
    void explainDcf77();

    // Oscillograms
    void drawOokOscillogram();
    void drawBinaryAskOscillogram();
    void drawDcf77Oscillogram();

    // The page's own oscillogram state: the carrier period of its three curves, and the DCF77
    // curve's reduced amplitude and length and the second its time marks measure.
    float carrierPeriod = 0;
    float reducedAmplitude = 0;
    float reductionLength = 0;
    float firstPulseBit = 0;
    float slotStartX = 0;
    float reductionEndX = 0;
    float slotEndX = 0;

private:
    // One cell of each curve at cellX, with the state set for it; each advances cellX.
    void ookBitSegment();
    void askBitSegment();
    void dcfPulseSegment();
    // The time marks and labels of one second of a 0 bit or a 1 bit.
    void markShortPulse();
    void markLongPulse();
    void drawSecondMarks(TextKey length);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
