// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// tastmod sound: a page's signals as a WAV file, keyed as the page keys its carriers.
//   tastmod sound PAGE [--signals A,B] [--part NAME] [--slow] [--mapping page|itu]
//                      [--framing 8n1|none] [--sample-rate N] [--repeat N] [--start-time T] -o FILE.wav
#include "app/sound/sound_parts.h"
#include "app/text_output.h"

#include <optional>
#include <string>
#include <vector>

namespace tastmod {

extern const char* const soundUsageText;

// What one sound command asks for.
struct SoundRequest {
    std::string page;
    std::vector<const sound::Part*> parts;
    std::optional<sound::Signals> signals;   // nullopt: random, renewed from the start time
    sound::Settings settings;
    int repeat = 1;
    double startOfDaySeconds = 0;
    std::string output;
};

// Parses the sound command's arguments (those after "sound"). Returns nullopt and sets `error`
// to one line on a usage error, or sets `help` for --help.
std::optional<SoundRequest> parseSoundArguments(const std::vector<std::string>& args, bool& help,
                                                std::string& error);

// The bits of a figure's "10110010" signals.
sound::Bits soundBits(const std::string& bits);

// Runs the sound command on its arguments; returns the exit status: 0 written, 2 usage error,
// 1 the file could not be written.
int runSoundCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err);

} // namespace tastmod
