// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/page_names.h"

#include "pages/page_registry.h"

namespace tastmod {

// Turns the registry's pages into words and joins them; listedPages takes one of the word
// functions as a pointer and calls it for each page in registry order.
std::string pageName(const PageRecord& page) { return std::string(page.name); }
std::string pageLabel(const PageRecord& page) { return std::string(page.label.in(englishTexts)); }
std::string pageKey(const PageRecord& page) { return std::to_string(page.menuChoice); }

std::string listedPages(PageWord word, std::string_view last)
{
    std::string text;
    for (std::size_t i = 0; i < pageRegistry.size(); ++i) {
        // The separator goes before its word, so two pages are joined by `last` alone.
        if (i > 0)
            text += i + 1 == pageRegistry.size() ? last : ", ";
        text += word(pageRegistry[i].record);
    }
    return text;
}

std::string firstAndLastPageNames()
{
    // A single page would otherwise be named twice.
    if (pageRegistry.size() < 2)
        return {};
    return pageName(pageRegistry.front().record) + "," + pageName(pageRegistry.back().record);
}

} // namespace tastmod
