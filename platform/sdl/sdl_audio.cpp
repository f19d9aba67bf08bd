// SPDX-License-Identifier: GPL-3.0-or-later
// Tones of the window backend: square waves through an SDL audio callback, mono, 16 bit, at the
// device's own sample rate. Each tone starts at its program time; the sound trails the program by
// about two audio buffers (some 40 ms) so that a tone queued "now" is heard whole. Supported: one
// tone at a time, as the tone queue sends them. Not supported: volume control, other waveforms,
// choosing a device. Timing never depends on audio: without a device the tones are dropped.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

namespace tastmod {
namespace {

constexpr int wantedRate = 48000;
constexpr int wantedSamples = 1024;
constexpr std::int16_t amplitude = 3000;   // about a tenth of full scale

bool audible(int hz, int rate)
{
    return hz >= 20 && hz <= 20000 && hz * 2 < rate;
}

// Sound libraries that find no device write lines of their own to stderr (ALSA: "cannot find
// card '0'", ...). While the device opens, stderr goes nowhere; our one line says what matters.
class QuietStderr {
public:
#ifndef _WIN32
    QuietStderr() : saved_(dup(2))
    {
        int null = ::open("/dev/null", O_WRONLY);
        if (saved_ >= 0 && null >= 0)
            dup2(null, 2);
        if (null >= 0)
            close(null);
    }
    ~QuietStderr()
    {
        if (saved_ >= 0) {
            dup2(saved_, 2);
            close(saved_);
        }
    }

private:
    int saved_;
#endif
};

} // namespace

// --- ProgramClock -----------------------------------------------------------------------------

ProgramClock ProgramClock::startingNow()
{
    return {SDL_GetPerformanceCounter(), static_cast<double>(SDL_GetPerformanceFrequency())};
}

double ProgramClock::now() const
{
    return static_cast<double>(SDL_GetPerformanceCounter() - startCount) / countsPerSecond;
}

// --- SquareWaves ------------------------------------------------------------------------------

void SquareWaves::add(std::int64_t start, std::int64_t end, int hz)
{
    if (end <= start)
        return;
    if (start < position_) {
        end += position_ - start;
        start = position_;
    }
    tones_.push_back({start, end, hz});
}

void SquareWaves::render(std::int16_t* out, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i, ++position_) {
        while (!tones_.empty() && tones_.front().end <= position_) {
            tones_.pop_front();
            sounding_ = false;
        }
        if (tones_.empty() || tones_.front().start > position_ || !audible(tones_.front().hz, rate_)) {
            out[i] = 0;
            continue;
        }
        if (!sounding_) {
            // Every tone begins at the start of a period.
            sounding_ = true;
            phase_ = 0;
        }
        out[i] = phase_ < 0.5 ? amplitude_ : static_cast<std::int16_t>(-amplitude_);
        phase_ += static_cast<double>(tones_.front().hz) / rate_;
        if (phase_ >= 1)
            phase_ -= 1;
    }
}

// --- ToneOutput -------------------------------------------------------------------------------

std::unique_ptr<ToneOutput> ToneOutput::open(const ProgramClock& clock)
{
    std::unique_ptr<ToneOutput> output(new ToneOutput(clock));
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Tastmod");
    {
        QuietStderr quiet;
        if (output->openDevice())
            return output;
        // No sound card: the same callback on SDL's silent driver keeps the sound path alive; if
        // even that fails, the tones are simply dropped.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
        output->openDevice();
    }
    std::fputs("tastmod: no audio device; running muted\n", stderr);
    return output;
}

bool ToneOutput::openDevice()
{
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    subsystem_ = true;

    SDL_AudioSpec want{};
    want.freq = wantedRate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = wantedSamples;
    want.callback = &ToneOutput::fill;
    want.userdata = this;
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have,
                                  SDL_AUDIO_ALLOW_FREQUENCY_CHANGE | SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (device_ == 0)
        return false;
    waves_ = std::make_unique<SquareWaves>(have.freq, amplitude);
    lagSeconds_ = 2.0 * have.samples / have.freq;
    SDL_PauseAudioDevice(device_, 0);
    return true;
}

void ToneOutput::fill(void* self, std::uint8_t* stream, int bytes)
{
    auto& output = *static_cast<ToneOutput*>(self);
    SquareWaves& waves = *output.waves_;
    // Sample n sounds program time n / rate. The callback renders the samples that lie a lead
    // behind program time, so a tone queued now has not been rendered past yet. The position
    // jumps only when it is off by more than a tenth of a second (the first call, a stalled
    // device, clocks that drift apart).
    const auto target = std::llround((output.clock_.now() - output.lagSeconds_) * waves.sampleRate());
    if (!output.following_ || std::llabs(target - waves.position()) > waves.sampleRate() / 10) {
        waves.moveTo(target);
        output.following_ = true;
    }
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    waves.render(out, static_cast<std::size_t>(bytes) / 2);
    output.samples_.mixInto(out, static_cast<std::size_t>(bytes) / 2);
}

void ToneOutput::playSamples(std::vector<std::int16_t> samples)
{
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    samples_.start(std::move(samples));
    SDL_UnlockAudioDevice(device_);
}

void ToneOutput::stopSamples()
{
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    samples_.stop();
    SDL_UnlockAudioDevice(device_);
}

bool ToneOutput::playingSamples()
{
    if (device_ == 0)
        return false;
    SDL_LockAudioDevice(device_);
    const bool playing = samples_.playing();
    SDL_UnlockAudioDevice(device_);
    return playing;
}

void ToneOutput::play(double start, double seconds, int hz)
{
    if (device_ == 0)
        return;
    SDL_LockAudioDevice(device_);
    const int rate = waves_->sampleRate();
    waves_->add(std::llround(start * rate), std::llround((start + seconds) * rate), hz);
    SDL_UnlockAudioDevice(device_);
}

void ToneOutput::stop()
{
    if (device_ != 0) {
        SDL_CloseAudioDevice(device_);
        device_ = 0;
    }
    if (subsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystem_ = false;
    }
}

ToneOutput::~ToneOutput()
{
    if (device_ != 0) {
        // The program ended with tones still to be heard: the render position trails program
        // time, and the device plays what the callback wrote a buffer or two later.
        const double deadline = clock_.now() + 1.0;
        bool waited = false;
        for (;;) {
            SDL_LockAudioDevice(device_);
            const bool done = waves_->position() >= waves_->end();
            SDL_UnlockAudioDevice(device_);
            if (done || clock_.now() > deadline)
                break;
            waited = true;
            SDL_Delay(10);
        }
        if (waited)
            SDL_Delay(static_cast<Uint32>(lagSeconds_ * 1000));
    }
    stop();
}

} // namespace tastmod
