// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ASK page, menu choice 1: on-off keying of signal A, binary ASK of signal B and the DCF77
// time signal driven by signal C, which takes its bits alternately from A and B.
#include "shell/demo_page.h"
#include "pages/framework/page_framework.h"

#include <cstddef>

namespace tastmod {

// The page's menu key, name, title and what the shared procedures read of it.
extern const PageRecord askRecord;

class AskPage final : public DemoPage {
public:
    AskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showAskPage(); }
    void redrawSignals() override { redrawAskSignals(); }

private:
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

    // The carrier period of all three curves: eight periods in a cell.
    static constexpr float carrierPeriod = 6.75f;

    // One cell of each curve at cellX; each advances cellX. The DCF77 second is reduced for its
    // first `reductionLength` pixels.
    void ookBitSegment();
    void askBitSegment();
    void dcfPulseSegment(float reductionLength);

    // A second of the DCF77 curve that the time marks measure: where it starts and ends, and the
    // end of its reduction.
    struct MarkedSecond {
        float slotStartX = 0;
        float reductionEndX = 0;
        float slotEndX = 0;
    };
    // The second of bit k (1 to 8) of signal C, whose value is `pulseBit`.
    static MarkedSecond markedSecond(std::size_t k, float pulseBit);
    // The time marks and labels of one second of a 0 bit or a 1 bit.
    void markShortPulse(const MarkedSecond& second);
    void markLongPulse(const MarkedSecond& second);
    void drawSecondMarks(const MarkedSecond& second, TextKey length);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
