// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests expect of the pages of the registry, whichever pages it holds: their names as a
// message lists them, and the menu's digits that open none.
#include "pages/page_registry.h"

#include <string>
#include <string_view>
#include <vector>

namespace tastmod::test {

// "ask, fsk and qpsk": the names in menu order, `between` them and `last` before the last one.
inline std::string registeredPageNames(std::string_view between, std::string_view last)
{
    std::string names;
    for (std::size_t i = 0; i < pageRegistry.size(); ++i) {
        if (i > 0)
            names += i + 1 == pageRegistry.size() ? last : between;
        names += pageRegistry[i].record.name;
    }
    return names;
}

// The digits 1 to 9 that are no page's menu key.
inline std::vector<std::string> digitsWithoutPage()
{
    std::vector<std::string> digits;
    for (int digit = 1; digit <= 9; ++digit) {
        bool taken = false;
        for (const RegisteredPage& page : pageRegistry)
            taken = taken || page.record.menuChoice == digit;
        if (!taken)
            digits.push_back(std::to_string(digit));
    }
    return digits;
}

} // namespace tastmod::test
