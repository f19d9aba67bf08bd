// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_pace.h"

#include <emscripten.h>

#include <string>

namespace tastmod {
namespace {

// clang-format off
EM_JS(int, pagePaceGeneration, (), {
    return Module.tastmodPaceGeneration | 0;
});

// The pace's text a character at a time: no strings cross over, so nothing is allocated.
EM_JS(int, pagePaceCharacter, (int i), {
    const text = String(Module.tastmodPace || "");
    return i < text.length ? text.charCodeAt(i) : 0;
});
// clang-format on

} // namespace

std::optional<Pace> paceChosenInPage(int& generation)
{
    const int now = pagePaceGeneration();
    if (now == generation)
        return std::nullopt;
    generation = now;
    std::string text;
    for (int i = 0; i < 16; ++i) {
        const int c = pagePaceCharacter(i);
        if (c <= 0 || c > 127)
            break;
        text += static_cast<char>(c);
    }
    return Pace::parse(text);
}

} // namespace tastmod
