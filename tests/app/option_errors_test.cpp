// SPDX-License-Identifier: GPL-3.0-or-later
// Each command's options, one fault at a time: a missing value, a value given twice, a bad value,
// an argument that is none, and which of several faults is named first. The messages are the
// whole line after "tastmod: ", byte for byte.
#include "app/command_line.h"
#include "app/figure_command.h"
#include "app/sheet/sheet_command.h"
#include "app/sound/sound_command.h"
#include "support/registered_pages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tastmod::test {
namespace {

// The lists of pages in the messages: "ask, fsk, qpsk", "ask, fsk and qpsk", and the figure
// command's screens around the pages.
const std::string pageList = registeredPageNames(", ", ", ");
// The second separator goes before the last name, so the three pages read "ask, fsk and qpsk". The
// figure command words its refusals of page options this way, while its other lists use commas;
// the two strings cannot be exchanged, since the messages are compared whole.
const std::string pagesAnd = registeredPageNames(", ", " and ");
// Built from pageList, so it must stay below it: strings at namespace scope in one source file are
// initialised from top to bottom, and further up pageList would not be constructed yet. With the
// three pages it reads "menu, ask, fsk, qpsk, notes, print-notes"; the cases add " or all" or "
// and all" themselves.
const std::string figureList = "menu, " + pageList + ", notes, print-notes";
// The pages that have a sound, those of the sound command's table of parts.
const std::string soundPages = "ask, fsk, qpsk";

// One refused command line and its message. The argument list holds the words after the command's
// own name, since the parsers are called directly and not through the program, so {"ask", "--dpi",
// "0"} in the figure test stands for tastmod figure ask --dpi 0.
struct OptionFault {
    // Passed to the parser word by word with no shell between, so an empty word or a line break
    // inside a word reaches it as written here.
    std::vector<std::string> args;
    // Compared for equality, so a command prefix such as "figure: " belongs to it and only the
    // leading "tastmod: " is left off. A reworded message, or a new limit in a range, has to be
    // changed in each case that quotes it.
    std::string says;
};

// Runs `parse` (bool& help, std::string& error) on every case.
template <typename Parse>
void expectFaults(const std::vector<OptionFault>& faults, Parse parse)
{
    // A case that differs does not end the loop: the checks below are EXPECTs, so one run lists
    // every difference in the table.
    for (const OptionFault& fault : faults) {
        // Fresh for each case, so that neither a help flag nor a message from the case before can
        // make this one pass or fail. Starting at false also gives the check of help below its
        // meaning: the parser did not raise it.
        bool help = false;
        std::string error;
        // The figure, sound and sheet parsers answer in three ways at once: the result says
        // whether there are options to run with, help says that the help text was asked for, and
        // error holds the message. A refusal is false, false and a text; a request for help is
        // false as well, but raises help and leaves error empty.
        bool parsed = parse(fault.args, help, error);
        // The brackets keep empty words and spaces visible: {"ask", "-o", ""} is shown as [ask]
        // [-o] [], which a plain joining with spaces would make look like a missing value.
        std::string shown;
        for (const std::string& a : fault.args)
            shown += " [" + a + "]";
        EXPECT_FALSE(parsed) << shown;
        // Without this check a parser that took a faulty line for a request for help would be told
        // apart only by its message.
        EXPECT_FALSE(help) << shown;
        // Equality and not a search, so a second fault named after the first, or a line break at
        // the end, also fails the case.
        EXPECT_EQ(error, fault.says) << shown;
    }
}

// The main command line is judged while it is read, from left to right: with --pace x --bogus the
// pace is named, with --bogus --pace x the unknown option. A value is tested as soon as it is
// taken, so --scale 99 --scale is refused for 99 and not for the repeat. That --help stands alone
// is judged later, since -h --scale 99 is still refused for 99. The clash of --keys and
// --keys-file comes before the need for --headless, which the line --keys a --keys-file f lacks as
// well.
TEST(OptionFaults, MainCommandLine)
{
    // The ten options with a value have four cases each: no value, a repeat, a repeat whose first
    // spelling uses the equals sign, and a repeat without a value of its own, where the repeat is
    // named and not the missing value. The flags refuse a value, even an empty one, and --mute
    // --mute= is refused for the value before the repeat. The equals sign does not split the short
    // -h, so -h=x is unknown as a whole. In the last case --keys takes --mute as its value, so
    // what is left to refuse is the missing --headless.
    const std::vector<OptionFault> faults = {
        {{"--scale"}, "option --scale needs a value (see tastmod --help)"},
        {{"--scale", "2", "--scale", "2"}, "option --scale given twice"},
        {{"--scale=2", "--scale", "2"}, "option --scale given twice"},
        {{"--scale", "2", "--scale"}, "option --scale given twice"},
        {{"--scaling"}, "option --scaling needs a value (see tastmod --help)"},
        {{"--scaling", "whole", "--scaling", "whole"}, "option --scaling given twice"},
        {{"--scaling=whole", "--scaling", "whole"}, "option --scaling given twice"},
        {{"--scaling", "whole", "--scaling"}, "option --scaling given twice"},
        {{"--pace"}, "option --pace needs a value (see tastmod --help)"},
        {{"--pace", "fast", "--pace", "fast"}, "option --pace given twice"},
        {{"--pace=fast", "--pace", "fast"}, "option --pace given twice"},
        {{"--pace", "fast", "--pace"}, "option --pace given twice"},
        {{"--lang"}, "option --lang needs a value (see tastmod --help)"},
        {{"--lang", "en", "--lang", "en"}, "option --lang given twice"},
        {{"--lang=en", "--lang", "en"}, "option --lang given twice"},
        {{"--lang", "en", "--lang"}, "option --lang given twice"},
        {{"--scheme"}, "option --scheme needs a value (see tastmod --help)"},
        {{"--scheme", "black", "--scheme", "black"}, "option --scheme given twice"},
        {{"--scheme=black", "--scheme", "black"}, "option --scheme given twice"},
        {{"--scheme", "black", "--scheme"}, "option --scheme given twice"},
        {{"--start-time"}, "option --start-time needs a value (see tastmod --help)"},
        {{"--start-time", "10:00:00", "--start-time", "10:00:00"}, "option --start-time given twice"},
        {{"--start-time=10:00:00", "--start-time", "10:00:00"}, "option --start-time given twice"},
        {{"--start-time", "10:00:00", "--start-time"}, "option --start-time given twice"},
        {{"--keys"}, "option --keys needs a value (see tastmod --help)"},
        {{"--keys", "Esc", "--keys", "Esc"}, "option --keys given twice"},
        {{"--keys=Esc", "--keys", "Esc"}, "option --keys given twice"},
        {{"--keys", "Esc", "--keys"}, "option --keys given twice"},
        {{"--keys-file"}, "option --keys-file needs a value (see tastmod --help)"},
        {{"--keys-file", "k", "--keys-file", "k"}, "option --keys-file given twice"},
        {{"--keys-file=k", "--keys-file", "k"}, "option --keys-file given twice"},
        {{"--keys-file", "k", "--keys-file"}, "option --keys-file given twice"},
        {{"--screenshot"}, "option --screenshot needs a value (see tastmod --help)"},
        {{"--screenshot", "s.png", "--screenshot", "s.png"}, "option --screenshot given twice"},
        {{"--screenshot=s.png", "--screenshot", "s.png"}, "option --screenshot given twice"},
        {{"--screenshot", "s.png", "--screenshot"}, "option --screenshot given twice"},
        {{"--tone-log"}, "option --tone-log needs a value (see tastmod --help)"},
        {{"--tone-log", "t.log", "--tone-log", "t.log"}, "option --tone-log given twice"},
        {{"--tone-log=t.log", "--tone-log", "t.log"}, "option --tone-log given twice"},
        {{"--tone-log", "t.log", "--tone-log"}, "option --tone-log given twice"},
        {{"--scale", "0"}, "--scale takes a whole number from 1 to 16, not '0'"},
        {{"--scale=0"}, "--scale takes a whole number from 1 to 16, not '0'"},
        {{"--scale", "17"}, "--scale takes a whole number from 1 to 16, not '17'"},
        {{"--scale=17"}, "--scale takes a whole number from 1 to 16, not '17'"},
        {{"--scale", "+2"}, "--scale takes a whole number from 1 to 16, not '+2'"},
        {{"--scale=+2"}, "--scale takes a whole number from 1 to 16, not '+2'"},
        {{"--scaling", "soft"}, "--scaling takes sharp or whole, not 'soft'"},
        {{"--scaling=soft"}, "--scaling takes sharp or whole, not 'soft'"},
        {{"--pace", "10"}, "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not '10'"},
        {{"--pace=10"}, "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not '10'"},
        {{"--pace", "Fast"}, "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not 'Fast'"},
        {{"--pace=Fast"}, "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not 'Fast'"},
        {{"--lang", "fr"}, "--lang takes de, en, not 'fr'"},
        {{"--lang=fr"}, "--lang takes de, en, not 'fr'"},
        {{"--scheme", "grey"}, "--scheme takes white, full, black, print, print-inverse, not 'grey'"},
        {{"--scheme=grey"}, "--scheme takes white, full, black, print, print-inverse, not 'grey'"},
        {{"--start-time", "24:00:00"}, "--start-time takes HH:MM:SS, not '24:00:00'"},
        {{"--start-time=24:00:00"}, "--start-time takes HH:MM:SS, not '24:00:00'"},
        {{"--fullscreen", "--fullscreen"}, "option --fullscreen given twice"},
        {{"--fullscreen=1"}, "option --fullscreen takes no value"},
        {{"--fullscreen", "--fullscreen="}, "option --fullscreen takes no value"},
        {{"--mute", "--mute"}, "option --mute given twice"},
        {{"--mute=1"}, "option --mute takes no value"},
        {{"--mute", "--mute="}, "option --mute takes no value"},
        {{"--headless", "--headless"}, "option --headless given twice"},
        {{"--headless=1"}, "option --headless takes no value"},
        {{"--headless", "--headless="}, "option --headless takes no value"},
        {{"--help=x"}, "option --help takes no value"},
        {{"--version=x"}, "option --version takes no value"},
        {{"--help", "--mute"}, "--help stands alone"},
        {{"--help", "--help"}, "--help stands alone"},
        {{"--version", "--help"}, "--help stands alone"},
        {{"--mute", "--version"}, "--version stands alone"},
        {{"-h", "--scale", "99"}, "--scale takes a whole number from 1 to 16, not '99'"},
        {{"--scale", "99", "--scale"}, "--scale takes a whole number from 1 to 16, not '99'"},
        {{"--pace", "x", "--bogus"}, "--pace takes instant, fast, class, slow or a whole number from 20 to 1000000, not 'x'"},
        {{"--bogus", "--pace", "x"}, "unknown option '--bogus' (see tastmod --help)"},
        {{"-h=x"}, "unknown option '-h=x' (see tastmod --help)"},
        {{"ask"}, "unknown option 'ask' (see tastmod --help)"},
        {{"-"}, "unknown option '-' (see tastmod --help)"},
        {{"--keys", "a", "--keys-file", "f"}, "give either --keys or --keys-file, not both"},
        {{"--headless", "--keys", "a", "--keys-file", "f", "--mute"}, "give either --keys or --keys-file, not both"},
        {{"--headless", "--scale", "2"}, "--scale, --scaling, --fullscreen and --mute are for the window, not --headless"},
        {{"--screenshot", "f"}, "--start-time, --keys, --keys-file, --screenshot and --tone-log need --headless"},
        {{"--mute", "--tone-log", "f"}, "--start-time, --keys, --keys-file, --screenshot and --tone-log need --headless"},
        {{"--keys", "--mute"}, "--start-time, --keys, --keys-file, --screenshot and --tone-log need --headless"},
    };
    // parseCommandLine has no help parameter, so the flag is left unnamed here and stays false;
    // the check of it in expectFaults says nothing about this parser. In this table --help appears
    // only in lines that are faults, beside another word or with a value attached.
    expectFaults(faults, [](const std::vector<std::string>& args, bool&, std::string& error) {
        // Only whether options came back matters; their values are dropped, since no case here
        // should yield any.
        return parseCommandLine(args, error).has_value();
    });
}

// Unlike the main command line, the figure command reads all the words before it judges the
// values: --scale 99 --bogus is refused for --bogus. The values then follow a fixed order,
// whatever their order on the line: page, scheme, signals, exercise, panel, whether the page takes
// these options at all, dpi, scale, start time, language and last the output. So --scale 9 --dpi 0
// names the dpi. The pairs near the end of the table cover each two neighbours in this order, so
// swapping two checks in the parser makes one of them fail.
TEST(OptionFaults, Figure)
{
    // -o and --output are one option with two spellings, so one of each is a repeat, and the
    // message uses the spelling that came second. --output=a.png is split at the equals sign, but
    // the flag --prepared takes no value, and --prepared=1 is an unexpected word. A lone dash is
    // not accepted as a page, nor may a second page follow the first. An empty output path counts
    // as none. The case all --panel has a message of its own, while the menu and the notes share
    // the one for page options.
    const std::vector<OptionFault> faults = {
        {{}, "figure: which PAGE? " + figureList + " or all"},
        {{"ask", "--signals"}, "figure: option --signals needs a value (see tastmod figure --help)"},
        {{"ask", "--signals", "10110010,01101100", "--signals", "10110010,01101100", "-o", "x.png"}, "figure: option --signals given twice"},
        {{"ask", "--signals", "10110010,01101100", "--signals"}, "figure: option --signals given twice"},
        {{"ask", "--scheme"}, "figure: option --scheme needs a value (see tastmod figure --help)"},
        {{"ask", "--scheme", "black", "--scheme", "black", "-o", "x.png"}, "figure: option --scheme given twice"},
        {{"ask", "--scheme", "black", "--scheme"}, "figure: option --scheme given twice"},
        {{"ask", "--scale"}, "figure: option --scale needs a value (see tastmod figure --help)"},
        {{"ask", "--scale", "2", "--scale", "2", "-o", "x.png"}, "figure: option --scale given twice"},
        {{"ask", "--scale", "2", "--scale"}, "figure: option --scale given twice"},
        {{"ask", "--exercise"}, "figure: option --exercise needs a value (see tastmod figure --help)"},
        {{"ask", "--exercise", "bits", "--exercise", "bits", "-o", "x.png"}, "figure: option --exercise given twice"},
        {{"ask", "--exercise", "bits", "--exercise"}, "figure: option --exercise given twice"},
        {{"ask", "--panel"}, "figure: option --panel needs a value (see tastmod figure --help)"},
        {{"ask", "--panel", "circuit", "--panel", "circuit", "-o", "x.png"}, "figure: option --panel given twice"},
        {{"ask", "--panel", "circuit", "--panel"}, "figure: option --panel given twice"},
        {{"ask", "--dpi"}, "figure: option --dpi needs a value (see tastmod figure --help)"},
        {{"ask", "--dpi", "300", "--dpi", "300", "-o", "x.png"}, "figure: option --dpi given twice"},
        {{"ask", "--dpi", "300", "--dpi"}, "figure: option --dpi given twice"},
        {{"ask", "--start-time"}, "figure: option --start-time needs a value (see tastmod figure --help)"},
        {{"ask", "--start-time", "10:00:00", "--start-time", "10:00:00", "-o", "x.png"}, "figure: option --start-time given twice"},
        {{"ask", "--start-time", "10:00:00", "--start-time"}, "figure: option --start-time given twice"},
        {{"ask", "--lang"}, "figure: option --lang needs a value (see tastmod figure --help)"},
        {{"ask", "--lang", "en", "--lang", "en", "-o", "x.png"}, "figure: option --lang given twice"},
        {{"ask", "--lang", "en", "--lang"}, "figure: option --lang given twice"},
        {{"ask", "-o"}, "figure: option -o needs a value (see tastmod figure --help)"},
        {{"ask", "-o", "f.png", "-o", "f.png", "-o", "x.png"}, "figure: option -o given twice"},
        {{"ask", "-o", "f.png", "-o"}, "figure: option -o given twice"},
        {{"ask", "--output"}, "figure: option --output needs a value (see tastmod figure --help)"},
        {{"ask", "--output", "f.png", "--output", "f.png", "-o", "x.png"}, "figure: option --output given twice"},
        {{"ask", "--output", "f.png", "--output"}, "figure: option --output given twice"},
        {{"ask", "-o", "a.png", "--output", "b.png"}, "figure: option --output given twice"},
        {{"ask", "--output=a.png", "-o", "b.png"}, "figure: option -o given twice"},
        {{"ask", "--prepared=1", "-o", "f.png"}, "figure: unexpected argument '--prepared=1' (see tastmod figure --help)"},
        {{"ask", "-o", "f.png", "--bogus"}, "figure: unexpected argument '--bogus' (see tastmod figure --help)"},
        {{"ask", "fsk", "-o", "f.png"}, "figure: unexpected argument 'fsk' (see tastmod figure --help)"},
        {{"-", "-o", "f.png"}, "figure: unexpected argument '-' (see tastmod figure --help)"},
        {{"x", "-o", "f.png"}, "figure: no page 'x'; the pages are " + figureList + " and all"},
        {{"-o", "f.png"}, "figure: which PAGE? " + figureList + " or all"},
        {{"ask", "--scheme", "grey", "-o", "f.png"}, "figure: no scheme 'grey'; the schemes are white, full, black, print, print-inverse and all"},
        {{"all", "--scheme", "grey", "-o", "d/"}, "figure: no scheme 'grey'; the schemes are white, full, black, print, print-inverse and all"},
        {{"ask", "--signals", "1", "-o", "f.png"}, "figure: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--exercise", "x", "-o", "f.png"}, "figure: no exercise 'x'; the exercises are none, curves, bits"},
        {{"ask", "--panel", "x", "-o", "f.png"}, "figure: no panel 'x'; the panels are circuit, phasors, oscillograms, notes"},
        {{"all", "--panel", "notes", "-o", "d/"}, "figure: --panel is for the pages " + pagesAnd + "; the menu and the notes have no panels"},
        {{"menu", "--prepared", "-o", "f.png"}, "figure: --signals, --prepared, --exercise and --panel are for the pages " + pagesAnd},
        {{"notes", "--signals", "10110010,01101100", "-o", "f.png"}, "figure: --signals, --prepared, --exercise and --panel are for the pages " + pagesAnd},
        {{"ask", "--dpi", "0", "-o", "f.png"}, "figure: --dpi takes a whole number from 1 to 10000, not '0'"},
        {{"ask", "--dpi", "10001", "-o", "f.png"}, "figure: --dpi takes a whole number from 1 to 10000, not '10001'"},
        {{"ask", "--scale", "9", "-o", "f.png"}, "figure: --scale takes a whole number from 1 to 8, not '9'"},
        {{"ask", "--start-time", "x", "-o", "f.png"}, "figure: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask", "--lang", "fr", "-o", "f.png"}, "figure: --lang takes de, en, not 'fr'"},
        {{"ask"}, "figure: where to? -o FILE.png (a folder for several figures)"},
        {{"ask", "-o", ""}, "figure: where to? -o FILE.png (a folder for several figures)"},
        {{"ask", "--output="}, "figure: where to? -o FILE.png (a folder for several figures)"},
        {{"x", "--scheme", "grey", "--bogus"}, "figure: unexpected argument '--bogus' (see tastmod figure --help)"},
        {{"x", "--scheme", "grey"}, "figure: no page 'x'; the pages are " + figureList + " and all"},
        {{"ask", "--scheme", "grey", "--signals", "1"}, "figure: no scheme 'grey'; the schemes are white, full, black, print, print-inverse and all"},
        {{"ask", "--signals", "1", "--exercise", "x"}, "figure: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--exercise", "x", "--panel", "x"}, "figure: no exercise 'x'; the exercises are none, curves, bits"},
        {{"menu", "--panel", "x"}, "figure: no panel 'x'; the panels are circuit, phasors, oscillograms, notes"},
        {{"menu", "--panel", "notes", "--dpi", "0"}, "figure: --signals, --prepared, --exercise and --panel are for the pages " + pagesAnd},
        {{"ask", "--scale", "9", "--dpi", "0"}, "figure: --dpi takes a whole number from 1 to 10000, not '0'"},
        {{"ask", "--scale", "9", "--start-time", "x"}, "figure: --scale takes a whole number from 1 to 8, not '9'"},
        {{"ask", "--lang", "fr", "--start-time", "x"}, "figure: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask", "--lang", "fr"}, "figure: --lang takes de, en, not 'fr'"},
        {{"ask", "--scale", "99", "--bogus"}, "figure: unexpected argument '--bogus' (see tastmod figure --help)"},
    };
    // Brings the figure parser to the shape that expectFaults calls. help is passed through by
    // reference, so a line wrongly read as a request for help is seen there; the result itself is
    // reduced to whether there is one.
    expectFaults(faults, [](const std::vector<std::string>& args, bool& help, std::string& error) {
        return parseFigureArguments(args, help, error).has_value();
    });
}

