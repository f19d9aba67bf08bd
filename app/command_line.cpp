// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/command_line.h"

#include "app/command_options.h"
#include "app/option_table.h"
#include "app/page_names.h"
#include "pages/page_registry.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/quoting.h"
#include "shell/colour_schemes.h"

namespace tastmod {

namespace {

// What reading the options gathers beside the command line itself.
struct CommandWords {
    // The part parseCommandLine returns. The flags beside it exist because cl alone cannot tell an
    // option given with its default value from one not given: --scaling sharp leaves wholeScaling
    // false, as it was.
    CommandLine cl;
    // Turned into cl.mode once all options are read, since what they may be combined with depends
    // on the whole line.
    bool help = false, version = false, headless = false;
    // Tested after reading, so the order of the options does not matter: --scale 2 --headless and
    // --headless --scale 2 are refused alike.
    bool windowOption = false;     // one of --scale, --scaling, --fullscreen, --mute
    bool headlessOption = false;   // one of --start-time, --keys, --keys-file, --screenshot, --tone-log
};

using Row = OptionRow<CommandWords>;
using W = CommandWords;

// One table serves both parseCommandLine, which reads the options by it, and usageText, which
// prints its help texts in row order. A handler stores its value and returns true, or sets the
// error and returns false. It judges its own value only; conflicts between options are left to
// parseCommandLine, which sees them all. Heading rows carry text and no handler. In a help text
// the tab parts the option from its description.
constexpr Row commandOptions[] = {
    {"--help", "-h", OptionTakes::Nothing, false, keepOption<&W::help>, ""},
    {"--version", "", OptionTakes::Nothing, false, keepOption<&W::version>, ""},
    {"--headless", "", OptionTakes::Nothing, true, keepOption<&W::headless>, ""},
    {"", "", OptionTakes::HelpText, false, nullptr, "window:"},
    {"--scale", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // The range starts at 1, so the 0 that CommandLine starts with stays free to mean that no
         // scale was given.
         auto n = wholeNumberOption("", "--scale", v, 1, 16, error);
         if (!n)
             return false;
         w.cl.scale = *n;
         // The assignment's value is the handler's result: it marks a window option as given and
         // reports success in one step.
         return w.windowOption = true;
     },
     "--scale N\topen the window at N times 640 x 480 (default: the largest 4:3\n"
     "window that fits the desktop)"},
    {"--scaling", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // Checked before anything is stored, because the comparison below would take any other
         // word for sharp.
         if (v != "sharp" && v != "whole") {
             error = "--scaling takes sharp or whole, not " + quotedText(v);
             return false;
         }
         w.cl.wholeScaling = v == "whole";
         return w.windowOption = true;
     },
     "--scaling sharp\tthe screen as large as fits the window, 4:3, sharp (the default)\n"
     "--scaling whole\tthe screen at the largest whole factor that fits, exact pixels"},
    {"--fullscreen", "", OptionTakes::Nothing, true,
     [](W& w, const std::string&, std::string&) { return w.cl.fullscreen = w.windowOption = true; },
     "--fullscreen\tstart in full screen (Alt+Enter toggles)"},
    {"--mute", "", OptionTakes::Nothing, true,
     [](W& w, const std::string&, std::string&) { return w.cl.mute = w.windowOption = true; },
     "--mute\tno sound"},
    {"", "", OptionTakes::HelpText, false, nullptr, "window and headless:"},
    {"--pace", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // Accepts the named paces as well as a plain number, so the message has to list both
         // forms.
         auto pace = Pace::parse(v);
         if (!pace) {
             error = "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not " +
                     quotedText(v);
             return false;
         }
         w.cl.pace = *pace;
         // Kept apart from the pace itself: a default Pace and one asked for by the same name
         // would look alike, and the help promises that a given pace goes before the one the
         // window has saved.
         return w.cl.paceGiven = true;
     },
     "--pace PACE\thow fast the curves grow: instant (default), fast, class, slow, or N\n"
     "drawing steps a second (20 to 1000000); in the window Alt+P cycles"},
    {"--lang", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // Overwrites the default language even when the name is unknown, which leaves a null
         // pointer. The result is therefore taken from the pointer, and a failed reading must not
         // go on to use cl.
         w.cl.language = findByName(languages, v);
         if (!w.cl.language)
             error = "--lang takes " + namesOf(languages) + ", not " + quotedText(v);
         return w.cl.language != nullptr;
     },
     "--lang de|en\tthe language of the screens: de German (the default), en English"},
    {"--scheme", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // Stores the name only after the table has confirmed it, which keeps the promise in
         // CommandLine that a scheme present there is a checked one. When the option is absent the
         // optional stays empty, so a saved scheme can still apply.
         if (!schemeNamed(v)) {
             error = "--scheme takes " + namesOf(colourSchemes) + ", not " + quotedText(v);
             return false;
         }
         w.cl.scheme = v;
         return true;
     },
     "--scheme NAME\tstart in the colour scheme white (default), full, black, print or\n"
     "print-inverse, as the colour menu chooses them\n"
     "(the window keeps the scheme and pace last chosen in it for its next\n"
     "start, in $XDG_CONFIG_HOME/tastmod/settings; these options go first)"},
    {"", "", OptionTakes::HelpText, false, nullptr,
     "headless (no window; a virtual clock that starts at --start-time, default 12:00:00):"},
    {"--start-time", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string& error) {
         // The helper has already written the message when it returns nothing. The value is
         // seconds since midnight: 01:02:03 gives 3600 + 120 + 3 = 3723, in place of the default
         // 43200 for noon.
         auto t = startTimeOption("", v, error);
         if (!t)
             return false;
         w.cl.startOfDaySeconds = *t;
         return w.headlessOption = true;
     },
     ""},
    {"--keys", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string&) {
         // The script is taken as it stands; no token is checked here, so a mistake in it is no
         // fault of the command line. The same holds for the file names below, none of which is
         // opened while the options are read.
         w.cl.keys = v;
         return w.headlessOption = true;
     },
     "--keys SCRIPT\twhitespace-separated tokens: wait:S lets S seconds pass, shot:FILE writes\n"
     "the screen as PNG, Enter Esc Space Tab Backspace Up Down Left Right Home\n"
     "End PgUp PgDn Ins Del F1..F12 type that key, any other token types its\n"
     "characters; the run ends when the script or the program ends; waits add\n"
     "up to at most 86400 s (one day)"},
    {"--keys-file", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string&) {
         w.cl.keysFile = v;
         return w.headlessOption = true;
     },
     "--keys-file FILE\tthe script from a file (at most 64 MiB; - is standard input)"},
    {"--screenshot", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string&) {
         w.cl.screenshot = v;
         return w.headlessOption = true;
     },
     "--screenshot FILE\twrite the final screen as PNG"},
    {"--tone-log", "", OptionTakes::Value, false,
     [](W& w, const std::string& v, std::string&) {
         w.cl.toneLog = v;
         return w.headlessOption = true;
     },
     "--tone-log FILE\tone line per tone: start (program seconds), Hz, ticks\n"
     "(FILE - is standard output; a link is followed; a file is replaced whole)"},
};

