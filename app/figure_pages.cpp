// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/figure_pages.h"

#include "pages/page_registry.h"

namespace tastmod {

const std::vector<FigurePage>& figurePages()
{
    static const std::vector<FigurePage> pages = [] {
        std::vector<FigurePage> list{{"menu", "", false}};
        for (const RegisteredPage& page : pageRegistry)
            list.push_back({std::string(page.record.name), std::to_string(page.record.menuChoice), true,
                            page.record.signals});
        list.push_back({"notes", "F1", false});
        list.push_back({"print-notes", "F2", false});
        return list;
    }();
    return pages;
}

std::optional<FigureSignals> parseFigureSignals(std::string_view text)
{
    auto isBits = [](std::string_view s) {
        return s.size() == 8 && s.find_first_not_of("01") == std::string_view::npos;
    };
    auto comma = text.find(',');
    if (comma == std::string_view::npos)
        return std::nullopt;
    std::string_view a = text.substr(0, comma), b = text.substr(comma + 1);
    if (!isBits(a) || !isBits(b))
        return std::nullopt;
    return FigureSignals{std::string(a), std::string(b)};
}

std::string figureScript(const FigurePage& page, const SchemeEntry& scheme,
                         const std::optional<FigureSignals>& signals, bool prepared)
{
    std::string script;
    // The program starts in its first scheme; any other is chosen in the colour menu.
    if (scheme.key != startScheme.key)
        script += "f wait:1 " + (scheme.key == "\x0d" ? std::string("Enter") : std::string(scheme.key)) + " wait:1 ";
    if (!page.demonstration) {
        script += page.keys + " wait:1";
        return script;
    }
    // Signal A is typed once the page waits for it, B once A's oscillogram is drawn; a page of
    // one signal asks for A alone.
    FigureSignals typed = signals.value_or(FigureSignals{"00000000", "00000000"});
    script += page.keys + " wait:1 " + typed.a;
    script += page.signals == 2 ? " wait:3 " + typed.b + " wait:5" : std::string(" wait:5");
    if (!signals)
        script += " Up wait:3";
    if (prepared)
        script += " F12 wait:1";
    return script;
}

} // namespace tastmod
