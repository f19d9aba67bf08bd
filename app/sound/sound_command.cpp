// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/sound_command.h"

#include "app/command_line.h"
#include "app/command_options.h"
#include "app/figure_pages.h"
#include "app/figure_screen.h"
#include "app/option_table.h"
#include "app/sound/sound_render.h"
#include "app/sound/wav_file.h"
#include "pages/page_registry.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/output_file.h"
#include "platform/headless/quoting.h"

#include <unistd.h>

namespace tastmod {

// Turns the words after "sound" into a WAV file. runSoundCommand has parseSoundArguments gather
// the words in a SoundWords and check them into a SoundRequest, then settles the signals, renders
// the parts once, checks the length and only then opens the output. A usage error travels back as
// nullopt with its text in `error` and ends in status 2; signals that cannot be made, or a file
// that cannot be written, end in 1. The table soundOptions serves both the reading of the words
// and the help text.
sound::Bits soundBits(const std::string& bits)
{
    sound::Bits out{};
    // Stops at the shorter of the two: missing bits stay 0 and characters after the eighth are
    // ignored. Whatever is not '0' counts as 1, so "101" gives 1, 0, 1, 0, 0, 0, 0, 0.
    for (std::size_t k = 0; k < out.size() && k < bits.size(); ++k)
        out[k] = bits[k] == '0' ? 0 : 1;
    return out;
}

namespace {

// Ties a word of --mapping to its enum value. The error line and the help text spell the words out
// themselves, so a new row needs both of them changed too.
struct NamedMapping {
    std::string_view name;
    sound::Mapping mapping;
};
constexpr NamedMapping mappings[] = {{"page", sound::Mapping::Page}, {"itu", sound::Mapping::Itu}};

// The same for --framing. When the option is absent the table is not consulted and the default in
// Settings stands.
struct NamedFraming {
    std::string_view name;
    sound::Framing framing;
};
constexpr NamedFraming framings[] = {{"8n1", sound::Framing::Character}, {"none", sound::Framing::None}};

// The signals the page shows after cursor up at the start time, as `figure` draws them.
bool randomSignals(const SoundRequest& request, sound::Signals& signals, std::string& error)
{
    const FigurePage* page = findByName(figurePages(), request.page);
    FigureShot shot;
    shot.page = page;
    shot.scheme = &startScheme;
    shot.startOfDaySeconds = request.startOfDaySeconds;
    // The screen is drawn only to get at the signals, which come back in `shown` as text; the
    // picture itself is dropped on return.
    Screen screen;
    FigureSignals shown;
    if (!makeFigureScreen(shot, screen, error, &shown))
        return false;
    signals = {soundBits(shown.a), soundBits(shown.b)};
    return true;
}

} // namespace

namespace {

// The sound command's words as given, checked when all are read.
struct SoundWords {
    // nullopt means the option was not given, which is not the same as an empty word: an empty
    // --mapping is still looked up and refused.
    std::optional<std::string> page, signals, part, mapping, framing, rate, repeat, startTime, output, lang;
    bool slow = false;
};

using SoundRow = OptionRow<SoundWords>;

// The pages of the registry that have a sound, in menu order, `last` before the last one.
std::string soundPageNames(std::string_view last)
{
    std::vector<std::string> names;
    // Having a default part is also what parseSoundArguments asks of a page, so the names listed
    // here are ones it accepts.
    for (const RegisteredPage& page : pageRegistry)
        if (!sound::defaultParts(page.record.name).empty())
            names.emplace_back(page.record.name);
    std::string text;
    // The names are gathered first because the separator depends on which one is last: a, b, c
    // with " or " gives "a, b or c", and a single name gets no separator.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "" : i + 1 == names.size() ? std::string(last) : ", ") + names[i];
    return text;
}

// Has to stand before soundOptions, whose PAGE row uses it: initialisers in one file run from top
// to bottom.
const std::string soundPageHelp = "PAGE\t" + soundPageNames(" or ");

// The rows hold no ranges or checks; those are in parseSoundArguments. The limits and defaults in
// the help texts are typed by hand and must follow leastSampleRate, mostSampleRate, mostRepeats
// and Settings when these change.
const SoundRow soundOptions[] = {
    {"--help", "-h", OptionTakes::Help, false, nullptr, ""},
    {"PAGE", "", OptionTakes::Operand, false, keepOption<&SoundWords::page>, soundPageHelp},
    {"--signals", "", OptionTakes::Value, false, keepOption<&SoundWords::signals>,
     "--signals A,B\tthe two PCM signals, eight 0 or 1 each (default: random, from the start time)"},
    {"--part", "", OptionTakes::Value, false, keepOption<&SoundWords::part>,
     "--part NAME\tone part: ook, ask, dcf77 (ask); forward, forward600, back, line (fsk);\n"
     "qpsk (qpsk). Default: all of the page's parts, on fsk the line"},
    {"--slow", "", OptionTakes::Nothing, false, keepOption<&SoundWords::slow>, "--slow\t10 bits a second, for listening"},
    {"--mapping", "", OptionTakes::Value, false, keepOption<&SoundWords::mapping>,
     "--mapping page|itu\tthe page's V.23 tones (1 = the higher, default) or the ITU-T ones"},
    {"--framing", "", OptionTakes::Value, false, keepOption<&SoundWords::framing>,
     "--framing 8n1|none\tFSK bits as one asynchronous character (default) or bare"},
    {"--sample-rate", "", OptionTakes::Value, false, keepOption<&SoundWords::rate>,
     "--sample-rate N\tsamples a second, 8000 to 192000 (default 48000)"},
    {"--repeat", "", OptionTakes::Value, false, keepOption<&SoundWords::repeat>,
     "--repeat N\tplay the parts N times, 1 to 1000"},
    {"--start-time", "", OptionTakes::Value, false, keepOption<&SoundWords::startTime>,
     "--start-time T\tthe program's clock at the start (default: now), fixes random signals"},
    {"--output", "-o", OptionTakes::Value, false, keepOption<&SoundWords::output>,
     "-o, --output PATH\tthe WAV file (- for standard output, not a terminal)"},
    {"--lang", "", OptionTakes::Value, false, keepOption<&SoundWords::lang>,
     "--lang de|en\tas for the other commands; the sound and its messages are the same in both"},
};

constexpr OptionStyle soundStyle{"sound: ", "tastmod sound --help", "unexpected argument ", false, false};

} // namespace

std::string soundUsageText()
{
    // The synopsis is written by hand while the lines below it come from soundOptions, so a new
    // option has to be entered in both.
    return "sounds (the signals of a page as a WAV file, keyed as the page keys its carriers):\n"
           "  tastmod sound PAGE [--signals A,B] [--part NAME] [--slow] [--mapping page|itu]\n"
           "                     [--framing 8n1|none] [--sample-rate N] [--repeat N]\n"
           "                     [--start-time HH:MM:SS] [--lang de|en] -o FILE.wav\n" +
           optionHelp<SoundWords>(soundOptions);
}

std::optional<SoundRequest> parseSoundArguments(const std::vector<std::string>& args, bool& help,
                                                std::string& error)
{
    SoundRequest request;
    SoundWords words;
    if (!readCommandOptions<SoundWords>(soundOptions, soundStyle, args, words, help, error))
        return std::nullopt;
    // Binds by position, not by name: the order must be that of the members of SoundWords, with
    // `slow` last. Two swapped names of the same type would still compile.
    auto& [page, signals, part, mapping, framing, rate, repeat, startTime, output, lang, slow] = words;
    request.settings.slow = slow;

    const std::string pageNames = soundPageNames(", ");
    if (!page) {
        error = "sound: which PAGE? " + pageNames;
        return std::nullopt;
    }
    // A page that gets past this has at least one default part, so request.parts is not empty in
    // either branch below.
    if (sound::defaultParts(*page).empty()) {
        error = "sound: no page " + quotedText(*page) + "; the pages are " + pageNames;
        return std::nullopt;
    }
    request.page = *page;
    if (part) {
        // Looks among all parts of the page, so --part also reaches those that do not play by
        // default, such as forward600 on fsk. The pointer leads into the table `parts`, and the
        // request does not own it.
        const sound::Part* p = sound::findPart(*page, *part);
        if (!p) {
            error = "sound: the page " + *page + " has no part " + quotedText(*part) + "; its parts are " +
                    sound::partNames(*page);
            return std::nullopt;
        }
        request.parts.push_back(p);
    } else {
        request.parts = sound::defaultParts(*page);
    }
    if (signals) {
        auto bits = signalsOption("sound: ", *signals, error);
        if (!bits)
            return std::nullopt;
        request.signals = sound::Signals{soundBits(bits->a), soundBits(bits->b)};
    }
    if (mapping) {
        const NamedMapping* m = findByName(mappings, *mapping);
        if (!m) {
            error = "sound: --mapping takes page or itu, not " + quotedText(*mapping);
            return std::nullopt;
        }
        request.settings.mapping = m->mapping;
    }
    if (framing) {
        const NamedFraming* f = findByName(framings, *framing);
        if (!f) {
            error = "sound: --framing takes 8n1 or none, not " + quotedText(*framing);
            return std::nullopt;
        }
        request.settings.framing = f->framing;
    }
    if (rate) {
        auto n = wholeNumberOption("sound: ", "--sample-rate", *rate, sound::leastSampleRate, sound::mostSampleRate,
                                   error);
        if (!n)
            return std::nullopt;
        request.settings.sampleRate = *n;
    }
    if (repeat) {
        auto n = wholeNumberOption("sound: ", "--repeat", *repeat, 1, sound::mostRepeats, error);
        if (!n)
            return std::nullopt;
        request.repeat = *n;
    }
    // The clock is the default and --start-time replaces it. The value reaches the sound only
    // through random signals; with --signals it is still checked but changes nothing.
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = startTimeOption("sound: ", *startTime, error);
        if (!t)
            return std::nullopt;
        request.startOfDaySeconds = *t;
    }
    // The word is checked and then dropped, since a SoundRequest carries no language.
    if (lang && !languageNamed(*lang)) {
        error = "sound: --lang takes " + namesOf(languages) + ", not " + quotedText(*lang);
        return std::nullopt;
    }
    // An empty path counts as none. This comes last, so a mistake in another option is reported
    // first.
    if (!output || output->empty()) {
        error = "sound: where to? -o FILE.wav";
        return std::nullopt;
    }
    request.output = *output;
    return request;
}

