// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The command line:
//   tastmod [--scale N] [--scaling sharp|whole] [--fullscreen] [--mute] [--pace PACE] [--scheme NAME] [--lang de|en]
//   tastmod --headless [--pace PACE] [--scheme NAME] [--lang de|en] [--start-time HH:MM:SS] [--keys SCRIPT | --keys-file FILE] [--screenshot FILE] [--tone-log FILE]
//   tastmod --help | --version
#include "language/texts.h"
#include "platform/pace.h"
#include "platform/whole_number.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tastmod {

struct CommandLine {
    enum class Mode { Window, Headless, Help, Version };
    Mode mode = Mode::Window;
    // window
    int scale = 0;
    bool wholeScaling = false;   // --scaling whole: whole factors only
    bool fullscreen = false;
    bool mute = false;
    // window and headless
    Pace pace;
    const Language* language = &defaultLanguage;   // --lang
    bool paceGiven = false;
    std::optional<std::string> scheme;   // a name of the colour schemes' table, checked
    // headless
    double startOfDaySeconds = 12 * 3600.0;
    std::optional<std::string> keys;
    std::optional<std::string> keysFile;
    std::optional<std::string> screenshot;
    std::optional<std::string> toneLog;
};

// Returns nullopt and sets `error` to one line on a usage error.
std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error);

extern const char* const usageText;

} // namespace tastmod
