// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/page_labels.h"

namespace tastmod {

std::string withPageLabels(const SharedState& state, std::string_view text, std::span<DemoPage* const> pages)
{
    std::string labels;
    for (const DemoPage* page : pages)
        labels += (labels.empty() ? "" : " - ") + std::string(state.text(page->record().label));
    std::string out(text);
    constexpr std::string_view mark = "{pages}";
    // Only the first mark is replaced, and a text without one comes back unchanged. With no pages
    // the labels are empty and the mark just disappears.
    if (auto at = out.find(mark); at != std::string::npos)
        out.replace(at, mark.size(), labels);
    return out;
}

} // namespace tastmod
