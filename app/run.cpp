// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/run.h"

#include "app/command_line.h"
#include "app/figure_command.h"
#include "app/sheet_options.h"
#include "app/sheet_program.h"
#include "app/sound/page_listening.h"
#include "app/sound/sound_command.h"
#ifdef TASTMOD_HAVE_SHEET
#include "app/sheet/sheet_command.h"
#endif
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_writer.h"
#include "platform/headless/quoting.h"
#include "platform/headless/temporary_file.h"
#include "platform/platform.h"
#include "app/program.h"
#ifdef TASTMOD_HAVE_SDL
#include "app/window_choices.h"
#include "platform/sdl/window_backend.h"
#else
#include "app/window_program.h"
#endif

#include <new>
#include <optional>
#include <string_view>

#ifndef TASTMOD_VERSION
#define TASTMOD_VERSION "0.0.0"
#endif

namespace tastmod {
namespace {

// Runs the program on a backend until it ends; returns the exit status.
int runProgram(Screen& screen, Backend& backend, const Language& language, TextOutput& err)
{
    Platform platform(screen, backend);
    Program program(platform, language);
    // The backend outlives the program: it listens to the program only while it runs.
    struct Listening {
        Backend& backend;
        ~Listening() { backend.setListeningSound({}); }
    } listening{backend};
    backend.setListeningSound(pageListeningSound(program));
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        return e.status;
    } catch (const std::bad_alloc&) {
        throw;   // said as such by the command
    } catch (const std::exception& e) {
        err << "tastmod: internal error: " << quotedText(e.what()) << '\n';
        return 1;
    }
}

// The tone log must not land on a screenshot (or the other way round) without a word.
bool outputsApart(const CommandLine& cl, const Script& script, TextOutput& err)
{
    if (!cl.toneLog)
        return true;
    if (cl.screenshot && sameOutputFile(*cl.toneLog, *cl.screenshot)) {
        err << "tastmod: --tone-log and --screenshot name the same file " << quotedText(*cl.toneLog) << '\n';
        return false;
    }
    // A stream of shots to one name is looked at once.
    std::string_view previous;
    for (std::string_view shot : script.shotFiles()) {
        if (shot == previous)
            continue;
        previous = shot;
        if (sameOutputFile(*cl.toneLog, std::string(shot))) {
            err << "tastmod: --tone-log and the script's shot: name the same file " << quotedText(*cl.toneLog)
                << '\n';
            return false;
        }
    }
    return true;
}

int runHeadless(const CommandLine& cl, TextOutput& err)
{
    std::optional<Script> script;
    {
        std::string text, error;
        if (cl.keys) {
            text = *cl.keys;
        } else if (cl.keysFile && !readScriptFile(*cl.keysFile, text, error)) {
            err << "tastmod: " << error << '\n';
            return 2;
        }
        script = parseScript(text, error);
        if (!script) {
            err << "tastmod: " << error << '\n';
            return 2;
        }
    }   // the text goes before the run
    if (!outputsApart(cl, *script, err))
        return 2;

    Screen screen;
    HeadlessBackend backend(screen, std::move(*script), cl.startOfDaySeconds);
    backend.pace() = cl.pace;
    backend.startScheme() = cl.scheme.value_or("");
    int status = runProgram(screen, backend, *cl.language, err);
    if (status != 0)
        return status;
    std::string error;
    if (cl.screenshot && !writeScreenshot(screen, *cl.screenshot, error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    if (cl.toneLog && !writeTextFile(*cl.toneLog, backend.toneLogText(), error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    return 0;
}

int runWindow(const CommandLine& cl, TextOutput& err)
{
#ifdef TASTMOD_HAVE_SDL
    std::string error, notice;
    WindowChoices choices(err, *cl.language);
    auto backend = openWindowBackend(
        {cl.scale, cl.wholeScaling ? Scaling::Whole : Scaling::Sharp, cl.fullscreen, cl.mute, &choices}, error,
        &notice);
    if (!backend) {
        err << error << '\n';
        return 1;
    }
    if (!notice.empty()) {
        err << notice << '\n';
        err.flush();
    }
    choices.read();
    err.flush();
    backend->pace() = choices.startPace(cl);
    backend->startScheme() = choices.startScheme(cl);
    Screen screen;
    return runProgram(screen, *backend, *cl.language, err);
#else
    return startWindowProgram(cl, err);
#endif
}

// Runs a command with a lack of memory said in one line; a command that writes files or text
// also gets the signals such a command needs (a stop removes the temporary file, a closed pipe is
// a failed write; see temporary_file.h). The files in progress are removed as the stack unwinds.
// The window keeps the signals as they are: SDL turns SIGINT and SIGTERM into a quit.
template <class Command>
int runCommand(const char* what, TextOutput& err, Command command)
{
    try {
        return command();
    } catch (const std::bad_alloc&) {
        err << "tastmod: not enough memory for " << what << '\n';
        return 1;
    }
}

template <class Command>
int runWritingCommand(const char* what, TextOutput& err, Command command)
{
    prepareOutputSignals();
    return runCommand(what, err, command);
}

} // namespace

int runTastmod(const std::vector<std::string>& args, TextOutput& out, TextOutput& err)
{
    if (!args.empty() && args.front() == "figure")
        return runWritingCommand("the figures", err, [&] { return runFigureCommand({args.begin() + 1, args.end()}, out, err); });
    if (!args.empty() && args.front() == "sound")
        return runWritingCommand("the sound", err, [&] { return runSoundCommand({args.begin() + 1, args.end()}, out, err); });
    if (!args.empty() && args.front() == "sheet") {
#ifdef TASTMOD_HAVE_SHEET
        return runWritingCommand("the sheet", err, [&] { return runSheetCommand({args.begin() + 1, args.end()}, out, err); });
#else
        return startSheetProgram(args, err);
#endif
    }
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        err << "tastmod: " << error << '\n';
        return 2;
    }
    switch (cl->mode) {
    case CommandLine::Mode::Help:
        return runWritingCommand("the help text", err, [&] {
            return written(out << usageText() << '\n' << figureUsageText() << '\n' << sheetUsageText() << '\n' << soundUsageText(), "the help text", err);
        });
    case CommandLine::Mode::Version:
        return runWritingCommand("the version", err, [&] {
            return written(out << "tastmod " << TASTMOD_VERSION << '\n', "the version", err);
        });
    case CommandLine::Mode::Headless:
        return runWritingCommand("the headless run", err, [&] { return runHeadless(*cl, err); });
    case CommandLine::Mode::Window:
        return runCommand("the window", err, [&] { return runWindow(*cl, err); });
    }
    return 2;
}

} // namespace tastmod
