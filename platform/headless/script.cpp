// SPDX-License-Identifier: GPL-3.0-or-later
// Key scripts: the tokenizer, the limits, and the compact form the headless backend replays.
// Parsing walks the text twice, once to check it and count what it holds, once to fill storage
// of exactly that size, so a script of any size costs a small constant times its length.
#include "platform/headless/script.h"

#include "platform/cp437.h"
#include "platform/headless/quoting.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <iterator>
#include <new>

namespace tastmod {
namespace {

// Turns the text of a key script into a Script and reads events back out of it. parseScript runs
// walk over the text with a Counter, then again with a Builder that appends to a Script reserved
// from those counts. Keys and shots share one array in script order, while times and file names
// are kept apart and found by event index. Appending must follow script order, since the binary
// searches in operator[] need steps and shots sorted by that index.
struct NamedKey {
    std::string_view name;
    KeyPress key;
};

constexpr std::array<NamedKey, 27> namedKeys = {{
    {"Enter", {13, 0}}, {"Esc", {27, 0}}, {"Space", {32, 0}}, {"Tab", {9, 0}}, {"Backspace", {8, 0}},
    {"Up", {0, scan::Up}}, {"Down", {0, scan::Down}}, {"Left", {0, scan::Left}}, {"Right", {0, scan::Right}},
    {"Home", {0, scan::Home}}, {"End", {0, scan::End}}, {"PgUp", {0, scan::PgUp}}, {"PgDn", {0, scan::PgDn}},
    {"Ins", {0, scan::Ins}}, {"Del", {0, scan::Del}},
    {"F1", {0, scan::F1}}, {"F2", {0, scan::F2}}, {"F3", {0, scan::F3}}, {"F4", {0, scan::F4}},
    {"F5", {0, scan::F5}}, {"F6", {0, scan::F6}}, {"F7", {0, scan::F7}}, {"F8", {0, scan::F8}},
    {"F9", {0, scan::F9}}, {"F10", {0, scan::F10}}, {"F11", {0, scan::F11}}, {"F12", {0, scan::F12}},
}};

// Stands in the event array where a shot is. No stored key may equal it, or operator[] would take
// that key for a shot; walk refuses NUL characters and addKey drops such a value.
constexpr KeyPress shotMark{0, 0};

// A non-negative decimal, digits with at most one point ("1", "0.5", ".25", "2."), in
// nanoseconds; a rest finer than a nanosecond rounds up, so no wait shrinks to fit the limit.
// Anything longer than the limit is the limit and one more (400 nines included).
std::optional<std::uint64_t> parseNanoseconds(std::string_view s)
{
    // A second point ends up in the fraction, where digitsOnly refuses it; a lone point leaves
    // both parts empty and is refused too.
    auto point = s.find('.');
    std::string_view whole = s.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view() : s.substr(point + 1);
    auto digitsOnly = [](std::string_view d) { return d.find_first_not_of("0123456789") == std::string_view::npos; };
    if ((whole.empty() && fraction.empty()) || !digitsOnly(whole) || !digitsOnly(fraction))
        return std::nullopt;
    constexpr std::uint64_t tooLong = Script::maxNanoseconds + 1;
    // Leading zeros don't count against the six digits allowed: 0000001 is one second. Six digits
    // times a billion stays far inside 64 bits.
    whole.remove_prefix(std::min(whole.find_first_not_of('0'), whole.size()));
    if (whole.size() > 6)
        return tooLong;
    std::uint64_t seconds = 0;
    for (char c : whole)
        seconds = seconds * 10 + static_cast<std::uint64_t>(c - '0');
    std::uint64_t nanoseconds = 0;
    // The fraction is padded or cut to nine digits, so .25 becomes 250000000.
    for (std::size_t i = 0; i < 9; ++i)
        nanoseconds = nanoseconds * 10 + (i < fraction.size() ? static_cast<std::uint64_t>(fraction[i] - '0') : 0);
    // 0.0000000001 gives 1 here; .9999999999 gives 1000000000, which the sum below carries into
    // the seconds.
    if (fraction.size() > 9 && fraction.substr(9).find_first_not_of('0') != std::string_view::npos)
        ++nanoseconds;
    return std::min(seconds * Script::nanosecondsPerSecond + nanoseconds, tooLong);
}

bool isBlank(char c)
{
    // Unlike std::isspace, this ignores the locale and takes negative char values, which bytes of
    // UTF-8 text can have.
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

const std::string oneDay = "86400 seconds (one day)";

// Walks the script token by token, checks each and hands it to `visit` (key, shot, wait).
template <class Visitor>
bool walk(std::string_view text, Visitor& visit, std::string& error)
{
    std::uint64_t total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        std::string_view token = text.substr(start, i - start);
        if (token.empty())
            continue;
        auto malformed = [&](const std::string& why) {
            error = "malformed script token " + quotedText(token) + ": " + why;
            return false;
        };

        if (token.substr(0, 5) == "wait:") {
            auto nanoseconds = parseNanoseconds(token.substr(5));
            if (!nanoseconds)
                return malformed("expected wait:SECONDS, e.g. wait:0.5");
            if (*nanoseconds > Script::maxNanoseconds)
                return malformed("a wait lasts at most " + oneDay);
            // Both terms are at most one day here, so the sum cannot overflow before it is
            // checked.
            total += *nanoseconds;
            if (total > Script::maxNanoseconds) {
                error = "the script asks for more than " + oneDay + " of program time, at token " + quotedText(token);
                return false;
            }
            visit.wait(*nanoseconds);
            continue;
        }
        if (token.substr(0, 5) == "shot:") {
            std::string_view file = token.substr(5);
            if (file.empty())
                return malformed("expected shot:FILE");
            if (file.find('\0') != std::string_view::npos)
                return malformed("a file name holds no NUL character");
            visit.shot(file);
            continue;
        }
        // Names come before single characters: Up is the arrow key, not the letters U and p. Case
        // matters, so up types two letters.
        if (auto key = namedKey(token)) {
            visit.key(*key);
            continue;
        }
        std::size_t at = 0;
        while (at < token.size()) {
            // Decoding moves `at` past the character, so abc yields three key events.
            auto cp = decodeUtf8(token, at);
            auto byte = cp ? unicodeToCp437(*cp) : std::nullopt;
            if (!byte)
                return malformed("a character that no key types (or malformed UTF-8)");
            if (*byte == 0)
                return malformed("no key types a NUL character");
            visit.key(KeyPress{*byte, 0});
        }
    }
    return true;
}

// Tallies what a Builder would store. The wait count is an upper bound, since addWait skips zero
// waits and merges neighbouring ones: wait:1 wait:2 counts two but makes one step.
struct Counter {
    std::size_t events = 0, waits = 0, shots = 0, nameBytes = 0;
    void key(KeyPress) { ++events; }
    void shot(std::string_view file)
    {
        ++events;
        ++shots;
        nameBytes += file.size();
    }
    void wait(std::uint64_t) { ++waits; }
};

struct Builder {
    Script& script;
    void key(KeyPress k) { script.addKey(k); }
    void shot(std::string_view file) { script.addShot(file); }
    void wait(std::uint64_t nanoseconds) { script.addWait(nanoseconds); }
};

} // namespace

std::optional<KeyPress> namedKey(std::string_view name)
{
    for (const auto& k : namedKeys)
        if (k.name == name)
            return k.key;
    return std::nullopt;
}

ScriptEvent Script::operator[](std::size_t i) const
{
    ScriptEvent e;
    // Finds the first step that begins after event i; the step before it holds the event's time,
    // and with none before it the time is 0. For "a wait:1 b wait:2 c" the steps are {1, 1.0} and
    // {2, 3.0}, so b, event 1, gets 1.0.
    auto step = std::upper_bound(steps_.begin(), steps_.end(), i,
                                 [](std::size_t index, const Step& s) { return index < s.first; });
    e.time = step == steps_.begin() ? 0.0 : std::prev(step)->time;
    if (events_[i] != shotMark) {
        e.key = events_[i];
        return e;
    }
    e.kind = ScriptEvent::Kind::Shot;
    // addShot stores a record along with each mark, so this search lands on the record whose event
    // is i.
    auto shot = std::lower_bound(shots_.begin(), shots_.end(), i,
                                 [](const Shot& s, std::size_t index) { return s.event < index; });
    e.file = std::string_view(names_).substr(shot->nameStart, shot->nameLength);
    return e;
}

std::vector<std::string_view> Script::shotFiles() const
{
    // The views point into names_, so they hold only while the Script exists and no further shot
    // is added.
    std::vector<std::string_view> files;
    for (const Shot& s : shots_)
        files.push_back(std::string_view(names_).substr(s.nameStart, s.nameLength));
    return files;
}

std::size_t Script::heldBytes() const
{
    return sizeof(Script) + events_.capacity() * sizeof(KeyPress) + steps_.capacity() * sizeof(Step) +
           shots_.capacity() * sizeof(Shot) + names_.capacity();
}

void Script::reserve(std::size_t events, std::size_t waits, std::size_t shots, std::size_t nameBytes)
{
    events_.reserve(events);
    steps_.reserve(waits);
    shots_.reserve(shots);
    names_.reserve(nameBytes);
}

void Script::addKey(KeyPress key)
{
    if (key != shotMark)   // character and scan code 0 is no key
        events_.push_back(key);
}

void Script::addShot(std::string_view file)
{
    // Both sizes are read before the appends: they are the index the mark will get and the offset
    // where the name starts. In a parsed script they fit 32 bits, as its text is at most 64 MiB.
    shots_.push_back({static_cast<std::uint32_t>(events_.size()), static_cast<std::uint32_t>(names_.size()),
                      static_cast<std::uint32_t>(file.size())});
    names_ += file;
    events_.push_back(shotMark);
}

void Script::addWait(std::uint64_t nanoseconds)
{
    if (nanoseconds == 0)
        return;
    endNanoseconds_ += nanoseconds;
    // Derived anew from the integer total, so rounding does not build up over many waits.
    end_ = static_cast<double>(endNanoseconds_) / static_cast<double>(nanosecondsPerSecond);
    // The step applies from the next event added. A wait at the script's end has no such event but
    // still moves end_.
    auto first = static_cast<std::uint32_t>(events_.size());
    if (!steps_.empty() && steps_.back().first == first)
        steps_.back().time = end_;   // no event since the last wait: one step for both
    else
        steps_.push_back({first, end_});
}

std::optional<Script> parseScript(std::string_view text, std::string& error)
{
    if (text.size() > Script::maxBytes) {
        error = "the key script is longer than 64 MiB (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
    Counter count;
    if (!walk(text, count, error))
        return std::nullopt;
    try {
        Script script;
        script.reserve(count.events, count.waits, count.shots, count.nameBytes);
        Builder build{script};
        // The result can be ignored because the same text has just passed the same checks.
        walk(text, build, error);
        return script;
    } catch (const std::bad_alloc&) {
        error = "the key script is too large to hold in memory (" + std::to_string(text.size()) + " bytes)";
        return std::nullopt;
    }
}

} // namespace tastmod