int runSoundCommand(const std::vector<std::string>& args, TextOutput& out, TextOutput& err)
{
    bool help = false;
    std::string error;
    auto request = parseSoundArguments(args, help, error);
    // Asked before the request is looked at, so --help prints the usage with no error line,
    // whatever the parser returned.
    if (help) {
        return written(out << soundUsageText(), "the help text", err);
    }
    if (!request) {
        err << "tastmod: " << error << '\n';
        return 2;
    }
    sound::Signals signals;
    if (request->signals) {
        signals = *request->signals;
    } else if (!randomSignals(*request, signals, error)) {
        err << "tastmod: sound " << request->page << ": " << error << '\n';
        return 1;
    }
    // Holds one pass and the number of repeats, not the repeated samples, so even a request that
    // is far too long costs only one pass of memory before it is refused.
    sound::Sound sound = sound::renderSound(request->parts, signals, request->settings, request->repeat);
    // Checked before the output is opened, so a request that is too long opens no file. The limit
    // is 2147483629 samples: at 192000 a second, 1000 repeats fit while a pass and its gap stay
    // under about 11.18 s.
    if (sound.totalSamples() > sound::mostWavSamples) {
        err << "tastmod: sound: " << std::to_string(sound.totalSamples()) << " samples are more than a WAV file holds; "
            << "ask for fewer repeats or a lower --sample-rate\n";
        return 2;
    }
    OutputFile file;
    if (!file.open(request->output, error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    // Tests the opened stream and not the path, so it holds for standard output as well as for a
    // terminal named by its device path.
    if (::isatty(::fileno(file.stream()))) {
        err << "tastmod: sound: will not write a WAV file to the terminal " << quotedText(request->output)
            << "; name a file or a pipe\n";
        return 2;
    }
    if (!sound::writeWav(sound, file.stream())) {
        file.writeFailed(error);
        err << "tastmod: " << error << '\n';
        return 1;
    }
    // Having written all the bytes is not yet success: status 0 needs the commit too. The error
    // returns above leave without one.
    if (!file.commit(error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace tastmod
