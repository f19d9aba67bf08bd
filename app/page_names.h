// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demonstration pages of the page registry as the help texts, the messages and the man page
// name them: one word per page, in the order of the menu, joined as a sentence lists things.
#include "shell/demo_page.h"

#include <string>
#include <string_view>

namespace tastmod {

// What a list says of one page.
using PageWord = std::string (*)(const PageRecord& page);

std::string pageName(const PageRecord& page);     // "qpsk", its name on the command line
std::string pageLabel(const PageRecord& page);    // "QPSK", its short name in English
std::string pageKey(const PageRecord& page);      // "3", its menu key

// The word of every page, ", " between them and `last` before the last one: with `last` " or ",
// "ask, ..., fsk or qpsk".
std::string listedPages(PageWord word, std::string_view last);

// The names of the first and the last page as a command takes several: "ask,qpsk"; empty with
// only one page.
std::string firstAndLastPageNames();

} // namespace tastmod
