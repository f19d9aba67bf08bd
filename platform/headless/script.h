// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key scripts of the headless runner: whitespace-separated tokens.
//   wait:S      S seconds (decimal) of program time pass
//   shot:FILE   the screen is written to FILE now ("-": standard output)
//   Enter Esc Space Tab Backspace Up Down Left Right Home End PgUp PgDn Ins Del F1 ... F12
//               type that key
//   anything else types its characters one after another (UTF-8; German letters as code page 437)
// Keys between two waits arrive at the same instant, in order, as if typed ahead.
// Limits: a script is at most Script::maxBytes long and asks for at most Script::maxSeconds of
// program time, in one wait or in all together. Waits add up in decimal, exactly as written
// (counted in nanoseconds; a wait finer than that is rounded up), so 864000 times wait:0.1 is
// one day to the nanosecond.
// A parsed script takes two bytes per key plus the shot names and a few bytes per wait.
#include "platform/backend.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastmod {

struct ScriptEvent {
    enum class Kind { Key, Shot };
    Kind kind = Kind::Key;
    double time = 0;          // program seconds
    KeyPress key;             // Key
    std::string_view file;    // Shot; valid as long as the script
};

class Script {
public:
    static constexpr double maxSeconds = 24 * 3600.0;            // one day of program time
    static constexpr std::size_t maxBytes = std::size_t{64} << 20;  // 64 MiB
    static constexpr std::uint64_t nanosecondsPerSecond = 1'000'000'000;
    static constexpr std::uint64_t maxNanoseconds = 24 * 3600 * nanosecondsPerSecond;

    // Events in time order; the script ends at end(), no earlier than its last event.
    std::size_t size() const { return events_.size(); }
    ScriptEvent operator[](std::size_t i) const;
    double end() const { return end_; }
    // The shot names, in script order.
    std::vector<std::string_view> shotFiles() const;
    // Bytes of memory the script holds.
    std::size_t heldBytes() const;

    // Building, in script order.
    void reserve(std::size_t events, std::size_t waits, std::size_t shots, std::size_t nameBytes);
    void addKey(KeyPress key);
    void addShot(std::string_view file);
    void addWait(std::uint64_t nanoseconds);

private:
    struct Step {   // the events from `first` on happen at `time`, up to the next step
        std::uint32_t first;
        double time;
    };
    struct Shot {
        std::uint32_t event, nameStart, nameLength;
    };
    std::vector<KeyPress> events_;   // a shot is KeyPress{0, 0}, which no key is
    std::vector<Step> steps_;
    std::vector<Shot> shots_;
    std::string names_;
    std::uint64_t endNanoseconds_ = 0;
    double end_ = 0;
};

// Parses a script; on a malformed token or a script over the limits returns nullopt and sets
// `error` to one line.
std::optional<Script> parseScript(std::string_view text, std::string& error);

// Reads a script file ("-": standard input; a byte-order mark at its start is skipped). Returns false and sets `error`
// to one line when the file cannot be read or is longer than Script::maxBytes.
bool readScriptFile(const std::string& path, std::string& text, std::string& error);

// The key a key name stands for ("Enter", "F12", ...), if it is one.
std::optional<KeyPress> namedKey(std::string_view name);

} // namespace tastmod
