// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/whole_number.h"

#include <cstdint>

namespace tastmod {

std::optional<int> parseWholeNumber(std::string_view text, int least, int most)
{
    if (text.empty())
        return std::nullopt;
    // Past `most` the value only has to stay past it: however many digits follow, it cannot
    // overflow.
    const std::int64_t beyond = static_cast<std::int64_t>(most) + 1;
    std::int64_t n = 0;
    for (char c : text) {
        if (c < '0' || c > '9')
            return std::nullopt;
        if (n < beyond)
            n = n * 10 + (c - '0');
    }
    if (n < least || n > most)
        return std::nullopt;
    return static_cast<int>(n);
}

} // namespace tastmod
