#pragma once
// Demonstration page 2: frequency shift keying by the example of the V.23 modem. Signal A keys
// the forward channel, signal B the back channel, each through a VCO, so the phase runs on across
// every bit border (continuous-phase FSK). Only the curves are built yet: choosing the page goes
// straight back to the menu.
#include "pages/framework/demo_page.h"
#include "pages/framework/page_framework.h"

namespace tastmod {

class FskPage final : public DemoPage {
public:
    FskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showFskPage(); }
    void redrawSignals() override { redrawFskSignals(); }

    [[noreturn]] void showFskPage();
    void redrawFskSignals();

    // Oscillograms
    void drawFskOscillogramA();
    void drawFskOscillogramB();
    void fskBitSegmentA();
    void fskBitSegmentB();

private:
    // One bit cell of either channel at cellX with fskPeriod, carrierAmplitude and carrierPhase.
    void fskBitSegment(float zeroY);

    SharedState& s;
    Platform& sys;
    PageFramework& frame;
};

} // namespace tastmod
