// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_pace.h"

#include "platform/web/web_page_values.h"

#include <emscripten.h>

#include <string>

namespace tastmod {
namespace {

// clang-format off
EM_JS(int, pagePaceGeneration, (), {
    return Module.tastmod.paceGeneration | 0;
});

// The page may not have set paceTaken; the verdict is then dropped. Both strings are copied out
// during the call, so the pointers need not outlive it.
EM_JS(void, pageTookPace, (int accepted, const char* name, const char* label), {
    if (Module.tastmod.paceTaken)
        Module.tastmod.paceTaken(accepted !== 0, UTF8ToString(name), UTF8ToString(label));
});

// The table as lines of name, tab, label.
EM_JS(void, pageOfferPaces, (const char* table), {
    if (Module.tastmod.offerPaces)
        Module.tastmod.offerPaces(UTF8ToString(table).split("\n").map(function (line) {
            const [name, label] = line.split("\t");
            return { name: name, label: label };
        }));
});
// clang-format on

} // namespace

void offerPacesToPage()
{
    // The newline goes before each entry but the first: one at the end would make the page's split
    // yield an extra entry with an empty name.
    std::string table;
    for (const NamedPace& p : namedPaces)
        table.append(table.empty() ? "" : "\n").append(p.name).append("\t").append(p.label);
    pageOfferPaces(table.c_str());
}

void takePaceFromPage(int& generation, Pace& pace)
{
    const int now = pagePaceGeneration();
    if (now == generation)
        return;
    // Noted before the value is checked, so a refused pace is answered once, not again on every
    // call.
    generation = now;
    const std::optional<std::string> text = pageValue("pace");
    // Nothing asked for keeps the pace.
    std::optional<Pace> chosen = text && text->empty() ? std::optional<Pace>(pace) : std::nullopt;
    // Text refused by pageValue or by Pace::parse leaves `chosen` empty: `pace` stays, and the
    // page hears 0 with it.
    if (text && !text->empty())
        chosen = Pace::parse(*text);
    if (chosen)
        pace = *chosen;
    pageTookPace(chosen ? 1 : 0, pace.name().c_str(), pace.label().c_str());
}

} // namespace tastmod
