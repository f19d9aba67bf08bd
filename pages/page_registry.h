// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration pages, one line each, in the order of the menu. A page's record, in its own
// folder, carries its menu key and its name on the command line; the menu dispatch, the figure
// command and the tests all read this table, so a new page is its folder and one line here.
#include "pages/ask/ask_page.h"
#include "pages/framework/page_framework.h"
#include "pages/fsk/fsk_page.h"
#include "pages/qpsk/qpsk_page.h"
#include "shell/demo_page.h"
#include "shell/shared_state.h"

#include <array>
#include <memory>

namespace tastmod {

struct RegisteredPage {
    const PageRecord& record;
    // Makes the page's driver, which works on the shared state through the page framework.
    std::unique_ptr<DemoPage> (*makeDriver)(SharedState& state, PageFramework& framework);
};

template <class Driver>
std::unique_ptr<DemoPage> makePageDriver(SharedState& state, PageFramework& framework)
{
    return std::make_unique<Driver>(state, framework);
}

inline constexpr std::array pageRegistry{
    RegisteredPage{askRecord, makePageDriver<AskPage>},
    RegisteredPage{fskRecord, makePageDriver<FskPage>},
    RegisteredPage{qpskRecord, makePageDriver<QpskPage>},
};

} // namespace tastmod
