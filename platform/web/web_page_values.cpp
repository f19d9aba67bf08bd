// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/web/web_page_values.h"

#include <emscripten.h>

namespace tastmod {
namespace {

// A value's text is never longer than this; a longer one is refused unread.
constexpr int longestText = 64;

// clang-format off
EM_JS(int, pageValueLength, (const char* field), {
    return String(Module.tastmod[UTF8ToString(field)] || "").length;
});

// The text a character (UTF-16 unit) at a time: no strings cross over, so nothing is allocated.
EM_JS(int, pageValueCharacter, (const char* field, int i), {
    return String(Module.tastmod[UTF8ToString(field)] || "").charCodeAt(i);
});

EM_JS(void, pageCall, (const char* name, int accepted, const char* value, int length), {
    const f = Module.tastmod[UTF8ToString(name)];
    if (f)
        f(accepted !== 0, UTF8ToString(value, length));
});
// clang-format on

} // namespace

std::optional<std::string> pageValue(const char* field)
{
    const int length = pageValueLength(field);
    if (length > longestText)
        return std::nullopt;
    std::string text;
    for (int i = 0; i < length; ++i) {
        const int c = pageValueCharacter(field, i);
        if (c <= 0 || c > 127)
            return std::nullopt;
        text += static_cast<char>(c);
    }
    return text;
}

void pageAnswer(const char* name, bool accepted, std::string_view value)
{
    pageCall(name, accepted ? 1 : 0, value.data(), static_cast<int>(value.size()));
}

} // namespace tastmod