constexpr OptionStyle commandStyle{"", "tastmod --help", "unknown option ", true, false};

// The keys of the main menu, a line of the help: its items wrapped before they would pass the
// help's width, the lines after the first in the text's column.
std::string menuKeysHelp()
{
    // The limit counts the whole line, the 24 columns of the indent included. The label that
    // starts the text is 24 characters wide too, so the first line and the later ones have the
    // same room.
    constexpr std::size_t width = 90;
    const std::string column(24, ' ');
    std::vector<std::string> items;
    // Taken from the registry, so a page added there appears in the help without a change here;
    // the fixed keys follow the pages.
    for (const RegisteredPage& page : pageRegistry)
        items.push_back(pageKey(page.record) + " " + pageLabel(page.record));
    for (const char* item : {"f the colour schemes", "F1 general notes", "F2 notes on printing", "Enter the exit question"})
        items.emplace_back(item);
    std::string text = "  in the menu           ", line;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The comma is joined to the item before the width is tested, so it can never be pushed
        // past the edge. The last item has none.
        std::string item = items[i] + (i + 1 < items.size() ? "," : "");
        // The 1 is the space between two items. With 60 characters in the line, an item of 5 makes
        // 24 + 60 + 1 + 5 = 90 and still fits; one of 6 makes 91 and starts a new line. The test
        // for an empty line lets an overlong item stand alone instead of leaving a blank line
        // before it.
        if (!line.empty() && column.size() + line.size() + 1 + item.size() > width) {
            text += line + "\n" + column;
            line.clear();
        }
        line += (line.empty() ? "" : " ") + item;
    }
    // The last line is still unwritten when the loop ends, as only a wrap moves a line into the
    // text.
    return text + line + "\n";
}

} // namespace

