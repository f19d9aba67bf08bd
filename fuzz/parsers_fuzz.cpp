// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target: the key-script parser and the command-line parsers, on the same input.
// The input is a script as it is; split at line feeds it is a command line, for the program and
// (without a leading "figure", "sheet" or "sound") for the figure, the sheet and the sound command.
// Properties checked beyond "no crash, no sanitizer report":
//   a parsed script has its events in time order, every event at or before the script's end, the
//   end finite and within one day, and a few bytes held per script byte; a script whose waits
//   are clearly more than one day, alone or together, is refused;
//   a parsed command line is consistent (one mode, its own options only, values in range, a
//   language of the table), and so is a parsed figure request (pages, schemes, scale and dpi in
//   range, an output, a language) and a parsed sheet request (pages, an exercise, a scheme, a
//   paper, a count in range, an output, a language) and a parsed sound request (a page with its
//   own parts only, rate and repeats in range, an output);
//   every message is one line without control characters or bidirectional and invisible format
//   characters, of readable length.
#include "app/command_line.h"
#include "app/figure_command.h"
#include "app/sheet/sheet_command.h"
#include "app/sheet/sheet_title.h"
#include "app/sound/sound_command.h"
#include "app/sound/sound_render.h"
#include "platform/cp437.h"
#include "platform/headless/script.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace tastmod;

void check(bool ok)
{
    if (!ok)
        std::abort();   // libFuzzer reports the input
}

// Characters that must never reach a terminal raw: they reorder or hide what follows.
bool reordersOrHides(char32_t cp)
{
    return cp == 0x061C || cp == 0x200E || cp == 0x200F || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2066 && cp <= 0x2069) || cp == 0xFEFF || (cp >= 0xE0000 && cp <= 0xE007F);
}

void checkMessage(const std::string& error)
{
    check(!error.empty() && error.size() < 800);
    for (unsigned char c : error)
        check(c >= 0x20 && c != 0x7f);
    std::size_t at = 0;
    while (at < error.size()) {
        auto cp = decodeUtf8(error, at);
        if (!cp)
            ++at;   // a stray byte of the message's own text
        else
            check(!reordersOrHides(*cp));
    }
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The waits of a script as a plain reading finds them: whether any is not a finite number within
// one day, or they add up to more than one day, by more than long double's rounding could hide.
bool asksTooMuchTime(std::string_view text)
{
    constexpr long double limit = Script::maxSeconds * (1 + 1e-12L);
    long double total = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && isBlank(text[i]))
            ++i;
        std::size_t start = i;
        while (i < text.size() && !isBlank(text[i]))
            ++i;
        std::string_view token = text.substr(start, i - start);
        if (token.substr(0, 5) != "wait:" || token.size() == 5)
            continue;
        std::string digits(token.substr(5));
        if (digits.find_first_not_of("0123456789.") != std::string::npos || digits.find_first_of("0123456789") == std::string::npos ||
            digits.find('.') != digits.rfind('.'))
            continue;   // malformed anyway
        long double seconds = std::strtold(digits.c_str(), nullptr);
        if (!std::isfinite(seconds) || seconds > limit)
            return true;
        total += seconds;
        if (total > limit)
            return true;
    }
    return false;
}

void fuzzScript(std::string_view text)
{
    std::string error;
    auto script = parseScript(text, error);
    if (!script) {
        checkMessage(error);
        return;
    }
    check(!asksTooMuchTime(text));
    check(std::isfinite(script->end()) && script->end() >= 0 && script->end() <= Script::maxSeconds);
    check(script->heldBytes() <= 3 * text.size() + 4096);
    double previous = 0;
    for (std::size_t i = 0; i < script->size(); ++i) {
        ScriptEvent e = (*script)[i];
        check(e.time >= previous && e.time <= script->end());
        previous = e.time;
        if (e.kind == ScriptEvent::Kind::Shot)
            check(!e.file.empty() && e.file.find('\0') == std::string_view::npos);
        else
            check(e.key.character != 0 || e.key.scan != 0);
    }
}