// As in the figure command, an unexpected word comes out before a bad value: --repeat 0 --bogus is
// refused for --bogus. The values are then judged in the order page, part, signals, mapping,
// framing, sample rate, repeat, start time, and the missing output file comes after these. The
// page has to be known before the part, since the parts depend on it: ook is a part of ask and is
// refused for fsk, forward is a part of fsk and is refused for ask.
TEST(OptionFaults, Sound)
{
    // The number cases sit just outside their ranges: 7999 and 192001 around 8000 to 192000, 0 and
    // 1001 around 1 to 1000. Upper and lower case differ, so 8N1 is refused although 8n1 is a
    // framing. A repeated --slow is no fault, as the case with --x after two of them shows; the
    // main command line does refuse a repeated flag. The equals sign does not split the short -o,
    // so -o= is an unexpected word and not an empty path. The menu is a screen of the figure
    // command but has no sound, so it is no page here.
    const std::vector<OptionFault> faults = {
        {{}, "sound: which PAGE? " + soundPages},
        {{"ask", "--signals"}, "sound: option --signals needs a value (see tastmod sound --help)"},
        {{"ask", "--signals", "10110010,01101100", "--signals", "10110010,01101100", "-o", "x.wav"}, "sound: option --signals given twice"},
        {{"ask", "--signals", "10110010,01101100", "--signals"}, "sound: option --signals given twice"},
        {{"ask", "--part"}, "sound: option --part needs a value (see tastmod sound --help)"},
        {{"ask", "--part", "ook", "--part", "ook", "-o", "x.wav"}, "sound: option --part given twice"},
        {{"ask", "--part", "ook", "--part"}, "sound: option --part given twice"},
        {{"ask", "--mapping"}, "sound: option --mapping needs a value (see tastmod sound --help)"},
        {{"ask", "--mapping", "itu", "--mapping", "itu", "-o", "x.wav"}, "sound: option --mapping given twice"},
        {{"ask", "--mapping", "itu", "--mapping"}, "sound: option --mapping given twice"},
        {{"ask", "--framing"}, "sound: option --framing needs a value (see tastmod sound --help)"},
        {{"ask", "--framing", "none", "--framing", "none", "-o", "x.wav"}, "sound: option --framing given twice"},
        {{"ask", "--framing", "none", "--framing"}, "sound: option --framing given twice"},
        {{"ask", "--sample-rate"}, "sound: option --sample-rate needs a value (see tastmod sound --help)"},
        {{"ask", "--sample-rate", "8000", "--sample-rate", "8000", "-o", "x.wav"}, "sound: option --sample-rate given twice"},
        {{"ask", "--sample-rate", "8000", "--sample-rate"}, "sound: option --sample-rate given twice"},
        {{"ask", "--repeat"}, "sound: option --repeat needs a value (see tastmod sound --help)"},
        {{"ask", "--repeat", "2", "--repeat", "2", "-o", "x.wav"}, "sound: option --repeat given twice"},
        {{"ask", "--repeat", "2", "--repeat"}, "sound: option --repeat given twice"},
        {{"ask", "--start-time"}, "sound: option --start-time needs a value (see tastmod sound --help)"},
        {{"ask", "--start-time", "10:00:00", "--start-time", "10:00:00", "-o", "x.wav"}, "sound: option --start-time given twice"},
        {{"ask", "--start-time", "10:00:00", "--start-time"}, "sound: option --start-time given twice"},
        {{"ask", "-o"}, "sound: option -o needs a value (see tastmod sound --help)"},
        {{"ask", "-o", "f.wav", "-o", "f.wav", "-o", "x.wav"}, "sound: option -o given twice"},
        {{"ask", "-o", "f.wav", "-o"}, "sound: option -o given twice"},
        {{"ask", "--output"}, "sound: option --output needs a value (see tastmod sound --help)"},
        {{"ask", "--output", "f.wav", "--output", "f.wav", "-o", "x.wav"}, "sound: option --output given twice"},
        {{"ask", "--output", "f.wav", "--output"}, "sound: option --output given twice"},
        {{"ask", "-o", "a", "--output", "b"}, "sound: option --output given twice"},
        {{"ask", "--slow=1", "-o", "f"}, "sound: unexpected argument '--slow=1' (see tastmod sound --help)"},
        {{"ask", "--slow", "--slow", "--x"}, "sound: unexpected argument '--x' (see tastmod sound --help)"},
        {{"ask", "fsk"}, "sound: unexpected argument 'fsk' (see tastmod sound --help)"},
        {{"-", "-o", "f"}, "sound: unexpected argument '-' (see tastmod sound --help)"},
        {{"menu", "-o", "f"}, "sound: no page 'menu'; the pages are " + soundPages},
        {{"-o", "f"}, "sound: which PAGE? " + soundPages},
        {{"ask", "--part", "forward", "-o", "f"}, "sound: the page ask has no part 'forward'; its parts are ook, ask, dcf77"},
        {{"fsk", "--part", "ook", "-o", "f"}, "sound: the page fsk has no part 'ook'; its parts are forward, forward600, back, line"},
        {{"ask", "--signals", "1", "-o", "f"}, "sound: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--mapping", "x", "-o", "f"}, "sound: --mapping takes page or itu, not 'x'"},
        {{"ask", "--framing", "8N1", "-o", "f"}, "sound: --framing takes 8n1 or none, not '8N1'"},
        {{"ask", "--sample-rate", "7999", "-o", "f"}, "sound: --sample-rate takes a whole number from 8000 to 192000, not '7999'"},
        {{"ask", "--sample-rate", "192001", "-o", "f"}, "sound: --sample-rate takes a whole number from 8000 to 192000, not '192001'"},
        {{"ask", "--repeat", "0", "-o", "f"}, "sound: --repeat takes a whole number from 1 to 1000, not '0'"},
        {{"ask", "--repeat", "1001", "-o", "f"}, "sound: --repeat takes a whole number from 1 to 1000, not '1001'"},
        {{"ask", "--start-time", "x", "-o", "f"}, "sound: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask", "--lang"}, "sound: option --lang needs a value (see tastmod sound --help)"},
        {{"ask", "--lang", "en", "--lang", "de", "-o", "x.wav"}, "sound: option --lang given twice"},
        {{"ask", "--lang", "fr", "-o", "f"}, "sound: --lang takes de, en, not 'fr'"},
        {{"ask", "--lang", "en"}, "sound: where to? -o FILE.wav"},
        {{"ask"}, "sound: where to? -o FILE.wav"},
        {{"ask", "-o="}, "sound: unexpected argument '-o=' (see tastmod sound --help)"},
        {{"x", "--part", "x"}, "sound: no page 'x'; the pages are " + soundPages},
        {{"ask", "--part", "x", "--signals", "1"}, "sound: the page ask has no part 'x'; its parts are ook, ask, dcf77"},
        {{"ask", "--signals", "1", "--mapping", "x"}, "sound: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--mapping", "x", "--framing", "x"}, "sound: --mapping takes page or itu, not 'x'"},
        {{"ask", "--framing", "x", "--sample-rate", "0"}, "sound: --framing takes 8n1 or none, not 'x'"},
        {{"ask", "--sample-rate", "0", "--repeat", "0"}, "sound: --sample-rate takes a whole number from 8000 to 192000, not '0'"},
        {{"ask", "--repeat", "0", "--start-time", "x"}, "sound: --repeat takes a whole number from 1 to 1000, not '0'"},
        {{"ask", "--start-time", "x"}, "sound: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask", "--repeat", "0", "--bogus"}, "sound: unexpected argument '--bogus' (see tastmod sound --help)"},
    };
    // help is handed on and not dropped, so expectFaults also shows that no line of this table was
    // taken for a request for help.
    expectFaults(faults, [](const std::vector<std::string>& args, bool& help, std::string& error) {
        return parseSoundArguments(args, help, error).has_value();
    });
}

