#pragma once
// The whole program: the program-wide state and the rooms that work on it, the shell, the page
// framework and the three demonstration pages. Each room sees the shared state and the services it
// needs; the pages know nothing of each other. A test makes a fresh Program on a fresh Platform.
#include "pages/ask/ask_page.h"
#include "pages/framework/page_framework.h"
#include "pages/fsk/fsk_page.h"
#include "pages/qpsk/qpsk_page.h"
#include "shell/shared_state.h"
#include "shell/shell.h"

#include <array>

namespace tastmod {

class Program : public SharedState {
    std::array<DemoPage*, 3> pages_;

public:
    explicit Program(Platform& platform)
        : SharedState(platform), pages_{&ask, &fsk, &qpsk}, shell(*this, pages_), framework(*this, shell),
          ask(*this, framework), fsk(*this, framework), qpsk(*this, framework)
    {
    }

    [[noreturn]] void programStart() { shell.programStart(); }
    void startUp() { shell.startUp(); }

    Shell shell;
    PageFramework framework;
    AskPage ask;
    FskPage fsk;
    QpskPage qpsk;
};

} // namespace tastmod
