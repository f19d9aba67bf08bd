// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/window_listening.h"

#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace tastmod {
namespace {

// Plays one sampled sound on a key press, stops it on the next, and keeps the window title in
// step. keyDown starts and stops it; tick must be called regularly to notice the samples have run
// out.
constexpr const char* plainTitle = "Tastmod";

} // namespace

bool ListeningShortcut::keyDown(std::int32_t keycode, std::uint16_t modifiers, bool repeat, ToneOutput* tones,
                                const ListeningSound& sound, SDL_Window* window)
{
    if (keycode != SDLK_t || !(modifiers & KMOD_LALT) || (modifiers & (KMOD_CTRL | KMOD_GUI)))
        return false;
    if (repeat || !tones)
        return true;
    // playing_ can still be set after the samples ran out, so the output is asked too; such a
    // press starts the sound anew.
    if (playing_ && tones->playingSamples()) {
        tones->stopSamples();
    } else if (sound && tones->sampleRate() > 0) {
        std::vector<std::int16_t> samples = sound(tones->sampleRate());
        if (samples.empty())
            return true;
        tones->playSamples(std::move(samples));
        playing_ = true;
        SDL_SetWindowTitle(window, listeningTitle);
        return true;
    }
    tick(tones, window);
    return true;
}

void ListeningShortcut::tick(ToneOutput* tones, SDL_Window* window)
{
    if (!playing_ || (tones && tones->playingSamples()))
        return;
    playing_ = false;
    SDL_SetWindowTitle(window, plainTitle);
}

} // namespace tastmod
