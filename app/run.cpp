#include "app/run.h"

#include "app/command_line.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/png_writer.h"
#include "platform/platform.h"
#include "shell/program.h"
#ifdef TASTMOD_HAVE_SDL
#include "platform/sdl/window_backend.h"
#endif

#include <iostream>
#include <optional>

#ifndef TASTMOD_VERSION
#define TASTMOD_VERSION "0.0.0"
#endif

namespace tastmod {
namespace {

// Runs the program on a backend until it ends; returns the exit status.
int runProgram(Screen& screen, Backend& backend, std::ostream& err)
{
    Platform platform(screen, backend);
    Program program(platform);
    try {
        program.programStart();
    } catch (const ProgramExit& e) {
        return e.status;
    } catch (const std::exception& e) {
        err << "tastmod: internal error: " << e.what() << '\n';
        return 1;
    }
}

int runHeadless(const CommandLine& cl, std::ostream& err)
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

    Screen screen;
    HeadlessBackend backend(screen, std::move(*script), cl.startOfDaySeconds);
    int status = runProgram(screen, backend, err);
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

int runWindow(const CommandLine& cl, std::ostream& err)
{
#ifdef TASTMOD_HAVE_SDL
    std::string error;
    auto backend = openWindowBackend({cl.scale, cl.fullscreen, cl.mute}, error);
    if (!backend) {
        err << error << '\n';
        return 1;
    }
    Screen screen;
    return runProgram(screen, *backend, err);
#else
    err << "tastmod: this build has no window; use --headless\n";
    return 1;
#endif
}

} // namespace

int runTastmod(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::string error;
    auto cl = parseCommandLine(args, error);
    if (!cl) {
        err << "tastmod: " << error << '\n';
        return 2;
    }
    switch (cl->mode) {
    case CommandLine::Mode::Help:
        out << usageText;
        return 0;
    case CommandLine::Mode::Version:
        out << "tastmod " << TASTMOD_VERSION << '\n';
        return 0;
    case CommandLine::Mode::Headless:
        return runHeadless(*cl, err);
    case CommandLine::Mode::Window:
        return runWindow(*cl, err);
    }
    return 2;
}

} // namespace tastmod