void fuzzFigureCommandLine(std::vector<std::string> args)
{
    if (!args.empty() && args.front() == "figure")
        args.erase(args.begin());
    bool help = false;
    std::string error;
    auto request = parseFigureArguments(args, help, error);
    if (!request) {
        if (!help)
            checkMessage(error);
        return;
    }
    check(!help);
    check(!request->pages.empty() && !request->schemes.empty());
    check(request->scale >= 1 && request->scale <= 8);
    check(request->dpi >= 0 && request->dpi <= maxFigureDpi);
    check(!request->output.empty());
    check(request->startOfDaySeconds >= 0 && request->startOfDaySeconds < 24 * 3600.0);
    check(request->language && languageNamed(request->language->name) == request->language);
    if (request->signals)
        check(request->signals->a.size() == 8 && request->signals->b.size() == 8);
}

void fuzzSheetCommandLine(std::vector<std::string> args)
{
    if (!args.empty() && args.front() == "sheet")
        args.erase(args.begin());
    bool help = false;
    std::string error;
    auto request = parseSheetArguments(args, help, error);
    if (!request) {
        if (!help)
            checkMessage(error);
        return;
    }
    check(!help);
    check(!request->pages.empty() && request->exercise && request->scheme && request->paper);
    check(request->count >= 1 && request->count <= mostExercises);
    check(request->signals.size() <= static_cast<std::size_t>(mostExercises));
    check(request->pages.size() * static_cast<std::size_t>(request->count) <= static_cast<std::size_t>(mostSheetExercises));
    check(request->imageScale >= 1 && request->imageScale <= mostImageScale);
    check(titleFault(request->title).empty());
    check(!request->output.empty() && request->answers != request->output);
    check(request->startOfDaySeconds >= 0 && request->startOfDaySeconds < 24 * 3600.0);
    check(request->language && languageNamed(request->language->name) == request->language);
}

void fuzzSoundCommandLine(std::vector<std::string> args)
{
    if (!args.empty() && args.front() == "sound")
        args.erase(args.begin());
    bool help = false;
    std::string error;
    auto request = parseSoundArguments(args, help, error);
    if (!request) {
        if (!help)
            checkMessage(error);
        return;
    }
    check(!help);
    check(!request->parts.empty());
    for (const sound::Part* part : request->parts)
        check(part->page == request->page);
    check(request->settings.sampleRate >= sound::leastSampleRate && request->settings.sampleRate <= sound::mostSampleRate);
    check(request->repeat >= 1 && request->repeat <= sound::mostRepeats);
    check(!request->output.empty());
    check(request->startOfDaySeconds >= 0 && request->startOfDaySeconds < 24 * 3600.0);
}

void fuzzCommandLine(const std::vector<std::string>& args)
{
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        checkMessage(error);
        return;
    }
    using Mode = CommandLine::Mode;
    bool headlessOptions = cl->keys || cl->keysFile || cl->screenshot || cl->toneLog ||
                           cl->startOfDaySeconds != 12 * 3600.0;
    bool windowOptions = cl->scale != 0 || cl->fullscreen || cl->mute;
    check(!(cl->keys && cl->keysFile));
    check(cl->scale == 0 || (cl->scale >= 1 && cl->scale <= 16));
    check(cl->startOfDaySeconds >= 0 && cl->startOfDaySeconds < 24 * 3600.0);
    check(cl->language && languageNamed(cl->language->name) == cl->language);
    if (cl->mode != Mode::Headless)
        check(!headlessOptions);
    if (cl->mode != Mode::Window)
        check(!windowOptions);
    if (cl->mode == Mode::Help || cl->mode == Mode::Version)
        check(args.size() == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view text(reinterpret_cast<const char*>(data), size);
    fuzzScript(text);
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (i > start || i < text.size())
                args.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    fuzzCommandLine(args);
    fuzzFigureCommandLine(args);
    fuzzSheetCommandLine(args);
    fuzzSoundCommandLine(args);
    return 0;
}
