#pragma once
// Demonstration page 1: on-off keying of signal A, binary ASK of signal B and the DCF77 time
// signal driven by signal C, which takes its bits alternately from A and B.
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
    void ookBitSegment();
    void askBitSegment();
    void drawDcf77Oscillogram();
    void dcfPulseSegment();
    void markShortPulse();
    void markLongPulse();

private:
    void drawSecondMarks(std::string_view length);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
