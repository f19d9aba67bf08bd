// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/command_options.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/quoting.h"
#include "shell/colour_schemes.h"

namespace tastmod {

const char* const usageText =
    "Tastmod - the keying modulations ASK, FSK and QPSK, interactively\n"
    "\n"
    "usage:\n"
    "  tastmod [--scale N] [--scaling sharp|whole] [--fullscreen] [--mute] [--pace PACE]\n"
    "          [--scheme NAME] [--lang de|en]\n"
    "  tastmod --headless [--pace PACE] [--scheme NAME] [--start-time HH:MM:SS]\n"
    "                     [--keys SCRIPT | --keys-file FILE] [--screenshot FILE] [--tone-log FILE]\n"
    "                     [--lang de|en]\n"
    "  tastmod --help | --version\n"
    "\n"
    "window:\n"
    "  --scale N             open the window at N times 640 x 480 (default: the largest 4:3\n"
    "                        window that fits the desktop)\n"
    "  --scaling sharp       the screen as large as fits the window, 4:3, sharp (the default)\n"
    "  --scaling whole       the screen at the largest whole factor that fits, exact pixels\n"
    "  --fullscreen          start in full screen (Alt+Enter toggles)\n"
    "  --mute                no sound\n"
    "window and headless:\n"
    "  --pace PACE           how fast the curves grow: instant (default), fast, class, slow, or N\n"
    "                        drawing steps a second (20 to 1000000); in the window Alt+P cycles\n"
    "  --lang de|en          the language of the screens: de German (the default), en English\n"
    "  --scheme NAME         start in the colour scheme white (default), full, black, print or\n"
    "                        print-inverse, as the colour menu chooses them\n"
    "                        (the window keeps the scheme and pace last chosen in it for its next\n"
    "                        start, in $XDG_CONFIG_HOME/tastmod/settings; these options go first)\n"
    "headless (no window; a virtual clock that starts at --start-time, default 12:00:00):\n"
    "  --keys SCRIPT         whitespace-separated tokens: wait:S lets S seconds pass, shot:FILE writes\n"
    "                        the screen as PNG, Enter Esc Space Tab Backspace Up Down Left Right Home\n"
    "                        End PgUp PgDn Ins Del F1..F12 type that key, any other token types its\n"
    "                        characters; the run ends when the script or the program ends; waits add\n"
    "                        up to at most 86400 s (one day)\n"
    "  --keys-file FILE      the script from a file (at most 64 MiB; - is standard input)\n"
    "  --screenshot FILE     write the final screen as PNG\n"
    "  --tone-log FILE       one line per tone: start (program seconds), Hz, ticks\n"
    "                        (FILE - is standard output; a link is followed; a file is replaced whole)\n"
    "\n"
    "keys:\n"
    "  in the menu           1 ASK, 2 FSK, 3 QPSK, f the colour schemes, F1 general notes,\n"
    "                        F2 notes on printing, Enter the exit question\n"
    "  in the colour menu    Enter full colour, s print black on white, w print white on black,\n"
    "                        f black background, c white background\n"
    "  on a page             16 bits (0 a 0, any other key a 1; Enter back to the menu), then\n"
    "                        Up new signals, F12 the page ready for a screenshot, any other key\n"
    "                        back to the menu\n"
    "  in the exit question  j or Enter ends the program, n goes back\n"
    "  in the window         Alt+Enter full screen, Alt+P the next pace, Alt+S saves the screen\n"
    "                        as a PNG (as figure --scale 4) in the pictures folder\n"
    "\n"
    "exit status: 0 done, 1 a file could not be written or no display, 2 usage error\n";

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error)
{
    CommandLine cl;
    bool headless = false, windowOption = false, help = false, version = false;
    bool sawScale = false, sawScaling = false, sawStart = false, sawPace = false, sawScheme = false,
         sawLang = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0) {
            auto eq = arg.find('=');
            if (eq != std::string::npos) {
                inlineValue = arg.substr(eq + 1);
                arg = arg.substr(0, eq);
            }
        }
        auto value = [&](std::string& out) -> bool {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= args.size()) {
                error = "option " + arg + " needs a value (see tastmod --help)";
                return false;
            }
            out = args[++i];
            return true;
        };
        auto once = [&](bool already) {
            if (already)
                error = "option " + arg + " given twice";
            return !already;
        };
        auto noValue = [&]() {
            if (inlineValue)
                error = "option " + arg + " takes no value";
            return !inlineValue;
        };
        std::string v;

        if (arg == "--help" || arg == "-h") {
            if (!noValue())
                return std::nullopt;
            help = true;
        } else if (arg == "--version") {
            if (!noValue())
                return std::nullopt;
            version = true;
        } else if (arg == "--headless") {
            if (!noValue() || !once(headless))
                return std::nullopt;
            headless = true;
        } else if (arg == "--fullscreen") {
            if (!noValue() || !once(cl.fullscreen))
                return std::nullopt;
            cl.fullscreen = windowOption = true;
        } else if (arg == "--mute") {
            if (!noValue() || !once(cl.mute))
                return std::nullopt;
            cl.mute = windowOption = true;
        } else if (arg == "--scale") {
            if (!once(sawScale) || !value(v))
                return std::nullopt;
            auto n = parseWholeNumber(v, 1, 16);
            if (!n) {
                error = "--scale takes a whole number from 1 to 16, not " + quotedText(v);
                return std::nullopt;
            }
            cl.scale = *n;
            sawScale = windowOption = true;
        } else if (arg == "--scaling") {
            if (!once(sawScaling) || !value(v))
                return std::nullopt;
            if (v != "sharp" && v != "whole") {
                error = "--scaling takes sharp or whole, not " + quotedText(v);
                return std::nullopt;
            }
            cl.wholeScaling = v == "whole";
            sawScaling = windowOption = true;
        } else if (arg == "--pace") {
            if (!once(sawPace) || !value(v))
                return std::nullopt;
            auto pace = Pace::parse(v);
            if (!pace) {
                error = "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not " +
                        quotedText(v);
                return std::nullopt;
            }
            cl.pace = *pace;
            cl.paceGiven = sawPace = true;
        } else if (arg == "--lang") {
            if (!once(sawLang) || !value(v))
                return std::nullopt;
            cl.language = findByName(languages, v);
            if (!cl.language) {
                error = "--lang takes " + namesOf(languages) + ", not " + quotedText(v);
                return std::nullopt;
            }
            sawLang = true;
        } else if (arg == "--scheme") {
            if (!once(sawScheme) || !value(v))
                return std::nullopt;
            if (!schemeNamed(v)) {
                std::string names;
                for (const SchemeEntry& entry : colourSchemes)
                    names += (names.empty() ? "" : ", ") + std::string(entry.name);
                error = "--scheme takes " + names + ", not " + quotedText(v);
                return std::nullopt;
            }
            cl.scheme = v;
            sawScheme = true;
        } else if (arg == "--start-time") {
            if (!once(sawStart) || !value(v))
                return std::nullopt;
            auto t = parseStartTime(v);
            if (!t) {
                error = "--start-time takes HH:MM:SS, not " + quotedText(v);
                return std::nullopt;
            }
            cl.startOfDaySeconds = *t;
            sawStart = true;
        } else if (arg == "--keys") {
            if (!once(cl.keys.has_value()) || !value(v))
                return std::nullopt;
            cl.keys = v;
        } else if (arg == "--keys-file") {
            if (!once(cl.keysFile.has_value()) || !value(v))
                return std::nullopt;
            cl.keysFile = v;
        } else if (arg == "--screenshot") {
            if (!once(cl.screenshot.has_value()) || !value(v))
                return std::nullopt;
            cl.screenshot = v;
        } else if (arg == "--tone-log") {
            if (!once(cl.toneLog.has_value()) || !value(v))
                return std::nullopt;
            cl.toneLog = v;
        } else {
            error = "unknown option " + quotedText(args[i]) + " (see tastmod --help)";
            return std::nullopt;
        }
    }

    bool headlessOption = sawStart || cl.keys || cl.keysFile || cl.screenshot || cl.toneLog;
    if (help || version) {
        if (args.size() != 1) {
            error = std::string(help ? "--help" : "--version") + " stands alone";
            return std::nullopt;
        }
        cl.mode = help ? CommandLine::Mode::Help : CommandLine::Mode::Version;
        return cl;
    }
    if (cl.keys && cl.keysFile) {
        error = "give either --keys or --keys-file, not both";
        return std::nullopt;
    }
    if (headless && windowOption) {
        error = "--scale, --scaling, --fullscreen and --mute are for the window, not --headless";
        return std::nullopt;
    }
    if (!headless && headlessOption) {
        error = "--start-time, --keys, --keys-file, --screenshot and --tone-log need --headless";
        return std::nullopt;
    }
    cl.mode = headless ? CommandLine::Mode::Headless : CommandLine::Mode::Window;
    return cl;
}

} // namespace tastmod