// The sheet command judges the title and then the language before it looks up the pages: x --lang
// fr is refused for the language, although x is no page either. Then come pages, exercise, scheme,
// panel, paper, count, signals, the agreement of count and signals, start time, image scale,
// output and last the answer keys. The limit of 300 exercises is checked before the image scale.
// The answer keys are compared with the output, so a line with an empty --answers and no -o is
// told about the output first.
TEST(OptionFaults, Sheet)
{
    // --signals is the one option here that may be repeated, so a second one with no value is told
    // about the value and not the repeat. Their number must agree with --count: 2 against one
    // --signals is refused. Pages are split at the commas, so "ask," ends in an empty name. A page
    // named twice counts twice: four pages with 100 each make 400, above 300, though 100 alone is
    // in range. A lone dash is held as the page argument, so in "- ask" the second word is the
    // surplus one. The title's line break is shown escaped, which keeps the message on one line.
    const std::vector<OptionFault> faults = {
        {{}, "sheet: which PAGES? " + pageList + ", or several with commas"},
        {{"ask", "--exercise"}, "sheet: option --exercise needs a value (see tastmod sheet --help)"},
        {{"ask", "--exercise", "bits", "--exercise", "bits", "-o", "x.pdf"}, "sheet: option --exercise given twice"},
        {{"ask", "--exercise", "bits", "--exercise"}, "sheet: option --exercise given twice"},
        {{"ask", "--count"}, "sheet: option --count needs a value (see tastmod sheet --help)"},
        {{"ask", "--count", "2", "--count", "2", "-o", "x.pdf"}, "sheet: option --count given twice"},
        {{"ask", "--count", "2", "--count"}, "sheet: option --count given twice"},
        {{"ask", "--scheme"}, "sheet: option --scheme needs a value (see tastmod sheet --help)"},
        {{"ask", "--scheme", "black", "--scheme", "black", "-o", "x.pdf"}, "sheet: option --scheme given twice"},
        {{"ask", "--scheme", "black", "--scheme"}, "sheet: option --scheme given twice"},
        {{"ask", "--panel"}, "sheet: option --panel needs a value (see tastmod sheet --help)"},
        {{"ask", "--panel", "oscillograms", "--panel", "oscillograms", "-o", "x.pdf"}, "sheet: option --panel given twice"},
        {{"ask", "--panel", "oscillograms", "--panel"}, "sheet: option --panel given twice"},
        {{"ask", "--start-time"}, "sheet: option --start-time needs a value (see tastmod sheet --help)"},
        {{"ask", "--start-time", "10:00:00", "--start-time", "10:00:00", "-o", "x.pdf"}, "sheet: option --start-time given twice"},
        {{"ask", "--start-time", "10:00:00", "--start-time"}, "sheet: option --start-time given twice"},
        {{"ask", "--paper"}, "sheet: option --paper needs a value (see tastmod sheet --help)"},
        {{"ask", "--paper", "letter", "--paper", "letter", "-o", "x.pdf"}, "sheet: option --paper given twice"},
        {{"ask", "--paper", "letter", "--paper"}, "sheet: option --paper given twice"},
        {{"ask", "--title"}, "sheet: option --title needs a value (see tastmod sheet --help)"},
        {{"ask", "--title", "T", "--title", "T", "-o", "x.pdf"}, "sheet: option --title given twice"},
        {{"ask", "--title", "T", "--title"}, "sheet: option --title given twice"},
        {{"ask", "--image-scale"}, "sheet: option --image-scale needs a value (see tastmod sheet --help)"},
        {{"ask", "--image-scale", "2", "--image-scale", "2", "-o", "x.pdf"}, "sheet: option --image-scale given twice"},
        {{"ask", "--image-scale", "2", "--image-scale"}, "sheet: option --image-scale given twice"},
        {{"ask", "--answers"}, "sheet: option --answers needs a value (see tastmod sheet --help)"},
        {{"ask", "--answers", "k.pdf", "--answers", "k.pdf", "-o", "x.pdf"}, "sheet: option --answers given twice"},
        {{"ask", "--answers", "k.pdf", "--answers"}, "sheet: option --answers given twice"},
        {{"ask", "-o"}, "sheet: option -o needs a value (see tastmod sheet --help)"},
        {{"ask", "-o", "f.pdf", "-o", "f.pdf", "-o", "x.pdf"}, "sheet: option -o given twice"},
        {{"ask", "-o", "f.pdf", "-o"}, "sheet: option -o given twice"},
        {{"ask", "--output"}, "sheet: option --output needs a value (see tastmod sheet --help)"},
        {{"ask", "--output", "f.pdf", "--output", "f.pdf", "-o", "x.pdf"}, "sheet: option --output given twice"},
        {{"ask", "--output", "f.pdf", "--output"}, "sheet: option --output given twice"},
        {{"ask", "--signals"}, "sheet: option --signals needs a value (see tastmod sheet --help)"},
        {{"ask", "--signals", "1", "--signals"}, "sheet: option --signals needs a value (see tastmod sheet --help)"},
        {{"ask", "-o", "a", "--output", "b"}, "sheet: option --output given twice"},
        {{"ask", "fsk"}, "sheet: unexpected argument 'fsk' (see tastmod sheet --help)"},
        {{"ask", "-"}, "sheet: unexpected argument '-' (see tastmod sheet --help)"},
        {{"-", "ask"}, "sheet: unexpected argument 'ask' (see tastmod sheet --help)"},
        {{"--x", "ask"}, "sheet: unexpected argument '--x' (see tastmod sheet --help)"},
        {{"-o", "f"}, "sheet: which PAGES? " + pageList + ", or several with commas"},
        {{"x", "-o", "f"}, "sheet: no page 'x' in 'x'; the pages are " + pageList},
        {{"ask,x", "-o", "f"}, "sheet: no page 'x' in 'ask,x'; the pages are " + pageList},
        {{"ask,", "-o", "f"}, "sheet: no page '' in 'ask,'; the pages are " + pageList},
        {{"menu", "-o", "f"}, "sheet: no page 'menu' in 'menu'; the pages are " + pageList},
        {{"ask", "--title", "a\nb", "-o", "f"}, "sheet: --title takes one line of text (UTF-8, at most 200 bytes), not 'a\\nb': it holds the control character U+000A"},
        {{"ask", "--exercise", "x", "-o", "f"}, "sheet: no exercise 'x'; the exercises are none, curves, bits"},
        {{"ask", "--scheme", "grey", "-o", "f"}, "sheet: no scheme 'grey'; the schemes are white, full, black, print, print-inverse"},
        {{"ask", "--panel", "x", "-o", "f"}, "sheet: no panel 'x'; the panels are circuit, phasors, oscillograms, notes"},
        {{"ask", "--panel", "circuit", "-o", "f"}, "sheet: the panel 'circuit' holds no bits or curves; an exercise needs the whole page or the panel oscillograms"},
        {{"ask", "--paper", "a5", "-o", "f"}, "sheet: no paper 'a5'; the papers are a4, letter"},
        {{"ask", "--count", "0", "-o", "f"}, "sheet: --count takes a whole number from 1 to 100, not '0'"},
        {{"ask", "--count", "101", "-o", "f"}, "sheet: --count takes a whole number from 1 to 100, not '101'"},
        {{"ask", "--signals", "1", "-o", "f"}, "sheet: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--count", "2", "--signals", "10110010,01101100", "-o", "f"}, "sheet: --count 2 but 1 --signals; give one or the other"},
        {{"ask,fsk,qpsk,ask", "--count", "100", "-o", "f"}, "sheet: at most 300 exercises in one sheet, not 400 (4 pages x 100)"},
        {{"ask", "--start-time", "x", "-o", "f"}, "sheet: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask", "--image-scale", "0", "-o", "f"}, "sheet: --image-scale takes a whole number from 1 to 8, not '0'"},
        {{"ask", "--image-scale", "9", "-o", "f"}, "sheet: --image-scale takes a whole number from 1 to 8, not '9'"},
        {{"ask"}, "sheet: where to? -o FILE.pdf"},
        {{"ask", "-o", ""}, "sheet: where to? -o FILE.pdf"},
        {{"ask", "--answers", "", "-o", "f"}, "sheet: --answers takes a file for the answer keys, KEYS.pdf"},
        {{"ask", "--exercise", "none", "--answers", "k", "-o", "f"}, "sheet: --answers is for exercises; --exercise none has no answer keys"},
        {{"ask", "--answers", "f", "-o", "f"}, "sheet: --answers and -o name the same file 'f'"},
        {{"x", "--title", "a\nb"}, "sheet: --title takes one line of text (UTF-8, at most 200 bytes), not 'a\\nb': it holds the control character U+000A"},
        {{"x", "--exercise", "x"}, "sheet: no page 'x' in 'x'; the pages are " + pageList},
        {{"ask", "--exercise", "x", "--scheme", "x"}, "sheet: no exercise 'x'; the exercises are none, curves, bits"},
        {{"ask", "--scheme", "x", "--panel", "x"}, "sheet: no scheme 'x'; the schemes are white, full, black, print, print-inverse"},
        {{"ask", "--panel", "circuit", "--paper", "x"}, "sheet: the panel 'circuit' holds no bits or curves; an exercise needs the whole page or the panel oscillograms"},
        {{"ask", "--paper", "x", "--count", "0"}, "sheet: no paper 'x'; the papers are a4, letter"},
        {{"ask", "--count", "0", "--signals", "1"}, "sheet: --count takes a whole number from 1 to 100, not '0'"},
        {{"ask", "--signals", "1", "--count", "3", "--start-time", "x"}, "sheet: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '1'"},
        {{"ask", "--count", "3", "--signals", "10110010,01101100", "--start-time", "x"}, "sheet: --count 3 but 1 --signals; give one or the other"},
        {{"ask", "--start-time", "x", "--image-scale", "0"}, "sheet: --start-time takes HH:MM:SS, not 'x'"},
        {{"ask,fsk,qpsk", "--count", "101", "--start-time", "x"}, "sheet: --count takes a whole number from 1 to 100, not '101'"},
        {{"ask,fsk,qpsk,ask", "--count", "100", "--image-scale", "0"}, "sheet: at most 300 exercises in one sheet, not 400 (4 pages x 100)"},
        {{"ask", "--image-scale", "0"}, "sheet: --image-scale takes a whole number from 1 to 8, not '0'"},
        {{"ask", "--answers", "", "--exercise", "none"}, "sheet: where to? -o FILE.pdf"},
        {{"ask", "--title", "a\nb", "--bogus"}, "sheet: unexpected argument '--bogus' (see tastmod sheet --help)"},
        {{"ask", "--lang"}, "sheet: option --lang needs a value (see tastmod sheet --help)"},
        {{"ask", "--lang", "en", "--lang", "en", "-o", "x.pdf"}, "sheet: option --lang given twice"},
        {{"ask", "--lang", "fr", "-o", "f"}, "sheet: --lang takes de, en, not 'fr'"},
        {{"x", "--lang", "fr"}, "sheet: --lang takes de, en, not 'fr'"},
        {{"x", "--title", "a\nb", "--lang", "fr"}, "sheet: --title takes one line of text (UTF-8, at most 200 bytes), not 'a\\nb': it holds the control character U+000A"},
    };
    // The options that come back on success are not looked at; a line that parses would already
    // fail the first check in expectFaults.
    expectFaults(faults, [](const std::vector<std::string>& args, bool& help, std::string& error) {
        return parseSheetArguments(args, help, error).has_value();
    });
}

