#pragma once
// Demonstration page 2: frequency shift keying by the example of the V.23 modem. Not built yet:
// choosing it goes straight back to the menu.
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

private:
    [[maybe_unused]] SharedState& s;
    [[maybe_unused]] Platform& sys;
    [[maybe_unused]] PageFramework& frame;
};

} // namespace tastmod
