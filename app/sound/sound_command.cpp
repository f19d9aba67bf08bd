// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/sound_command.h"

#include "app/command_line.h"
#include "app/command_options.h"
#include "app/figure_pages.h"
#include "app/figure_screen.h"
#include "app/sound/sound_render.h"
#include "app/sound/wav_file.h"
#include "pages/page_registry.h"
#include "platform/headless/headless_backend.h"
#include "platform/headless/output_file.h"
#include "platform/headless/quoting.h"

#include <unistd.h>

namespace tastmod {

const char* const soundUsageText =
    "sounds (the signals of a page as a WAV file, keyed as the page keys its carriers):\n"
    "  tastmod sound PAGE [--signals A,B] [--part NAME] [--slow] [--mapping page|itu]\n"
    "                     [--framing 8n1|none] [--sample-rate N] [--repeat N]\n"
    "                     [--start-time HH:MM:SS] -o FILE.wav\n"
    "  PAGE                  ask, fsk or qpsk\n"
    "  --signals A,B         the two PCM signals, eight 0 or 1 each (default: random, from the start time)\n"
    "  --part NAME           one part: ook, ask, dcf77 (ask); forward, forward600, back, line (fsk);\n"
    "                        qpsk (qpsk). Default: all of the page's parts, on fsk the line\n"
    "  --slow                10 bits a second, for listening\n"
    "  --mapping page|itu    the page's V.23 tones (1 = the higher, default) or the ITU-T ones\n"
    "  --framing 8n1|none    FSK bits as one asynchronous character (default) or bare\n"
    "  --sample-rate N       samples a second, 8000 to 192000 (default 48000)\n"
    "  --repeat N            play the parts N times, 1 to 1000\n"
    "  --start-time T        the program's clock at the start (default: now), fixes random signals\n"
    "  -o, --output PATH     the WAV file (- for standard output, not a terminal)\n";

sound::Bits soundBits(const std::string& bits)
{
    sound::Bits out{};
    for (std::size_t k = 0; k < out.size() && k < bits.size(); ++k)
        out[k] = bits[k] == '0' ? 0 : 1;
    return out;
}

namespace {

struct NamedMapping {
    std::string_view name;
    sound::Mapping mapping;
};
constexpr NamedMapping mappings[] = {{"page", sound::Mapping::Page}, {"itu", sound::Mapping::Itu}};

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
    Screen screen;
    FigureSignals shown;
    if (!makeFigureScreen(shot, screen, error, &shown))
        return false;
    signals = {soundBits(shown.a), soundBits(shown.b)};
    return true;
}

} // namespace

std::optional<SoundRequest> parseSoundArguments(const std::vector<std::string>& args, bool& help,
                                                std::string& error)
{
    SoundRequest request;
    std::optional<std::string> page, signals, part, mapping, framing, rate, repeat, startTime, output;
    for (std::size_t i = 0; i < args.size(); ++i) {
        std::string arg = args[i];
        std::optional<std::string> inlineValue;
        if (arg.rfind("--", 0) == 0 && arg.find('=') != std::string::npos) {
            inlineValue = arg.substr(arg.find('=') + 1);
            arg = arg.substr(0, arg.find('='));
        }
        auto value = [&](std::optional<std::string>& slot) {
            if (slot) {
                error = "sound: option " + arg + " given twice";
                return false;
            }
            if (inlineValue) {
                slot = *inlineValue;
            } else if (i + 1 < args.size()) {
                slot = args[++i];
            } else {
                error = "sound: option " + arg + " needs a value (see tastmod sound --help)";
                return false;
            }
            return true;
        };
        bool ok = true;
        if (arg == "--help" || arg == "-h") {
            help = true;
            return std::nullopt;
        } else if (arg == "--slow" && !inlineValue) {
            request.settings.slow = true;
        } else if (arg == "--signals") {
            ok = value(signals);
        } else if (arg == "--part") {
            ok = value(part);
        } else if (arg == "--mapping") {
            ok = value(mapping);
        } else if (arg == "--framing") {
            ok = value(framing);
        } else if (arg == "--sample-rate") {
            ok = value(rate);
        } else if (arg == "--repeat") {
            ok = value(repeat);
        } else if (arg == "--start-time") {
            ok = value(startTime);
        } else if (arg == "-o" || arg == "--output") {
            ok = value(output);
        } else if (arg.rfind("-", 0) == 0 || page) {
            error = "sound: unexpected argument " + quotedText(args[i]) + " (see tastmod sound --help)";
            return std::nullopt;
        } else {
            page = arg;
        }
        if (!ok)
            return std::nullopt;
    }

    std::string pageNames;
    for (const RegisteredPage& p : pageRegistry)
        pageNames += (pageNames.empty() ? "" : ", ") + std::string(p.record.name);
    if (!page) {
        error = "sound: which PAGE? " + pageNames;
        return std::nullopt;
    }
    if (sound::defaultParts(*page).empty()) {
        error = "sound: no page " + quotedText(*page) + "; the pages are " + pageNames;
        return std::nullopt;
    }
    request.page = *page;
    if (part) {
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
        auto bits = parseFigureSignals(*signals);
        if (!bits) {
            error = "sound: --signals takes two groups of eight 0 or 1, as 10110010,01101100, not " +
                    quotedText(*signals);
            return std::nullopt;
        }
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
        auto n = parseWholeNumber(*rate, sound::leastSampleRate, sound::mostSampleRate);
        if (!n) {
            error = "sound: --sample-rate takes a whole number from " + std::to_string(sound::leastSampleRate) +
                    " to " + std::to_string(sound::mostSampleRate) + ", not " + quotedText(*rate);
            return std::nullopt;
        }
        request.settings.sampleRate = *n;
    }
    if (repeat) {
        auto n = parseWholeNumber(*repeat, 1, sound::mostRepeats);
        if (!n) {
            error = "sound: --repeat takes a whole number from 1 to " + std::to_string(sound::mostRepeats) +
                    ", not " + quotedText(*repeat);
            return std::nullopt;
        }
        request.repeat = *n;
    }
    request.startOfDaySeconds = secondsSinceMidnightNow();
    if (startTime) {
        auto t = parseStartTime(*startTime);
        if (!t) {
            error = "sound: --start-time takes HH:MM:SS, not " + quotedText(*startTime);
            return std::nullopt;
        }
        request.startOfDaySeconds = *t;
    }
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
    if (help) {
        out << soundUsageText;
        out.flush();
        if (out)
            return 0;
        err << "tastmod: cannot write the help text to standard output\n";
        return 1;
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
    sound::Sound sound = sound::renderSound(request->parts, signals, request->settings, request->repeat);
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
    if (!file.commit(error)) {
        err << "tastmod: " << error << '\n';
        return 1;
    }
    return 0;
}

} // namespace tastmod
