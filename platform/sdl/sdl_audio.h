// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Tones of the window backend: square waves on a sample clock that follows program time.
// SquareWaves is the part the audio callback runs (no SDL, so tests can use it); ToneOutput owns
// the SDL audio device. The device also plays a sound of ready samples over the tones
// (sample_player.h): what the window offers to listen to.
#include "platform/sdl/sample_player.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace tastmod {

// Program time from the performance counter: seconds since the backend was opened. Safe to read
// from the audio thread.
struct ProgramClock {
    std::uint64_t startCount = 0;
    double countsPerSecond = 1;

    static ProgramClock startingNow();
    double now() const;
};

class SquareWaves {
public:
    SquareWaves(int sampleRate, std::int16_t amplitude) : rate_(sampleRate), amplitude_(amplitude) {}

    int sampleRate() const { return rate_; }
    // A tone of `hz` on samples [start, end). Tones come one after another; one that would start
    // before the render position starts at it, with its full length. Frequencies outside
    // 20 Hz .. 20 kHz, or above half the sample rate, are rests.
    void add(std::int64_t start, std::int64_t end, int hz);
    // Writes `count` samples from the render position on and moves the position past them.
    void render(std::int16_t* out, std::size_t count);

    std::int64_t position() const { return position_; }
    // Lets the render position jump, to follow the program clock.
    void moveTo(std::int64_t sample) { position_ = sample; }
    // The sample after the last tone (the position when nothing is queued).
    std::int64_t end() const { return tones_.empty() ? position_ : tones_.back().end; }
    void clear() { tones_.clear(); }

private:
    struct Tone {
        std::int64_t start = 0, end = 0;
        int hz = 0;
    };
    std::deque<Tone> tones_;
    std::int64_t position_ = 0;
    double phase_ = 0;       // 0..1 within the current period
    bool sounding_ = false;  // the front tone has begun
    int rate_;
    std::int16_t amplitude_;
};

class ToneOutput {
public:
    // Opens the default audio device. Without one it falls back to SDL's "dummy" driver, or to
    // no device at all; either way it says once on stderr that it runs muted.
    static std::unique_ptr<ToneOutput> open(const ProgramClock& clock);
    ~ToneOutput();  // lets queued tones sound to their end (at most about a second), then closes

    // A tone starting at program time `start`, lasting `seconds`.
    void play(double start, double seconds, int hz);
    // Silence at once and close the device; later tones are dropped.
    void stop();

    // A sound of ready samples at sampleRate(), from now on; it replaces one that plays. Without a
    // device nothing plays.
    void playSamples(std::vector<std::int16_t> samples);
    void stopSamples();
    bool playingSamples();
    // The device's samples a second (0 without a device).
    int sampleRate() const { return waves_ && device_ != 0 ? waves_->sampleRate() : 0; }

    ToneOutput(const ToneOutput&) = delete;
    ToneOutput& operator=(const ToneOutput&) = delete;

private:
    explicit ToneOutput(const ProgramClock& clock) : clock_(clock) {}
    bool openDevice();
    static void fill(void* self, std::uint8_t* stream, int bytes);

    ProgramClock clock_;
    std::uint32_t device_ = 0;
    bool subsystem_ = false;
    std::unique_ptr<SquareWaves> waves_;
    SamplePlayer samples_;   // like waves_, used by the callback under the device's lock
    double lagSeconds_ = 0;   // the render position trails program time by this much
    bool following_ = false;   // the first callback has set the render position
};

} // namespace tastmod
