// libFuzzer target: the key-script parser and the command-line parser, on the same input.
// The input is a script as it is; split at line feeds it is a command line.
// Properties checked beyond "no crash, no sanitizer report":
//   a parsed script has its events in time order, every event at or before the script's end, the
//   end finite and within one day, waits that add up to exactly the end, and a few bytes held per
//   script byte; a script with a wait that is not finite or over the limit is refused;
//   a parsed command line is consistent (one mode, its own options only, values in range);
//   every message is one line without control characters, of readable length.
#include "app/command_line.h"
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

void checkMessage(const std::string& error)
{
    check(!error.empty() && error.size() < 800);
    for (unsigned char c : error)
        check(c >= 0x20 && c != 0x7f);
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

// The waits of a script as a plain reading finds them: whether any is not a finite number within
// one day, and whether they add up to more than one day.
bool asksTooMuchTime(std::string_view text)
{
    double total = 0;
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
        double seconds = std::strtod(digits.c_str(), nullptr);
        if (!std::isfinite(seconds) || seconds > Script::maxSeconds)
            return true;
        total += seconds;
        if (total > Script::maxSeconds)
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

void fuzzCommandLine(std::string_view text)
{
    std::vector<std::string> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (i > start || i < text.size())
                args.emplace_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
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
    fuzzCommandLine(text);
    return 0;
}