// --help ends the reading of a command's arguments where it stands: what comes after it is not
// looked at, what came before it is, and a value takes the word after its option whatever it is.
TEST(OptionFaults, HelpStopsTheReadingWhereItStands)
{
    using Parse = bool (*)(const std::vector<std::string>&, bool&, std::string&);
    // The lambdas capture nothing, which lets each convert to the plain function pointer Parse.
    // That gives the three parsers one type, whatever type of options each returns, so one table
    // can hold them all. With a capture the conversion would no longer compile.
    const Parse figure = [](const std::vector<std::string>& a, bool& h, std::string& e) {
        return parseFigureArguments(a, h, e).has_value();
    };
    const Parse sound = [](const std::vector<std::string>& a, bool& h, std::string& e) {
        return parseSoundArguments(a, h, e).has_value();
    };
    const Parse sheet = [](const std::vector<std::string>& a, bool& h, std::string& e) {
        return parseSheetArguments(a, h, e).has_value();
    };
    // One table serves both outcomes: help that was reached, and a refusal because a fault came
    // first or the word was taken for something else. The return value needs no field, as it is
    // false in both.
    struct Case {
        // Names the command under test; the argument list does not, as the parsers get only the
        // words after the command's name.
        Parse parse;
        std::vector<std::string> args;
        // True where the reading got as far as a --help or -h that stands as an option of its own.
        bool help;
        // Empty exactly in the cases with help: a bad value in front of it must not leave a
        // message behind.
        std::string says;
    };
    // A value out of range does not hinder help: ask --scale 99 -h ends the reading before the
    // values are judged. An unexpected word in front does, as that is found while reading. Where
    // an option waits for its value, --help is that value, so --scale --help is refused as a bad
    // number. Help also counts with a value attached, as --help=x or --help=, which the main
    // command line refuses; -h=x is an unexpected word. In the sheet case with "-" and -h the dash
    // is held as the page, which is not looked up before help is found.
    const Case cases[] = {
        {figure, {"--help", "--bogus"}, true, ""},
        {figure, {"ask", "--scale", "99", "-h"}, true, ""},
        {figure, {"--help=x"}, true, ""},
        {figure, {"ask", "--scale", "--help"}, false, "figure: --scale takes a whole number from 1 to 8, not '--help'"},
        {figure, {"--bogus", "--help"}, false, "figure: unexpected argument '--bogus' (see tastmod figure --help)"},
        {figure, {"-h=x"}, false, "figure: unexpected argument '-h=x' (see tastmod figure --help)"},
        {sound, {"fsk", "--repeat", "0", "--help"}, true, ""},
        {sound, {"--help=", "ask"}, true, ""},
        {sound, {"ask", "fsk", "-h"}, false, "sound: unexpected argument 'fsk' (see tastmod sound --help)"},
        {sound, {"ask", "--repeat", "-h"}, false, "sound: --repeat takes a whole number from 1 to 1000, not '-h'"},
        {sheet, {"x", "--count", "0", "--help"}, true, ""},
        {sheet, {"-", "-h"}, true, ""},
        {sheet, {"ask", "--signals", "-h"}, false,
         "sheet: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not '-h'"},
        {sheet, {"--bogus", "--help"}, false, "sheet: unexpected argument '--bogus' (see tastmod sheet --help)"},
    };
    for (const Case& c : cases) {
        // Both start anew for each case, so a raised help or a message can only come from this
        // call.
        bool help = false;
        std::string error;
        // False in both outcomes, as no options come back when help is asked for. A caller that
        // looks only at the result cannot tell help from a fault and has to read help as well. The
        // first word is shown on a failure, so a case added here needs at least one argument.
        EXPECT_FALSE(c.parse(c.args, help, error)) << c.args.front();
        EXPECT_EQ(help, c.help) << c.args.front();
        // Checked for the help cases too: an error text left standing beside a raised help would
        // fail here.
        EXPECT_EQ(error, c.says) << c.args.front();
    }
}

} // namespace
} // namespace tastmod::test
