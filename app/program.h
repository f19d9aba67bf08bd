// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The whole program: the program-wide state and the rooms that work on it, the shell, the page
// framework and the demonstration pages of the page registry. Each room sees the shared state and
// the services it needs; the pages know nothing of each other. A test makes a fresh Program on a
// fresh Platform.
#include "pages/framework/page_framework.h"
#include "pages/page_registry.h"
#include "shell/shared_state.h"
#include "shell/shell.h"

#include <array>
#include <memory>

namespace tastmod {

class Program : public SharedState {
    std::array<DemoPage*, pageRegistry.size()> pages_{};
    std::array<std::unique_ptr<DemoPage>, pageRegistry.size()> drivers_;

public:
    explicit Program(Platform& platform, const Language& language = defaultLanguage)
        : SharedState(platform, language), shell(*this, pages_), framework(*this, shell)
    {
        for (std::size_t i = 0; i < pageRegistry.size(); ++i) {
            drivers_[i] = pageRegistry[i].makeDriver(*this, framework);
            pages_[i] = drivers_[i].get();
        }
    }

    [[noreturn]] void programStart() { shell.programStart(); }
    void startUp() { shell.startUp(); }

    // The page that a menu choice opens, or none.
    DemoPage* pageFor(int menuChoice) const
    {
        for (std::size_t i = 0; i < pageRegistry.size(); ++i)
            if (pageRegistry[i].record.menuChoice == menuChoice)
                return pages_[i];
        return nullptr;
    }

    Shell shell;
    PageFramework framework;
};

} // namespace tastmod
