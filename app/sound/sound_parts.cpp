// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/sound_parts.h"

#include "app/sound/page_sounds.h"

#include <string>

namespace tastmod::sound {

// Holds the table of parts and answers lookups in it by page name. The lookups scan from the top,
// so the order of the rows is both the playing order and the order of the names in messages. The
// pointers they return lead into this table, which lasts as long as the program. An unknown page
// gives an empty result, not an error.
const std::array<Part, 8> parts{{
    {"ask", "ook", true, renderOok},
    {"ask", "ask", true, renderBinaryAsk},
    {"ask", "dcf77", true, renderDcf77},
    {"fsk", "forward", false, renderFskForward},
    {"fsk", "forward600", false, renderFskForward600},
    {"fsk", "back", false, renderFskBack},
    {"fsk", "line", true, renderFskLine},
    {"qpsk", "qpsk", true, renderQpsk},
}};

std::vector<const Part*> defaultParts(std::string_view page)
{
    std::vector<const Part*> list;
    // For "fsk" this finds only `line`, for "ask" all three of its rows.
    for (const Part& part : parts)
        if (part.page == page && part.byDefault)
            list.push_back(&part);
    return list;
}

const Part* findPart(std::string_view page, std::string_view name)
{
    for (const Part& part : parts)
        if (part.page == page && part.name == name)
            return &part;
    return nullptr;
}

std::string partNames(std::string_view page)
{
    std::string names;
    for (const Part& part : parts)
        if (part.page == page)
            names += (names.empty() ? "" : ", ") + std::string(part.name);
    return names;
}

} // namespace tastmod::sound
