// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/sound/page_listening.h"

#include "app/program.h"
#include "app/sound/sound_render.h"

namespace tastmod {
namespace {

// Makes the function that turns the page on show into samples for listening. Each call reads the
// current record and both signals afresh through the captured reference, and an empty result
// stands for no sound. bitsOf() skips a signal's element 0 and turns nonzero values into 1.
sound::Bits bitsOf(const PcmSignal& signal)
{
    sound::Bits bits{};
    for (std::size_t k = 0; k < bits.size(); ++k)
        bits[k] = signal[k + 1] == 0 ? 0 : 1;
    return bits;
}

} // namespace

ListeningSound pageListeningSound(const Program& program)
{
    return [&program](int sampleRate) -> std::vector<std::int16_t> {
        const PageRecord* page = program.framework.currentRecord();
        if (!page || !program.sys.keyTrapIsOn(KeyTrap::NewSignals))
            return {};
        auto parts = sound::defaultParts(page->name);
        // Both rate limits are themselves allowed; a page name without parts is silent too.
        if (parts.empty() || sampleRate < sound::leastSampleRate || sampleRate > sound::mostSampleRate)
            return {};
        sound::Settings settings;
        settings.sampleRate = sampleRate;
        settings.slow = true;
        return sound::renderSound(parts, {bitsOf(program.pcmA), bitsOf(program.pcmB)}, settings, 1).samples();
    };
}

} // namespace tastmod