// The option descriptions and menu keys are generated, but the usage lines at the top are written
// out by hand, so a new option needs an entry there as well as a row in commandOptions.
std::string usageText()
{
    return "Tastmod - the keying modulations " + listedPages(pageLabel, " and ") + ", interactively\n"
           "\n"
           "usage:\n"
           "  tastmod [--scale N] [--scaling sharp|whole] [--fullscreen] [--mute] [--pace PACE]\n"
           "          [--scheme NAME] [--lang de|en]\n"
           "  tastmod --headless [--pace PACE] [--scheme NAME] [--start-time HH:MM:SS]\n"
           "                     [--keys SCRIPT | --keys-file FILE] [--screenshot FILE] [--tone-log FILE]\n"
           "                     [--lang de|en]\n"
           "  tastmod --help | --version\n"
           "\n" +
           optionHelp<CommandWords>(commandOptions) +
           "\n"
           "keys:\n" +
           menuKeysHelp() +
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
}

std::optional<CommandLine> parseCommandLine(const std::vector<std::string>& args, std::string& error)
{
    CommandWords words;
    // Anything but a complete reading ends here, so the half-filled words are dropped and the
    // checks below see only values their handlers accepted.
    if (readOptions<CommandWords>(commandOptions, commandStyle, args, words, error) != OptionsRead::Done)
        return std::nullopt;
    CommandLine& cl = words.cl;
    if (words.help || words.version) {
        // Counts the arguments, which catches every companion at once, even a repeated --help.
        // With --help --version the message names --help.
        if (args.size() != 1) {
            error = std::string(words.help ? "--help" : "--version") + " stands alone";
            return std::nullopt;
        }
        cl.mode = words.help ? CommandLine::Mode::Help : CommandLine::Mode::Version;
        return cl;
    }
    // Comes before the check for --headless, so giving both without --headless is reported as the
    // clash of the two.
    if (cl.keys && cl.keysFile) {
        error = "give either --keys or --keys-file, not both";
        return std::nullopt;
    }
    // --pace, --lang and --scheme set neither flag and so pass in both modes.
    if (words.headless && words.windowOption) {
        error = "--scale, --scaling, --fullscreen and --mute are for the window, not --headless";
        return std::nullopt;
    }
    // Refused because the mode follows from --headless alone; without this the run would open a
    // window although a script or an output file was asked for.
    if (!words.headless && words.headlessOption) {
        error = "--start-time, --keys, --keys-file, --screenshot and --tone-log need --headless";
        return std::nullopt;
    }
    cl.mode = words.headless ? CommandLine::Mode::Headless : CommandLine::Mode::Window;
    return cl;
}

} // namespace tastmod
