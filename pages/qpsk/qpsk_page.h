#pragma once
// Demonstration page 3: QPSK as used by ADR, DAB, NICAM and WLAN. Not built yet: choosing it goes
// straight back to the menu.
#include "pages/framework/demo_page.h"
#include "pages/framework/page_framework.h"

namespace tastmod {

class QpskPage final : public DemoPage {
public:
    QpskPage(SharedState& state, PageFramework& framework) : s(state), sys(state.sys), frame(framework) {}

    const PageRecord& record() const override;
    [[noreturn]] void show() override { showQpskPage(); }
    void redrawSignals() override { redrawQpskSignals(); }

    [[noreturn]] void showQpskPage();
    void redrawQpskSignals();

private:
    [[maybe_unused]] SharedState& s;
    [[maybe_unused]] Platform& sys;
    [[maybe_unused]] PageFramework& frame;
};

} // namespace tastmod
