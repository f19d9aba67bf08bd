// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pages' signals as sound: every part a carrier at audio frequencies keyed by the bits as the
// page's oscillogram keys it. A part's samples are pure numbers (amplitude at most 1, faded in and
// out over 1 ms); sound_render.h puts the parts together and wav_file.h writes them.
#include <array>
#include <span>
#include <string_view>
#include <vector>

namespace tastmod::sound {

using Bits = std::array<int, 8>;   // bit 1 (the first typed, the first sent) first; each 0 or 1

struct Signals {
    Bits a{}, b{};
};

// Which tone a bit gets on the FSK page's channels: the page's own V.23 table (1 = the higher
// tone) or the ITU-T recommendation's (1 = the lower tone, as real modems mark).
enum class Mapping { Page, Itu };
// FSK bits bare, or as one asynchronous character each (idle, start bit, eight bits, stop bit, idle).
enum class Framing { Character, None };

struct Settings {
    int sampleRate = 48000;
    bool slow = false;   // every part at slowBitsPerSecond, for listening
    Mapping mapping = Mapping::Page;
    Framing framing = Framing::Character;
};

inline constexpr int leastSampleRate = 8000;
inline constexpr int mostSampleRate = 192000;
inline constexpr double slowBitsPerSecond = 10;

struct Part {
    std::string_view page;   // the page's name in the page registry
    std::string_view name;
    bool byDefault;          // plays when no part is named
    void (*render)(const Signals& signals, const Settings& settings, std::vector<float>& samples);
};

// All parts, each page's in the order they play.
extern const std::array<Part, 8> parts;

// The parts of `page` that play when none is named.
std::vector<const Part*> defaultParts(std::string_view page);
// The part `name` of `page`, or nullptr.
const Part* findPart(std::string_view page, std::string_view name);
// "forward, forward600, back, line".
std::string partNames(std::string_view page);

} // namespace tastmod::sound
