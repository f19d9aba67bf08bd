#pragma once
// Key scripts of the headless runner: whitespace-separated tokens.
//   wait:S      S seconds (decimal) of program time pass
//   shot:FILE   the screen is written to FILE now
//   Enter Esc Space Tab Backspace Up Down Left Right Home End PgUp PgDn Ins Del F1 ... F12
//               type that key
//   anything else types its characters one after another (UTF-8; German letters as code page 437)
// Keys between two waits arrive at the same instant, in order, as if typed ahead.
#include "platform/backend.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastmod {

struct ScriptEvent {
    enum class Kind { Key, Shot };
    Kind kind = Kind::Key;
    double time = 0;        // program seconds
    KeyPress key;
    std::string file;
};

struct Script {
    std::vector<ScriptEvent> events;   // in time order
    double end = 0;                    // program time at which the script ends
};

// Parses a script; on a malformed token returns nullopt and sets `error` to one line.
std::optional<Script> parseScript(std::string_view text, std::string& error);

// The key a key name stands for ("Enter", "F12", ...), if it is one.
std::optional<KeyPress> namedKey(std::string_view name);

} // namespace tastmod
